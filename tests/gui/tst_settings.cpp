// SPDX-License-Identifier: GPL-3.0-or-later
// Settings and configuration with the whole window: the reader's rules on real files,
// the round trip of all 98 settings through the writer, write failures, the factory
// reset, the per-file question, the quit dialog, the settings window toggle, the
// Advanced tab's controls, the refresh of its controls, and the window's layout (with
// screenshots kept under ./artefacts of the test's working folder).

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoConf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {

void fWrit(const QString& sPath, const QByteArray& data)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

QByteArray fRead(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A message as the box shows it, whatever breaks its lines: one blank between words.
QString fFlat(QString s)
{
    return s.replace(QLatin1Char('|'), QLatin1Char(' ')).simplified();
}

QStringList fFlat(QStringList l)
{
    for (QString& s : l)
        s = fFlat(s);
    return l;
}

QStringList fValu(winMain* w)
{
    QStringList values;
    for (int i = 0; i < melvoConf::fConfKeys().size(); ++i)
        values << w->fConfValu(i);
    return values;
}

QString fValu(winMain* w, const char* sKey)
{
    return w->fConfValu(melvoConf::fConfFind(QString::fromLatin1(sKey)));
}

} // namespace

class tst_settings : public QObject
{
    Q_OBJECT

    std::unique_ptr<winMain> w;

private slots:
    void init();
    void cleanup();

    void readerCases_data();
    void readerCases();
    void readerMissingFile();
    void roundTrip();
    void weightsAsRead_data();
    void weightsAsRead();
    void writePerFile();
    void hiddenLineKept();
    void startupReadsDefault();
    void machineKeys_data();
    void machineKeys();
    void machineKeysKept();
    void diagnosticKey();
    void badFiles();
    void writeFailures();
    void factoryReset();
    void perFileQuestion_data();
    void perFileQuestion();
    void openWithOwnSettings();
    void quitDialog();
    void quitConfirm_data();
    void quitConfirm();
    void quitEndsLoop();
    void settingsToggle();
    void advancedControls_data();
    void advancedControls();
    void statRefresh();
    void keysAfterClick_data();
    void keysAfterClick();
    void resetStopsClock();
    void layoutAndScreenshots();
    void generalPageLeavesKeys();
    void escapeAfterStep();
    void polishedAfterFirstFrame();
};

void tst_settings::init()
{
    QFile::remove(QStringLiteral("./Melvo.cfg"));
    QDir().rmdir(QStringLiteral("./Melvo.cfg"));
    for (const char* s : {"film.srt", "film.cfg", "film.log", "notes.cfg", "conf.cfg"})
        QFile::remove(QString::fromLatin1(s));
    QDir().rmdir(QStringLiteral("./film.cfg"));
    w = std::make_unique<winMain>();
    QVERIFY(w->diaSett && w->tabShed && w->spiShedHei1);
}

void tst_settings::cleanup()
{
    w.reset();
    QFile::remove(QStringLiteral("./Melvo.cfg"));
    QDir().rmdir(QStringLiteral("./Melvo.cfg"));
}

void tst_settings::readerCases_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key"); // empty: the file must change nothing at all
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("RowsNumb 0 gives 4")           << QByteArray("RowsNumb=2\nRowsNumb=0\n")   << "RowsNumb" << "4";
    QTest::newRow("RowsNumb 9 gives 4")           << QByteArray("RowsNumb=2\r\nRowsNumb=9\r\n") << "RowsNumb" << "4";
    QTest::newRow("RowsNumb 2 kept")              << QByteArray("RowsNumb=2\n")               << "RowsNumb" << "2";
    QTest::newRow("Row1Heig 10 gives 30")         << QByteArray("Row1Heig=50\nRow1Heig=10\n") << "Row1Heig" << "30";
    QTest::newRow("RowsSpac -10 accepted")        << QByteArray("RowsSpac=-10\n")             << "RowsSpac" << "-10";
    QTest::newRow("RowsSpac -11 gives 0")         << QByteArray("RowsSpac=5\nRowsSpac=-11\n") << "RowsSpac" << "0";
    QTest::newRow("Lang 2 gives 0")               << QByteArray("Lang=2\n")                   << "Lang"     << "0";
    QTest::newRow("Lang -1 gives 0")              << QByteArray("Lang=-1\n")                  << "Lang"     << "0";
    QTest::newRow("colour without # is default")  << QByteArray("Row1TextColo=#123456\nRow1TextColo=00ff00\n") << "Row1TextColo" << "#ffffff";
    QTest::newRow("background #00ff00 is green")  << QByteArray("Row1BackColo=#00ff00\n")     << "Row1BackColo" << "#00ff00";
    QTest::newRow("MenuLink=TRUE is false")       << QByteArray("MenuLink=TRUE\n")            << "MenuLink" << "false";
    QTest::newRow("comment right after value")    << QByteArray("RowsNumb=3' three lines\n")  << "RowsNumb" << "3";
    QTest::newRow("blanks around = and ')")       << QByteArray("RowsNumb = 3 ' three\n")     << "RowsNumb" << "3";
    QTest::newRow("family with inner blanks")     << QByteArray("Row1FontName=Arial Narrow\n") << "Row1FontName" << "Arial Narrow";
    // Clamped to the top of the scale, and written back as the 99 it became.
    QTest::newRow("weight above 99 clamped")      << QByteArray("Row2FontWeig=150\n")         << "Row2FontWeig" << "99";
    QTest::newRow("weight below 0 clamped")       << QByteArray("Row2FontWeig=-5\n")          << "Row2FontWeig" << "0";
    QTest::newRow("40 digits count 0")            << QByteArray("Row1Rota=1234567890123456789012345678901234567890\n") << "Row1Rota" << "0";
    QTest::newRow("-0 is 0")                      << QByteArray("Row1Rota=-0\n")              << "Row1Rota" << "0";
    QTest::newRow("only Rows-X=2")                << QByteArray("Rows-X=2\n")                 << "Rows-X"   << "2";
    // The frame (1278 wide) would stand past the right edge: it is fitted onto the screen.
    QTest::newRow("Rows-X=200 past the right edge") << QByteArray("Rows-X=200\n")             << "Rows-X"   << "2";
    QTest::newRow("Rows-X the largest int")       << QByteArray("Rows-X=2147483647\n")        << "Rows-X"   << "2";
    QTest::newRow("Rows-Y 99999 to the bottom")   << QByteArray("Rows-Y=99999\n")             << "Rows-Y"   << "904";
    QTest::newRow("Rows-W past the screen")       << QByteArray("Rows-W=99999\n")             << "Rows-W"   << "1280";
    QTest::newRow("Menu-X -5000")                 << QByteArray("Menu-X=-5000\n")             << "Menu-X"   << "0";
    // Brought back to the top, it keeps off the display's lines (the factory's, 1 to 121).
    QTest::newRow("Menu-Y -5000")                 << QByteArray("Menu-Y=-5000\n")             << "Menu-Y"   << "121";
    QTest::newRow("Menu-Y past the bottom")       << QByteArray("Menu-Y=1000\n")              << "Menu-Y"   << "984";
    QTest::newRow("Grid-X -5000")                 << QByteArray("Grid-X=-5000\n")             << "Grid-X"   << "0";
    // A grid bound to the menu bar leaves the menu bar's height free above it.
    QTest::newRow("Grid-Y -5000, bound")          << QByteArray("Grid-Y=-5000\n")             << "Grid-Y"   << "40";
    QTest::newRow("Grid-Y -5000, unbound")        << QByteArray("MenuLink=false\nGrid-Y=-5000\n") << "Grid-Y" << "121";
    // Line 1 so low that the lines would pass the screen's bottom: raised until they fit.
    QTest::newRow("Row1-Y the largest int")       << QByteArray("Row1-Y=2147483647\n")        << "Row1-Y"   << "904";
    QTest::newRow("Row4Spac ignored")             << QByteArray("Row4Spac=50\n")              << "" << "";
    QTest::newRow("key in small letters ignored") << QByteArray("rowsnumb=3\nROWS-X=5\n")     << "" << "";
    QTest::newRow("lines without = skipped")      << QByteArray("RowsNumb\n' RowsNumb=2\n\n") << "" << "";
    QTest::newRow("binary data")                  << QByteArray("\x00\xff\xfe=\x01\x02'\x80\n\x00\x00", 12) << "" << "";
    // clang-format on
}

