// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, and the view the calculation works through.
#pragma once

#include "calc/calculation.h"
#include "design/window_layout.h"

#include <QWidget>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace masse {

class TForm1 : public QWidget, public calc::CalculationView {
    Q_OBJECT
public:
    explicit TForm1(calc::CalculationState& state, QWidget* parent = nullptr);

    // The commands behind the buttons; an error leaves them to the caller.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    std::string FieldText(calc::Field field) const override;
    void SetFieldText(calc::Field field, const std::string& text) override;
    void ClearLog() override;
    void AppendLogLine(const std::string& line) override;
    void ShowMessage(const std::string& text) override;

private:
    QLineEdit* Edit(calc::Field field) const;
    const QString& Face(DesignFont font) const;
    int Scaled(int designPixels) const;
    QRect ScaledBox(int left, int top, int width, int height) const;
    void CreateLabels();
    void CreateButtons();
    void CreateEdits();
    void CreateLog();
    void SetTabOrder();
    void FollowLocaleDirection();

    calc::CalculationState& state_;
    PerDesignFont<QString> faces_;  // the faces asked for in place of the design fonts
    int digitHeight_ = 0;
    std::array<QLineEdit*, calc::FieldCount> edits_{};
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
};

// The window's about text, with the compiler and Qt this program was built with.
QString WindowAboutText();

}  // namespace masse
