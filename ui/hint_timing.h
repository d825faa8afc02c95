// SPDX-License-Identifier: GPL-3.0-or-later
// When the hints of the main window come and go.
#pragma once

#include <functional>
#include <memory>

class QApplication;

namespace masse {

// Shows a control's hint once the pointer has rested HintWakeUpMs on it, for
// HintShowMs; at once when the pointer moves on to another hinted control while
// one shows; and hides it at once on a key press, a click, a wheel turn, or
// when the pointer leaves the window or moves onto a control without a hint.
// A hint that has hidden by itself comes back after the next move and rest.
void InstallHintTiming(QApplication& application);

// One of the two waits of the hint timing: rings once its time has passed
// since it was last started, unless stopped before.
class THintAlarm {
public:
    virtual ~THintAlarm() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

// Makes the alarm for a wait of `ms`, which calls `ring`.
using HintAlarmMaker = std::function<std::unique_ptr<THintAlarm>(int ms, std::function<void()> ring)>;

// The same timing on alarms of the caller's, such as a test's clock that moves
// only when told, in place of the timing installed before.
void InstallHintTiming(QApplication& application, const HintAlarmMaker& makeAlarm);

}  // namespace masse
