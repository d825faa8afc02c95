// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include "calc/number_texts.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QString>

#include <windows.h>

#include <string>

namespace masse {
namespace {

// The locale's decimal-separator setting as UTF-8, or "" when it cannot be
// read into two bytes: a separator longer than one character does not fit.
std::string SeparatorSetting(LCID locale) {
    char setting[2];
    if (GetLocaleInfoA(locale, LOCALE_SDECIMAL, setting, sizeof setting) == 0) {
        return {};
    }
    // GetLocaleInfoA writes in the locale's own ANSI code page (0, the
    // system's, for a locale that has none).
    DWORD codePage = CP_ACP;
    GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&codePage),
                   sizeof codePage / sizeof(WCHAR));
    wchar_t wide[2];
    const int length = MultiByteToWideChar(codePage, 0, setting, 1, wide, 2);
    return QString::fromWCharArray(wide, length).toStdString();
}

void ReadThreadLocaleSeparator() {
    calc::SetDecimalSeparator(calc::DecimalSeparatorFromSetting(SeparatorSetting(GetThreadLocale())));
}

// Both notices are broadcast to the top-level windows, where Qt passes them
// to the native event filters.
class SettingsChangeWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const UINT id = static_cast<const MSG*>(message)->message;
        if (id == WM_SETTINGCHANGE || id == taskbarCreated_) {
            // The user's settings may have changed under another locale.
            SetThreadLocale(LOCALE_USER_DEFAULT);
            ReadThreadLocaleSeparator();
        }
        return false;
    }

private:
    const UINT taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
};

}  // namespace

void FollowSystemDecimalSeparator(QCoreApplication& application) {
    ReadThreadLocaleSeparator();
    static SettingsChangeWatch watch;
    application.installNativeEventFilter(&watch);
}

}  // namespace masse
