// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the window's controls, in French.
#pragma once

#include <QtGlobal>

class QWidget;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class QString;
#endif

namespace masse {

// Presents the main window to screen readers as a window named by its
// caption. Once, after the application object exists and before the window.
void InstallWindowAccessibility();

// Gives every field, every button and the log of the window its accessible
// name and description from the window's design.
void DescribeForScreenReaders(QWidget& form);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Has a screen reader say, when it is free to, the result a calculation ended
// on, in the window's own words around the result field: as the page says it.
void AnnounceResult(QWidget& form, const QString& result);
#endif

}  // namespace masse
