// When the hints of the main window come and go.
#pragma once

#include <QProxyStyle>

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

}  // namespace masse
