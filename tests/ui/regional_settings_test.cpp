// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the decimal separator follows the user's regional settings when the
// system announces a change, and only then. The user's setting is changed for
// the test and put back afterwards.
#include "test_main.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <windows.h>

#include <string>

namespace {

std::string UserDecimalSetting() {
    char setting[16] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, setting, sizeof setting);
    return setting;
}

// The user's decimal separator as the test wants it, until it ends.
class ChangedDecimalSetting {
public:
    explicit ChangedDecimalSetting(const QByteArray& setting) : original_(UserDecimalSetting()) {
        SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, setting.constData());
    }
    ~ChangedDecimalSetting() { SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original_.c_str()); }
    ChangedDecimalSetting(const ChangedDecimalSetting&) = delete;
    ChangedDecimalSetting& operator=(const ChangedDecimalSetting&) = delete;

private:
    std::string original_;
};

enum class Notice { None, SettingChange, TaskbarCreated };

}  // namespace

Q_DECLARE_METATYPE(Notice)

class RegionalSettingsTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;

    QLineEdit* Edit9() const { return window_.Find<QLineEdit>(QStringLiteral("Edit9")); }

    void Announce(Notice notice) const {
        const auto window = reinterpret_cast<HWND>(window_.Form()->winId());
        if (notice == Notice::SettingChange) {
            SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        } else if (notice == Notice::TaskbarCreated) {
            SendMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        }
    }

private slots:
    void init() {
        QVERIFY(window_.Open());
        // Both notices come to the program's native window.
        QVERIFY(window_.Form()->windowHandle()->handle() != nullptr);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    }

    void cleanup() {
        // The process goes on with the setting it started with.
        Announce(Notice::SettingChange);
        window_.Close();
    }

    void separatorFollowsAnnouncedChanges_data() {
        QTest::addColumn<QByteArray>("setting");  // in the ANSI code page
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("result");
        QTest::newRow("settings change") << QByteArray("!") << Notice::SettingChange << "249!7";
        QTest::newRow("task bar re-created") << QByteArray(";") << Notice::TaskbarCreated << "249;7";
        QTest::newRow("no notice, no change") << QByteArray("!") << Notice::None << "249.7";
        QTest::newRow("beyond ASCII") << QByteArray("\xB7") << Notice::SettingChange << "249·7";
        QTest::newRow("longer than one character") << QByteArray("::") << Notice::SettingChange << "249.7";
    }

    void separatorFollowsAnnouncedChanges() {
        QFETCH(QByteArray, setting);
        QFETCH(Notice, notice);
        QFETCH(QString, result);
        const ChangedDecimalSetting changed(setting);
        Announce(notice);
        // Texts already shown stay as they are.
        QCOMPARE(Edit9()->text(), QStringLiteral("249.7"));
        QTest::mouseClick(window_.Find(QStringLiteral("Button2")), Qt::LeftButton);
        QCOMPARE(Edit9()->text(), result);
    }
};

MASSE_UI_TEST_MAIN(RegionalSettingsTest)
#include "regional_settings_test.moc"
