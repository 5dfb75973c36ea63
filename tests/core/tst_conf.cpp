// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration format without a window: the key table, the factory file, the line
// layout, the conversions and the splitting of a file into key/value pairs.

#include "melvoConf.h"

#include <QFile>
#include <QSet>
#include <QtTest>
#include <limits>

using namespace melvoConf;

// Pins down the configuration format: the key table, the text made from it, the reading of that
// text, and the rules that turn read texts into usable values and on-screen frames. The table's
// order ties these together, because a key's index is also its line in the factory file and its
// place in the list given to fConfText. Methods ending in _data fill rows, and Qt Test runs the
// method of the same name without that ending once per row. Several tests go both ways, writing a
// value and reading it back, so a change to the writer usually needs the matching change in the
// reader.
class tst_conf : public QObject
{
    Q_OBJECT

private slots:
    void keyTable();
    void factoryFile();
    void lineLayout_data();
    void lineLayout();
    void parsing_data();
    void parsing();
    void conversions();
    void bounds_data();
    void bounds();
    void take_data();
    void take();
    void show();
    void fram_data();
    void fram();
    void framKeep_data();
    void framKeep();
    void badInput();
};

void tst_conf::keyTable()
{
    const QList<Key>& keys = fConfKeys();
    QCOMPARE(keys.size(), 98);
    QSet<QString> seen;
    int iRow4 = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const Key& k = keys.at(i);
        QVERIFY2(!seen.contains(k.key), qPrintable(k.key));
        seen.insert(k.key);
        if (k.line == 4)
            ++iRow4;
        // The lookup has to return the key's own position, as callers use the result directly as
        // an index into the table.
        QCOMPARE(fConfFind(k.key), i);
        // Lines 87 to 90, 92 to 96 and 98 belong to the machine; the timecode offset, line 91,
        // and the second language's place, line 97, are the show's.
        QCOMPARE(k.mach, i >= 86 && i != 90 && i != 96);
    }
    // The fourth line's keys are the unbroken run from Row4BackColo at 61 to Row4-Y at 75, and 75
    // - 61 + 1 = 15.
    QCOMPARE(iRow4, 15);
    // An unknown key gives -1, and so does a known one in the wrong case: "rowsnumb" is not
    // RowsNumb. The result must be checked before it is used as an index.
    QCOMPARE(fConfFind(QStringLiteral("Row4Spac")), -1);
    QCOMPARE(fConfFind(QStringLiteral("rowsnumb")), -1);
    QCOMPARE(fConfFind(QStringLiteral("test")), -1);
    // The writer's order at the seams of the blocks.
    QCOMPARE(keys.at(0).key, QStringLiteral("Grid-H"));
    QCOMPARE(keys.at(12).key, QStringLiteral("Menu-H"));
    QCOMPARE(keys.at(13).key, QStringLiteral("Row1BackColo"));
    QCOMPARE(keys.at(28).key, QStringLiteral("Row1-Y"));
    QCOMPARE(keys.at(61).key, QStringLiteral("Row4BackColo"));
    QCOMPARE(keys.at(75).key, QStringLiteral("Row4-Y"));
    QCOMPARE(keys.at(76).key, QStringLiteral("RowsHone"));
    QCOMPARE(keys.at(85).key, QStringLiteral("TextSecoText"));
    QCOMPARE(keys.at(86).key, QStringLiteral("OutpScre"));
    QCOMPARE(keys.at(86).kind, Kind::Text);
    QCOMPARE(keys.at(86).boun, Boun::Scre);
    QCOMPARE(keys.at(87).key, QStringLiteral("SrtxKeep"));
    QCOMPARE(keys.at(87).kind, Kind::Bool);
    QCOMPARE(keys.at(88).key, QStringLiteral("TimeSour"));
    QCOMPARE(keys.at(88).boun, Boun::Lang);
    QCOMPARE(keys.at(89).key, QStringLiteral("TimeDevi"));
    QCOMPARE(keys.at(89).kind, Kind::Text);
    QCOMPARE(keys.at(90).key, QStringLiteral("TimeOffs"));
    QCOMPARE(keys.at(90).boun, Boun::None);
    // The remotes' settings: two ports that are off at 0, and texts.
    QCOMPARE(keys.at(91).key, QStringLiteral("OscxPort"));
    QCOMPARE(keys.at(91).boun, Boun::Port);
    QCOMPARE(keys.at(92).key, QStringLiteral("OscxFrom"));
    QCOMPARE(keys.at(92).kind, Kind::Text);
    QCOMPARE(keys.at(93).key, QStringLiteral("WebxPort"));
    QCOMPARE(keys.at(93).boun, Boun::Port);
    QCOMPARE(keys.at(94).key, QStringLiteral("WebxBind"));
    QCOMPARE(keys.at(95).key, QStringLiteral("WebxKeyx"));
    QCOMPARE(keys.at(95).fact, QString());
    // The second language: its place (0 or 1) and its screen by name.
    QCOMPARE(keys.at(96).key, QStringLiteral("Lan2Plac"));
    QCOMPARE(keys.at(96).boun, Boun::Lang);
    QCOMPARE(keys.at(96).scal, Scal::None);
    QCOMPARE(keys.at(97).key, QStringLiteral("Lan2Scre"));
    QCOMPARE(keys.at(97).kind, Kind::Text);
    QCOMPARE(keys.at(97).fact, QString());
    QCOMPARE(keys.at(97).scal, Scal::None);
    QCOMPARE(keys.at(61).comm, QStringLiteral("line 4 backcolour"));
    // The leading blanks belong to the comment text and are written to the file, where they indent
    // the entry under the one before it.
    QCOMPARE(keys.at(14).comm, QStringLiteral("     font italic"));
}

