// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on a fresh calculation state, shown and active: what
// each test of the window starts from.
#pragma once

#include "calc/calculation.h"
#include "design/window_design.h"
#include "ui/main_window.h"

#include <QTest>

#include <memory>

// How high the default font writes its digits here, measured as the window
// measures it: the design's 8 points.
inline int DigitHeight() {
    QFont font(QString::fromUtf8(masse::DefaultFontFamily));
    font.setPointSizeF(8.25);
    return QFontMetrics(font).height();
}

// Design pixels as the window scales them: by that height against 13.
inline int Scaled(int designPixels) {
    return qRound(designPixels * DigitHeight() / double(masse::DesignDigitHeight));
}

class WindowFixture {
public:
    // False when the window does not become active.
    bool Open() {
        Show();
        return QTest::qWaitForWindowActive(form_.get());
    }

    // Where no window becomes active (a compositor without a seat), shown only.
    void Show() {
        state_ = calc::CalculationState{};
        form_ = std::make_unique<masse::TForm1>(state_);
        form_->show();
    }

    void Close() { form_.reset(); }

    masse::TForm1* Form() const { return form_.get(); }

    template <typename Control = QWidget>
    Control* Find(const QString& name) const {
        auto* control = form_->findChild<Control*>(name);
        if (control == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return control;
    }

private:
    calc::CalculationState state_;
    std::unique_ptr<masse::TForm1> form_;
};
