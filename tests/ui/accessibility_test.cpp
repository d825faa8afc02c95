// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its message boxes as a screen reader meets them: the tree of
// Qt's accessibility interfaces, read in-process. The offscreen platform has
// no accessibility bridge, so the events sent to one are not seen here.
#include "modal_answer.h"
#include "test_main.h"
#include "ui/main_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <set>
#include <vector>

namespace {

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
        QTest::newRow("about message") << "Button4" << "" << masse::AboutText();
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
};

MASSE_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