// The factory file is exactly what the writer would write for the factory values, with
// CR LF line ends, and reads back as those values.
void tst_conf::factoryFile()
{
    // The path is built from a compile-time macro, so the test finds the file in the source tree
    // whatever folder it is started from.
    QFile file(QStringLiteral(MELVO_SOURCE_DIR "/resources/Help/Melvo_Default.cfg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // Equal counts of CR LF and of LF alone prove that no line ends in a bare LF, and 98 of them
    // that there is one line per key.
    QCOMPARE(data.count("\r\n"), 98);
    QCOMPARE(data.count('\n'), 98);
    QVERIFY(data.endsWith("\r\n"));

    // fConfText gets bare values without their keys, so the list must hold one value per key in
    // table order; a missing or swapped entry would put values under the wrong keys.
    QStringList fact;
    for (const Key& k : fConfKeys())
        fact.append(k.fact);
    QString sText = fConfText(fact);
    // The writer ends lines with LF alone while the file on disk has CR LF, so the ends are
    // converted before the two texts are compared whole.
    sText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(QString::fromUtf8(data), sText);

    // The file goes in with its CR LF ends, so this also shows that no CR is left on a value, not
    // even on an empty one.
    const QList<QPair<QString, QString>> pairs = fConfPars(QString::fromUtf8(data));
    QCOMPARE(pairs.size(), 98);
    for (int i = 0; i < 98; ++i) {
        QCOMPARE(pairs.at(i).first, fConfKeys().at(i).key);
        QCOMPARE(pairs.at(i).second, fConfKeys().at(i).fact);
    }
    QCOMPARE(pairs.at(0).second, QStringLiteral("160"));
    QCOMPARE(pairs.at(4).second, QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(pairs.at(75).second, QStringLiteral("90"));
    // The machine's two lines, in the layout of the others.
    const QList<QByteArray> lines = data.split('\n');
    QCOMPARE(lines.at(86), QByteArray("OutpScre=0                             ' output screen (0=same screen)\r"));
    QCOMPARE(lines.at(87), QByteArray("SrtxKeep=false                         ' read past a broken SubRip block\r"));
    QCOMPARE(lines.at(89), QByteArray("TimeDevi=                              ' LTC audio input (empty=default)\r"));
}

void tst_conf::lineLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comm");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("short pads to column 40") << "Grid-H=160" << "grid frame height"
        << "Grid-H=160                             ' grid frame height\n";
    // The longest text that still lines up: 38 characters, then one blank, then the apostrophe at
    // index 39, which is column 40.
    QTest::newRow("38 characters")           << "K=" + QString(36, QLatin1Char('a')) << "c"
        << "K=" + QString(36, QLatin1Char('a')) + " ' c\n";
    // From 39 characters on the text is not cut; one blank still parts it from the apostrophe,
    // which moves to index 40 here.
    QTest::newRow("39 characters kept whole") << "K=" + QString(37, QLatin1Char('a')) << "c"
        << "K=" + QString(37, QLatin1Char('a')) + " ' c\n";
    // Five blanks from the comment text and the one written after the apostrophe make the six seen
    // in the result.
    QTest::newRow("long family kept whole")  << "Row1FontName=A Very Long Family Name Of Some Font" << "     font"
        << "Row1FontName=A Very Long Family Name Of Some Font '      font\n";
    // clang-format on
}

void tst_conf::lineLayout()
{
    QFETCH(QString, text);
    QFETCH(QString, comm);
    QFETCH(QString, line);
    const QString sLine = fConfLine(text, comm);
    QCOMPARE(sLine, line);
    // Longer texts push the apostrophe to the right, so the fixed column is checked just for those
    // under 39 characters.
    if (text.size() < 39)
        QCOMPARE(sLine.indexOf(QLatin1Char('\'')), 39);
    // What is written reads back as it was.
    const auto pairs = fConfPars(sLine);
    QCOMPARE(pairs.size(), 1);
    // The padding before the apostrophe must not come back as part of the value. Joining key and
    // value with "=" gives the original text because each of these texts has a single "=".
    QCOMPARE(pairs.at(0).first + QLatin1Char('=') + pairs.at(0).second, text);
}

void tst_conf::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pairs"); // key, value, key, value, ...
    // clang-format off
    QTest::newRow("comment right after the value") << "RowsNumb=3'three"          << QStringList{"RowsNumb", "3"};
    QTest::newRow("blanks around = and before '")  << "  RowsNumb = 3 ' three"    << QStringList{"RowsNumb", "3"};
    QTest::newRow("tabs are blanks")               << "Rows-X\t=\t200\t' x"        << QStringList{"Rows-X", "200"};
    QTest::newRow("family with inner blanks")      << "Row1FontName=Arial Narrow" << QStringList{"Row1FontName", "Arial Narrow"};
    QTest::newRow("CR LF line ends")               << "Lang=1\r\nRowsNumb=2\r\n"  << QStringList{"Lang", "1", "RowsNumb", "2"};
    QTest::newRow("empty lines skipped")           << "\n\n  \nLang=1\n\n"        << QStringList{"Lang", "1"};
    QTest::newRow("no = skipped")                  << "just words\nLang=1"        << QStringList{"Lang", "1"};
    QTest::newRow("comment-only line skipped")     << "' a comment\nLang=1"       << QStringList{"Lang", "1"};
    // The value ends at the second "=", so "1=2=3" gives "1" and the rest is dropped. A value can
    // therefore never carry an "=" through the file.
    QTest::newRow("second = cuts the value")       << "Rows-X=1=2=3"              << QStringList{"Rows-X", "1"};
    QTest::newRow("many apostrophes")              << "Rows-X=7'a'b'c"            << QStringList{"Rows-X", "7"};
    // The splitter does not judge keys. A line with nothing before the "=" still yields a pair, so
    // the caller has to cope with an empty key.
    QTest::newRow("empty key kept for the caller") << "=5"                        << QStringList{"", "5"};
    QTest::newRow("empty value")                   << "MenuLink="                 << QStringList{"MenuLink", ""};
    QTest::newRow("case kept")                     << "rowsnumb=3"                << QStringList{"rowsnumb", "3"};
    // Two blanks in a row inside a value come back as one, while the single blank of "Arial
    // Narrow" is kept.
    QTest::newRow("doubled blanks halved")         << "Row1FontName=Arial  Narrow" << QStringList{"Row1FontName", "Arial Narrow"};
    // clang-format on
}

void tst_conf::parsing()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pairs);
    const auto got = fConfPars(text);
    QStringList flat;
    // Keys and values are laid out in turn in one list, so a lost, extra or reordered pair shows
    // up in the one comparison.
    for (const auto& p : got)
        flat << p.first << p.second;
    QCOMPARE(flat, pairs);
}

