// SPDX-License-Identifier: GPL-3.0-or-later
// The window where the default font writes its digits taller than 13 pixels:
// a taller stand-in face, or a larger font setting (QT_FONT_DPI). A stand-in
// font is chosen for the whole process, so this has a binary of its own.
#include "test_main.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class ScalingTest : public QObject {
    Q_OBJECT

private:
    int digitHeight_ = 0;
    WindowFixture window_;

    int Scaled(int designPixels) const { return qRound(designPixels * digitHeight_ / 13.0); }

private slots:
    void initTestCase() {
        // Asked for ahead of the program's own stand-ins, a taller face wins.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"));
        // 8 points: 11 pixels at 96 pixels per inch.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(8.25);
        digitHeight_ = QFontMetrics(font).height();
        if (digitHeight_ == 13) {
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
        QCOMPARE(edit1->font().pixelSize(), Scaled(40));
        QCOMPARE(window_.Form()->font().pixelSize(), Scaled(11));
    }

    // In the screen's own pixels: a larger font setting must not turn into a
    // scale of the whole window.
    void theWindowKeepsItsSizeAndPlace() {
        const QRect normal = window_.Form()->normalGeometry();
        const qreal ratio = window_.Form()->devicePixelRatioF();
        QCOMPARE(QRectF(normal.topLeft() * ratio, normal.size() * ratio), QRectF(171, 100, 719, 585));
    }
};

MASSE_UI_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
