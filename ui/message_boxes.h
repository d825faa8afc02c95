// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two kinds of message box. Both are modal and captioned with
// the application's name, which is its title.
#pragma once

#include <QString>

namespace masse {

// Lets screen readers announce the simple message with its text, as they do
// the standard box. Once, after the application object exists.
void InstallMessageBoxAccessibility();

// The about message and "attention erreur": no icon, text wrapped at half the
// screen's width, one "OK" that Enter and Escape press too, centred on the screen.
void ShowSimpleMessage(const QString& text);

// An error that left a command, its report's text as calc::CaughtErrorReport
// makes it, in the standard box with the stop icon.
void ShowErrorReport(const QString& text);

}  // namespace masse