// Every key of a file that holds only the lines of the case; the rest stays as it was.
void tst_settings::readerCases()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, value);
    fWrit(QStringLiteral("./conf.cfg"), file);
    const QStringList before = fValu(w.get());
    w->gConfFile = QStringLiteral("./conf.cfg");
    w->fConfRead();
    const QStringList after = fValu(w.get());
    const int iKey = melvoConf::fConfFind(key);
    if (!key.isEmpty()) {
        QVERIFY(iKey >= 0);
        QCOMPARE(after.at(iKey), value);
    }
    // Keys the lines do not name keep their values (the layout after reading may move
    // the lower lines and the frame height, which follow the ones read).
    for (int i = 0; i < before.size(); ++i) {
        const QString sKey = melvoConf::fConfKeys().at(i).key;
        if (i == iKey || file.contains(sKey.toLatin1() + '=') || file.contains(sKey.toLatin1() + ' '))
            continue;
        // Fitting a frame onto the screen may move the rest of that frame: its corner, and for
        // the display frame its height and the lines' tops.
        auto fram = [](const QString& k) {
            if (k.startsWith(QLatin1String("Row")) && k.contains(QLatin1Char('-')))
                return QStringLiteral("Rows");
            return k.startsWith(QLatin1String("Grid-")) || k.startsWith(QLatin1String("Menu-")) ? k.left(4) : QString();
        };
        if (!fram(key).isEmpty() && fram(key) == fram(sKey))
            continue;
        if (file.contains("RowsNumb=2") &&
            (sKey.startsWith(QLatin1String("Row3")) || sKey.startsWith(QLatin1String("Row4")) ||
             sKey == QLatin1String("Rows-H") || sKey == QLatin1String("Rows-Y")))
            continue;
        QVERIFY2(after.at(i) == before.at(i),
                 qPrintable(sKey + QStringLiteral(": ") + before.at(i) + " -> " + after.at(i)));
    }
    if (key == QLatin1String("Lang"))
        QVERIFY(w->radLangEngl->isChecked());
    if (key == QLatin1String("Rows-X"))
        QCOMPARE(w->fraRows->x(), 2);
    if (key.isEmpty())
        QCOMPARE(w->objRow4.spac, 0);
}

void tst_settings::readerMissingFile()
{
    const QStringList before = fValu(w.get());
    const QRect rFram = w->fraRows->geometry();
    w->gConfFile = QStringLiteral("./no_such.cfg");
    w->fConfRead();
    QCOMPARE(fValu(w.get()), before);
    QCOMPARE(w->fraRows->geometry(), rFram);
}

// Every one of the 98 settings set to a value of its own, written, then read back over
// other values.
void tst_settings::roundTrip()
{
    using melvoConf::Item;
    const QList<melvoConf::Key>& keys = melvoConf::fConfKeys();
    QStringList want;
    for (int i = 0; i < keys.size(); ++i) {
        const melvoConf::Key& k = keys.at(i);
        const int l = k.line;
        QString v;
        switch (k.item) {
        case Item::RowBackColo: v = QStringLiteral("#0%1a0b0").arg(l); break;
        case Item::RowTextColo: v = QStringLiteral("#c0d0e%1").arg(l); break;
        case Item::TextOutlColo: v = QStringLiteral("#123abc"); break;
        case Item::RowFontName: v = QStringLiteral("Family Number %1").arg(l); break;
        case Item::GridFontFami: v = QStringLiteral("A Grid Family Name That Is Rather Long"); break;
        case Item::RowFontItal: v = l % 2 ? QStringLiteral("true") : QStringLiteral("false"); break;
        case Item::RowShow: v = l == 3 ? QStringLiteral("false") : QStringLiteral("true"); break;
        case Item::MenuLink: v = QStringLiteral("false"); break;
        case Item::TextSecoItal:
        case Item::TextSecoText: v = QStringLiteral("true"); break;
        case Item::RowFontSize: v = QString::number(10 + l); break;
        case Item::RowFontWeig: v = QString::number(QList<int>{25, 50, 63, 75}.at(l - 1)); break; // weights a font has
        case Item::RowHeig: v = QString::number(20 + 7 * l); break;
        case Item::RowSpac: v = QString::number(-11 + 3 * l); break;
        case Item::RowRota: v = QString::number(-51 + 11 * l); break;
        case Item::RowHori: v = QString::number(l % 3 - 1); break;
        case Item::RowVert: v = QString::number(1 - l % 3); break;
        case Item::RowOutl: v = QString::number(l * 2); break;
        case Item::RowWidt: v = QString::number(900 + l); break;
        case Item::RowX: v = QString::number(l); break;
        case Item::RowY: v = QString::number(5 * l); break;
        case Item::RowsNumb: v = QStringLiteral("3"); break;
        case Item::RowsHone: v = QStringLiteral("44"); break;
        case Item::RowsSpac: v = QStringLiteral("-7"); break;
        case Item::Lang: v = QStringLiteral("1"); break;
        case Item::JumpBase: v = QStringLiteral("700"); break;
        case Item::GridFontSize: v = QStringLiteral("13"); break;
        case Item::OutpScre: v = QStringLiteral("0"); break; // the one screen there is
        case Item::SrtxKeep: v = QStringLiteral("true"); break;
        case Item::TimeSour: v = QStringLiteral("1"); break;
        case Item::TimeDevi: v = QStringLiteral("alsa_input.usb-Timecode_Reader-00.mono"); break;
        case Item::TimeOffs: v = QStringLiteral("-36000000"); break;
        // The servers on this machine's loopback only, as every test keeps them.
        case Item::OscxPort: v = QStringLiteral("47123"); break;
        case Item::OscxFrom: v = QStringLiteral("::1,127.0.0.0/8"); break;
        case Item::WebxPort: v = QStringLiteral("47124"); break;
        case Item::WebxBind: v = QStringLiteral("::1,127.0.0.1"); break;
        case Item::WebxKeyx: v = QStringLiteral("a-key-of-the-operator"); break;
        case Item::Lan2Plac: v = QStringLiteral("1"); break;
        case Item::Lan2Scre: v = QStringLiteral("HDMI-2"); break;
        default: v = QString::number((i + 2) * 3); break; // frames: any place on the screen is stored as read
        }
        want << v;
        w->fConfConf(k.key, v);
    }
    QCOMPARE(fValu(w.get()), want);

    {
        objTestModa answ({}, objTestAnsw::Firs);
        w->fConfWrit(1);
        QCOMPARE(fFlat(answ.lText), QStringList{fFlat(w->fL(QStringLiteral("msgConfWriteDone")))});
    }
    const QByteArray data = fRead(QStringLiteral("./Melvo.cfg"));
    const QList<QByteArray> lines = data.split('\n');
    QCOMPARE(lines.size(), 99); // 98 lines and the empty rest after the last line feed
    QVERIFY(lines.last().isEmpty());
    int iRow4 = 0;
    for (int i = 0; i < 98; ++i) {
        const QString sLine = QString::fromUtf8(lines.at(i));
        QVERIFY2(sLine.startsWith(keys.at(i).key + QLatin1Char('=')), qPrintable(sLine));
        const int iText = (keys.at(i).key + QLatin1Char('=') + want.at(i)).size();
        QCOMPARE(sLine.indexOf(QLatin1Char('\'')), iText < 39 ? 39 : iText + 1);
        if (sLine.startsWith(QLatin1String("Row4")))
            ++iRow4;
    }
    QCOMPARE(iRow4, 15);

    // Other values in between, then the file read back key by key.
    w->gConfFile = QStringLiteral(":/Help/Melvo_Default.cfg");
    w->fConfRead();
    QVERIFY(fValu(w.get()) != want);
    for (const auto& pair : melvoConf::fConfPars(QString::fromUtf8(data)))
        w->fConfConf(pair.first, pair.second);
    const QStringList got = fValu(w.get());
    for (int i = 0; i < 98; ++i)
        QCOMPARE(keys.at(i).key + QLatin1Char('=') + got.at(i), keys.at(i).key + QLatin1Char('=') + want.at(i));
}

