// SPDX-License-Identifier: GPL-3.0-or-later
// The layout in proportion to the screen: the factory values of a 1280 x 1024 screen
// taken to other screens, and unchanged on 1280 x 1024.
#include "melvoConf.h"
#include "melvoScal.h"

#include <QtTest>

using Pairs = QList<QPair<QString, QString>>;

// Most tests here pass pairs of layout key and value, both as text, through melvoScal::fScalConf
// or one of its single scaling functions and compare the results. fFact supplies the factory
// layout and fValu picks one value out of a result. The last test walks the key table of melvoConf
// instead. The slots share no state, so they can run in any order.
class tst_scal : public QObject
{
    Q_OBJECT
private slots:
    void factoryOnScreens_data();
    void factoryOnScreens();
    void baseScreenChangesNothing();
    void textsAndBrokenNumbersPass();
    void hugeValuesDoNotOverflow();
    void everyKeySaysHowItScales();
};

// The order of the pairs counts: baseScreenChangesNothing compares whole lists, so fScalConf must
// return the keys in the order given here.
static Pairs fFact()
{
    return {{"Grid-H", "160"},  {"Grid-W", "1278"},   {"Grid-X", "1"},     {"Grid-Y", "550"}, {"GridFontSize", "9"},
            {"Menu-X", "527"},  {"Menu-Y", "759"},    {"Menu-W", "226"},   {"Menu-H", "40"},  {"Row1FontSize", "22"},
            {"Row1Heig", "30"}, {"Row1Widt", "1278"}, {"Row1-X", "0"},     {"Row2-Y", "30"},  {"Row3Spac", "0"},
            {"RowsHone", "30"}, {"RowsNumb", "4"},    {"Rows-X", "1"},     {"Rows-Y", "1"},   {"Rows-W", "1278"},
            {"Rows-H", "120"},  {"Row4Rota", "0"},    {"JumpBase", "200"}, {"Row1Hori", "0"}};
}

// A linear search in which the first match wins. The text given for an absent key equals no
// expected value, so a key lost in scaling fails the comparison and shows up in its message.
static QString fValu(const Pairs& lPair, const QString& sKey)
{
    for (const auto& oPair : lPair)
        if (oPair.first == sKey)
            return oPair.second;
    return QStringLiteral("(missing)");
}

void tst_scal::factoryOnScreens_data()
{
    // iW and iH are the screen size, sKey the key to look up after scaling and sWant the exact
    // text expected for it.
    QTest::addColumn<int>("iW");
    QTest::addColumn<int>("iH");
    QTest::addColumn<QString>("sKey");
    QTest::addColumn<QString>("sWant");
    // clang-format off
    QTest::newRow("1920: frame spans the screen less 2") << 1920 << 1080 << "Rows-W"       << "1918";
    QTest::newRow("1920: lines as wide as the frame")    << 1920 << 1080 << "Row1Widt"     << "1918";
    QTest::newRow("1920: frame stays centred")           << 1920 << 1080 << "Rows-X"       << "1";
    // 22 x 1080 / 1024 is 23.2, and the fraction is dropped.
    QTest::newRow("1920: font by the height")            << 1920 << 1080 << "Row1FontSize" << "23";
    // 30 x 1080 / 1024 is 31.6 and gives 31: sizes are cut, not rounded to the nearest.
    QTest::newRow("1920: line height by the height")     << 1920 << 1080 << "Row1Heig"     << "31";
    QTest::newRow("1920: one-line height")               << 1920 << 1080 << "RowsHone"     << "31";
    // The bar keeps its 226 pixels, so its left edge is (1920 - 226) / 2 = 847. Scaling 527 by the
    // width would give 790 and push the bar off centre.
    QTest::newRow("1920: menu bar centred, same width")  << 1920 << 1080 << "Menu-X"       << "847";
    QTest::newRow("1920: menu width kept")               << 1920 << 1080 << "Menu-W"       << "226";
    QTest::newRow("1920: grid spans the screen less 2")  << 1920 << 1080 << "Grid-W"       << "1918";
    QTest::newRow("1920: grid centred")                  << 1920 << 1080 << "Grid-X"       << "1";
    QTest::newRow("1920: grid top by the height")        << 1920 << 1080 << "Grid-Y"       << "580";
    QTest::newRow("4K: font doubles and more")           << 3840 << 2160 << "Row1FontSize" << "46";
    QTest::newRow("4K: line height")                     << 3840 << 2160 << "Row1Heig"     << "63";
    QTest::newRow("4K: second line's top")               << 3840 << 2160 << "Row2-Y"       << "63";
    QTest::newRow("4K: frame width")                     << 3840 << 2160 << "Rows-W"       << "3838";
    QTest::newRow("4K: menu bar centred")                << 3840 << 2160 << "Menu-X"       << "1807";
    QTest::newRow("4K: menu top")                        << 3840 << 2160 << "Menu-Y"       << "1601";
    QTest::newRow("1024: frame narrower than 1278")      << 1024 << 768  << "Rows-W"       << "1022";
    // 22 x 768 / 1024 is 16.5, cut to 16. Smaller screens follow the same rule as larger ones.
    QTest::newRow("1024: font")                          << 1024 << 768  << "Row1FontSize" << "16";
    QTest::newRow("1024: line height")                   << 1024 << 768  << "Row1Heig"     << "22";
    QTest::newRow("1024: menu bar centred")              << 1024 << 768  << "Menu-X"       << "399";
    QTest::newRow("1024: grid fits")                     << 1024 << 768  << "Grid-W"       << "1022";
    QTest::newRow("1024: grid top")                      << 1024 << 768  << "Grid-Y"       << "412";
    QTest::newRow("no size in a count")                  << 3840 << 2160 << "RowsNumb"     << "4";
    QTest::newRow("no size in a rotation")               << 3840 << 2160 << "Row4Rota"     << "0";
    QTest::newRow("no size in a time")                   << 3840 << 2160 << "JumpBase"     << "200";
    QTest::newRow("no size in an alignment")             << 3840 << 2160 << "Row1Hori"     << "0";
    QTest::newRow("line left edge stays 0")              << 3840 << 2160 << "Row1-X"       << "0";
    // The grid moves with the screen height through Grid-Y, but its own height and font stay at
    // the factory values.
    QTest::newRow("grid keeps its rows' height")         << 3840 << 2160 << "Grid-H"       << "160";
    QTest::newRow("grid keeps its font")                 << 3840 << 2160 << "GridFontSize" << "9";
    // clang-format on
}

