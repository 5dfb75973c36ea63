// SPDX-License-Identifier: GPL-3.0-or-later
// A remote's commands (OSC, the web remote) go through the window's own operations under
// the keys' conditions: a table of commands against the same key pressed on a twin window,
// the commands that depend on the file and the clock, no command while a question box is
// open or a file is read; the remotes' settings are the machine's (the factory reset and a
// subtitle file's own settings leave them, and the key never goes into a subtitle file's
// settings); with every port at 0 nothing listens.

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using melvoOscx::Comm;
using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;
Q_DECLARE_METATYPE(melvoOscx::Comm)

namespace {
QString fWrit(const QTemporaryDir& oDir, const char* sName, const QByteArray& bData)
{
    const QString sPath = oDir.filePath(QString::fromLatin1(sName));
    QFile f(sPath);
    if (f.open(QIODevice::WriteOnly))
        f.write(bData);
    return sPath;
}

const QByteArray cPlai = "First line\nSecond line\nThird line\nFourth line\n";
const QByteArray cSrtx = "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                         "2\r\n00:00:03,000 --> 00:00:05,000\r\nTwo\r\n\r\n"
                         "3\r\n00:00:06,000 --> 00:00:08,000\r\nThree\r\n\r\n";

// What a command or a key can change, in one text.
QString fStat(winMain& w)
{
    return QStringLiteral("row %1, line '%2', shown %3, play %4, speed %5, rows %6, held %7, panic %8")
        .arg(w.griText ? w.griText->currentRow() : -1)
        .arg(w.objRow1.text)
        .arg(w.sShow)
        .arg(w.gPlay)
        .arg(w.gAcce)
        .arg(w.gRows)
        .arg(w.bHoldOutp)
        .arg(w.bPaniOutp);
}

std::unique_ptr<winMain> fLoad(const QString& sPath)
{
    auto w = std::make_unique<winMain>();
    w->gAutoTest = 0; // the clock stands still unless a test moves it
    objTestModa oAnsw({}, objTestAnsw::NoNo);
    w->fFileDialRepo(sPath);
    return w;
}
} // namespace

class tst_remote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(!QDir::current().exists(QStringLiteral("Melvo.cfg"))); }
    void sameAsTheKey_data();
    void sameAsTheKey();
    void pauseOnlyPauses();
    void rowAsGoto();
    void refusedWhileAsked();
    void machineSettings();
    void offListensNowhere();
};

void tst_remote::sameAsTheKey_data()
{
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<int>("steps"); // Down presses before the command
    QTest::addColumn<Comm>("comm");
    QTest::addColumn<int>("key");

    // clang-format off
    QTest::newRow("next by hand")          << false << 0 << Comm::Next << int(Qt::Key_Down);
    QTest::newRow("next after a subtitle") << false << 1 << Comm::Next << int(Qt::Key_Down);
    QTest::newRow("prev by hand")          << false << 3 << Comm::Prev << int(Qt::Key_Up);
    QTest::newRow("go by hand steps")      << false << 0 << Comm::Goxx << int(Qt::Key_Space);
    QTest::newRow("go timed starts")       << true  << 0 << Comm::Goxx << int(Qt::Key_Space);
    QTest::newRow("hide")                  << false << 1 << Comm::Hide << int(Qt::Key_N);
    QTest::newRow("hold")                  << false << 1 << Comm::Hold << int(Qt::Key_F);
    QTest::newRow("panic by hand")         << false << 1 << Comm::Pani << int(Qt::Key_Escape);
    QTest::newRow("panic stops the clock") << true  << 0 << Comm::Pani << int(Qt::Key_Escape);
    QTest::newRow("faster")                << true  << 0 << Comm::Fast << int(Qt::Key_Plus);
    QTest::newRow("slower")                << true  << 0 << Comm::Slow << int(Qt::Key_Minus);
    QTest::newRow("tap, clock standing")   << true  << 0 << Comm::Tapx << int(Qt::Key_S);
    // clang-format on
}

void tst_remote::sameAsTheKey()
{
    QFETCH(bool, srtx);
    QFETCH(int, steps);
    QFETCH(Comm, comm);
    QFETCH(int, key);
    QTemporaryDir oDir;
    const QString sPath = fWrit(oDir, srtx ? "show.srt" : "show.txt", srtx ? cSrtx : cPlai);
    auto a = fLoad(sPath);
    auto b = fLoad(sPath);
    for (int i = 0; i < steps; ++i) {
        a->fButtNext();
        b->fButtNext();
    }
    const QString sBefo = fStat(*a);
    QCOMPARE(fStat(*b), sBefo);
    QVERIFY(a->fRemoComm(comm));
    QKeyEvent oKeyx(QEvent::KeyPress, key, Qt::NoModifier);
    b->keyPressEvent(&oKeyx);
    QCOMPARE(fStat(*a), fStat(*b));
    // Something happened at all (the table would pass for two windows that ignore both).
    QVERIFY2(fStat(*a) != sBefo || comm == Comm::Tapx, qPrintable(sBefo));
}

