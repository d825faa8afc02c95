// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the program on a Wayland compositor, as main() starts it: the
// window mapped maximized, VALIDER computing into the log, both kinds of box
// shown, and Quitter ending the event loop with exit code 0. The steps share
// the one window, in order, as a pupil's session does.
#include "modal_answer.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

namespace {

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Without the plugin or the compositor Qt would stop before this; a
        // silent fallback to another platform must not pass either.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        window_.Show();
    }

    // The compositor's configure event, not our own request, decides the
    // state Qt reports once the window is exposed.
    void windowIsMappedMaximized() {
        masse::TForm1* form = window_.Form();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(form->windowState().testFlag(Qt::WindowMaximized));
        // The size the compositor gave comes with it: the whole output, which
        // has no panel here, title bar and all (Qt draws it: weston offers no
        // server-side decorations).
        QTRY_COMPARE(form->windowHandle()->frameGeometry().size(), form->screen()->geometry().size());
    }

    void validerWritesTheLog() {
        QTest::mouseClick(window_.Find(QStringLiteral("Button2")), Qt::LeftButton);
        QCOMPARE(window_.Find<QLineEdit>(QStringLiteral("Edit9"))->text(), QStringLiteral("249.7"));
        QVERIFY(window_.Find<QPlainTextEdit>(QStringLiteral("Memo1"))
                    ->toPlainText()
                    .contains(QStringLiteral("\non trouve M =249.7 g/mol\n")));
    }

    // Each box is a window of its own that the compositor must map.
    void boxesShowAndClose_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit6");
        // One row a line: clang-format would break between the strings.
        // clang-format off
        QTest::newRow("about message") << "Button4" << "4";
        QTest::newRow("error report") << "Button2" << "abc";
        // clang-format on
    }

    void boxesShowAndClose() {
        QFETCH(QString, button);
        QFETCH(QString, edit6);
        window_.Find<QLineEdit>(QStringLiteral("Edit6"))->setText(edit6);
        bool exposed = false;
        QString title;
        ModalAnswer answer([&](QWidget* box) {
            exposed = QTest::qWaitForWindowExposed(box);
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::mouseClick(window_.Find(button), Qt::LeftButton);
        QVERIFY(answer.Answered());
        QVERIFY(exposed);
        QCOMPARE(title, QString::fromUtf8(masse::ApplicationTitle));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void quitterEndsTheEventLoopWithExitCode0() {
        QTimer::singleShot(0, window_.Form(),
                           [this] { QTest::mouseClick(window_.Find(QStringLiteral("Button3")), Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window_.Form()->isVisible());
    }

private:
    WindowFixture window_;
};

}  // namespace

MASSE_UI_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
