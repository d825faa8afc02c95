#include "ui/hint_timing.h"

namespace masse {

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

}  // namespace masse
