#include "ui/hint_timing.h"

#include <QApplication>
#include <QToolTip>

namespace masse {
namespace {

// Qt hides a tooltip on a key press only on some platforms.
class THintKeyWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && QToolTip::isVisible()) {
            QToolTip::hideText();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int THintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return HintWakeUpMs;
    case SH_ToolTip_FallAsleepDelay:
        // Moving to another control while a tooltip shows brings the next one at once.
        return HintShowMs;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void InstallHintTiming(QApplication& application) {
    QApplication::setStyle(new THintTimingStyle);
    application.installEventFilter(new THintKeyWatcher(&application));
}

}  // namespace masse
