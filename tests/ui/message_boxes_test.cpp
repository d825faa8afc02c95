// SPDX-License-Identifier: GPL-3.0-or-later
// The simple message dialog and the default error report, opened and answered.
#include "message_boxes.h"
#include "modal_answer.h"
#include "test_main.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Twelve copies of a 47-character phrase, 564 characters in all. The trailing space keeps the
// copies apart, so the text can break between any two words.
const QString LongText = QStringLiteral("une phrase assez longue pour passer à la ligne ").repeated(12);

}  // namespace

// Showing a box blocks until it closes, so each test sets up its ModalAnswer before the call. The
// handler runs while the box is open and copies out what it sees; the comparisons follow once the
// call has returned. A QVERIFY that fails inside a handler leaves only the handler, not the test.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void errorReportIsTheStandardBoxWithTheStopIcon() {
        QString title;
        QString text;
        // Starts at a value other than the expected one, so an icon that was never read cannot
        // pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        ModalAnswer answer([&](QWidget* box) {
            auto* messageBox = qobject_cast<QMessageBox*>(box);
            QVERIFY(messageBox);
            title = messageBox->windowTitle();
            text = messageBox->text();
            icon = messageBox->icon();
            buttons = messageBox->standardButtons();
            QTest::keyClick(messageBox, Qt::Key_Return);
        });
        masse::ShowErrorReport(QStringLiteral("'x' is not a valid integer value."));
        // Set as soon as a visible modal box is found, before the handler runs: it proves that a
        // box came up, not that the handler got to its end.
        QVERIFY(answer.Answered());
        QCOMPARE(title, QString::fromUtf8(masse::ApplicationTitle));
        QCOMPARE(text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(icon, QMessageBox::Critical);
        // QCOMPARE wants the same type on both sides, so the single flag is wrapped as a set of
        // flags.
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void simpleMessageShowsItsTextAndOneOk() {
        QString title;
        QStringList texts;
        QStringList buttons;
        bool okIsDefault = false;
        bool anyPicture = false;
        ModalAnswer answer([&](QWidget* box) {
            title = box->windowTitle();
            // The search goes through nested children too, so an extra label, even an empty one,
            // lengthens the list and fails the comparison below.
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                texts << label->text();
                anyPicture = anyPicture || !label->pixmap().isNull();
            }
            for (const QPushButton* button : box->findChildren<QPushButton*>()) {
                buttons << button->text();
                // Keeps the state of the last button seen; the check that "OK" is the only button
                // makes that the right one.
                okIsDefault = button->isDefault();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        masse::ShowSimpleMessage(QStringLiteral("attention erreur"));
        QVERIFY(answer.Answered());
        QCOMPARE(title, QString::fromUtf8(masse::ApplicationTitle));
        QCOMPARE(texts, QStringList{QStringLiteral("attention erreur")});
        QVERIFY(!anyPicture);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(okIsDefault);
    }

    void simpleMessageWrapsAtHalfTheScreenAndIsCentred() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QRect dialog;
        QRect label;
        QRect ok;
        ModalAnswer answer([&](QWidget* box) {
            // The frame is measured on the screen, the label and the button within their parent.
            dialog = box->frameGeometry();
            label = box->findChild<QLabel*>()->geometry();
            ok = box->findChild<QPushButton*>()->geometry();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        masse::ShowSimpleMessage(LongText);
        QVERIFY(answer.Answered());
        QVERIFY2(label.width() <= screen.width() / 2, qPrintable(QString::number(label.width())));
        // The lower bound shows that the text fills the width it may take: on a screen 1920 wide
        // the label must be 861 to 960 pixels.
        QVERIFY2(label.width() > screen.width() / 2 - 100, qPrintable(QString::number(label.width())));
        // More than two line heights means that the text wrapped onto at least a third line.
        QVERIFY(label.height() > 2 * QFontMetrics(QApplication::font()).height());
        // Centred to within the frame's thickness, which is known only once shown.
        QVERIFY(qAbs(dialog.center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(dialog.center().y() - screen.center().y()) <= 4);
        // The button's place excludes the frame while the dialog's width includes it. With 2
        // pixels of frame on each side and 400 in all, the middles are about 198 and 200, within
        // the tolerance.
        QVERIFY(qAbs(ok.center().x() - dialog.width() / 2) <= 4);
    }

    void simpleMessageClosesOn_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // Space presses the button that has the focus, so this row also needs the focus to be on
        // OK when the box opens.
        QTest::newRow("Space on OK") << int(Qt::Key_Space);
    }

    void simpleMessageClosesOn() {
        QFETCH(int, key);
        // Starts true so that a handler that stops early, because the box never became active,
        // fails the test.
        bool stillOpen = true;
        ModalAnswer answer([&](QWidget* box) {
            // Keys go to the box once it is active, which some platforms make it later.
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            // Read before the handler returns, because ModalAnswer then closes a box left open and
            // would hide a key that did nothing.
            stillOpen = box->isVisible();
        });
        masse::ShowSimpleMessage(QStringLiteral("attention erreur"));
        QVERIFY(answer.Answered());
        QVERIFY(!stillOpen);
    }
};

MASSE_UI_TEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