void tst_conf::conversions()
{
    QCOMPARE(fConfInte(QStringLiteral("-10")), -10);
    QCOMPARE(fConfInte(QStringLiteral("-0")), 0);
    QCOMPARE(fConfInte(QStringLiteral("abc")), 0);
    // The whole text must be a number: leading digits are not taken by themselves. Bad text, empty
    // text and a number too large for an int all give 0, so the caller cannot tell them from a
    // real 0.
    QCOMPARE(fConfInte(QStringLiteral("12abc")), 0);
    QCOMPARE(fConfInte(QString(40, QLatin1Char('9'))), 0);
    QCOMPARE(fConfInte(QString()), 0);

    QCOMPARE(fConfBool(QStringLiteral("true")), true);
    // Just the lower-case word "true" counts as true; any other spelling turns the setting off
    // without an error.
    QCOMPARE(fConfBool(QStringLiteral("TRUE")), false);
    QCOMPARE(fConfBool(QStringLiteral("1")), false);
    QCOMPARE(fConfBool(QString()), false);

    const QString sDefa = QStringLiteral("#ffffff");
    QCOMPARE(fConfColo(QStringLiteral("#00ff00"), sDefa), QStringLiteral("#00ff00"));
    // A valid colour is "#" and six hex digits and comes back in lower case. The texts below it
    // lack the "#", have five or seven digits, or hold a letter that is no hex digit, and each
    // gives the default passed in.
    QCOMPARE(fConfColo(QStringLiteral("#00FF00"), sDefa), QStringLiteral("#00ff00"));
    QCOMPARE(fConfColo(QStringLiteral("00ff00"), sDefa), sDefa);
    QCOMPARE(fConfColo(QStringLiteral("#00ff0"), sDefa), sDefa);
    QCOMPARE(fConfColo(QStringLiteral("#00ff000"), sDefa), sDefa);
    QCOMPARE(fConfColo(QStringLiteral("#gg0000"), sDefa), sDefa);

    // A weight outside 0 to 99 goes to the nearer end, unlike fConfBoun, which swaps an outside
    // value for a given default.
    QCOMPARE(fConfWeig(-5), 0);
    QCOMPARE(fConfWeig(50), 50);
    QCOMPARE(fConfWeig(150), 99);
}

