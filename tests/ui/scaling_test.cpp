// The window where the default font writes its digits taller than 13 pixels.
// A stand-in font is chosen for the whole process, so this has a binary of its own.
#include "test_main.h"
#include "ui/main_window.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

class ScalingTest : public QObject {
    Q_OBJECT

private:
    int digitHeight_ = 0;
    calc::CalculationState state_;
    std::unique_ptr<masse::TForm1> form_;

    int Scaled(int designPixels) const { return qRound(designPixels * digitHeight_ / 13.0); }

private slots:
    void initTestCase() {
        // Asked for ahead of the program's own stand-ins, a taller face wins.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"));
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        digitHeight_ = QFontMetrics(font).height();
        if (digitHeight_ == 13) {
            QSKIP("no installed face writes 11-pixel digits taller than 13 pixels");
        }
        form_ = std::make_unique<masse::TForm1>(state_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void controlsScaleByTheDigitHeight() {
        QCOMPARE(form_->findChild<QPushButton*>(QStringLiteral("Button1"))->geometry(),
                 QRect(Scaled(96), Scaled(72), Scaled(225), Scaled(25)));
        QCOMPARE(form_->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->geometry(),
                 QRect(Scaled(8), Scaled(336), Scaled(545), Scaled(241)));
        auto* edit1 = form_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QCOMPARE(edit1->pos(), QPoint(Scaled(40), Scaled(136)));
        QCOMPARE(edit1->font().pixelSize(), Scaled(40));
        QCOMPARE(form_->font().pixelSize(), Scaled(11));
    }

    void theWindowKeepsItsSize() {
        QCOMPARE(form_->normalGeometry().size(), QSize(719, 585));
    }
};

MASSE_UI_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
