// SPDX-License-Identifier: GPL-3.0-or-later
// The hint cases the page shares (tests/hints/cases.json), run on the real
// window, with a clock for the hints that moves only when a case lets time pass.
#include "design/window_design.h"
#include "hint_timing.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QToolTip>
#include <QWheelEvent>

#include <vector>

namespace {

// Time for the hints that passes only when the test says so.
class TTestClock {
public:
    // The maker keeps a pointer to this clock, and each alarm it makes a reference, so the clock
    // must outlive them all.
    masse::HintAlarmMaker AlarmMaker() {
        return [this](int ms, std::function<void()> ring) {
            return std::make_unique<TAlarm>(*this, ms, std::move(ring));
        };
    }

    // Rings, in turn and each at its own time, the alarms due within `ms`.
    void Advance(qint64 ms) {
        const qint64 until = now_ + ms;
        // The alarms are searched afresh after each ring, because a ring may start, stop, make or
        // destroy some. From 0, Advance(500) rings an alarm due at 300; if that starts one of 100
        // ms, it is due at 400 and rings in the same call.
        for (;;) {
            TAlarm* next = nullptr;
            for (TAlarm* alarm : alarms_) {
                // Alarms that are not running have a negative due time and are passed over. Of two
                // due at the same time, the one made first rings first.
                if (alarm->due >= 0 && alarm->due <= until && (next == nullptr || alarm->due < next->due)) {
                    next = alarm;
                }
            }
            if (next == nullptr) {
                break;
            }
            // The clock stands at the alarm's own time while it rings, so that whatever the ring
            // starts is counted from there and not from the end of the wait.
            now_ = next->due;
            // Cleared before the ring, since the ring may start this same alarm again; clearing it
            // afterwards would lose that start.
            next->due = -1;
            next->ring();
        }
        now_ = until;
    }

private:
    class TAlarm : public masse::THintAlarm {
    public:
        TAlarm(TTestClock& clock, int ms, std::function<void()> ringing)
            : ring(std::move(ringing)), clock_(clock), ms_(ms) {
            // The clock finds its alarms through this list, which does not own them. The
            // destructor takes the alarm out again, or Advance would read a destroyed one.
            clock_.alarms_.push_back(this);
        }
        ~TAlarm() override { std::erase(clock_.alarms_, this); }
        // Starting a running alarm puts it off: its full time counts again from now.
        void Start() override { due = clock_.now_ + ms_; }
        void Stop() override { due = -1; }
        bool IsRunning() const override { return due >= 0; }

        const std::function<void()> ring;
        qint64 due = -1;

    private:
        TTestClock& clock_;
        const int ms_;
    };

    qint64 now_ = 0;
    std::vector<TAlarm*> alarms_;
};

QJsonObject CaseTable() {
    QFile file(QStringLiteral(MASSE_HINT_CASES));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", MASSE_HINT_CASES);
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A time of the table in milliseconds: "wakeUp", "show" or a number, or two
// of them joined by + - * or /.
int Milliseconds(const QString& time) {
    // At most one operator and no blanks: "wakeUp-1" splits into "wakeUp", "-" and "1". An operand
    // has no sign of its own.
    static const QRegularExpression form(QStringLiteral(R"(^(\w+)(?:([-+*/])(\w+))?$)"));
    const QRegularExpressionMatch match = form.match(time);
    const auto operand = [&time](const QString& word) {
        if (word == QLatin1String("wakeUp")) {
            return masse::HintWakeUpMs;
        }
        if (word == QLatin1String("show")) {
            return masse::HintShowMs;
        }
        bool number = false;
        const int ms = word.toInt(&number);
        if (!number) {
            qFatal("not a time: %s", qPrintable(time));
        }
        return ms;
    };
    if (!match.hasMatch()) {
        qFatal("not a time: %s", qPrintable(time));
    }
    const int first = operand(match.captured(1));
    if (match.captured(2).isEmpty()) {
        return first;
    }
    const int second = operand(match.captured(3));
    switch (match.captured(2).at(0).toLatin1()) {
    case '+': return first + second;
    case '-': return first - second;
    case '*': return first * second;
    // Only "/" is left, as the pattern admits no other sign. The division is between integers and
    // drops the remainder.
    default: return first / second;
    }
}

// The case's steps with each $name of `each` written as `value`.
QJsonArray StepsFor(const QJsonObject& hintCase, const QString& name, const QString& value) {
    QJsonArray steps;
    for (const QJsonValue& step : hintCase[QStringLiteral("steps")].toArray()) {
        // A copy, so the table keeps its $name for the next value.
        QJsonObject written = step.toObject();
        for (auto field = written.begin(); field != written.end(); ++field) {
            // Only texts directly in the step are rewritten. An empty name means there is nothing
            // to replace; without this check every bare "$" would become the value.
            if (field->isString() && !name.isEmpty()) {
                *field = field->toString().replace(QLatin1Char('$') + name, value);
            }
        }
        steps.append(written);
    }
    return steps;
}

// Waits until the window has seen the pointer at `global`; true once it has.
// On Windows the move comes back later, through the system's message queue.
bool MovePointerTo(const QPoint& global) {
    class Arrival : public QObject {
    public:
        explicit Arrival(const QPoint& at) : at_(at) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
                // Only an event at the target counts, so a late one from an earlier move does not
                // end the wait. Once seen, the arrival stays true whatever follows.
                arrived = arrived || static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint() == at_;
            }
            // The event is only watched; returning true would keep it from the window and its
            // hints.
            return false;
        }
        bool arrived = false;

    private:
        QPoint at_;
    } arrival(global);
    // Installed before the pointer moves, because the event may be delivered while setPos is still
    // running.
    QApplication::instance()->installEventFilter(&arrival);
    QCursor::setPos(global);
    // These five seconds are real time; the hints' clock stands still meanwhile.
    const bool arrived = QTest::qWaitFor([&arrival] { return arrival.arrived; }, 5000);
    QApplication::instance()->removeEventFilter(&arrival);
    return arrived;
}

}  // namespace