void tst_conf::bounds_data()
{
    QTest::addColumn<int>("valu");
    QTest::addColumn<int>("mini");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("val0");
    QTest::addColumn<int>("result");
    // clang-format off
    QTest::newRow("RowsNumb 0 gives the factory 4") << 0   << 1   << 4   << 4  << 4;
    QTest::newRow("RowsNumb 9 gives the factory 4") << 9   << 1   << 4   << 4  << 4;
    QTest::newRow("RowsNumb 2 kept")                << 2   << 1   << 4   << 4  << 2;
    // The case that tells replacing from clamping: 10 is below the least value 20, yet the result
    // is the default 30 and not the nearer bound.
    QTest::newRow("height 10 gives 30, not 20")     << 10  << 20  << 100 << 30 << 30;
    // Both bounds are inside the range: -10 and 200 are kept, while -11 falls to the default 0.
    QTest::newRow("spacing -10 kept")               << -10 << -10 << 200 << 0  << -10;
    QTest::newRow("spacing -11 gives 0")            << -11 << -10 << 200 << 0  << 0;
    QTest::newRow("upper bound kept")               << 200 << -10 << 200 << 0  << 200;
    // clang-format on
}

void tst_conf::bounds()
{
    QFETCH(int, valu);
    QFETCH(int, mini);
    QFETCH(int, maxi);
    QFETCH(int, val0);
    QFETCH(int, result);
    QCOMPARE(fConfBoun(valu, mini, maxi, val0), result);
}