// A hand-written weight goes back to the file as it was read; a weight the operator changed afterwards is written as
// the font has it now.
void tst_settings::weightsAsRead_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("change"); // a weight set after reading, or 0
    QTest::addColumn<QString>("written");
    // clang-format off
    QTest::newRow("40 stays 40")               << "Row1FontWeig" << "40" << 0                 << "40";
    QTest::newRow("60 stays 60")               << "Row2FontWeig" << "60" << 0                 << "60";
    QTest::newRow("99 stays 99")               << "Row3FontWeig" << "99" << 0                 << "99";
    QTest::newRow("0 stays 0")                 << "Row4FontWeig" << "0"  << 0                 << "0";
    QTest::newRow("1 stays 1")                 << "Row3FontWeig" << "1"  << 0                 << "1";
    QTest::newRow("63 stays 63")               << "Row1FontWeig" << "63" << 0                 << "63";
    QTest::newRow("75 stays 75")               << "Row2FontWeig" << "75" << 0                 << "75";
    QTest::newRow("above the scale: its bound")<< "Row1FontWeig" << "150"<< 0                 << "99";
    QTest::newRow("made bold after reading")   << "Row1FontWeig" << "40" << int(QFont::Bold)  << "75";
    // clang-format on
}

void tst_settings::weightsAsRead()
{
    QFETCH(QString, key);
    QFETCH(QString, read);
    QFETCH(int, change);
    const int iK = melvoConf::fConfFind(key);
    QVERIFY(iK >= 0);
    w->fConfConf(key, read);
    if (change != 0) {
        const objConfFiel fiel = w->fConfFiel(melvoConf::fConfKeys().at(iK));
        QVERIFY(fiel.font);
        fiel.font->setWeight(QFont::Weight(change));
    }
    QTEST(w->fConfValu(iK), "written");
}

void tst_settings::writePerFile()
{
    QVERIFY(QDir().mkpath(QStringLiteral("sub")));
    fWrit(QStringLiteral("sub/film.txt"), "Hello\\World\n");
    w->gFile = QDir::currentPath() + QStringLiteral("/sub/film.txt");
    objTestModa answ({}, objTestAnsw::Firs);
    w->fSettSaveFile();
    QCOMPARE(fFlat(answ.lText), QStringList{fFlat(w->fL(QStringLiteral("msgConfWriteDone")))});
    QCOMPARE(fRead(QStringLiteral("sub/film.cfg")).count('\n'), 98);
    QCOMPARE(fRead(QStringLiteral("sub/film.txt")), QByteArray("Hello\\World\n"));
    QVERIFY(!QFile::exists(QStringLiteral("./Melvo.cfg")));
    // Saving again overwrites the earlier file completely.
    fWrit(QStringLiteral("sub/film.cfg"), QByteArray(20000, 'x'));
    w->fSettSaveFile();
    const QByteArray again = fRead(QStringLiteral("sub/film.cfg"));
    QCOMPARE(again.count('\n'), 98);
    QVERIFY(again.size() < 20000);
    QVERIFY(again.startsWith("Grid-H="));
    QDir(QStringLiteral("sub")).removeRecursively();
}

// A hidden line keeps the height and spacing it gets back when shown, in the file too.
void tst_settings::hiddenLineKept()
{
    fWrit(QStringLiteral("./conf.cfg"), "Row3Heig=37\nRow3Spac=5\nRow3Show=false\n");
    w->gConfFile = QStringLiteral("./conf.cfg");
    w->fConfRead();
    QCOMPARE(w->objRow3.show, false);
    QCOMPARE(w->radShedSho3->isChecked(), false);
    w->fShedNumb(); // as the visibility control does: the line's height and spacing go aside
    QCOMPARE(w->objRow3.heig, 0);
    objTestModa answ({}, objTestAnsw::Firs);
    w->fConfWrit(1);
    const QByteArray data = fRead(QStringLiteral("./Melvo.cfg"));
    QVERIFY2(data.contains("\nRow3Heig=37 "), data.constData());
    QVERIFY2(data.contains("\nRow3Spac=5 "), data.constData());
    QVERIFY(data.contains("\nRow3Show=false "));
}

// The default file is read last at start-up, over the built-in defaults.
void tst_settings::startupReadsDefault()
{
    w.reset();
    fWrit(QStringLiteral("./Melvo.cfg"),
          "RowsNumb=2\r\nRows-W=1000\r\nRows-X=200\r\nRow1TextColo=#ff0000\r\nTextSecoItal=true\r\n");
    w = std::make_unique<winMain>();
    QCOMPARE(w->objRowsNumb.valu, 2);
    QCOMPARE(w->fraRows->iX, 200);
    QCOMPARE(w->objRow1.colF.name(), QStringLiteral("#ff0000"));
    QCOMPARE(w->gSecoItal, true);
    QCOMPARE(w->chkSecoItal->isChecked(), true);
}

