// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the window's controls, in French.
#pragma once

class QWidget;

namespace masse {

// Presents the main window to screen readers as a window named by its
// caption. Once, after the application object exists and before the window.
void InstallWindowAccessibility();

// Gives every field, every button and the log of the window its accessible
// name and description from the window's design.
void DescribeForScreenReaders(QWidget& form);

}  // namespace masse