void tst_conf::take_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mini"); // the window's range, for the keys that need one
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("val0");
    QTest::addColumn<QString>("result"); // as the writer writes it; empty: the field is kept
    // clang-format off
    QTest::newRow("RowsNumb 0 gives 4")          << "RowsNumb"     << "0"       << 1   << 4    << 4    << "4";
    QTest::newRow("RowsNumb 2 kept")             << "RowsNumb"     << "2"       << 1   << 4    << 4    << "2";
    QTest::newRow("Row1Heig 10 gives 30")        << "Row1Heig"     << "10"      << 20  << 100  << 30   << "30";
    QTest::newRow("RowsSpac -11 gives 0")        << "RowsSpac"     << "-11"     << -10 << 200  << 0    << "0";
    // The default here equals the upper bound, so replacing the value looks like clamping: 5000
    // gives 1278.
    QTest::newRow("Row2Widt past the screen")    << "Row2Widt"     << "5000"    << 100 << 1278 << 1278 << "1278";
    QTest::newRow("Lang 2 gives 0")              << "Lang"         << "2"       << 0   << 0    << 0    << "0";
    // The range passed is 0 to 0 and 1 is still kept, so this key's limits come from the table and
    // not from the caller.
    QTest::newRow("Lang 1 kept")                 << "Lang"         << "1"       << 0   << 0    << 0    << "1";
    QTest::newRow("weight 150 clamped")          << "Row1FontWeig" << "150"     << 0   << 0    << 0    << "99";
    QTest::newRow("weight -5 clamped")           << "Row1FontWeig" << "-5"      << 0   << 0    << 0    << "0";
    // A font size of 0 or less is not replaced by a default. The result is marked as keep, and the
    // field stays as it was.
    QTest::newRow("font size 0 keeps the size")  << "Row3FontSize" << "0"       << 0   << 0    << 0    << "";
    QTest::newRow("grid font size -1 kept")      << "GridFontSize" << "-1"      << 0   << 0    << 0    << "";
    QTest::newRow("grid font size 12")           << "GridFontSize" << "12"      << 0   << 0    << 0    << "12";
    QTest::newRow("a screen that is there")      << "OutpScre"     << "1"       << 0   << 2    << 0    << "1";
    // A screen number above the range is kept and not reset to 0, so the setting outlives a screen
    // that is not connected. A negative number or an empty text does give 0.
    QTest::newRow("a screen that is not, kept")  << "OutpScre"     << "3"       << 0   << 2    << 0    << "3";
    QTest::newRow("a screen by its name")        << "OutpScre"     << "HDMI-1"  << 0   << 2    << 0    << "HDMI-1";
    QTest::newRow("a negative screen is 0")      << "OutpScre"     << "-3"      << 0   << 2    << 0    << "0";
    QTest::newRow("no screen is 0")              << "OutpScre"     << ""        << 0   << 2    << 0    << "0";
    QTest::newRow("Rows-X on the screen kept")   << "Rows-X"       << "200"     << 0   << 1280 << 0    << "200";
    // Positions are clamped to the nearer bound, not replaced: the default is 0, yet the largest
    // int gives 1280.
    QTest::newRow("Rows-X 2147483647")           << "Rows-X"       << "2147483647" << 0 << 1280 << 0   << "1280";
    QTest::newRow("Menu-Y -5000")                << "Menu-Y"       << "-5000"   << 0   << 1024 << 0    << "0";
    QTest::newRow("Grid-H past the screen")      << "Grid-H"       << "99999"   << 0   << 1024 << 0    << "1024";
    QTest::newRow("Row1-Y negative")             << "Row1-Y"       << "-2147483648" << 0 << 1024 << 0  << "0";
    // The range of 0 to 0 has no effect on this key: -300 is taken as read.
    QTest::newRow("JumpBase as read")            << "JumpBase"     << "-300"    << 0   << 0    << 0    << "-300";
    QTest::newRow("not a number is 0")           << "Row1Rota"     << "x1"      << 0   << 0    << 0    << "0";
    QTest::newRow("boolean")                     << "MenuLink"     << "true"    << 0   << 0    << 0    << "true";
    QTest::newRow("boolean in capitals")         << "SrtxKeep"     << "TRUE"    << 0   << 0    << 0    << "false";
    QTest::newRow("colour in capitals")          << "Row1TextColo" << "#00FF00" << 0   << 0    << 0    << "#00ff00";
    QTest::newRow("bad colour gives default")    << "TextOutlColo" << "#00ff0"  << 0   << 0    << 0    << "#7f7f7f";
    QTest::newRow("family as read")              << "Row1FontName" << "Arial Narrow" << 0 << 0  << 0    << "Arial Narrow";
    QTest::newRow("OSC port kept")               << "OscxPort"     << "9000"    << 0   << 0    << 0    << "9000";
    // 65535 is the highest port there is, so 65536 turns the port off by giving 0 instead of being
    // clamped to 65535.
    QTest::newRow("OSC port 65536 is off")       << "OscxPort"     << "65536"   << 0   << 0    << 0    << "0";
    QTest::newRow("web port negative is off")    << "WebxPort"     << "-80"     << 0   << 0    << 0    << "0";
    QTest::newRow("web port not a number")       << "WebxPort"     << "80a"     << 0   << 0    << 0    << "0";
    QTest::newRow("senders as read")             << "OscxFrom"     << "10.0.0.0/8,::1" << 0 << 0 << 0  << "10.0.0.0/8,::1";
    // clang-format on
}

