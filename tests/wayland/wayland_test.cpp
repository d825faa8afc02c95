// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the program on a Wayland compositor, as main() starts it: the
// window mapped maximized, VALIDER computing into the log, both kinds of box
// shown, and Quitter ending the event loop with exit code 0. The steps share
// the one window, in order, as a pupil's session does.
#include "calc/calculation.h"
#include "modal_answer.h"
#include "test_main.h"
#include "ui/main_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <memory>

namespace {

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Without the plugin or the compositor Qt would stop before this; a
        // silent fallback to another platform must not pass either.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        form_ = std::make_unique<masse::TForm1>(state_);
        form_->show();
    }

    // The compositor's configure event, not our own request, decides the
    // state Qt reports once the window is exposed.
    void windowIsMappedMaximized() {
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_VERIFY(form_->windowState().testFlag(Qt::WindowMaximized));
        // The size the compositor gave comes with it: the whole output, which
        // has no panel here, title bar and all (Qt draws it: weston offers no
        // server-side decorations).
        QTRY_COMPARE(form_->windowHandle()->frameGeometry().size(), form_->screen()->geometry().size());
    }

    void validerWritesTheLog() {
        QTest::mouseClick(Button(QStringLiteral("Button2")), Qt::LeftButton);
        QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("Edit9"))->text(), QStringLiteral("249.7"));
        QVERIFY(form_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                    ->toPlainText()
                    .contains(QStringLiteral("\non trouve M =249.7 g/mol\n")));
    }

    // Each box is a window of its own that the compositor must map.
    void boxesShowAndClose_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit6");
        QTest::newRow("about message") << "Button4" << "4";
        QTest::newRow("error report") << "Button2" << "abc";
    }

    void boxesShowAndClose() {
        QFETCH(QString, button);
        QFETCH(QString, edit6);
        form_->findChild<QLineEdit*>(QStringLiteral("Edit6"))->setText(edit6);
        bool exposed = false;
        QString title;
        ModalAnswer answer([&](QWidget* box) {
            exposed = QTest::qWaitForWindowExposed(box);
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QVERIFY(answer.Answered());
        QVERIFY(exposed);
        QCOMPARE(title, QStringLiteral("zerbalune3.0"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void quitterEndsTheEventLoopWithExitCode0() {
        QTimer::singleShot(0, form_.get(), [this] { QTest::mouseClick(Button(QStringLiteral("Button3")), Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form_->isVisible());
    }

private:
    QPushButton* Button(const QString& name) const { return form_->findChild<QPushButton*>(name); }

    calc::CalculationState state_;
    std::unique_ptr<masse::TForm1> form_;
};

}  // namespace

MASSE_UI_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
