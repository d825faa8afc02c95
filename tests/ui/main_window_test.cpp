// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, driven as a pupil would: keys, clicks and message boxes.
#include "ui/main_window.h"
#include "calc/number_texts.h"
#include "design/window_design.h"
#include "modal_answer.h"
#include "overlapping_controls.h"
#include "test_main.h"
#include "window_fixture.h"
#include "../golden/golden.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

const QString FirstLogLines = QString::fromUtf8(masse::Memo1FirstLine) + QStringLiteral("\n\n");

// The separator this run's locale gives; the comma run sets it.
QString ExpectedSeparator() {
    return qEnvironmentVariable("MASSE_TEST_DECIMAL_SEPARATOR", QStringLiteral("."));
}

QString WithSeparator(QString text) {
    return text.replace(QLatin1Char('.'), ExpectedSeparator());
}

// A golden log as the log's plain text holds it, numbers with this run's separator.
QString Golden(const masse::testing::GoldenFile& log) {
    return WithSeparator(QString::fromStdString(std::string(log.text)));
}

// The block VALIDER appends for the window's initial formula.
QString InitialFormulaBlock() {
    return Golden(masse::testing::golden::initial_formula);
}

// Types text as key presses carrying it, which QTest::keyClicks cannot do
// beyond Latin-1.
void Type(QWidget* widget, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

// Moves the pointer onto `widget`; true once the widget has it. On Windows
// the move comes back later, through the system's message queue.
bool MovePointerOnto(QWidget* widget) {
    class Arrival : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override {
            entered = entered || event->type() == QEvent::Enter;
            return false;
        }
        bool entered = false;
    } arrival;
    widget->installEventFilter(&arrival);
    QTest::mouseMove(widget);
    const bool entered = QTest::qWaitFor([&arrival] { return arrival.entered; }, 2000);
    widget->removeEventFilter(&arrival);
    return entered;
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// When the tooltip is asked for, shows and hides, in milliseconds after the
// pointer reached `control`: the moment the program learns of it, which on
// Windows comes later than the move, through the system's message queue.
class TipClock : public QObject {
public:
    explicit TipClock(const QWidget* control) : control_(control) {
        QApplication::instance()->installEventFilter(this);
    }
    ~TipClock() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Enter && !clock_.isValid()) {
            clock_.start();
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->windowType() == Qt::ToolTip && clock_.isValid()) {
            const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
            // Qt makes each tip anew; making its window takes Windows a
            // while more before it shows.
            if (event->type() == QEvent::Create && askedAt < 0) {
                askedAt = now;
            } else if (event->type() == QEvent::Show && shownAt < 0) {
                shownAt = now;
            } else if (event->type() == QEvent::Hide && shownAt >= 0 && hiddenAt < 0) {
                hiddenAt = now;
            }
        }
        return false;
    }

    double askedAt = -1;
    double shownAt = -1;
    double hiddenAt = -1;

private:
    const QWidget* control_;
    QElapsedTimer clock_;
};

// Notes what the next modal box shows, then closes it with Escape.
class BoxWatcher {
public:
    BoxWatcher()
        : answer_([this](QWidget* box) {
              title = box->windowTitle();
              if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
                  text = messageBox->text();
                  icon = messageBox->icon();
                  buttons = static_cast<int>(messageBox->buttons().size());
              } else {
                  text = box->findChild<QLabel*>()->text();
                  buttons = static_cast<int>(box->findChildren<QPushButton*>().size());
              }
              QTest::keyClick(box, Qt::Key_Escape);
              closedByEscape = !box->isVisible();
          }) {}

    bool Seen() const { return answer_.Answered(); }

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool closedByEscape = false;

private:
    ModalAnswer answer_;
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    template <typename Control = QWidget>
    Control* Find(const QString& name) const {
        return window_.Find<Control>(name);
    }
    QLineEdit* Field(const QString& name) const { return Find<QLineEdit>(name); }
    QPlainTextEdit* Log() const { return Find<QPlainTextEdit>(QStringLiteral("Memo1")); }
    void Click(const QString& name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }
    // Qt drops a move to where the pointer already is, so it comes from a corner.
    bool RestPointerOn(QWidget* widget) const {
        QTest::mouseMove(Form(), QPoint(1, 1));
        return MovePointerOnto(widget);
    }

    masse::TForm1* Form() const { return window_.Form(); }

    WindowFixture window_;

