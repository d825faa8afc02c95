// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the next modal box from inside the test while the code under test
// waits in it.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class ModalAnswer {
public:
    // `answer` sees the box and should close it; a box it leaves open is
    // closed after it so that a failing test cannot hang.
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_->setInterval(10);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
        timer_->start();
    }

    bool Answered() const { return answered_; }

private:
    void Poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || !box->isVisible()) {
            if (++polls_ > 500) {
                timer_->stop();
            }
            return;
        }
        timer_->stop();
        answered_ = true;
        QPointer<QWidget> guard(box);
        answer_(box);
        if (guard && guard->isVisible()) {
            guard->close();
        }
    }

    std::function<void(QWidget*)> answer_;
    std::unique_ptr<QTimer> timer_ = std::make_unique<QTimer>();
    bool answered_ = false;
    int polls_ = 0;
};
