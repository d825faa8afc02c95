// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the window's controls, in French.
#pragma once

class QWidget;

namespace masse {

// Presents the main window to screen readers as a window named by its
// caption. Once, after the application object exists and before the window.
void InstallWindowAccessibility();

// Gives every field, every button and the log of the window an accessible name
// and description. Controls with a hint are described by it; the tooltips
// themselves stay as they are.
void DescribeForScreenReaders(QWidget& form);

}  // namespace masse