void tst_settings::machineKeys_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("scre");
    QTest::addColumn<bool>("keep");
    // clang-format off
    QTest::newRow("a file from before: both absent") << QByteArray("RowsNumb=2\r\n")                 << "0"          << false;
    QTest::newRow("the factory values")             << QByteArray("OutpScre=0\nSrtxKeep=false\n")  << "0"          << false;
    QTest::newRow("keep on")                        << QByteArray("SrtxKeep=true\n")                << "0"          << true;
    QTest::newRow("a screen that is not there")     << QByteArray("OutpScre=1\nSrtxKeep=true\n")   << "1"          << true;
    QTest::newRow("a negative screen")              << QByteArray("OutpScre=-3\n")                  << "0"          << false;
    QTest::newRow("a screen beyond any count")      << QByteArray("OutpScre=2147483647\n")          << "2147483647" << false;
    QTest::newRow("a screen by its name")           << QByteArray("OutpScre=one\nSrtxKeep=TRUE\n") << "one"        << false;
    // clang-format on
}

// The machine's two settings are read from the start-up file only; a missing key is 0 and
// false; a screen this machine does not have is kept, and waited for (the test screen is one).
void tst_settings::machineKeys()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, scre);
    QFETCH(bool, keep);
    QCOMPARE(QGuiApplication::screens().size(), 1);
    w.reset();
    fWrit(QStringLiteral("./Melvo.cfg"), file);
    w = std::make_unique<winMain>();
    QCOMPARE(w->gOutpScre, scre);
    QCOMPARE(w->gOutpWait, scre != QLatin1String("0"));
    QCOMPARE(w->gSrtxKeep, keep);
    if (file.startsWith("RowsNumb"))
        QCOMPARE(w->objRowsNumb.valu, 2); // the rest of an old file reads as it always did
}