void tst_remote::pauseOnlyPauses()
{
    QTemporaryDir oDir;
    auto w = fLoad(fWrit(oDir, "show.srt", cSrtx));
    QVERIFY(w->gAuto);
    QVERIFY(w->fRemoComm(Comm::Paus));
    QCOMPARE(w->gPlay, false); // a standing clock is not started
    w->fAutoStar();
    QCOMPARE(w->gPlay, true);
    QVERIFY(w->fRemoComm(Comm::Paus));
    QCOMPARE(w->gPlay, false);
}

void tst_remote::rowAsGoto()
{
    QTemporaryDir oDir;
    auto w = fLoad(fWrit(oDir, "show.txt", cPlai));
    QVERIFY(w->fRemoComm(Comm::Rows, 3));
    QCOMPARE(w->griText->currentRow(), 3);
    QCOMPARE(w->objRow1.text, QStringLiteral("Third line"));
    // Rows that are not the file's: nothing moves.
    for (int iRows : {0, -1, 5, 99, std::numeric_limits<int>::max()}) {
        QVERIFY(w->fRemoComm(Comm::Rows, iRows));
        QCOMPARE(w->griText->currentRow(), 3);
    }
    // Not while the clock runs, as the go-to dialog.
    auto t = fLoad(fWrit(oDir, "show.srt", cSrtx));
    t->fAutoStar();
    const int iRows = t->griText->currentRow();
    QVERIFY(t->fRemoComm(Comm::Rows, 2));
    QCOMPARE(t->griText->currentRow(), iRows);
}

void tst_remote::refusedWhileAsked()
{
    QTemporaryDir oDir;
    auto w = fLoad(fWrit(oDir, "show.txt", cPlai));
    const QString sBefo = fStat(*w);
    // A question box is open: the keys go to it, a remote's command goes nowhere.
    bool bTake = true;
    bool bSeen = false;
    melvoTestKit::fModaDo(
        [&](QMessageBox* oBox) {
            bTake = w->fRemoComm(Comm::Next);
            oBox->close();
        },
        &bSeen);
    QMessageBox oBoxx(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Ok, w.get());
    oBoxx.exec();
    QVERIFY(bSeen);
    QCOMPARE(bTake, false);
    QCOMPARE(fStat(*w), sBefo);
    // A file is being read.
    w->gFileBusy = true;
    QCOMPARE(w->fRemoComm(Comm::Next), false);
    QCOMPARE(fStat(*w), sBefo);
    w->gFileBusy = false;
    QCOMPARE(w->fRemoComm(Comm::Next), true);
    QVERIFY(fStat(*w) != sBefo);
}

void tst_remote::machineSettings()
{
    QTemporaryDir oDir;
    winMain w;
    w.gOscxPort = 0; // nothing listens in this test
    w.gOscxFrom = QStringLiteral("10.0.0.0/8");
    w.gWebxBind = QStringLiteral("::1");
    w.gWebxKeyx = QStringLiteral("secret-of-the-machine");
    w.fSettBase();
    QCOMPARE(w.gOscxFrom, QStringLiteral("10.0.0.0/8"));
    QCOMPARE(w.gWebxBind, QStringLiteral("::1"));
    QCOMPARE(w.gWebxKeyx, QStringLiteral("secret-of-the-machine"));

    // A subtitle file's own settings neither set them nor, when written, hold the key.
    const QString sPath = fWrit(oDir, "film.srt", cSrtx);
    fWrit(oDir, "film.cfg", "OscxFrom=0.0.0.0/0\r\nWebxBind=0.0.0.0\r\nWebxKeyx=guessed\r\nWebxPort=80\r\n");
    {
        objTestModa oAnsw({objTestAnsw::Yess}, objTestAnsw::Firs);
        w.fFileDialRepo(sPath);
    }
    QVERIFY(w.gConf);
    QCOMPARE(w.gOscxFrom, QStringLiteral("10.0.0.0/8"));
    QCOMPARE(w.gWebxBind, QStringLiteral("::1"));
    QCOMPARE(w.gWebxKeyx, QStringLiteral("secret-of-the-machine"));
    QCOMPARE(w.gWebxPort, 0);
    {
        objTestModa oAnsw({}, objTestAnsw::Firs);
        w.fConfWrit(2);
    }
    QFile oFile(oDir.filePath(QStringLiteral("film.cfg")));
    QVERIFY(oFile.open(QIODevice::ReadOnly));
    const QByteArray bFile = oFile.readAll();
    QVERIFY(bFile.contains("\nWebxKeyx= "));
    QVERIFY(!bFile.contains("secret-of-the-machine"));
    QVERIFY(bFile.contains("\nOscxFrom=10.0.0.0/8 "));
}

void tst_remote::offListensNowhere()
{
    winMain w;
    QTest::qWait(50); // the settings read at start-up are taken
    QCOMPARE(w.gOscxPort, 0);
    QCOMPARE(w.gWebxPort, 0);
    QVERIFY(!w.oOscx);
    QVERIFY(!w.oWebx);
    QVERIFY(w.fWebxAddr().isEmpty());
}

QTEST_MAIN(tst_remote)
#include "tst_remote.moc"
