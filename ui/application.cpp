// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "accessibility.h"
#include "decimal_separator.h"
#include "hint_timing.h"
#include "message_boxes.h"

#include <exception>

#include "calc/error_report.h"

namespace masse {
namespace {

// Settings Qt reads only before the application object exists; returns the
// argument count Qt is given.
int& BeforeQtStarts() {
    // A larger font setting on X11 comes as a logical DPI, which Qt would turn
    // into a fractional scale of the whole window; rounded down, the rest of it
    // goes to the fonts, the controls follow the fonts and the window keeps its
    // size. Whole factors (a 2x screen) still scale everything.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    static int programNameOnly = 1;
    return programNameOnly;
}

bool commandRunning = false;

}  // namespace

TApplication::TApplication(int&, char** argv) : QApplication(BeforeQtStarts(), argv) {
#ifdef Q_OS_WIN
    // Windows 10's style on Windows 11 too, as Windows draws its classic
    // programs there: the design's boxes are made for those controls, and
    // Qt's Windows 11 style draws taller, padded ones.
    setStyle(QStringLiteral("windowsvista"));
#endif
    FollowSystemDecimalSeparator(*this);
    InstallHintTiming(*this);
    InstallMessageBoxAccessibility();
    InstallWindowAccessibility();
}

void RunCommand(const std::function<void()>& command) noexcept {
    if (commandRunning) {
        return;
    }
    commandRunning = true;
    try {
        command();
    } catch (...) {
        ShowErrorReport(QString::fromStdString(calc::CaughtErrorReport()));
    }
    commandRunning = false;
}

}  // namespace masse
