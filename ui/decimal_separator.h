// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the number texts, kept in step with the system's
// regional settings.
#pragma once

class QCoreApplication;

namespace masse {

// Reads the separator now and again whenever the system announces a change
// of its settings: on Windows from the thread's locale at start and from the
// user's locale after a settings change or a re-created task bar, elsewhere
// from the locale Qt reports. Once, when the application object exists.
void FollowSystemDecimalSeparator(QCoreApplication& application);

}  // namespace masse
