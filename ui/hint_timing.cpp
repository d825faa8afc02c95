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

// Qt's own tooltip timing runs on coarse timers, some 5 % off either way, and
// its hiding fades out over some 300 ms; so the hints are driven from here, on
// precise timers, and Qt's own tooltip events are dropped.
class THintDriver : public QObject {
public:
    explicit THintDriver(QObject* parent) : QObject(parent) {
        wakeUp_.setSingleShot(true);
        wakeUp_.setTimerType(Qt::PreciseTimer);
        wakeUp_.setInterval(HintWakeUpMs);
        connect(&wakeUp_, &QTimer::timeout, this, [this] { Show(); });
        fallAsleep_.setSingleShot(true);
        fallAsleep_.setTimerType(Qt::PreciseTimer);
        fallAsleep_.setInterval(HintShowMs);
        connect(&fallAsleep_, &QTimer::timeout, this, [this] { Hide(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ToolTip:
            return true;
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
                fallAsleep_.stop();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            Forget();
            break;
        default:
            break;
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
            if (fallAsleep_.isActive()) {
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
            wakeUp_.stop();
        } else if (moved && !fallAsleep_.isActive()) {
            wakeUp_.start();
        }
    }

    void Show() {
        // As Qt does, no hint over a window that is not the active one, such
        // as the main window behind an open message box.
        if (control_ == nullptr || !control_->isActiveWindow()) {
            return;
        }
        QToolTip::showText(position_, control_->toolTip(), control_);
        fallAsleep_.start();
    }

    void Hide() {
        fallAsleep_.stop();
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
        wakeUp_.stop();
        Hide();
        control_ = nullptr;
    }

    QTimer wakeUp_;
    QTimer fallAsleep_;
    QPointer<QWidget> control_;
    QPoint position_;
};

}  // namespace

void InstallHintTiming(QApplication& application) {
    application.installEventFilter(new THintDriver(&application));
}

}  // namespace masse
