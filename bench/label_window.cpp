// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory with this toolkit: a Qt Widgets
// program that shows one label and waits. Built twice: as a small window, and
// as a window of the program's own client size, which tells how
// much of a difference in memory is only the size of the window's back buffer.
#include "design/window_design.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("masse molaire"));
#ifdef LABEL_WINDOW_FULL_SIZE
    label.resize(masse::WindowBox.width, masse::WindowBox.height);
#endif
    label.show();
    return application.exec();
}
