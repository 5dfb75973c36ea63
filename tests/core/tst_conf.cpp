// The configuration format without a window: the key table, the factory file, the line
// layout, the conversions and the splitting of a file into key/value pairs.

#include "melvoConf.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace melvoConf;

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
    void badInput();
};

void tst_conf::keyTable()
{
    const QList<Key>& keys = fConfKeys();
    QCOMPARE(keys.size(), 88);
    QSet<QString> seen;
    int iRow4 = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const Key& k = keys.at(i);
        QVERIFY2(!seen.contains(k.key), qPrintable(k.key));
        seen.insert(k.key);
        if (k.line == 4)
            ++iRow4;
        QCOMPARE(fConfFind(k.key), i);
        // Only the last two belong to the machine.
        QCOMPARE(k.mach, i >= 86);
    }
    QCOMPARE(iRow4, 15);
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
    QCOMPARE(keys.at(86).kind, Kind::Inte);
    QCOMPARE(keys.at(86).boun, Boun::Scre);
    QCOMPARE(keys.at(87).key, QStringLiteral("SrtxKeep"));
    QCOMPARE(keys.at(87).kind, Kind::Bool);
    QCOMPARE(keys.at(61).comm, QStringLiteral("line 4 backcolour"));
    QCOMPARE(keys.at(14).comm, QStringLiteral("     font italic"));
}

// The factory file is exactly what the writer would write for the factory values, with
// CR LF line ends, and reads back as those values.
void tst_conf::factoryFile()
{
    QFile file(QStringLiteral(MELVO_SOURCE_DIR "/resources/Help/Melvo_Default.cfg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QCOMPARE(data.count("\r\n"), 88);
    QCOMPARE(data.count('\n'), 88);
    QVERIFY(data.endsWith("\r\n"));

    QStringList fact;
    for (const Key& k : fConfKeys())
        fact.append(k.fact);
    QString sText = fConfText(fact);
    sText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(QString::fromUtf8(data), sText);

    const QList<QPair<QString, QString>> pairs = fConfPars(QString::fromUtf8(data));
    QCOMPARE(pairs.size(), 88);
    for (int i = 0; i < 88; ++i) {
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
}

void tst_conf::lineLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comm");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("short pads to column 40") << "Grid-H=160" << "grid frame height"
        << "Grid-H=160                             ' grid frame height\n";
    QTest::newRow("38 characters")           << "K=" + QString(36, QLatin1Char('a')) << "c"
        << "K=" + QString(36, QLatin1Char('a')) + " ' c\n";
    QTest::newRow("39 characters kept whole") << "K=" + QString(37, QLatin1Char('a')) << "c"
        << "K=" + QString(37, QLatin1Char('a')) + " ' c\n";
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
    if (text.size() < 39)
        QCOMPARE(sLine.indexOf(QLatin1Char('\'')), 39);
    // What is written reads back as it was.
    const auto pairs = fConfPars(sLine);
    QCOMPARE(pairs.size(), 1);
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
    QTest::newRow("second = cuts the value")       << "Rows-X=1=2=3"              << QStringList{"Rows-X", "1"};
    QTest::newRow("many apostrophes")              << "Rows-X=7'a'b'c"            << QStringList{"Rows-X", "7"};
    QTest::newRow("empty key kept for the caller") << "=5"                        << QStringList{"", "5"};
    QTest::newRow("empty value")                   << "MenuLink="                 << QStringList{"MenuLink", ""};
    QTest::newRow("case kept")                     << "rowsnumb=3"                << QStringList{"rowsnumb", "3"};
    QTest::newRow("doubled blanks halved")         << "Row1FontName=Arial  Narrow" << QStringList{"Row1FontName", "Arial Narrow"};
    // clang-format on
}

void tst_conf::parsing()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pairs);
    const auto got = fConfPars(text);
    QStringList flat;
    for (const auto& p : got)
        flat << p.first << p.second;
    QCOMPARE(flat, pairs);
}

void tst_conf::conversions()
{
    QCOMPARE(fConfInte(QStringLiteral("-10")), -10);
    QCOMPARE(fConfInte(QStringLiteral("-0")), 0);
    QCOMPARE(fConfInte(QStringLiteral("abc")), 0);
    QCOMPARE(fConfInte(QStringLiteral("12abc")), 0);
    QCOMPARE(fConfInte(QString(40, QLatin1Char('9'))), 0);
    QCOMPARE(fConfInte(QString()), 0);

    QCOMPARE(fConfBool(QStringLiteral("true")), true);
    QCOMPARE(fConfBool(QStringLiteral("TRUE")), false);
    QCOMPARE(fConfBool(QStringLiteral("1")), false);
    QCOMPARE(fConfBool(QString()), false);

    const QString sDefa = QStringLiteral("#ffffff");
    QCOMPARE(fConfColo(QStringLiteral("#00ff00"), sDefa), QStringLiteral("#00ff00"));
    QCOMPARE(fConfColo(QStringLiteral("#00FF00"), sDefa), QStringLiteral("#00ff00"));
    QCOMPARE(fConfColo(QStringLiteral("00ff00"), sDefa), sDefa);
    QCOMPARE(fConfColo(QStringLiteral("#00ff0"), sDefa), sDefa);
    QCOMPARE(fConfColo(QStringLiteral("#00ff000"), sDefa), sDefa);
    QCOMPARE(fConfColo(QStringLiteral("#gg0000"), sDefa), sDefa);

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
    QTest::newRow("height 10 gives 30, not 20")     << 10  << 20  << 100 << 30 << 30;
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

void tst_conf::badInput()
{
    // Binary data: whatever comes through is split by the rules, nothing more.
    QByteArray bin;
    for (int i = 0; i < 4096; ++i)
        bin.append(char((i * 37 + 11) & 0xff));
    const auto pairs = fConfPars(QString::fromUtf8(bin));
    for (const auto& p : pairs) {
        QVERIFY(!p.second.contains(QLatin1Char('=')));
        QVERIFY(!p.second.contains(QLatin1Char('\'')));
    }

    // 100,000 lines, every one applied in order.
    QString sBig;
    for (int i = 0; i < 100000; ++i)
        sBig += QStringLiteral("Rows-X=%1\n").arg(i);
    const auto big = fConfPars(sBig);
    QCOMPARE(big.size(), 100000);
    QCOMPARE(big.last().second, QStringLiteral("99999"));
}

QTEST_APPLESS_MAIN(tst_conf)
#include "tst_conf.moc"