// Each row of the table becomes one list of steps. A step acts on the window through Take, by
// pointer, input, focus or passing time, and CheckHint then compares the tooltip Qt shows with the
// one the step names. The helpers use QVERIFY2 and QFAIL, which return only from the helper
// itself, so hintCases must ask after each call whether the test has failed.
class HintCasesTest : public QObject {
    Q_OBJECT

private:
    masse::TForm1* Form() const { return window_.Form(); }

    // Where the pointer goes for a control, its centre, or for a named place.
    QPoint PointOf(const QString& name) const {
        // A name missing from the places gives an empty object and is then looked up as a control.
        // A place is given in the design's unscaled coordinates, measured from the form's corner.
        const QJsonObject place = table_[QStringLiteral("places")].toObject()[name].toObject();
        if (!place.isEmpty()) {
            const QJsonArray at = place[QStringLiteral("at")].toArray();
            return Form()->mapToGlobal(QPoint(Scaled(at[0].toInt()), Scaled(at[1].toInt())));
        }
        const QWidget* control = window_.Find(name);
        return control->mapToGlobal(control->rect().center());
    }

    QWidget* WidgetAt(const QPoint& global) const {
        QWidget* widget = Form()->childAt(Form()->mapFromGlobal(global));
        // childAt finds nothing between the controls; there the form itself gets the event.
        return widget != nullptr ? widget : Form();
    }

    void LeaveWindow() const {
        // As the system tells the window; a maximized window cannot be left
        // by moving the pointer everywhere.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Form(), &leave);
    }

    void Enter(const QString& name) const {
        const QPoint target = PointOf(name);
        if (target != QCursor::pos()) {
            QVERIFY2(MovePointerTo(target), qPrintable(name));
            return;
        }
        // Back where it left the window: no move, only the entering.
        QWidget* widget = WidgetAt(target);
        QEnterEvent enter(widget->mapFromGlobal(target), Form()->mapFromGlobal(target), target);
        QApplication::sendEvent(widget, &enter);
    }

    void Nudge(const QString& name) const {
        // One pixel to the right: a real move, yet small enough to stay on the same control, which
        // is checked below for controls but not for named places.
        const QPoint target = QCursor::pos() + QPoint(1, 0);
        if (!table_[QStringLiteral("places")].toObject().contains(name)) {
            const QWidget* control = window_.Find(name);
            QVERIFY2(control->rect().contains(control->mapFromGlobal(target)), qPrintable(name));
        }
        QVERIFY2(MovePointerTo(target), qPrintable(name));
    }