// Every check of the reader, from the key table, in the one function that applies them.
void tst_conf::take()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, mini);
    QFETCH(int, maxi);
    QFETCH(int, val0);
    QFETCH(QString, result);
    const int iK = fConfFind(key);
    QVERIFY(iK >= 0);
    const Key& k = fConfKeys().at(iK);
    const Valu v = fConfTake(k, text, Rang{mini, maxi, val0});
    // An empty result column stands for "keep the field", so this table cannot hold a row whose
    // written text is meant to be empty.
    QCOMPARE(v.keep, result.isEmpty());
    // The value is compared as the writer would write it, which lets one text column serve
    // numbers, switches, colours and names alike. A kept field has nothing to write.
    if (!result.isEmpty())
        QCOMPARE(fConfShow(k, v), result);
}

// What the writer writes is taken back unchanged, for every key at its factory value.
void tst_conf::show()
{
    for (const Key& k : fConfKeys()) {
        // One range serves all keys, so it has to be wide: a factory value outside it would be
        // clamped or replaced by 0, and the comparison below would fail.
        const Rang r{-10, 5000, 0};
        const Valu v = fConfTake(k, k.fact, r);
        QVERIFY2(!v.keep, qPrintable(k.key));
        QCOMPARE(fConfShow(k, v), k.fact);
    }
}

