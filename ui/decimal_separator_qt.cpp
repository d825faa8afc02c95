// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include "calc/number_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace masse {
namespace {

void ReadDecimalSeparator() {
    calc::SetDecimalSeparator(calc::DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString()));
}

// Qt tells the application object, and then every widget, of a new locale;
// the application's own notice is enough.
class LocaleChangeWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LocaleChange) {
            ReadDecimalSeparator();
        }
        return false;
    }
};

}  // namespace

void FollowSystemDecimalSeparator(QCoreApplication& application) {
    ReadDecimalSeparator();
    application.installEventFilter(new LocaleChangeWatch(&application));
}

}  // namespace masse
