// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"
#include "design/window_design.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    // Qt's own start-up; it reads the decimal separator the calculation uses.
    masse::TApplication application(argc, argv);
    calc::CalculationState state;
    application.setApplicationName(QString::fromUtf8(masse::ApplicationTitle));
    // Wayland task bars match the window to its menu entry, and so to its name
    // and icon, by this.
    application.setDesktopFileName(QString::fromUtf8(masse::ApplicationId));
    masse::TForm1 Form1(state);
    Form1.show();
    return application.exec();
}