void tst_conf::fram_data()
{
    QTest::addColumn<QList<int>>("stored"); // x, y, w, h
    QTest::addColumn<QList<int>>("screen"); // w, h, least w, least h
    QTest::addColumn<QList<int>>("fitted");
    // The extreme ints catch sums such as x + w, which would overflow if they were formed before
    // the values are brought into range.
    const int M = std::numeric_limits<int>::max();
    const int m = std::numeric_limits<int>::min();
    using L = QList<int>;
    // clang-format off
    QTest::newRow("factory display frame kept")  << L{1, 1, 1278, 120}      << L{1280, 1024, 0, 0}     << L{1, 1, 1278, 120};
    QTest::newRow("factory grid kept")           << L{1, 550, 1278, 160}    << L{1280, 1024, 500, 160} << L{1, 550, 1278, 160};
    QTest::newRow("factory menu bar kept")       << L{527, 759, 226, 40}    << L{1280, 1024, 0, 0}     << L{527, 759, 226, 40};
    QTest::newRow("touching every edge kept")    << L{0, 0, 1280, 1024}     << L{1280, 1024, 0, 0}     << L{0, 0, 1280, 1024};
    // Touching the edge still counts as on the screen: 1054 + 226 = 1280 and 984 + 40 = 1024.
    QTest::newRow("right and bottom edge kept")  << L{1054, 984, 226, 40}   << L{1280, 1024, 0, 0}     << L{1054, 984, 226, 40};
    QTest::newRow("menu at -5000")               << L{-5000, -5000, 226, 40} << L{1280, 1024, 0, 0}    << L{0, 0, 226, 40};
    // The size is kept and the place moves: x becomes 1280 - 1278 = 2 and y becomes 1024 - 120 =
    // 904.
    QTest::newRow("display at 99999")            << L{99999, 99999, 1278, 120} << L{1280, 1024, 0, 0}  << L{2, 904, 1278, 120};
    QTest::newRow("one pixel past the right")    << L{3, 1, 1278, 120}      << L{1280, 1024, 0, 0}     << L{2, 1, 1278, 120};
    QTest::newRow("x of the largest int")        << L{M, M, 1278, 120}      << L{1280, 1024, 0, 0}     << L{2, 904, 1278, 120};
    QTest::newRow("every value the largest int") << L{M, M, M, M}           << L{1280, 1024, 0, 0}     << L{0, 0, 1280, 1024};
    QTest::newRow("every value the least int")   << L{m, m, m, m}           << L{1280, 1024, 0, 0}     << L{0, 0, 0, 0};
    // The width is cut to 1280 first, which leaves 0 as the one possible x. The height fits, so y
    // stays at 10.
    QTest::newRow("wider than the screen")       << L{10, 10, 5000, 120}    << L{1280, 1024, 0, 0}     << L{0, 10, 1280, 120};
    QTest::newRow("grid below its least size")   << L{100, 100, 10, 10}     << L{1280, 1024, 500, 160} << L{100, 100, 500, 160};
    // The screen wins over the least size: 500 is asked for, but the width ends at 400, so a frame
    // can be smaller than its least size.
    QTest::newRow("least size past a tiny screen") << L{5, 5, 800, 600}     << L{400, 300, 500, 160}   << L{0, 0, 400, 300};
    QTest::newRow("made on a larger screen")     << L{2000, 1200, 700, 100} << L{1024, 768, 0, 0}      << L{324, 668, 700, 100};
    QTest::newRow("no screen at all")            << L{5, 5, 10, 10}         << L{0, 0, 0, 0}           << L{0, 0, 0, 0};
    // clang-format on
}

// The clamp rule of every frame read: the whole frame on the screen, a frame that is on
// it exactly as stored, and no overflow for any stored value (the build runs this under
// the sanitizers too).
void tst_conf::fram()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, screen);
    QFETCH(QList<int>, fitted);
    const Fram f = fConfFram({stored[0], stored[1], stored[2], stored[3]}, screen[0], screen[1], screen[2], screen[3]);
    QCOMPARE((QList<int>{f.x, f.y, f.w, f.h}), fitted);
    // This holds for any row, whatever its expected frame says. The sums cannot overflow here, as
    // the line before has already compared the fitted values.
    QVERIFY(f.x >= 0 && f.y >= 0 && f.x + f.w <= qMax(0, screen[0]) && f.y + f.h <= qMax(0, screen[1]));
}

