// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "ui/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace masse {
namespace {

struct AccessibleText {
    const char* control;
    const char* name;         // nullptr: the caption the button shows
    const char* description;  // nullptr: the control's hint
};

// Texts are UTF-8.
constexpr AccessibleText AccessibleTexts[] = {
    {"Edit1", "symbole de l'élément 1", nullptr},
    {"Edit2", "nombre d'entités de l'élément 1", nullptr},
    {"Edit3", "symbole de l'élément 2", nullptr},
    {"Edit4", "nombre d'entités de l'élément 2", nullptr},
    {"Edit5", "symbole de l'élément 3", nullptr},
    {"Edit6", "nombre d'entités de l'élément 3", nullptr},
    {"Edit7", "symbole de l'élément 4", nullptr},
    {"Edit8", "nombre d'entités de l'élément 4", nullptr},
    {"Edit9", "résultat en g/mol", "la masse molaire de l'entité, arrondie au dixième"},
    {"Edit10", "symbole de l'élément 5", nullptr},
    {"Edit11", "nombre d'entités de l'élément 5", nullptr},
    {"Edit12", "multiplicateur du groupe",
     "multiplie les nombres d'entités des éléments 4 et 5, écrits entre parenthèses"},
    {"Memo1", "détail des calculs", "les masses partielles et la masse molaire trouvée à chaque calcul"},
    {"Button1", nullptr, "vide les symboles, met les nombres à zéro et recommence le détail des calculs"},
    {"Button2", nullptr, nullptr},
    {"Button3", nullptr, "ferme le programme"},
    {"Button4", nullptr, "indique avec quoi le programme a été réalisé"},
};

// Qt presents a plain top-level widget as a filler; a screen reader looks for
// a window named by its caption.
class AccessibleMainWindow final : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(TForm1::staticMetaObject.className())) {
        return nullptr;
    }
    return new AccessibleMainWindow(static_cast<QWidget*>(object));
}

}  // namespace

void InstallWindowAccessibility() {
    QAccessible::installFactory(MainWindowInterface);
}

void DescribeForScreenReaders(QWidget& form) {
    for (const AccessibleText& text : AccessibleTexts) {
        auto* control = form.findChild<QWidget*>(QString::fromUtf8(text.control));
        if (text.name != nullptr) {
            control->setAccessibleName(QString::fromUtf8(text.name));
        }
        // The hints keep the window's double blanks, which speech has no use for.
        control->setAccessibleDescription(text.description != nullptr ? QString::fromUtf8(text.description)
                                                                      : control->toolTip().simplified());
    }
}

}  // namespace masse
