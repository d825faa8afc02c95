// SPDX-License-Identifier: GPL-3.0-or-later
// The round trip of a field's text through the OEM character set (code page 850).
#pragma once

#include <QString>

namespace masse {

// Every character that code page 850 and the ANSI set share comes back
// unchanged; any other comes back as its closest plain form, or "?" when it
// has none. Each character stays one character.
QString ThroughOemCharacterSet(const QString& text);

}  // namespace masse
