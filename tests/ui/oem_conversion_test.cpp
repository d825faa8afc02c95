// SPDX-License-Identifier: GPL-3.0-or-later
// What a text becomes on its way through code page 850 and back: the
// program's own table, or on Windows the system's conversion with its best fit.
#include "oem_conversion.h"
#include "test_main.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

class OemConversionTest : public QObject {
    Q_OBJECT

private slots:
#if defined(Q_OS_WIN)
    void initTestCase() {
        // Wine's OEM code page follows the locale: 850 for French.
        QVERIFY2(GetOEMCP() == 850, "the OEM code page is not 850: run with LC_ALL=fr_FR.UTF-8");
    }
#endif

    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("onWindows");  // where Windows' best fit differs
        // One row a line: clang-format would break between the strings.
        // clang-format off
        QTest::newRow("empty") << "" << "" << QString();
        QTest::newRow("digits, point, comma, minus") << "-0123456789.," << "-0123456789.," << QString();
        QTest::newRow("French letters") << "éèêëàâîïôùûüçÉÈÇœ" << "éèêëàâîïôùûüçÉÈÇo" << QString();
        QTest::newRow("Latin-1 signs") << "°±²µ·«»×÷ÿ" << "°±²µ·«»×÷ÿ" << QString();
        QTest::newRow("ANSI letters lacking in the OEM set") << "ŠšŽžŸŒ" << "SsZzYO" << QString();
        QTest::newRow("typographic punctuation") << "‘’“”–—…" << "''\"\"--." << QString();
        // Windows turns the bullet into the bell character.
        QTest::newRow("low quotes and bullet") << "‚„•" << ",\"·" << "'\"\a";
        QTest::newRow("no plain form") << "€™‰†" << "????" << "?T%┼";
        QTest::newRow("other scripts") << "αЖ中" << "???" << "a??";
        QTest::newRow("accented letter outside both sets") << "ăőł" << "ao?" << "aol";
        // Windows replaces each half of the pair.
        QTest::newRow("one character beyond 16 bits") << QString::fromUcs4(U"a\U0001F600b") << "a?b" << "a??b";
        // clang-format on
    }

    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(QString, result);
#if defined(Q_OS_WIN)
        QFETCH(QString, onWindows);
        if (!onWindows.isNull()) {
            result = onWindows;
        }
#endif
        QCOMPARE(masse::ThroughOemCharacterSet(text), result);
    }
};

MASSE_UI_TEST_MAIN(OemConversionTest)
#include "oem_conversion_test.moc"
