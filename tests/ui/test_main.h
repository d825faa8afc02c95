// SPDX-License-Identifier: GPL-3.0-or-later
// The tests run inside the program's own application object, so that they see
// its title, its hint timing and its reading of the decimal separator.
#pragma once

#include "design/window_design.h"
#include "ui/application.h"

#include <QTest>

#define MASSE_UI_TEST_MAIN(TestClass)                                               \
    int main(int argc, char* argv[]) {                                              \
        masse::TApplication application(argc, argv);                                \
        application.setApplicationName(QString::fromUtf8(masse::ApplicationTitle)); \
        TestClass test;                                                             \
        return QTest::qExec(&test, argc, argv);                                     \
    }
