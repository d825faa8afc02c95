// SPDX-License-Identifier: GPL-3.0-or-later
// The window where the default font writes its digits taller than 13 pixels:
// a taller stand-in face, or a larger font setting (QT_FONT_DPI). A stand-in
// font is chosen for the whole process, so this has a binary of its own.
#include "overlapping_controls.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class ScalingTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;

private slots:
    void initTestCase() {
        // Asked for ahead of the program's own stand-ins, a taller face wins.
        QFont::insertSubstitution(QString::fromUtf8(masse::DefaultFontFamily), QStringLiteral("Nimbus Sans"));
        // Without the taller face this test would prove nothing: it fails
        // rather than pass unseen.
        if (DigitHeight() == masse::DesignDigitHeight) {
            QFAIL(
                "neither the installed faces nor the font setting make the digits taller than 13 pixels: "
                "Nimbus Sans (Debian's fonts-urw-base35) is missing");
        }
        QVERIFY(window_.Open());
    }

    void controlsScaleByTheDigitHeight() {
        const auto scaled = [](masse::Box box) {
            return QRect(Scaled(box.left), Scaled(box.top), Scaled(box.width), Scaled(box.height));
        };
        QCOMPARE(window_.Find<QPushButton>(QStringLiteral("Button1"))->geometry(), scaled(masse::ButtonLayouts[0].box));
        QCOMPARE(window_.Find<QGroupBox>(QStringLiteral("GroupBox1"))->geometry(), scaled(masse::GroupBox1Box));
        const masse::EditLayout& design = masse::EditLayouts[0];
        auto* edit1 = window_.Find<QLineEdit>(QString::fromUtf8(design.name));
        QCOMPARE(edit1->pos(), scaled(design.box).topLeft());
        // A field's font scales too, but no further than its box's height.
        QVERIFY(edit1->font().pixelSize() <= Scaled(design.fontPixels));
        QVERIFY(edit1->height() <= Scaled(design.box.height));
        QCOMPARE(window_.Form()->font().pixelSize(), Scaled(masse::DefaultFontPixels));
    }

    // The taller face must not push a control into its neighbour.
    void noControlReachesIntoAnother() { QCOMPARE(OverlappingControls(*window_.Form()), QString()); }

    // In the screen's own pixels: a larger font setting must not turn into a
    // scale of the whole window.
    void theWindowKeepsItsSizeAndPlace() {
        masse::TForm1* form = window_.Form();
        const qreal ratio = form->devicePixelRatioF();
        form->showNormal();
        // The frame's corner where it was put, the area inside it at its size.
        const masse::Box design = masse::WindowBox;
        QTRY_COMPARE(QPointF(form->frameGeometry().topLeft()) * ratio, QPointF(design.left, design.top));
        QTRY_COMPARE(QSizeF(form->geometry().size()) * ratio, QSizeF(design.width, design.height));
    }
};

MASSE_UI_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
