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
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"));
        if (DigitHeight() == masse::DesignDigitHeight) {
            QSKIP("neither the installed faces nor the font setting make the digits taller than 13 pixels");
        }
        QVERIFY(window_.Open());
    }

    void controlsScaleByTheDigitHeight() {
        QCOMPARE(window_.Find<QPushButton>(QStringLiteral("Button1"))->geometry(),
                 QRect(Scaled(96), Scaled(72), Scaled(225), Scaled(25)));
        QCOMPARE(window_.Find<QGroupBox>(QStringLiteral("GroupBox1"))->geometry(),
                 QRect(Scaled(8), Scaled(336), Scaled(545), Scaled(241)));
        auto* edit1 = window_.Find<QLineEdit>(QStringLiteral("Edit1"));
        QCOMPARE(edit1->pos(), QPoint(Scaled(40), Scaled(136)));
        // A field's font scales too, but no further than its box's height.
        QVERIFY(edit1->font().pixelSize() <= Scaled(40));
        QVERIFY(edit1->height() <= Scaled(54));
        QCOMPARE(window_.Form()->font().pixelSize(), Scaled(11));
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
        QTRY_COMPARE(QPointF(form->frameGeometry().topLeft()) * ratio, QPointF(171, 100));
        QTRY_COMPARE(QSizeF(form->geometry().size()) * ratio, QSizeF(719, 585));
    }
};

MASSE_UI_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