    void Input(const QString& input) const {
        const QPoint at = QCursor::pos();
        QWidget* widget = WidgetAt(at);
        const QPoint local = widget->mapFromGlobal(at);
        if (input == QLatin1String("key")) {
            // Shift alone is a key press that types nothing into the field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
        } else if (input == QLatin1String("click")) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, local);
        } else if (input == QLatin1String("wheel")) {
            // An angle of 120 is one notch of an ordinary mouse wheel.
            QWheelEvent wheel(local, at, {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        } else {
            QFAIL(qPrintable(QStringLiteral("no such input: ") + input));
        }
    }

    void Take(const QJsonObject& step) {
        // A step does one thing: if it held several of these keys, only the first in this order
        // would be taken.
        if (step.contains(QStringLiteral("enter"))) {
            Enter(step[QStringLiteral("enter")].toString());
        } else if (step.contains(QStringLiteral("nudge"))) {
            Nudge(step[QStringLiteral("nudge")].toString());
        } else if (step.contains(QStringLiteral("leave"))) {
            LeaveWindow();
        } else if (step.contains(QStringLiteral("input"))) {
            Input(step[QStringLiteral("input")].toString());
        } else if (step.contains(QStringLiteral("focus"))) {
            window_.Find(step[QStringLiteral("focus")].toString())->setFocus();
        } else if (step.contains(QStringLiteral("wait"))) {
            // The time must be a JSON text even when it is a plain number, as toString gives an
            // empty text for a number and Milliseconds ends the program on that.
            clock_.Advance(Milliseconds(step[QStringLiteral("wait")].toString()));
        } else {
            QFAIL("a step that does nothing");
        }
    }

    // The hint the step leaves: that of the named control, or none for null.
    void CheckHint(const QJsonValue& expected, const QString& after) const {
        if (expected.isNull()) {
            QVERIFY2(!QToolTip::isVisible(), qPrintable(after + QStringLiteral(": shows ") + QToolTip::text()));
            return;
        }
        QVERIFY2(QToolTip::isVisible(), qPrintable(after + QStringLiteral(": no hint")));
        // The hint is recognized by its text alone, so two controls with the same hint could not
        // be told apart here.
        QVERIFY2(QToolTip::text() == window_.Find(expected.toString())->toolTip(),
                 qPrintable(after + QStringLiteral(": shows ") + QToolTip::text()));
    }

    QJsonObject table_ = CaseTable();
    // Declared before the window and therefore destroyed after it.
    TTestClock clock_;
    WindowFixture window_;

private slots:
    // The clock is installed once and never set back, so its time runs on from case to case;
    // alarms count from the moment they start, which makes this harmless.
    void initTestCase() { masse::InstallHintTiming(*qApp, clock_.AlarmMaker()); }

    // The clock goes before the test: the system's timers take its place.
    void cleanupTestCase() { masse::InstallHintTiming(*qApp); }

    void init() {
        QVERIFY(window_.Open());
        // The pointer may still be where the last case left it, over the new window; each case
        // starts as if it were outside.
        LeaveWindow();
    }

    void cleanup() {
        LeaveWindow();
        window_.Close();
    }

    void hintCases_data() {
        QTest::addColumn<QJsonArray>("steps");
        for (const QJsonValue& value : table_[QStringLiteral("cases")].toArray()) {
            const QJsonObject hintCase = value.toObject();
            const QString name = hintCase[QStringLiteral("name")].toString();
            const QJsonObject each = hintCase[QStringLiteral("each")].toObject();
            if (each.isEmpty()) {
                QTest::newRow(qPrintable(name)) << StepsFor(hintCase, {}, {});
                continue;
            }
            // Only one variable is expanded: with several, the first in the sorted order of the
            // keys.
            const QString variable = each.keys().constFirst();
            for (const QJsonValue& choice : each[variable].toArray()) {
                // One row for each choice, named after it, so that a failure tells which control
                // or value it was.
                QTest::addRow("%s: %s", qPrintable(name), qPrintable(choice.toString()))
                    << StepsFor(hintCase, variable, choice.toString());
            }
        }
    }

    void hintCases() {
        QFETCH(QJsonArray, steps);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            const QString after = QStringLiteral("after step %1, %2")
                                      .arg(i + 1)
                                      .arg(QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact)));
            Take(step);
            // Without this, the steps after a failed one would run on a window in the wrong state.
            if (QTest::currentTestFailed()) {
                return;
            }
            // A null hint demands that none is shown, whereas a step without the key is not
            // checked at all.
            if (step.contains(QStringLiteral("hint"))) {
                CheckHint(step[QStringLiteral("hint")], after);
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
    }
};

MASSE_UI_TEST_MAIN(HintCasesTest)
#include "hint_cases_test.moc"
