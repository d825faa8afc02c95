#include "ui/message_boxes.h"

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

namespace masse {
namespace {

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

void ShowSimpleMessage(const QString& text) {
    QDialog dialog;
    dialog.setWindowTitle(QCoreApplication::applicationName());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QLabel on its own would wrap well short of the width asked for, so the
    // label gets the size the text takes when wrapped at that width.
    const QRect textBox = QFontMetrics(dialog.font()).boundingRect(
        QRect(0, 0, screen.width() / 2, screen.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedSize(textBox.size());

    auto* ok = new QPushButton(QStringLiteral("OK"));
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
    dialog.move(screen.center() - dialog.rect().center());
    // Escape rejects a QDialog, which closes it as OK does.
    RunModal(dialog);
}

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowErrorReport(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorReportText(message),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    RunModal(box);
}

}  // namespace masse
