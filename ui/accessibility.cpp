// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "design/window_design.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QStringList>
#endif

namespace masse {
namespace {

// Qt presents a plain top-level widget as a filler; a screen reader looks for
// a window named by its caption.
class AccessibleMainWindow final : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(TForm1::staticMetaObject.className())) {
        return nullptr;
    }
    return new AccessibleMainWindow(static_cast<QWidget*>(object));
}

}  // namespace

void InstallWindowAccessibility() {
    QAccessible::installFactory(MainWindowInterface);
}

void DescribeForScreenReaders(QWidget& form) {
    // A button is named by its caption, as Qt names it.
    const auto describe = [&form](const char* control, const char* name, const char* description) {
        auto* widget = form.findChild<QWidget*>(QString::fromUtf8(control));
        if (name != nullptr) {
            widget->setAccessibleName(QString::fromUtf8(name));
        }
        widget->setAccessibleDescription(QString::fromUtf8(description));
    };
    for (const EditLayout& layout : EditLayouts) {
        describe(layout.name, layout.accessibleName, layout.accessibleDescription);
    }
    for (const ButtonLayout& layout : ButtonLayouts) {
        describe(layout.name, nullptr, layout.accessibleDescription);
    }
    describe("Memo1", Memo1AccessibleName, Memo1AccessibleDescription);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void AnnounceResult(QWidget& form, const QString& result) {
    // The caption's run of blanks lines it up on the window; speech has no use for it.
    const QString sentence =
        QStringList{QString::fromUtf8(BeforeResultLabel.caption), result, QString::fromUtf8(AfterResultLabel.caption)}
            .join(QLatin1Char(' '));
    QAccessibleAnnouncementEvent announcement(&form, sentence.simplified());
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
}
#endif

}  // namespace masse