// The factory reset, the factory file and a per-file configuration leave the machine's
// settings as they are; every file the writer writes holds them, as lines 87 to 90. The
// timecode offset after them is the show's: the reset and a film's own file set it.
void tst_settings::machineKeysKept()
{
    w->gOutpScre = QStringLiteral("2"); // as an older file sets it on a machine of three screens
    w->gSrtxKeep = true;
    w->gTimeDevi = QStringLiteral("ltcin");
    w->gTimeOffs = 5000;
    w->gLan2Plac = 1;
    w->gLan2Scre = QStringLiteral("PRO2");
    w->fSettBase();
    QCOMPARE(w->gLan2Plac, 0);
    QCOMPARE(w->gLan2Scre, QStringLiteral("PRO2"));
    QCOMPARE(w->gOutpScre, QStringLiteral("2"));
    QCOMPARE(w->gSrtxKeep, true);
    QCOMPARE(w->gTimeDevi, QStringLiteral("ltcin"));
    QCOMPARE(w->gTimeOffs, 0);
    QCOMPARE(w->objRowsNumb.valu, 4);

    fWrit(QStringLiteral("./conf.cfg"), "RowsNumb=3\nOutpScre=0\nSrtxKeep=false\n");
    w->gConfFile = QStringLiteral("./conf.cfg");
    w->fConfRead();
    QCOMPARE(w->objRowsNumb.valu, 3);
    QCOMPARE(w->gOutpScre, QStringLiteral("2"));
    QCOMPARE(w->gSrtxKeep, true);

    // Opening a file with its own settings: the reset, then the file's configuration.
    fWrit(QStringLiteral("./film.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n");
    fWrit(QStringLiteral("./film.cfg"),
          "Row1TextColo=#00ff00\r\nOutpScre=0\r\nSrtxKeep=false\r\nTimeDevi=other\r\nTimeOffs=36000000\r\n"
          "Lan2Plac=1\r\nLan2Scre=OTHER\r\n");
    {
        objTestModa answ({w->fL(QStringLiteral("butYeYe"))}, objTestAnsw::Firs);
        w->fFileDialRepo(QDir::currentPath() + QStringLiteral("/film.srt"));
        QVERIFY(!answ.lText.isEmpty());
    }
    QVERIFY(w->gConf);
    QCOMPARE(w->objRow1.colF.name(), QStringLiteral("#00ff00"));
    QCOMPARE(w->gOutpScre, QStringLiteral("2"));
    QCOMPARE(w->gSrtxKeep, true);
    QCOMPARE(w->gTimeDevi, QStringLiteral("ltcin"));
    QCOMPARE(w->gTimeOffs, 36000000);
    QCOMPARE(w->gLan2Plac, 1);
    QCOMPARE(w->gLan2Scre, QStringLiteral("PRO2"));

    for (int pT : {1, 2}) {
        objTestModa answ({}, objTestAnsw::Firs);
        w->fConfWrit(pT);
        const QByteArray data = fRead(pT == 1 ? QStringLiteral("./Melvo.cfg") : QStringLiteral("./film.cfg"));
        const QList<QByteArray> lines = data.split('\n');
        QCOMPARE(lines.size(), 99);
        QCOMPARE(lines.at(89), QByteArray("TimeDevi=ltcin                         ' LTC audio input (empty=default)"));
        QCOMPARE(lines.at(90), QByteArray("TimeOffs=36000000                      ' timecode offset in ms"));
        QCOMPARE(lines.at(86), QByteArray("OutpScre=2                             ' output screen (0=same screen)"));
        QCOMPARE(lines.at(87), QByteArray("SrtxKeep=true                          ' read past a broken SubRip block"));
        QVERIFY(lines.at(85).startsWith("TextSecoText="));
        QVERIFY(lines.at(96).startsWith("Lan2Plac=1 "));
        QVERIFY(lines.at(97).startsWith("Lan2Scre=PRO2 "));
    }
}

// The diagnostic key shows the spacing of the first two lines as read so far.
void tst_settings::diagnosticKey()
{
    fWrit(QStringLiteral("./conf.cfg"), "Row1Spac=5\nRow2Spac=7\ntest=1\n");
    w->gConfFile = QStringLiteral("./conf.cfg");
    objTestModa answ({}, objTestAnsw::Firs);
    w->fConfRead();
    QCOMPARE(answ.lText, QStringList{QStringLiteral("objRow1.spac 5, objRow2.spac 7")});
}

// Large and odd files are applied or skipped line by line and leave the program usable.
void tst_settings::badFiles()
{
    // Just under the 1 MB a configuration file may have.
    QByteArray big = "Rows-W=900\n";
    for (int i = 0; i < 55000; ++i)
        big += "Rows-X=" + QByteArray::number(i % 500 + 1) + "=9'x'y\n";
    big += "Rows-X=321\n";
    QVERIFY(big.size() < (1 << 20));
    fWrit(QStringLiteral("./conf.cfg"), big);
    w->gConfFile = QStringLiteral("./conf.cfg");
    w->fConfRead();
    QCOMPARE(w->fraRows->iX, 321);
    fWrit(QStringLiteral("./conf.cfg"), "Row1Heig=" + QByteArray(40, '7') + "\nRow1Rota=-0\n==\n''\n='\n");
    w->fConfRead();
    QCOMPARE(w->objRow1.heig, 30);
    QCOMPARE(w->objRow1.rota, 0);
    objTestModa answ({}, objTestAnsw::Firs);
    w->fConfWrit(1);
    QCOMPARE(fFlat(answ.lText), QStringList{fFlat(w->fL(QStringLiteral("msgConfWriteDone")))});
}

// A target that cannot be written is reported by path and the old file is kept; nothing
// claims the settings were saved.
void tst_settings::writeFailures()
{
    const QString sWarn = w->fL(QStringLiteral("msgFileWritProb"));
    {
        w->gFile = QDir::currentPath() + QStringLiteral("/no_such_folder/film.srt");
        objTestModa answ({}, objTestAnsw::Firs);
        w->fConfWrit(2);
        QCOMPARE(answ.lText.size(), 1);
        QVERIFY2(fFlat(answ.lText.at(0)).startsWith(fFlat(sWarn)), qPrintable(answ.lText.at(0)));
        QVERIFY2(answ.lText.at(0).contains(QStringLiteral("no_such_folder")), qPrintable(answ.lText.at(0)));
        QVERIFY(!answ.lText.at(0).contains(w->fL(QStringLiteral("msgConfWriteDone"))));
    }
    {
        // A subtitle file named like its own configuration.
        fWrit(QStringLiteral("./notes.cfg"), "subtitle text\n");
        w->gFile = QDir::currentPath() + QStringLiteral("/notes.cfg");
        objTestModa answ({}, objTestAnsw::Firs);
        w->fConfWrit(2);
        QCOMPARE(answ.lText.size(), 1);
        QVERIFY2(answ.lText.at(0).contains(QStringLiteral("notes.cfg")), qPrintable(answ.lText.at(0)));
        QCOMPARE(fRead(QStringLiteral("./notes.cfg")), QByteArray("subtitle text\n"));
        // Nor is it offered as one when opened.
        QVERIFY(!w->fFileConf());
        QCOMPARE(answ.lText.size(), 1);
    }
    {
        QVERIFY(QDir().mkdir(QStringLiteral("./Melvo.cfg")));
        objTestModa answ({}, objTestAnsw::Firs);
        w->fSettSaveGlob();
        QCOMPARE(answ.lText.size(), 1);
        QVERIFY2(answ.lText.at(0).contains(QStringLiteral("Melvo.cfg")), qPrintable(answ.lText.at(0)));
        QVERIFY(QFileInfo(QStringLiteral("./Melvo.cfg")).isDir());
    }
    // Still usable: a good target saves.
    QDir().rmdir(QStringLiteral("./Melvo.cfg"));
    objTestModa answ({}, objTestAnsw::Firs);
    w->fConfWrit(1);
    QCOMPARE(fFlat(answ.lText), QStringList{fFlat(w->fL(QStringLiteral("msgConfWriteDone")))});
    // Kinds other than 1 and 2 write nothing.
    QFile::remove(QStringLiteral("./Melvo.cfg"));
    w->fConfWrit(3);
    QVERIFY(!QFile::exists(QStringLiteral("./Melvo.cfg")));
    QCOMPARE(answ.lText.size(), 1);
}

void tst_settings::factoryReset()
{
    w->fSettEnab();
    w->fConfConf(QStringLiteral("Row1Heig"), QStringLiteral("50"));
    w->fConfConf(QStringLiteral("Row2TextColo"), QStringLiteral("#ff0000"));
    w->fConfConf(QStringLiteral("Row3BackColo"), QStringLiteral("#00ff00"));
    w->fConfConf(QStringLiteral("TextSecoText"), QStringLiteral("true"));
    w->fConfConf(QStringLiteral("JumpBase"), QStringLiteral("500"));
    w->gWork = true;
    const QStringList before = fValu(w.get());
    {
        objTestModa answ({w->fL(QStringLiteral("butNoNo"))}, objTestAnsw::Firs);
        w->fSettBaseDial();
        QCOMPARE(fFlat(answ.lText), QStringList{fFlat(w->fL(QStringLiteral("msgCleaAllMess")))});
    }
    QCOMPARE(fValu(w.get()), before);
    QVERIFY(w->gWork);
    {
        objTestModa answ({w->fL(QStringLiteral("butYeYe"))}, objTestAnsw::Firs);
        w->fSettBaseDial();
        QCOMPARE(answ.lText.size(), 1);
    }
    QVERIFY(!w->gWork);
    QVERIFY(w->gSett);
    QCOMPARE(w->gConfFile, QStringLiteral("./Melvo.cfg"));
    QCOMPARE(fValu(w.get(), "RowsNumb"), QStringLiteral("4"));
    QCOMPARE(w->objRow1.heig, 30);
    QCOMPARE(w->objRow2.colF.name(), QStringLiteral("#ffffff"));
    QCOMPARE(w->objRow3.colB.name(), QStringLiteral("#000000"));
    QCOMPARE(w->gSecoText, false);
    QCOMPARE(w->chkSecoText->isChecked(), false);
    QCOMPARE(w->gJumpBase, 200);
    QCOMPARE(w->spiJumpBase->value(), 2);
    QCOMPARE(fValu(w.get(), "TextOutlColo"), QStringLiteral("#7f7f7f"));
}

void tst_settings::perFileQuestion_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    // clang-format off
    QTest::newRow("yes")          << true  << QByteArray("RowsNumb=2\n") << "butYeYe" << true;
    QTest::newRow("no")           << true  << QByteArray("RowsNumb=2\n") << "butNoNo" << false;
    QTest::newRow("missing file") << false << QByteArray()               << ""        << false;
    QTest::newRow("binary file")  << true  << QByteArray("\x00\x01\xff\xfe", 4) << "butYeYe" << true;
    QTest::newRow("a folder by that name") << false << QByteArray("folder") << "" << false;
    // clang-format on
}

void tst_settings::perFileQuestion()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, answer);
    QFETCH(bool, result);
    fWrit(QStringLiteral("./film.srt"), "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n");
    if (exists)
        fWrit(QStringLiteral("./film.cfg"), content);
    if (content == "folder")
        QVERIFY(QDir().mkdir(QStringLiteral("./film.cfg")));
    w->gFile = QDir::currentPath() + QStringLiteral("/film.srt");
    w->gConf = true;
    const QStringList before = fValu(w.get());

    objTestModa answ(answer.isEmpty() ? QList<objTestAnsw>() : QList<objTestAnsw>{w->fL(answer)}, objTestAnsw::Firs);
    const bool bGot = w->fFileConf();
    QCOMPARE(bGot, result);
    QCOMPARE(w->gConf, result);
    QCOMPARE(answ.lText.size(), exists ? 1 : 0);
    if (exists)
        QCOMPARE(fFlat(answ.lText.at(0)), fFlat(w->fL(QStringLiteral("FileConfExisMess"))));
    QCOMPARE(w->gConfFile, result ? QDir::currentPath() + QStringLiteral("/film.cfg") : QStringLiteral("./Melvo.cfg"));
    if (bGot) {
        w->fConfRead();
        if (content.startsWith("RowsNumb"))
            QCOMPARE(fValu(w.get(), "RowsNumb"), QStringLiteral("2"));
        else
            QCOMPARE(fValu(w.get()), before);
    }
}

