// When the hints of the main window come and go.
#pragma once

#include <QProxyStyle>

class QApplication;

namespace masse {

inline constexpr int HintWakeUpMs = 500;
inline constexpr int HintShowMs = 2500;

// Qt takes the rest time before a tooltip, and how long moving on to another
// hinted control shows its tooltip at once, from the style.
class THintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Gives the application's tooltips the timing above, and hides a tooltip on a
// key press as well as on a click, a wheel turn or the pointer leaving.
void InstallHintTiming(QApplication& application);

}  // namespace masse