private slots:
    void init() { QVERIFY(window_.Open()); }

    void cleanup() {
        // The pointer leaves, so that no hint carries over to the next test.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Form(), &leave);
        QVERIFY(!QToolTip::isVisible());
        window_.Close();
    }

    void initialFieldTexts_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const masse::EditLayout& layout : masse::EditLayouts) {
            QTest::newRow(layout.name) << layout.name << layout.text;
        }
    }

    void initialFieldTexts() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QCOMPARE(Field(field)->text(), text);
    }

    void initialWindow() {
        QCOMPARE(Form()->windowTitle(), QString::fromUtf8(masse::WindowCaption));
        QVERIFY(Form()->windowState() & Qt::WindowMaximized);
        // Where it goes when restored: restoringGivesBackTheDesignRectangle.
        QCOMPARE(Form()->normalGeometry().size(), QSize(masse::WindowBox.width, masse::WindowBox.height));
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        QCOMPARE(Log()->toPlainText(), FirstLogLines);
        QCOMPARE(Log()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Log()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void restoringGivesBackTheDesignRectangle() {
        Form()->showNormal();
        const masse::Box design = masse::WindowBox;
        QTRY_COMPARE(Form()->frameGeometry().topLeft(), QPoint(design.left, design.top));
        QTRY_COMPARE(Form()->geometry().size(), QSize(design.width, design.height));
    }

    void controlsStayWhereTheyArePut_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("box");  // width or height 0: follows the font
        const auto rect = [](masse::Box box, bool sized, bool tall) {
            return QRect(box.left, box.top, sized ? box.width : 0, sized && tall ? box.height : 0);
        };
        for (const masse::ButtonLayout& layout : masse::ButtonLayouts) {
            QTest::newRow(layout.name) << layout.name << rect(layout.box, true, true);
        }
        for (const masse::EditLayout& layout : masse::EditLayouts) {
            QTest::newRow(layout.name) << layout.name << rect(layout.box, true, false);
        }
        for (const masse::LabelLayout& layout : masse::LabelLayouts) {
            QTest::newRow(layout.name) << layout.name << rect(layout.box, false, false);
        }
        QTest::newRow("GroupBox1") << "GroupBox1" << rect(masse::GroupBox1Box, true, true);
        QTest::newRow("Memo1 within GroupBox1") << "Memo1" << rect(masse::Memo1Box, true, true);
    }

    void controlsStayWhereTheyArePut() {
        QFETCH(QString, control);
        QFETCH(QRect, box);
        Form()->resize(1000, 900);
        QApplication::processEvents();
        const QRect actual = Find(control)->geometry();
        QCOMPARE(actual.topLeft(), QPoint(Scaled(box.left()), Scaled(box.top())));
        if (box.width() > 0) {
            QCOMPARE(actual.width(), Scaled(box.width()));
        }
        if (box.height() > 0) {
            QCOMPARE(actual.height(), Scaled(box.height()));
        }
    }

    // The window asks for the installed faces by name; they must be the ones Qt
    // itself would have put in place of the design fonts.
    void controlsGetTheFaceThatStandsInForTheDesignFont_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("designFamily");
        QTest::newRow("Form1") << "Form1" << masse::DefaultFontFamily;
        QTest::newRow("Label1") << "Label1" << masse::DefaultFontFamily;
        QTest::newRow("Label4") << "Label4" << masse::ParenthesisFontFamily;
        QTest::newRow("Edit1") << "Edit1" << masse::DefaultFontFamily;
        QTest::newRow("Button1") << "Button1" << masse::DefaultFontFamily;
        QTest::newRow("Memo1") << "Memo1" << masse::DefaultFontFamily;
    }

    void controlsGetTheFaceThatStandsInForTheDesignFont() {
        QFETCH(QString, control);
        QFETCH(QString, designFamily);
        QWidget* widget = control == Form()->objectName() ? Form() : Find(control);
        QFont design(designFamily);
        design.setPixelSize(widget->font().pixelSize());
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(design).family());
    }

    // A caption too wide for its label in the stand-in face gets the largest
    // size at which it fits, never more than its design size.
    void labelsTakeTheLargestSizeThatFits_data() {
        QTest::addColumn<int>("layout");
        for (int i = 0; i < int(std::size(masse::LabelLayouts)); ++i) {
            QTest::newRow(masse::LabelLayouts[i].name) << i;
        }
    }

    void labelsTakeTheLargestSizeThatFits() {
        QFETCH(int, layout);
        const masse::LabelLayout& design = masse::LabelLayouts[layout];
        QFont font = Find<QLabel>(QString::fromUtf8(design.name))->font();
        const QString caption = QString::fromUtf8(design.caption);
        const int fontPixels = Scaled(design.fontPixels);
        const int room = Scaled(design.box.width);
        QVERIFY(font.pixelSize() <= fontPixels);
        QVERIFY(QFontMetrics(font).size(Qt::TextSingleLine, caption).width() <= room);
        if (font.pixelSize() < fontPixels) {
            font.setPixelSize(font.pixelSize() + 1);
            QVERIFY(QFontMetrics(font).size(Qt::TextSingleLine, caption).width() > room);
        }
    }

    // A field's height follows its font, up to its design height: a face
    // that writes taller gets the largest size that keeps to it.
    void fieldsTakeTheLargestSizeThatKeepsToTheirHeight_data() {
        QTest::addColumn<int>("layout");
        for (int i = 0; i < int(std::size(masse::EditLayouts)); ++i) {
            QTest::newRow(masse::EditLayouts[i].name) << i;
        }
    }

    void fieldsTakeTheLargestSizeThatKeepsToTheirHeight() {
        QFETCH(int, layout);
        const masse::EditLayout& design = masse::EditLayouts[layout];
        QLineEdit* field = Field(QString::fromUtf8(design.name));
        QFont font = field->font();
        const int fontPixels = Scaled(design.fontPixels);
        const int room = Scaled(design.box.height);
        QVERIFY(font.pixelSize() <= fontPixels);
        QCOMPARE(field->height(), QFontMetrics(font).height() + 8);
        QVERIFY2(field->height() <= room, qPrintable(QStringLiteral("%1 > %2").arg(field->height()).arg(room)));
        if (font.pixelSize() < fontPixels) {
            font.setPixelSize(font.pixelSize() + 1);
            QVERIFY(QFontMetrics(font).height() + 8 > room);
        }
    }

    // Whatever faces the platform gives, no caption is cut off by its own
    // control or reaches into a neighbour.
    void buttonCaptionsFitTheirButtons_data() {
        QTest::addColumn<QString>("button");
        for (const masse::ButtonLayout& layout : masse::ButtonLayouts) {
            QTest::newRow(layout.name) << layout.name;
        }
    }

    void buttonCaptionsFitTheirButtons() {
        QFETCH(QString, button);
        auto* control = Find<QPushButton>(button);
        QStyleOptionButton option;
        option.initFrom(control);
        option.text = control->text();
        if (control->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        const QRect label = control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
        const int captionWidth = control->fontMetrics().size(Qt::TextShowMnemonic, control->text()).width();
        QVERIFY2(captionWidth <= label.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(captionWidth).arg(label.width())));
    }

    void noControlReachesIntoAnother() { QCOMPARE(OverlappingControls(*Form()), QString()); }

    void layoutFollowsTheLocaleScript() {
        // The right-to-left run sets this; the others run where scripts go left to right.
        const bool rightToLeft = qEnvironmentVariableIsSet("MASSE_TEST_RIGHT_TO_LEFT");
        QCOMPARE(Form()->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const masse::Box edit1 = masse::EditLayouts[0].box;
        QCOMPARE(Field(QStringLiteral("Edit1"))->pos(), QPoint(Scaled(edit1.left), Scaled(edit1.top)));
        if (rightToLeft) {
            QCOMPARE(Field(QStringLiteral("Edit3"))->alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
        }
    }

#ifdef Q_OS_WIN
    // Windows 10 and 11 get the same style. The runs under a Wine set to
    // report each check which one it reports, and leave a picture of the
    // window where they are asked to (BMP: this Qt reads and writes no PNG).
    void theStyleIsTheSameOnWindows10And11() {
        const bool eleven = QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11;
        QCOMPARE(eleven, qEnvironmentVariable("MASSE_TEST_WINDOWS") == QLatin1String("11"));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
        const QString picture = qEnvironmentVariable("MASSE_TEST_PICTURE");
        if (!picture.isEmpty()) {
            QVERIFY(Form()->grab().save(picture, "BMP"));
        }
    }
#endif

    void tabWalksTheWindowAndShiftTabWalksBack() {
        // The design's order, round to the first again, without Edit3.
        QStringList forward;
        for (const char* name : masse::TabOrder) {
            if (QLatin1String(name) != QLatin1String("Edit3")) {
                forward.append(QString::fromUtf8(name));
            }
        }
        forward.append(forward.first());
        for (qsizetype i = 1; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), forward[i]);
        }
        for (qsizetype i = forward.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusName(), forward[i]);
        }
    }

    void edit3TakesTheFocusOnlyByAClickAndTabsFromItsPlace() {
        Field(QStringLiteral("Edit1"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Edit2"));
        // Its place is between Edit1 and Edit2.
        Click(QStringLiteral("Edit3"));
        QCOMPARE(FocusName(), QStringLiteral("Edit3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Edit2"));
        Click(QStringLiteral("Edit3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    }

    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Doubled and trailing blanks included.
        for (const masse::EditLayout& layout : masse::EditLayouts) {
            if (layout.hint != nullptr) {
                QTest::newRow(layout.name) << layout.name << QString::fromUtf8(layout.hint);
            }
        }
        for (const masse::ButtonLayout& layout : masse::ButtonLayouts) {
            if (layout.hint != nullptr) {
                QTest::newRow(layout.name) << layout.name << QString::fromUtf8(layout.hint);
            }
        }
    }

    // Each hint's words, after a rest on the system's timers; when hints come
    // and go, and that the other controls show none: hint_cases_test.
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QVERIFY(RestPointerOn(Find(control)));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
        QCOMPARE(QToolTip::text(), hint);
    }

    void hintShowsAfterRestAndHidesAfterItsTime() {
        const masse::EditLayout& design = masse::EditLayouts[5];
        QWidget* edit6 = Find(QString::fromUtf8(design.name));
        QTest::mouseMove(Form(), QPoint(1, 1));
        TipClock tip(edit6);
        QTest::mouseMove(edit6);
        QTRY_VERIFY_WITH_TIMEOUT(tip.shownAt >= 0, 2000 + masse::HintWakeUpMs);
        QCOMPARE(QToolTip::text(), QString::fromUtf8(design.hint));
        QTRY_VERIFY_WITH_TIMEOUT(tip.hiddenAt >= 0, 2000 + masse::HintShowMs);
        // Precise timers are never early; coarse ones stray 5 % either way.
        // Late, they may be by much on a loaded machine.
        constexpr double Late = 1000;
        QVERIFY2(tip.askedAt >= masse::HintWakeUpMs - 0.5 && tip.askedAt < masse::HintWakeUpMs + Late,
                 qPrintable(QString::number(tip.askedAt)));
        QVERIFY(tip.shownAt >= tip.askedAt);
        const double shownFor = tip.hiddenAt - tip.shownAt;
        QVERIFY2(shownFor >= masse::HintShowMs - 0.5 && shownFor < masse::HintShowMs + Late,
                 qPrintable(QString::number(shownFor)));
    }

    void validateInitialFormula() {
        Click(QStringLiteral("Button2"));
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), WithSeparator(QStringLiteral("249.7")));
        QCOMPARE(Log()->toPlainText(), FirstLogLines + InitialFormulaBlock());
    }

    void twoRunsAppendTwoBlocks() {
        Click(QStringLiteral("Button2"));
        Click(QStringLiteral("Button2"));
        QCOMPARE(Log()->toPlainText(), FirstLogLines + InitialFormulaBlock() + InitialFormulaBlock());
    }

    void separatorIsReadAgainWhenTheLocaleChanges() {
#if defined(Q_OS_WIN)
        QSKIP("Windows announces new regional settings with its own messages: regional_settings_test");
#endif
        calc::SetDecimalSeparator("#");
        QEvent localeChange(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &localeChange);
        QCOMPARE(QString::fromStdString(calc::DecimalSeparator()), ExpectedSeparator());
        // Texts already shown stay as they are.
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), QStringLiteral("249.7"));
    }

    void badCountShowsTheErrorReport_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("mended");
        // clang-format off
        QTest::newRow("abc in Edit6") << "Edit6" << "abc" << "'abc' is not a valid integer value." << "4";
        QTest::newRow("empty Edit2") << "Edit2" << "" << "'' is not a valid integer value." << "1";
        QTest::newRow("blank after Edit12") << "Edit12" << "5 " << "'5 ' is not a valid integer value." << "5";
        // clang-format on
    }

    void badCountShowsTheErrorReport() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, report);
        QFETCH(QString, mended);
        Field(field)->setText(text);
        Find(QStringLiteral("Button2"))->setFocus();
        BoxWatcher box;

        Click(QStringLiteral("Button2"));

        QVERIFY(box.Seen());
        QCOMPARE(box.title, QString::fromUtf8(masse::ApplicationTitle));
        QCOMPARE(box.text, report);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QCOMPARE(Log()->toPlainText(), FirstLogLines);
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), QStringLiteral("249.7"));
        QTRY_COMPARE(FocusName(), QStringLiteral("Button2"));

        // The program goes on: the mended formula computes.
        Field(field)->setText(mended);
        Click(QStringLiteral("Button2"));
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), WithSeparator(QStringLiteral("249.7")));
    }

    // While "attention erreur" holds one run, a second command asked for by
    // any path must not start inside it: the suspended run ends with its own
    // formula and its block stays whole.
    void noCommandStartsWhileOneWaitsInABox_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("throughAccessibility");  // else a direct click()
        for (const char* button : {"Button1", "Button2", "Button3", "Button4"}) {
            QTest::addRow("%s, accessibility press action", button) << button << true;
            QTest::addRow("%s, clicked from code", button) << button << false;
        }
    }

    void noCommandStartsWhileOneWaitsInABox() {
        QFETCH(QString, button);
        QFETCH(bool, throughAccessibility);
        // Slot 4's count times the multiplier leaves 32 bits.
        Field(QStringLiteral("Edit8"))->setText(QStringLiteral("2147483647"));
        Field(QStringLiteral("Edit12"))->setText(QStringLiteral("2"));
        QString boxText;
        bool secondBox = false;
        ModalAnswer answer([&](QWidget* box) {
            boxText = box->findChild<QLabel*>()->text();
            Field(QStringLiteral("Edit8"))->setText(QStringLiteral("1"));
            // Should a second box open, it is closed so that the test goes on.
            QTimer::singleShot(400, box, [box, &secondBox] {
                QWidget* other = QApplication::activeModalWidget();
                if (other != nullptr && other != box) {
                    secondBox = true;
                    other->close();
                }
            });
            auto* pressed = Find<QPushButton>(button);
            if (throughAccessibility) {
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pressed);
                reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else {
                pressed->click();
            }
            // Qt presses on the accessibility action after a short delay.
            QTest::qWait(600);
            QTest::keyClick(box, Qt::Key_Escape);
        });

        Click(QStringLiteral("Button2"));

        QVERIFY(answer.Answered());
        QCOMPARE(boxText, QStringLiteral("attention erreur"));
        QVERIFY(!secondBox);
        QVERIFY(Form()->isVisible());
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), WithSeparator(QStringLiteral("191.6")));
        QCOMPARE(Log()->toPlainText(), FirstLogLines + Golden(masse::testing::golden::overflow_multiplier_2));
    }

    // No silent cut of what is pasted, and the log takes the calculation's
    // line whole however long it is.
    void aLongPastedCountIsKeptWholeToTheLog() {
        const QString count = QString(300000, QLatin1Char('0')) + QLatin1Char('1');
        QApplication::clipboard()->setText(count);
        QLineEdit* edit2 = Field(QStringLiteral("Edit2"));
        edit2->setFocus();
        edit2->selectAll();
        QTest::keySequence(edit2, QKeySequence::Paste);
        QCOMPARE(edit2->text().size(), count.size());

        Click(QStringLiteral("Button2"));
        QVERIFY(Log()->toPlainText().contains(QStringLiteral("\n calcul partiel de  M {Cu}X ") + count +
                                              WithSeparator(QStringLiteral("=63.54\n"))));
    }

    void resetThenValidate() {
        Click(QStringLiteral("Button1"));
        for (const char* symbol : {"Edit1", "Edit3", "Edit5", "Edit7", "Edit10"}) {
            QCOMPARE(Field(symbol)->text(), QString());
        }
        for (const char* count : {"Edit2", "Edit4", "Edit6", "Edit8", "Edit9", "Edit11", "Edit12"}) {
            QCOMPARE(Field(count)->text(), QStringLiteral("0"));
        }
        const QString afterReset = Golden(masse::testing::golden::reset);
        QCOMPARE(Log()->toPlainText(), afterReset);

        Click(QStringLiteral("Button2"));
        QCOMPARE(Log()->toPlainText(), afterReset + Golden(masse::testing::golden::after_reset));
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), WithSeparator(QStringLiteral("0.0")));
    }

    void aboutShowsTheToolchainAndEscapeClosesIt() {
        BoxWatcher box;
        Click(QStringLiteral("Button4"));
        QVERIFY(box.Seen());
        QCOMPARE(box.title, QString::fromUtf8(masse::ApplicationTitle));
        QVERIFY2(box.text.startsWith(QString::fromUtf8(masse::AboutTextBefore)), qPrintable(box.text));
        QVERIFY(box.text.contains(QStringLiteral(QT_VERSION_STR)));
        QVERIFY(box.text.contains(QString::fromUtf8(masse::AboutLicence)));
        // Where the licence, the notices and the sources are: beside the
        // program on Windows, in the installed documentation elsewhere.
        const QString where = box.text.section(QString::fromUtf8(masse::AboutWhere), 1);
#ifdef Q_OS_WIN
        QVERIFY2(where.startsWith(QStringLiteral("LICENCE.txt et NOTICES.txt à côté du programme)")),
                 qPrintable(box.text));
#else
        // The installed documentation's folder, under the prefix installed to.
        QVERIFY2(where.startsWith(u'/') && where.contains(QStringLiteral("/share/doc/masse-molaire)")),
                 qPrintable(box.text));
#endif
        QVERIFY(box.text.endsWith(QString::fromUtf8(masse::AboutTextAfter)));
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.closedByEscape);
        QCOMPARE(Log()->toPlainText(), FirstLogLines);
        QCOMPARE(Field(QStringLiteral("Edit9"))->text(), QStringLiteral("249.7"));
    }

    void enterPressesOnlyTheFocusedButton() {
        {
            BoxWatcher none;
            Field(QStringLiteral("Edit1"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::qWait(100);
            QVERIFY(!none.Seen());
        }

        BoxWatcher about;
        Find(QStringLiteral("Button4"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(about.Seen());
        QVERIFY(about.text.startsWith(QString::fromUtf8(masse::AboutTextBefore)));
    }

    void appendingAfterTheUserTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("expected");
        const QString block = InitialFormulaBlock();
        QTest::newRow("nothing typed") << "" << false << FirstLogLines + block;
        // The log no longer ends with a line break: each line goes after one.
        QTest::newRow("a word after the last line break")
            << "notes" << false << FirstLogLines + QStringLiteral("notes\n") + block.chopped(1);
        QTest::newRow("a word and Enter") << "notes" << true << FirstLogLines + QStringLiteral("notes\n") + block;
    }

    void appendingAfterTheUserTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, expected);
        QPlainTextEdit* log = Log();
        log->setFocus();
        log->moveCursor(QTextCursor::End);
        Type(log, typed);
        if (enter) {
            QTest::keyClick(log, Qt::Key_Return);
        }
        Click(QStringLiteral("Button2"));
        QCOMPARE(log->toPlainText(), expected);
    }

    void tabLeavesTheLog() {
        Log()->setFocus();
        QTest::keyClick(Log(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Button3"));
        QCOMPARE(Log()->toPlainText(), FirstLogLines);
    }

    void edit9PassesTypingThroughTheOemSet_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("digits and point") << "249.7" << "249.7";
        QTest::newRow("letters both sets share") << "éàçÿ" << "éàçÿ";
        QTest::newRow("euro sign") << "1€" << "1?";
        QTest::newRow("ligature and caron") << "Œš" << "Os";
        // clang-format on
    }

    void edit9PassesTypingThroughTheOemSet() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit* edit9 = Field(QStringLiteral("Edit9"));
        edit9->setFocus();
        edit9->clear();
        Type(edit9, typed);
        QCOMPARE(edit9->text(), shown);
        QCOMPARE(edit9->cursorPosition(), shown.size());
    }

    void closingEndsTheProgram_data() {
        QTest::addColumn<bool>("byQuitter");
        QTest::newRow("Quitter") << true;
        QTest::newRow("close box") << false;
    }

    void closingEndsTheProgram() {
        QFETCH(bool, byQuitter);
        BoxWatcher question;
        QTimer::singleShot(0, Form(), [this, byQuitter] {
            if (byQuitter) {
                Click(QStringLiteral("Button3"));
            } else {
                Form()->close();
            }
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!question.Seen());
        QVERIFY(!Form()->isVisible());
    }
};

MASSE_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