// Opening a subtitle file: factory settings, then the file's own settings on Yes, and
// the settings window available from then on.
void tst_settings::openWithOwnSettings()
{
    w->setGeometry(0, 0, 1280, 1024);
    w->show();
    fWrit(QStringLiteral("./film.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
                                        "2\r\n00:00:03,000 --> 00:00:04,000\r\nWorld\r\n\r\n");
    fWrit(QStringLiteral("./film.cfg"), "Row1TextColo=#00ff00\r\nRow3BackColo=#330000\r\n");
    w->fConfConf(QStringLiteral("Row2TextColo"), QStringLiteral("#0000ff")); // gone with the factory reset
    QVERIFY(!w->gSett);
    {
        objTestModa answ({w->fL(QStringLiteral("butYeYe"))}, objTestAnsw::Firs);
        w->fFileDialRepo(QDir::currentPath() + QStringLiteral("/film.srt"));
        QVERIFY(!answ.lText.isEmpty());
        QCOMPARE(fFlat(answ.lText.at(0)), fFlat(w->fL(QStringLiteral("FileConfExisMess"))));
    }
    QVERIFY(w->gConf);
    QCOMPARE(w->objRow1.colF.name(), QStringLiteral("#00ff00"));
    QCOMPARE(w->objRow3.colB.name(), QStringLiteral("#330000"));
    QCOMPARE(w->objRow2.colF.name(), QStringLiteral("#ffffff"));
    QVERIFY(w->gSett);
    w->fSettShow();
    QVERIFY(w->diaSett->isVisible());
    w->fSettShow();
    QVERIFY(!w->diaSett->isVisible());
}

void tst_settings::quitDialog()
{
    w->fWindExitDial();
    QVERIFY(w->gExitDial);
    QVERIFY(!w->diaExit->isHidden());
    QVERIFY(w->radExitSavN->isChecked());
    QVERIFY(!w->radExitSavF->isEnabled()); // no subtitle file
    w->radExitSavP->setChecked(true);
    w->fWindExitDial();
    QVERIFY(!w->gExitDial);
    QTRY_VERIFY(!w->diaExit || w->diaExit->isHidden());
    w->fWindExitDial();
    QVERIFY(w->gExitDial);
    QVERIFY(w->radExitSavN->isChecked());
    QVERIFY(!w->radExitSavP->isChecked());
    w->butExitCanc->click();
    QVERIFY(!w->gExitDial);
    QVERIFY(w->diaExit->isHidden());
    QVERIFY(!w->gExitDone);

    // With a file the third choice is offered.
    w->gFile = QDir::currentPath() + QStringLiteral("/film.srt");
    w->fWindExitDial();
    QVERIFY(w->radExitSavF->isEnabled());
    // Escape closes it like Cancel.
    QTest::keyClick(w->diaExit, Qt::Key_Escape);
    QVERIFY(!w->gExitDial);
    QVERIFY(!w->gExitDone);
}

void tst_settings::quitConfirm_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("globalCfg");
    QTest::addColumn<bool>("fileCfg");
    QTest::addColumn<int>("boxes");
    // clang-format off
    QTest::newRow("don't save")       << "radExitSavN" << false << false << 0;
    QTest::newRow("default settings") << "radExitSavP" << true  << false << 1;
    QTest::newRow("for this file")    << "radExitSavF" << false << true  << 1;
    QTest::newRow("default target unwritable") << "broken" << false << false << 1;
    // clang-format on
}

// Confirm writes the log, saves as chosen, and ends the program in every case.
void tst_settings::quitConfirm()
{
    QFETCH(QString, choice);
    QFETCH(bool, globalCfg);
    QFETCH(bool, fileCfg);
    QFETCH(int, boxes);
    fWrit(QStringLiteral("./film.srt"), "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n");
    w->gFile = QDir::currentPath() + QStringLiteral("/film.srt");
    w->gFileErro = QStringLiteral("|Line 3: a problem to log");
    if (choice == QLatin1String("broken"))
        QVERIFY(QDir().mkdir(QStringLiteral("./Melvo.cfg")));
    w->fWindExitDial();
    auto* rad = w->diaExit->findChild<QRadioButton*>(choice == QLatin1String("broken") ? QStringLiteral("radExitSavP")
                                                                                       : choice);
    QVERIFY(rad);
    rad->setChecked(true);
    objTestModa answ({}, objTestAnsw::Firs);
    w->butExitExit->click();
    QVERIFY(w->gExitDone);
    QVERIFY(!w->gExitDial);
    QCOMPARE(answ.lText.size(), boxes);
    QCOMPARE(QFileInfo(QStringLiteral("./Melvo.cfg")).isFile(), globalCfg);
    QCOMPARE(QFile::exists(QStringLiteral("./film.cfg")), fileCfg);
    QVERIFY(QFile::exists(QStringLiteral("./film.log")));
    if (choice == QLatin1String("broken"))
        QVERIFY(!answ.lText.at(0).contains(w->fL(QStringLiteral("msgConfWriteDone"))));
    QFile::remove(QStringLiteral("./film.log"));
    QFile::remove(QStringLiteral("./film.cfg"));
}

