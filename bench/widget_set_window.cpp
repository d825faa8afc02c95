// SPDX-License-Identifier: GPL-3.0-or-later
// The second floor for start-up: the program's own set of controls (12 line
// edits, 5 labels, 4 buttons, the group box and the log) with their texts, in
// the face and pixel sizes they end up with where DejaVu Sans stands in for
// the design fonts (scripts/install-deps installs it), placed where the
// program puts them, in a window opened maximized as the program's is.
// Nothing else: no font substitution or fitting, hints, tab order or
// accessible texts, and none of the program's code (only the design's data),
// so that what the program adds stands out.
#include "design/window_design.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <iterator>

namespace {

QFont Face(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

// The sizes the program's fitting gives the labels in that face, in the
// design's order.
constexpr int FittedLabelPixels[] = {23, 16, 21, 83, 83};
static_assert(std::size(FittedLabelPixels) == std::size(masse::LabelLayouts));

// A field's height in that face: its text's height and the frame.
int FieldHeight(int pixels) {
    return pixels == 40 ? 54 : pixels == 24 ? 36 : 30;
}

QRect Rect(masse::Box box) {
    return QRect(box.left, box.top, box.width, box.height);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFont(Face(masse::DefaultFontPixels));

    for (std::size_t i = 0; i < std::size(masse::LabelLayouts); ++i) {
        const masse::LabelLayout& layout = masse::LabelLayouts[i];
        auto* widget = new QLabel(QString::fromUtf8(layout.caption), &window);
        widget->setFont(Face(FittedLabelPixels[i]));
        widget->move(layout.box.left, layout.box.top);
    }
    for (const masse::ButtonLayout& layout : masse::ButtonLayouts) {
        (new QPushButton(QString::fromUtf8(layout.caption), &window))->setGeometry(Rect(layout.box));
    }
    for (const masse::EditLayout& layout : masse::EditLayouts) {
        auto* widget = new QLineEdit(QString::fromUtf8(layout.text), &window);
        widget->setFont(Face(layout.fontPixels));
        widget->setGeometry(layout.box.left, layout.box.top, layout.box.width, FieldHeight(layout.fontPixels));
    }

    auto* group = new QGroupBox(QString::fromUtf8(masse::GroupBox1Caption), &window);
    group->setGeometry(Rect(masse::GroupBox1Box));
    auto* log = new QPlainTextEdit(group);
    log->setGeometry(Rect(masse::Memo1Box));
    log->setFont(Face(masse::Memo1FontPixels));
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setPlainText(QString::fromUtf8(masse::Memo1FirstLine) + QStringLiteral("\n\n"));

    window.resize(masse::WindowBox.width, masse::WindowBox.height);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return application.exec();
}
