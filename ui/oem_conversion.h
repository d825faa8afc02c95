// SPDX-License-Identifier: GPL-3.0-or-later
// The round trip of a field's text through the OEM character set: the
// system's own on Windows, code page 850 elsewhere.
#pragma once

#include <QString>

namespace masse {

// Every character that the OEM set and the ANSI set share comes back
// unchanged; any other comes back as its closest plain form, or "?" when it
// has none.
QString ThroughOemCharacterSet(const QString& text);

}  // namespace masse