void tst_settings::quitEndsLoop()
{
    w->fWindExitDial();
    QTimer::singleShot(0, w->butExitExit, &QPushButton::click);
    QTimer guard;
    guard.setSingleShot(true);
    bool bGuard = false;
    connect(&guard, &QTimer::timeout, [&bGuard]() {
        bGuard = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    const int iCode = QCoreApplication::exec();
    QVERIFY(!bGuard);
    QCOMPARE(iCode, 0);
    QVERIFY(w->gExitDone);
}

void tst_settings::settingsToggle()
{
    // Before the first file the command does nothing.
    w->fSettShow();
    QVERIFY(!w->gSettShow);
    QVERIFY(w->diaSett->isHidden());
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(w->diaSett->isHidden());

    w->fSettEnab();
    w->fSettShow();
    QVERIFY(w->gSettShow);
    QVERIFY(!w->diaSett->isHidden());
    w->fSettShow();
    QVERIFY(!w->gSettShow);
    QVERIFY(w->diaSett->isHidden());

    // Opening it while the quit dialog is open closes that dialog.
    w->fWindExitDial();
    QVERIFY(w->gExitDial);
    w->fSettShow();
    QVERIFY(!w->gExitDial);
    QVERIFY(!w->diaSett->isHidden());
    // Escape closes it.
    QTest::keyClick(w->diaSett, Qt::Key_Escape);
    QVERIFY(!w->gSettShow);
    QVERIFY(w->diaSett->isHidden());

    // Still available after a factory reset.
    w->fSettBase();
    w->fSettShow();
    QVERIFY(!w->diaSett->isHidden());
    w->fSettClos();

    // The jump step: 1 to 10 tenths of a second.
    w->spiJumpBase->setValue(3);
    QCOMPARE(w->gJumpBase, 300);
    w->spiJumpBase->setValue(11);
    QCOMPARE(w->spiJumpBase->value(), 10);
    w->spiJumpBase->setValue(0);
    QCOMPARE(w->spiJumpBase->value(), 1);
}

void tst_settings::advancedControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("line"); // 0: all lines
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    // clang-format off
    for (int l = 1; l <= 4; ++l)
    {
        const QString n = QString::number(l);
        QTest::addRow("height %d", l)     << "spiShedHei" + n << l << "heig" << 40 + l;
        if (l < 4)
            QTest::addRow("spacing %d", l) << "spiShedSpa" + n << l << "spac" << 5 + l;
        QTest::addRow("rotation %d", l)   << "spiShedRot" + n << l << "rota" << -20 - l;
        QTest::addRow("outline %d", l)    << "spiShedOut" + n << l << "outl" << 2 + l;
        QTest::addRow("left %d", l)       << "butShedHoL" + n << l << "hori" << -1;
        QTest::addRow("right %d", l)      << "butShedHoR" + n << l << "hori" << 1;
        QTest::addRow("top %d", l)        << "butShedVeT" + n << l << "vert" << 1;
        QTest::addRow("bottom %d", l)     << "butShedVeB" + n << l << "vert" << -1;
        QTest::addRow("visibility %d", l) << "radShedSho" + n << l << "show" << 0;
    }
    QTest::newRow("all heights")   << "spiShedHei0" << 0 << "heig" << 55;
    QTest::newRow("all rotations") << "spiShedRot0" << 0 << "rota" << 12;
    QTest::newRow("all outlines")  << "spiShedOut0" << 0 << "outl" << 3;
    QTest::newRow("all right")     << "butShedHoR0" << 0 << "hori" << 1;
    QTest::newRow("all bottom")    << "butShedVeB0" << 0 << "vert" << -1;
    // clang-format on
}

// Each control of the Advanced tab changes its own line (or all of them) and nothing else.
void tst_settings::advancedControls()
{
    QFETCH(QString, control);
    QFETCH(int, line);
    QFETCH(QString, field);
    QFETCH(int, value);
    auto get = [this, &field](int l) -> int {
        const objRows* r = w->fConfRows(l);
        if (field == QLatin1String("heig"))
            return r->heig;
        if (field == QLatin1String("spac"))
            return r->spac;
        if (field == QLatin1String("rota"))
            return r->rota;
        if (field == QLatin1String("outl"))
            return r->outl;
        if (field == QLatin1String("hori"))
            return r->hori;
        if (field == QLatin1String("vert"))
            return r->vert;
        return r->show ? 1 : 0;
    };
    int before[5] = {};
    for (int l = 1; l <= 4; ++l)
        before[l] = get(l);
    QWidget* wCont = w->tabShed->findChild<QWidget*>(control);
    QVERIFY2(wCont, qPrintable(control));
    if (auto* spin = qobject_cast<QSpinBox*>(wCont))
        spin->setValue(value);
    else
        qobject_cast<QAbstractButton*>(wCont)->click();
    for (int l = 1; l <= 4; ++l)
        QCOMPARE(get(l), (line == 0 || line == l) ? value : before[l]);
}

void tst_settings::statRefresh()
{
    w->objRow3.rota = -17;
    w->objRow2.outl = 4;
    w->objRow1.heig = 61;
    w->objRowsHeig.valu = 44;
    w->objRowsSpac.valu = -3;
    QSignalSpy spyRota(w->spiShedRot3, &QSpinBox::valueChanged);
    QSignalSpy spyHeig(w->spiRowsDimV, &QSpinBox::valueChanged);
    w->fRowsStat();
    QCOMPARE(w->spiShedRot3->value(), -17);
    QCOMPARE(w->spiShedOut2->value(), 4);
    QCOMPARE(w->spiShedHei1->value(), 61);
    QCOMPARE(w->spiRowsDimV->value(), 44);
    QCOMPARE(w->spiShedHei0->value(), 44);
    QCOMPARE(w->spiRowsSpac->value(), -3);
    QCOMPARE(w->spiShedSpa0->value(), -3);
    QCOMPARE(w->spiRowsDimH->value(), w->fraRows->iW);
    QCOMPARE(spyRota.count(), 0);
    QCOMPARE(spyHeig.count(), 0);
    QCOMPARE(w->objRow1.heig, 61); // nothing called back into the display
    QCOMPARE(w->labScreSize->text(), QStringLiteral("Screen size = 1280,1024"));
    QCOMPARE(w->labRowsLoca->text(), QStringLiteral("Lines location = %1,%2").arg(w->fraRows->iX).arg(w->fraRows->iY));
    QCOMPARE(
        w->labRowsCent->text(),
        QStringLiteral("Lines center = %1,%2").arg(w->fraRows->iX + w->gRowsHcen).arg(w->fraRows->iY + w->gRowsVcen));
    QCOMPARE(w->labMenuLoca->text(),
             QStringLiteral("Menu size = %1,%2").arg(w->fraMenu->width()).arg(w->fraMenu->height()));
    QVERIFY(w->labGridCol3->text().startsWith(QLatin1String("Grid c-1 width = ")));
    QVERIFY(w->labGridCol6->text().startsWith(QLatin1String("Grid c-4 width = ")));
}

void tst_settings::keysAfterClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("check box") << "chkSecoItal";
    QTest::newRow("radio button") << "radGridWhit";
    QTest::newRow("save radio button") << "radSaveExiP";
    QTest::newRow("factory reset button") << "butSettBase";
    QTest::newRow("all lines font button") << "butFont";
    QTest::newRow("line 2 font button") << "butShedFon2";
    QTest::newRow("line 1 visibility") << "radShedSho1";
    QTest::newRow("quit dialog choice") << "radExitSavN";
}

// A control clicked with the mouse while the settings window is open must not keep the
// operator's keys: Down still steps the subtitles and Space still runs its command,
// instead of moving the focus along the controls or clicking the control again.
void tst_settings::keysAfterClick()
{
    QFETCH(QString, control);
    w.reset();
    melvoTestKit::winKeys wk;
    wk.setGeometry(0, 0, 1280, 1024);
    wk.show();
    wk.fSettEnab();
    wk.fSettShow();
    QVERIFY(QTest::qWaitForWindowExposed(wk.winWind));
    wk.winWind->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wk.winWind));
    QWidget* wDial = wk.diaSett;
    if (control.startsWith(QLatin1String("radExit"))) {
        wk.fWindExitDial();
        wDial = wk.diaExit;
    }
    auto* but = wDial->findChild<QAbstractButton*>(control);
    QVERIFY2(but, qPrintable(control));
    const QList<QWidget*> pages{wk.tabRows, wk.tabGene, wk.tabShed, wk.tabSave};
    QWidget* page = but;
    while (page != nullptr && !pages.contains(page))
        page = page->parentWidget();
    if (page != nullptr)
        wk.tabSett->setCurrentWidget(page);
    QVERIFY(but->isVisible());
    // What the control does is tested elsewhere; here only where the keys go after it.
    QObject::disconnect(but, nullptr, &wk, nullptr);
    QTest::mouseClick(but, Qt::LeftButton);
    const bool bChec = but->isChecked();
    QWidget* wFocu = QApplication::focusWidget();
    QVERIFY(wFocu);
    QTest::keyClick(wFocu, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(wk.keys, (QList<int>{Qt::Key_Down, Qt::Key_Space}));
    QCOMPARE(but->isChecked(), bChec);
}

