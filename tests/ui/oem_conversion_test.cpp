// SPDX-License-Identifier: GPL-3.0-or-later
// What a text becomes on its way through code page 850 and back.
#include "test_main.h"
#include "ui/oem_conversion.h"

class OemConversionTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("digits, point, comma, minus") << "-0123456789.," << "-0123456789.,";
        QTest::newRow("French letters") << "éèêëàâîïôùûüçÉÈÇœ" << "éèêëàâîïôùûüçÉÈÇo";
        QTest::newRow("Latin-1 signs") << "°±²µ·«»×÷ÿ" << "°±²µ·«»×÷ÿ";
        QTest::newRow("ANSI letters lacking in the OEM set") << "ŠšŽžŸŒ" << "SsZzYO";
        QTest::newRow("typographic punctuation") << "‘’“”–—…" << "''\"\"--.";
        QTest::newRow("no plain form") << "€™‰†" << "????";
        QTest::newRow("other scripts") << "αЖ中" << "???";
        QTest::newRow("accented letter outside both sets") << "ăőł" << "ao?";
        QTest::newRow("one character beyond 16 bits") << QString::fromUcs4(U"a\U0001F600b") << "a?b";
    }

    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(masse::ThroughOemCharacterSet(text), result);
    }
};

MASSE_UI_TEST_MAIN(OemConversionTest)
#include "oem_conversion_test.moc"
