// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the title, hint timing, the decimal separator taken
// from the system's settings, and the one place where commands run.
#pragma once

#include <QApplication>

#include <functional>

namespace masse {

class TApplication : public QApplication {
    Q_OBJECT
public:
    // The program takes no command line: Qt sees only argv[0], so its own
    // options (-style, -reverse, -qwindowtitle, ...) change nothing. argc is
    // left as it is for the caller.
    TApplication(int& argc, char** argv);
};

// Runs one command, unless another one is still running: a command that waits
// in a message box must not have a second one start inside it, whatever asked
// for it (a click, a key, an accessibility action, a queued event). Such a
// request is ignored, as a modal box ignores input to the other windows.
// Qt lets no exception cross its event loop, so an error that leaves the
// command ends here, in the box the page shows for it too
// (calc::CaughtErrorReport, calc/error_report.h).
void RunCommand(const std::function<void()>& command) noexcept;

}  // namespace masse