// The factory reset ends timed playback: the clock must stop with it, or it would go on
// moving the subtitles while the menu bar shows a paused timer.
void tst_settings::resetStopsClock()
{
    w->fSettEnab();
    w->gAuto = true;
    w->gPlay = true;
    QVERIFY(w->tmrAuto);
    w->tmrAuto->start(100);
    w->fSettBase();
    QVERIFY(!w->gPlay);
    QVERIFY(!w->tmrAuto->isActive());
}

// Every control of each page lies inside its parent, overlaps no sibling, and shows its
// whole text; the pictures are kept for a look by eye.
void tst_settings::layoutAndScreenshots()
{
    w->setGeometry(0, 0, 1280, 1024);
    w->show();
    w->fSettEnab();
    w->fSettShow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QDir().mkpath(QStringLiteral("artefacts"));
    const char* names[5] = {"display", "general", "advanced", "save", "remote"};
    QStringList problems;
    QCOMPARE(w->tabSett->count(), 5);
    for (int iTab = 0; iTab < 5; ++iTab) {
        w->tabSett->setCurrentIndex(iTab);
        QTest::qWait(50);
        QWidget* page = w->tabSett->widget(iTab);
        QVERIFY(page->isVisible());
        QVERIFY(w->diaSett->grab().save(QStringLiteral("artefacts/settings_%1.png").arg(QLatin1String(names[iTab]))));
        if (iTab == 2)
            QVERIFY(
                QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("artefacts/screen_advanced.png")));

        QList<QWidget*> parents{page};
        parents += page->findChildren<QWidget*>();
        for (QWidget* pare : parents) {
            QList<QWidget*> kids;
            for (QObject* o : pare->children())
                if (auto* k = qobject_cast<QWidget*>(o); k && k->isVisible() && !k->inherits("QSpinBoxLineEdit") &&
                                                         qobject_cast<QAbstractSpinBox*>(pare) == nullptr)
                    kids << k;
            for (int a = 0; a < kids.size(); ++a) {
                if (!pare->rect().contains(kids[a]->geometry()))
                    problems << kids[a]->objectName() + QStringLiteral(" outside ") + pare->objectName() +
                                    QStringLiteral(" (%1,%2 %3x%4 in %5x%6)")
                                        .arg(kids[a]->x())
                                        .arg(kids[a]->y())
                                        .arg(kids[a]->width())
                                        .arg(kids[a]->height())
                                        .arg(pare->width())
                                        .arg(pare->height());
                for (int b = a + 1; b < kids.size(); ++b)
                    if (kids[a]->geometry().intersects(kids[b]->geometry()))
                        problems << kids[a]->objectName() + QStringLiteral(" overlaps ") + kids[b]->objectName();
            }
        }
        for (QLabel* lab : page->findChildren<QLabel*>())
            if (!lab->text().isEmpty() &&
                lab->fontMetrics().horizontalAdvance(lab->text()) > lab->contentsRect().width())
                problems << lab->objectName() + QStringLiteral(" text cut");
        for (QAbstractButton* but : page->findChildren<QAbstractButton*>()) {
            if (but->text().isEmpty() || qobject_cast<QToolButton*>(but))
                continue;
            int iNeed = but->fontMetrics().horizontalAdvance(but->text());
            if (!but->icon().isNull())
                iNeed += but->iconSize().width();
            if (qobject_cast<QRadioButton*>(but) || qobject_cast<QCheckBox*>(but))
                iNeed += 16; // the indicator
            if (iNeed > but->width())
                problems << but->objectName() + QStringLiteral(" text cut (%1 > %2)").arg(iNeed).arg(but->width());
        }
    }
    w->fWindExitDial();
    QTest::qWait(50);
    QVERIFY(w->diaExit->grab().save(QStringLiteral("artefacts/quit_dialog.png")));
    for (QAbstractButton* but : w->diaExit->findChildren<QAbstractButton*>())
        if (!w->diaExit->rect().contains(but->geometry()))
            problems << but->objectName() + QStringLiteral(" outside the quit dialog");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// The General page, shown after a spin box of the Display page had the keyboard, does not
// hand it to the jump-step spin box, which would keep Down and Space for itself.
void tst_settings::generalPageLeavesKeys()
{
    w->setGeometry(0, 0, 1280, 1024);
    w->show();
    w->fSettEnab();
    w->fSettShow();
    QVERIFY(QTest::qWaitForWindowExposed(w->winWind));
    w->winWind->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->winWind));
    w->tabSett->setCurrentWidget(w->tabRows);
    w->spiRowsDimH->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->spiRowsDimH));
    w->tabSett->setCurrentWidget(w->tabGene);
    QVERIFY(QApplication::focusWidget() != static_cast<QWidget*>(w->spiJumpBase));
    const int iJump = w->spiJumpBase->value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w->spiJumpBase->value(), iJump);
    QCOMPARE(w->spiJumpBase->text(), QString::number(iJump));
}

// A step that shows a subtitle while the settings window holds the keyboard leaves it
// there: Escape then still closes the window.
void tst_settings::escapeAfterStep()
{
    w->setGeometry(0, 0, 1280, 1024);
    w->show();
    QTemporaryDir oDir;
    w->fFileDialRepo(melvoTestKit::fDataCopy(oDir, QStringLiteral("e2e-four.txt")));
    QVERIFY(w->gGridShow);
    w->fSettShow();
    QVERIFY(QTest::qWaitForWindowExposed(w->winWind));
    w->winWind->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->winWind));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w->gRows, 1);
    QVERIFY(w->diaSett->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w->diaSett->isVisible());
}

void tst_settings::polishedAfterFirstFrame()
{
    // The hidden settings window is polished once the first frame is out, not left as made:
    // polishing its controls again afterwards changes none of their fonts, colours or sizes.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_VERIFY(w->gPoliLate.isEmpty());
    QList<QWidget*> lWidg = w->diaSett->findChildren<QWidget*>();
    lWidg.prepend(w->diaSett);
    struct objLook
    {
        QPalette pale;
        QFont font;
        QSize hint;
    };
    QList<objLook> lSeen;
    for (QWidget* oWidg : std::as_const(lWidg))
        lSeen.append({oWidg->palette(), oWidg->font(), oWidg->sizeHint()});
    QVERIFY(lWidg.size() > 100);
    for (QWidget* oWidg : std::as_const(lWidg))
        oWidg->ensurePolished();
    for (int i = 0; i < lWidg.size(); ++i) {
        const QString sName = lWidg.at(i)->objectName() + QLatin1Char(' ') + lWidg.at(i)->metaObject()->className();
        QVERIFY2(lWidg.at(i)->palette() == lSeen.at(i).pale, qPrintable(sName));
        QVERIFY2(lWidg.at(i)->font() == lSeen.at(i).font, qPrintable(sName));
        QVERIFY2(lWidg.at(i)->sizeHint() == lSeen.at(i).hint, qPrintable(sName));
    }
}

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