void tst_scal::factoryOnScreens()
{
    QFETCH(int, iW);
    QFETCH(int, iH);
    QFETCH(QString, sKey);
    QFETCH(QString, sWant);
    // The first two sizes are the operator's screen and the last two the output's. Both are the
    // same here, so the keys of either side scale alike.
    const Pairs lScal = melvoScal::fScalConf(fFact(), iW, iH, iW, iH);
    // No pair may be dropped or added, whichever key the row looks at.
    QCOMPARE(lScal.size(), fFact().size());
    QCOMPARE(fValu(lScal, sKey), sWant);
}

void tst_scal::baseScreenChangesNothing()
{
    QCOMPARE(melvoScal::fScalConf(fFact(), 1280, 1024, 1280, 1024), fFact());
    // The operator's console on 1280 x 1024 and the output elsewhere: only the display's
    // keys follow the output.
    const Pairs lScal = melvoScal::fScalConf(fFact(), 1280, 1024, 1920, 1080);
    QCOMPARE(fValu(lScal, "Menu-X"), QStringLiteral("527"));
    QCOMPARE(fValu(lScal, "Grid-W"), QStringLiteral("1278"));
    QCOMPARE(fValu(lScal, "Rows-W"), QStringLiteral("1918"));
    // On the base height the factor is 1, so cutting fractions must not take even one pixel off,
    // from 0 up to 1278.
    for (int iV : {0, 1, 20, 22, 30, 100, 1278})
        QCOMPARE(melvoScal::fScalHeig(iV, 1024), iV);
    QCOMPARE(melvoScal::fScalWidt(1278, 1280), 1278);
    // 527 + 226 / 2 is 640, the middle of a 1280 screen, so a width left alone must give the same
    // left edge back.
    QCOMPARE(melvoScal::fScalCent(527, 226, 226, 1280), 527);
}

void tst_scal::textsAndBrokenNumbersPass()
{
    // Row1FontSize is a key that scales, yet its value is not a number here. It has to come back
    // as it was, like the font name and the colour.
    const Pairs lPair = {{"Row1FontName", "DejaVu Sans"}, {"Row1FontSize", "big"}, {"Row1BackColo", "#000000"}};
    QCOMPARE(melvoScal::fScalConf(lPair, 3840, 2160, 3840, 2160), lPair);
}

void tst_scal::hugeValuesDoNotOverflow()
{
    // Both ends of the int range are scaled by more than 2, so the products fit only in a wider
    // type. The results must stop at the limits instead of wrapping round to the other sign.
    const Pairs lScal = melvoScal::fScalConf(
        {{"Rows-W", "2147483647"}, {"Row1Heig", "-2147483648"}, {"Row2Spac", "-2147483648"}, {"Row3Spac", "-10"}}, 3840,
        2160, 3840, 2160);
    // The frame width keeps its margin of 2 even at the limit. Reading the text as a 64-bit number
    // keeps the comparison itself from overflowing.
    QCOMPARE(fValu(lScal, "Rows-W").toLongLong(), qint64(INT_MAX) - 2);
    QCOMPARE(fValu(lScal, "Row1Heig"), QStringLiteral("0")); // no height below nothing
    QCOMPARE(fValu(lScal, "Row2Spac").toLongLong(), qint64(INT_MIN));
    QCOMPARE(fValu(lScal, "Row3Spac"), QStringLiteral("-21")); // overlapping lines keep overlapping
    // The position plus half the size already exceeds an int. A result that wrapped would be
    // negative, so the sign is enough to check.
    QCOMPARE(melvoScal::fScalCent(INT_MAX, INT_MAX, 0, 3840) > 0, true);
}

// The scaling reads the key table's column: a key added without saying how it follows the
// screen would silently keep its 1280 x 1024 value on every other screen.
void tst_scal::everyKeySaysHowItScales()
{
    for (const melvoConf::Key& oKey : melvoConf::fConfKeys()) {
        QVERIFY2(oKey.scal != melvoConf::Scal::Unse, qPrintable(oKey.key + QStringLiteral(" has no scaling")));
        if (oKey.scal == melvoConf::Scal::Cent || oKey.scal == melvoConf::Scal::Midd) {
            const QChar cSize = oKey.scal == melvoConf::Scal::Cent ? QLatin1Char('W') : QLatin1Char('H');
            // A centred position needs the size it is centred with, found by swapping the last
            // letter of the key: Menu-X looks for Menu-W, and a key scaled as Midd looks for the
            // same name ending in H.
            const QString sSize = oKey.key.left(oKey.key.size() - 1) + cSize;
            QVERIFY2(melvoConf::fConfFind(sSize) >= 0, qPrintable(oKey.key + QStringLiteral(" has no size key")));
        }
    }
}

QTEST_APPLESS_MAIN(tst_scal)
#include "tst_scal.moc"
