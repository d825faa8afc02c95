// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint_timing.h"

#include "design/window_design.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace masse {
namespace {

constexpr char DriverName[] = "hintTiming";

// The system's precise timers: Qt's own tooltip timing runs on coarse ones,
// some 5 % off either way.
class TPreciseAlarm : public THintAlarm {
public:
    TPreciseAlarm(int ms, std::function<void()> ring) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(ms);
        QObject::connect(&timer_, &QTimer::timeout, std::move(ring));
    }
    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    bool IsRunning() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// Qt's own tooltip timing is coarse and its hiding fades out over some 300 ms;
// so the hints are driven from here, and Qt's own tooltip events are dropped.
class THintDriver : public QObject {
public:
    THintDriver(QObject* parent, const HintAlarmMaker& makeAlarm)
        : QObject(parent),
          wakeUp_(makeAlarm(HintWakeUpMs, [this] { Show(); })),
          fallAsleep_(makeAlarm(HintShowMs, [this] { Hide(); })) {
        setObjectName(QString::fromLatin1(DriverName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ToolTip: return true;
        case QEvent::Enter:
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                PointerAt(widget, static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
            }
            break;
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && move->buttons() == Qt::NoButton) {
                PointerAt(widget, move->globalPosition().toPoint());
            }
            break;
        }
        case QEvent::Leave:
            // Leaving one control for another is an entering too; only the
            // window's own leave means the pointer has gone.
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget != nullptr && widget->isWindow() && !IsTip(widget)) {
                Forget();
            }
            break;
        case QEvent::Hide:
            // Qt hides the tip itself too, when the focus or the active window changes.
            if (IsTip(qobject_cast<QWidget*>(watched))) {
                fallAsleep_->Stop();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: Forget(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool IsTip(const QWidget* widget) { return widget != nullptr && widget->windowType() == Qt::ToolTip; }

    // Qt hands a move to the widget under the pointer; the hint is that of
    // the nearest one that has one, as Qt's own tooltip event would find it.
    static QWidget* HintedControl(QWidget* widget) {
        for (; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
            if (!widget->toolTip().isEmpty()) {
                return widget;
            }
        }
        return nullptr;
    }

    void PointerAt(QWidget* widget, const QPoint& globalPosition) {
        if (IsTip(widget)) {
            return;
        }
        QWidget* control = HintedControl(widget);
        const bool moved = control != control_ || globalPosition != position_;
        position_ = globalPosition;
        if (control != control_) {
            control_ = control;
            if (fallAsleep_->IsRunning()) {
                // Moving on while a hint shows brings the next one at once.
                if (control != nullptr) {
                    Show();
                } else {
                    Hide();
                }
                return;
            }
        }
        if (control == nullptr) {
            wakeUp_->Stop();
        } else if (moved && !fallAsleep_->IsRunning()) {
            wakeUp_->Start();
        }
    }

    void Show() {
        // As Qt does, no hint over a window that is not the active one, such
        // as the main window behind an open message box.
        if (control_ == nullptr || !control_->isActiveWindow()) {
            return;
        }
        QToolTip::showText(position_, control_->toolTip(), control_);
        fallAsleep_->Start();
    }

    void Hide() {
        fallAsleep_->Stop();
        if (!QToolTip::isVisible()) {
            return;
        }
        // QToolTip::hideText() lets the tip linger for its fade; the tip is
        // the one tooltip window there is, and hiding it is immediate.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (IsTip(window) && window->isVisible()) {
                window->hide();
            }
        }
    }

    // Until the pointer moves again, no hint.
    void Forget() {
        wakeUp_->Stop();
        Hide();
        control_ = nullptr;
    }

    std::unique_ptr<THintAlarm> wakeUp_;
    std::unique_ptr<THintAlarm> fallAsleep_;
    QPointer<QWidget> control_;
    QPoint position_;
};

}  // namespace

void InstallHintTiming(QApplication& application) {
    InstallHintTiming(application, [](int ms, std::function<void()> ring) {
        return std::make_unique<TPreciseAlarm>(ms, std::move(ring));
    });
}

void InstallHintTiming(QApplication& application, const HintAlarmMaker& makeAlarm) {
    delete application.findChild<QObject*>(QString::fromLatin1(DriverName), Qt::FindDirectChildrenOnly);
    application.installEventFilter(new THintDriver(&application, makeAlarm));
}

}  // namespace masse
