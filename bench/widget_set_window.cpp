// SPDX-License-Identifier: GPL-3.0-or-later
// The second floor for start-up: the program's own set of controls (12 line
// edits, 5 labels, 4 buttons, the group box and the log) with their texts, in
// the face and pixel sizes they end up with where DejaVu Sans stands in for
// the design fonts (scripts/install-deps installs it), placed where the
// program puts them, in a window opened maximized as the program's is.
// Nothing else: no font substitution or fitting, hints, tab order or
// accessible texts, and none of the program's code, so that what the program
// adds stands out.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QFont Face(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFont(Face(11));

    struct Label {
        int left, top, pixels;
        const char* caption;
    };
    for (const Label& label : {Label{40, 16, 23, "CALCUL D'UNE MASSE MOLAIRE "},
                               Label{8, 288, 16, "la masse molaire de cette entité   si elle existe est:"},
                               Label{568, 288, 21, "g/mol"}, Label{336, 96, 83, "("}, Label{568, 96, 83, ")"}}) {
        auto* widget = new QLabel(QString::fromUtf8(label.caption), &window);
        widget->setFont(Face(label.pixels));
        widget->move(label.left, label.top);
    }

    struct Button {
        int left, top, width;
        const char* caption;
    };
    for (const Button& button : {Button{96, 72, 225, "commencer un calcul de masse molaire"},
                                 Button{440, 240, 113, "VALIDER"}, Button{512, 24, 75, "Quitter"},
                                 Button{432, 24, 75, "à propos"}}) {
        (new QPushButton(QString::fromUtf8(button.caption), &window))->setGeometry(button.left, button.top,
                                                                                   button.width, 25);
    }

    struct Edit {
        int left, top, width, height, pixels;
        const char* text;
    };
    for (const Edit& edit : {Edit{40, 136, 65, 54, 40, "Cu"}, Edit{104, 192, 33, 36, 24, "1"},
                             Edit{136, 136, 65, 54, 40, "S"}, Edit{200, 192, 33, 36, 24, "1"},
                             Edit{232, 136, 65, 54, 40, "O"}, Edit{296, 192, 33, 36, 24, "4"},
                             Edit{368, 136, 65, 54, 40, "H"}, Edit{432, 192, 33, 36, 24, "2"},
                             Edit{432, 288, 121, 30, 19, "249.7"}, Edit{472, 136, 65, 54, 40, "O"},
                             Edit{536, 192, 33, 36, 24, "1"}, Edit{600, 192, 33, 36, 24, "5"}}) {
        auto* widget = new QLineEdit(QString::fromUtf8(edit.text), &window);
        widget->setFont(Face(edit.pixels));
        widget->setGeometry(edit.left, edit.top, edit.width, edit.height);
    }

    auto* group = new QGroupBox(QString::fromUtf8("détail des calculs "), &window);
    group->setGeometry(8, 336, 545, 241);
    auto* log = new QPlainTextEdit(group);
    log->setGeometry(16, 24, 521, 209);
    log->setFont(Face(16));
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setPlainText(QString::fromUtf8("déroulement des calculs de cette masse molaire\n\n"));

    window.resize(719, 585);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return application.exec();
}
