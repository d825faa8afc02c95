// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_boxes.h"

#include "design/window_design.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace masse {
namespace {

// Announced when it shows, as Qt's own message box is.
class SimpleMessageDialog final : public QDialog {
public:
    explicit SimpleMessageDialog(const QString& text) : text_(text) {}

    const QString& Text() const { return text_; }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

private:
    QString text_;
};

// To assistive technology the simple message is what Qt makes of its own
// message box: an alert whose value is the text.
class AccessibleSimpleMessage final : public QAccessibleWidget {
public:
    explicit AccessibleSimpleMessage(SimpleMessageDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return static_cast<const SimpleMessageDialog*>(widget())->Text();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* SimpleMessageInterface(const QString&, QObject* object) {
    auto* dialog = dynamic_cast<SimpleMessageDialog*>(object);
    return dialog != nullptr ? new AccessibleSimpleMessage(dialog) : nullptr;
}

// Runs the box's own loop. Without a window manager nothing would hand the
// focus back once the box closes, so the box does that itself.
void RunModal(QDialog& box) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    box.exec();
    if (focus) {
        focus->activateWindow();
        focus->setFocus();
    }
}

}  // namespace

void InstallMessageBoxAccessibility() {
    QAccessible::installFactory(SimpleMessageInterface);
}

void ShowSimpleMessage(const QString& text) {
    SimpleMessageDialog dialog(text);
    dialog.setWindowTitle(QCoreApplication::applicationName());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QLabel on its own would wrap well short of the width asked for, so the
    // label gets the size the text takes when wrapped at that width.
    const QRect textBox =
        QFontMetrics(dialog.font())
            .boundingRect(QRect(0, 0, screen.width() / 2, screen.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedSize(textBox.size());

    auto* ok = new QPushButton(QString::fromUtf8(OkCaption));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    buttonRow->addStretch();
    auto* column = new QVBoxLayout(&dialog);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(label);
    column->addLayout(buttonRow);

    dialog.adjustSize();
    // Centred with its frame where the platform knows the frame before the
    // box shows (Windows does, once the native window exists).
    dialog.winId();
    const QSize outer = dialog.rect().marginsAdded(dialog.windowHandle()->frameMargins()).size();
    dialog.move(screen.center() - QRect(QPoint(), outer).center());
    // Escape rejects a QDialog, which closes it as OK does.
    RunModal(dialog);
}

void ShowErrorReport(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    RunModal(box);
}

}  // namespace masse