// A frame fitted onto the screen keeps off the rectangles given (the display's lines, the
// menu bar) where the screen leaves room; one that was on the screen stays where it was.
void tst_conf::framKeep_data()
{
    QTest::addColumn<QList<int>>("stored"); // x, y, w, h
    QTest::addColumn<QList<int>>("keep");   // x, y, w, h of each rectangle in turn
    QTest::addColumn<QList<int>>("fitted");
    using L = QList<int>;
    // clang-format off
    // Display line 1 across the top (0, 0, 1280, 60), the menu bar at its factory place.
    QTest::newRow("menu at -5000 below line 1")       << L{-5000, -5000, 226, 40} << L{0, 0, 1280, 60}                   << L{0, 60, 226, 40};
    QTest::newRow("menu at -5000, nothing to keep")   << L{-5000, -5000, 226, 40} << L{}                                 << L{0, 0, 226, 40};
    QTest::newRow("menu on line 1 stays as stored")   << L{100, 10, 226, 40}      << L{0, 0, 1280, 60}                   << L{100, 10, 226, 40};
    QTest::newRow("grid at -5000 off line and menu")  << L{-5000, -5000, 1278, 160} << (L{0, 0, 1280, 60} + L{0, 60, 226, 40}) << L{0, 100, 1278, 160};
    // Fitting alone gives y 1024 - 160 = 864, which reaches into the menu bar at 984, so the frame
    // moves up to 984 - 160 = 824.
    QTest::newRow("grid past the bottom, above menu") << L{0, 5000, 1278, 160}    << L{527, 984, 226, 40}                << L{0, 824, 1278, 160};
    // Fitting gives x 1080. Clearing the rectangle to the left takes 380 pixels, to 700, and
    // clearing it downwards takes 600, so the shorter way left is chosen. In the next row the way
    // down is just 300 and wins.
    QTest::newRow("beside, not below, when nearer")   << L{5000, 0, 200, 100}     << L{900, 0, 380, 600}                 << L{700, 0, 200, 100};
    QTest::newRow("below, not beside, when nearer")   << L{5000, 0, 200, 100}     << L{900, 0, 380, 300}                 << L{1080, 300, 200, 100};
    // A frame as large as the screen has nowhere else to go, so the overlap is accepted and the
    // fitted place is returned.
    QTest::newRow("no room: the fitted place")        << L{-5000, -5000, 1280, 1024} << L{0, 0, 1280, 60}                << L{0, 0, 1280, 1024};
    QTest::newRow("an empty rectangle keeps nothing") << L{-5000, -5000, 226, 40} << L{0, 0, 0, 0}                       << L{0, 0, 226, 40};
    // clang-format on
}

void tst_conf::framKeep()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, keep);
    QFETCH(QList<int>, fitted);
    QList<Fram> lKeep;
    // Four numbers make one rectangle. The test on i + 3 keeps an incomplete last group from being
    // read past the end of the list, and an empty list gives no rectangles.
    for (int i = 0; i + 3 < keep.size(); i += 4)
        lKeep.append({keep[i], keep[i + 1], keep[i + 2], keep[i + 3]});
    const Fram f = fConfFramKeep({stored[0], stored[1], stored[2], stored[3]}, 1280, 1024, lKeep);
    QCOMPARE((QList<int>{f.x, f.y, f.w, f.h}), fitted);
    // Staying on the screen comes before keeping off the rectangles, so this must hold in each
    // row, even the one without room.
    QVERIFY(f.x >= 0 && f.y >= 0 && f.x + f.w <= 1280 && f.y + f.h <= 1024);
}

void tst_conf::badInput()
{
    // Binary data: whatever comes through is split by the rules, nothing more.
    QByteArray bin;
    // As 37 is odd, any 256 steps in a row give each byte value once. The data thus holds zero
    // bytes, line ends, "=" and apostrophes, and is the same on each run.
    for (int i = 0; i < 4096; ++i)
        bin.append(char((i * 37 + 11) & 0xff));
    const auto pairs = fConfPars(QString::fromUtf8(bin));
    for (const auto& p : pairs) {
        // Both characters end a value, so neither can be left in one, however the bytes fall. The
        // number of pairs is not checked.
        QVERIFY(!p.second.contains(QLatin1Char('=')));
        QVERIFY(!p.second.contains(QLatin1Char('\'')));
    }

    // 100,000 lines, every one applied in order.
    QString sBig;
    // The same key is repeated on purpose: the splitter does not merge duplicates, so a caller
    // that applies the pairs in order ends with the last one, 99999.
    for (int i = 0; i < 100000; ++i)
        sBig += QStringLiteral("Rows-X=%1\n").arg(i);
    const auto big = fConfPars(sBig);
    QCOMPARE(big.size(), 100000);
    QCOMPARE(big.last().second, QStringLiteral("99999"));
}

// This main creates no application object, so the tests here must not use anything that needs one,
// such as widgets.
QTEST_APPLESS_MAIN(tst_conf)
#include "tst_conf.moc"
