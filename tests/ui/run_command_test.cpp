// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a command throws ends in the error report, and the program goes on.
#include "calc/parse_count.h"
#include "modal_answer.h"
#include "test_main.h"

#include <QMessageBox>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Has no std::exception base and no text, so a handler for standard exceptions does not match it.
struct NotAStandardException {};

}  // namespace

// Lets a test table hold commands in a column. It specialises a Qt template, so it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void()>)

class RunCommandTest : public QObject {
    Q_OBJECT

private slots:
    void anyErrorEndsInTheReport_data() {
        QTest::addColumn<std::function<void()>>("command");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion error")
            << std::function<void()>([] { calc::ParseCount("abc"); }) << "'abc' is not a valid integer value.";
        // Both lengths are given because a plain literal would end at the NUL: 3 characters for
        // the input, 35 bytes for the whole expected report.
        QTest::newRow("conversion error of a text with a NUL")
            << std::function<void()>([] { calc::ParseCount(std::string_view("1\0x", 3)); })
            << QString::fromUtf8("'1\0x' is not a valid integer value.", 35);
        // The report adds the full stop: "panne" is shown as "panne.".
        QTest::newRow("standard error") << std::function<void()>([] { throw std::runtime_error("panne"); }) << "panne.";
        QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); }) << "std::bad_alloc.";
        // A thrown int carries no message, yet the report must still open, with an empty text.
        QTest::newRow("an int") << std::function<void()>([] { throw 42; }) << "";
        QTest::newRow("any other type") << std::function<void()>([] { throw NotAStandardException{}; }) << "";
    }

    void anyErrorEndsInTheReport() {
        QFETCH(std::function<void()>, command);
        QFETCH(QString, text);
        QString shown;
        ModalAnswer answer([&](QWidget* box) {
            auto* report = qobject_cast<QMessageBox*>(box);
            QVERIFY(report);
            QCOMPARE(report->icon(), QMessageBox::Critical);
            shown = report->text();
            report->accept();
        });
        masse::RunCommand(command);
        // The rows that expect an empty text depend on this: `shown` starts empty too, so only the
        // answered box tells an empty report from none at all.
        QVERIFY(answer.Answered());
        QCOMPARE(shown, text);

        // A second command must still run after one that threw; a mark of "busy" left behind by
        // the exception would make RunCommand drop it.
        bool ranAfterwards = false;
        masse::RunCommand([&] { ranAfterwards = true; });
        QVERIFY(ranAfterwards);
    }

    // One that waits in a message box and is asked for again meanwhile.
    void aCommandStartsNoOtherUntilItEnds() {
        int runs = 0;
        masse::RunCommand([&] {
            ++runs;
            // Asked for while the outer command is still running, this one is dropped, not queued:
            // the count is still 1 after the outer one has returned.
            masse::RunCommand([&] { ++runs; });
        });
        QCOMPARE(runs, 1);

        // With the first command over, the next is accepted and the count goes to 2.
        masse::RunCommand([&] { ++runs; });
        QCOMPARE(runs, 2);
    }
};

MASSE_UI_TEST_MAIN(RunCommandTest)
#include "run_command_test.moc"
