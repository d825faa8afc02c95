// SPDX-License-Identifier: GPL-3.0-or-later
// When the hints of the main window come and go.
#pragma once

class QApplication;

namespace masse {

// Shows a control's hint once the pointer has rested on it for HintWakeUpMs,
// for HintShowMs; at once when the pointer moves on to another hinted control
// while one shows; and hides it at once on a key press, a click, a wheel turn,
// or when the pointer leaves the window or moves onto a control without a hint.
void InstallHintTiming(QApplication& application);

}  // namespace masse
