// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its message boxes as a screen reader meets them: the tree of
// Qt's accessibility interfaces, read in-process. The offscreen platform has
// no accessibility bridge; the events sent to one are caught in its place
// where a test looks for them.
#include "modal_answer.h"
#include "test_main.h"
#include "ui/main_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <set>
#include <vector>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// An announcement as it reached the accessibility bridge, and whether a box
// was still open then.
struct Announcement {
    QString message;
    QAccessible::AnnouncementPoliteness politeness;
    bool boxOpen;
};

std::vector<Announcement> announcements;

// Takes the bridge's place for as long as it lives: Qt hands the handler
// every event, on the offscreen platform too.
class AnnouncementCatcher {
public:
    AnnouncementCatcher() {
        announcements.clear();
        previous_ = QAccessible::installUpdateHandler(Catch);
    }
    ~AnnouncementCatcher() { QAccessible::installUpdateHandler(previous_); }
    AnnouncementCatcher(const AnnouncementCatcher&) = delete;
    AnnouncementCatcher& operator=(const AnnouncementCatcher&) = delete;

private:
    static void Catch(QAccessibleEvent* event) {
        if (event->type() != QAccessible::Announcement) {
            return;
        }
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        announcements.push_back(
            {announcement->message(), announcement->politeness(), QApplication::activeModalWidget() != nullptr});
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};
#endif

// Every interface below root, root included.
void CollectTree(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& tree) {
    tree.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) {
        CollectTree(root->child(i), tree);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    QAccessibleInterface* Control(const QString& name) const {
        return QAccessible::queryAccessibleInterface(window_.Find(name));
    }

    masse::TForm1* Form() const { return window_.Form(); }

    WindowFixture window_;

private slots:
    void init() { QVERIFY(window_.Open()); }

    void cleanup() { window_.Close(); }

    void theWindowIsAWindowNamedByItsCaption() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8(masse::WindowCaption));
        // Minimized, Qt would name it by its task-bar text instead.
        Form()->showMinimized();
        QCOMPARE(window->text(QAccessible::Name), Form()->windowTitle());
    }

    // The window applies the design's texts; a button is named by its caption.
    void controlsAreNamedAndDescribedInFrench_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        for (const masse::EditLayout& layout : masse::EditLayouts) {
            QTest::newRow(layout.name) << layout.name << QAccessible::EditableText << layout.accessibleName
                                       << layout.accessibleDescription;
        }
        QTest::newRow("Memo1") << "Memo1" << QAccessible::EditableText << masse::Memo1AccessibleName
                               << masse::Memo1AccessibleDescription;
        for (const masse::ButtonLayout& layout : masse::ButtonLayouts) {
            QTest::newRow(layout.name) << layout.name << QAccessible::Button << layout.caption
                                       << layout.accessibleDescription;
        }
    }

    // Where the window has a hint, it describes the control, without the
    // hint's doubled and trailing blanks, which speech has no use for.
    void hintsDescribeTheirControls() {
        for (QWidget* control : Form()->findChildren<QWidget*>()) {
            if (control->toolTip().isEmpty()) {
                continue;
            }
            QCOMPARE(Control(control->objectName())->text(QAccessible::Description), control->toolTip().simplified());
        }
    }

    void controlsAreNamedAndDescribedInFrench() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* reader = Control(control);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->role(), role);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Description), description);
    }

    // A screen reader walks down from the window: each field, button and the
    // log must be on its way, and none of them may be nameless there.
    void everyFieldButtonAndTheLogIsReachedNamedAndDescribed() {
        std::vector<QAccessibleInterface*> tree;
        CollectTree(QAccessible::queryAccessibleInterface(Form()), tree);
        std::set<QString> reached;
        for (QAccessibleInterface* node : tree) {
            if (node->role() != QAccessible::EditableText && node->role() != QAccessible::Button) {
                continue;
            }
            const QString control = node->object()->objectName();
            reached.insert(control);
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(control));
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(control));
        }
        std::set<QString> controls{QStringLiteral("Memo1")};
        for (int i = 1; i <= 12; ++i) {
            controls.insert(QStringLiteral("Edit%1").arg(i));
        }
        for (int i = 1; i <= 4; ++i) {
            controls.insert(QStringLiteral("Button%1").arg(i));
        }
        QCOMPARE(reached, controls);
    }

    void theLogsTextIsExposed() {
        QAccessibleTextInterface* log = Control(QStringLiteral("Memo1"))->textInterface();
        QVERIFY(log != nullptr);
        QCOMPARE(log->text(0, log->characterCount()),
                 QString::fromUtf8(masse::Memo1FirstLine) + QStringLiteral("\n\n"));

        QTest::mouseClick(Form()->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        const QString text = log->text(0, log->characterCount());
        QCOMPARE(text, Form()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText());
        QVERIFY2(text.contains(QStringLiteral("\non trouve M =249.7 g/mol\n")), qPrintable(text));
    }

    void messageBoxesAreAlertsWithTheirText_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("badCount");
        QTest::addColumn<QString>("text");
        // One row a line: clang-format would break between the strings.
        // clang-format off
        QTest::newRow("about message") << "Button4" << "" << masse::WindowAboutText();
        QTest::newRow("default error report") << "Button2" << "abc" << "'abc' is not a valid integer value.";
        // clang-format on
    }

    void messageBoxesAreAlertsWithTheirText() {
        QFETCH(QString, button);
        QFETCH(QString, badCount);
        QFETCH(QString, text);
        if (!badCount.isEmpty()) {
            Form()->findChild<QLineEdit*>(QStringLiteral("Edit6"))->setText(badCount);
        }
        QAccessible::Role role = QAccessible::NoRole;
        QString value;
        ModalAnswer answer([&](QWidget* box) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
            role = reader->role();
            value = reader->text(QAccessible::Value);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::mouseClick(Form()->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(answer.Answered());
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(value, text);
    }

    // VALIDER's result is said once the run has ended, after any box it
    // showed, in the words the window shows around it; a run that a bad count
    // stopped says nothing more than its error box.
    void theResultIsAnnouncedOnceTheRunHasEnded_data() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt 6.8 and later only: Qt " QT_VERSION_STR " has no announcement event");
#endif
        QTest::addColumn<QStringList>("fields");  // each "name=text"
        QTest::addColumn<QString>("box");         // the box the run shows, if any
        QTest::addColumn<QString>("sentence");    // nothing: no announcement
        // One row a line: clang-format would break between the strings.
        // clang-format off
        QTest::newRow("initial formula") << QStringList{} << "" << "la masse molaire de cette entité si elle existe est: 249.7 g/mol";
        QTest::newRow("after attention erreur") << QStringList{"Edit8=2147483647", "Edit12=2"} << "attention erreur" << "la masse molaire de cette entité si elle existe est: 191.6 g/mol";
        QTest::newRow("bad count") << QStringList{"Edit6=abc"} << "'abc' is not a valid integer value." << "";
        // clang-format on
    }

    void theResultIsAnnouncedOnceTheRunHasEnded() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QFETCH(QStringList, fields);
        QFETCH(QString, box);
        QFETCH(QString, sentence);
        for (const QString& setting : fields) {
            window_.Find<QLineEdit>(setting.section(QLatin1Char('='), 0, 0))
                ->setText(setting.section(QLatin1Char('='), 1));
        }
        // The number as the result field writes it, with the locale's separator.
        sentence.replace(QLatin1Char('.'), qEnvironmentVariable("MASSE_TEST_DECIMAL_SEPARATOR", QStringLiteral(".")));
        QString boxText;
        ModalAnswer answer([&](QWidget* shown) {
            boxText = QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Value);
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        const AnnouncementCatcher catcher;
        QTest::mouseClick(window_.Find<QPushButton>(QStringLiteral("Button2")), Qt::LeftButton);
        QCOMPARE(boxText, box);
        if (sentence.isEmpty()) {
            QCOMPARE(announcements.size(), 0U);
            return;
        }
        QCOMPARE(announcements.size(), 1U);
        QCOMPARE(announcements[0].message, sentence);
        QCOMPARE(announcements[0].politeness, QAccessible::AnnouncementPoliteness::Polite);
        QVERIFY(!announcements[0].boxOpen);
#endif
    }
};

MASSE_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
