// SPDX-License-Identifier: GPL-3.0-or-later
// The show journal: its text and its reader, the reading of hostile and cut journals, the
// clock computed from it, the pace of its writes and keeping it aside.

#include "melvoJour.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using melvoJour::File;
using melvoJour::objJour;
using melvoJour::Stat;

// Tests the show journal from its text form up to the thread that writes it. One full sample
// journal feeds most tests; it is written as text, damaged one line at a time and read again, and
// the reader must name the right state and line. Further tests use real files, pipes and links in
// temporary folders, and compute the clock and the pause between writes from given times. The
// writer tests use semaphores to hold a write at a known point. The declarations here let the two
// enums travel through the test tables.
Q_DECLARE_METATYPE(melvoJour::Stat)
Q_DECLARE_METATYPE(melvoJour::File)

namespace {
// The fixed sample that many tests rely on. Its two settings, three flags and three edits decide
// the line numbers expected in parse_data(), so adding one here moves them.
objJour fJourFull()
{
    objJour o;
    // The accents show that the path goes through UTF-8 and back.
    o.file = QStringLiteral("/shows/tonight/film \u00e9t\u00e9.srt");
    o.size = 123456;
    o.modi = 1766168400123;
    o.srtx = true;
    o.rows = 412;
    o.play = 413;
    o.step = false;
    o.butt = false;
    o.blan = true;
    o.show = false;
    o.held = true;
    o.pani = true;
    o.clok = 3723000;
    o.wall = 1766172000456;
    o.runs = true;
    o.init = true;
    o.fact = 1.0421;
    o.syncWall = 1766171990000;
    o.syncClok = 3713000;
    o.syncRows = 410;
    o.outp = QStringLiteral("1");
    o.save = true;
    o.conf = {{QStringLiteral("RowsNumb"), QStringLiteral("3")},
              {QStringLiteral("Row1FontName"), QStringLiteral("DejaVu Sans")}};
    o.flag = {7, 9, 411};
    // The texts hold a tab, a backslash, a line feed and a carriage return. Unescaped, the tab
    // would split the field and the line feed the line. The second edit starts from the text the
    // first one left, so their order has to survive as well.
    o.edit = {{4, 3, 4, QStringLiteral("old\ttext"), QStringLiteral("new \\ text\nwith a line feed")},
              {4, 3, 4, QStringLiteral("new \\ text\nwith a line feed"), QStringLiteral("third\r")},
              {12, 1, 12, QStringLiteral("00:01:02,000"), QStringLiteral("00:01:03,500")}};
    return o;
}

// The text of the full journal with one line replaced (by its key) and the seal recounted;
// an empty pLine drops the line.
QByteArray fJourWith(const QByteArray& pKeyx, const QByteArray& pLine)
{
    // The text ends with a line feed, so the split leaves an empty last element after the seal.
    QList<QByteArray> l = melvoJour::fJourText(fJourFull()).split('\n');
    // Takes away that empty element; the seal goes with the next line.
    l.removeLast();
    l.removeLast(); // the seal
    bool bDone = false;
    for (int i = 0; i < l.size(); ++i) {
        if (!bDone && l.at(i).startsWith(pKeyx + '=')) {
            if (pLine.isEmpty())
                l.removeAt(i);
            else
                l[i] = pLine;
            bDone = true;
            break;
        }
    }
    // A key the journal does not have is added as a last line before the seal, which is how the
    // unknown key gets in.
    if (!bDone)
        l.append(pLine);
    // The size is taken before the seal is added, so it counts the lines above it: 29 after a
    // replacement, 28 after a removal. With a right seal, the reader can only object to the
    // changed line itself.
    l.append("end=" + QByteArray::number(l.size()));
    return l.join('\n') + '\n';
}

// A failed comparison leaves this helper and not the test that called it. The test is still marked
// as failed but goes on with its next line.
void fJourComp(const objJour& a, const objJour& b)
{
    QCOMPARE(a.file, b.file);
    QCOMPARE(a.size, b.size);
    QCOMPARE(a.modi, b.modi);
    QCOMPARE(a.srtx, b.srtx);
    QCOMPARE(a.rows, b.rows);
    QCOMPARE(a.play, b.play);
    QCOMPARE(a.step, b.step);
    QCOMPARE(a.butt, b.butt);
    QCOMPARE(a.blan, b.blan);
    QCOMPARE(a.show, b.show);
    QCOMPARE(a.held, b.held);
    QCOMPARE(a.pani, b.pani);
    QCOMPARE(a.clok, b.clok);
    QCOMPARE(a.wall, b.wall);
    QCOMPARE(a.runs, b.runs);
    QCOMPARE(a.init, b.init);
    // For doubles QCOMPARE allows a tiny relative difference, so the written speed must keep about
    // twelve digits, not every bit.
    QCOMPARE(a.fact, b.fact);
    QCOMPARE(a.syncWall, b.syncWall);
    QCOMPARE(a.syncClok, b.syncClok);
    QCOMPARE(a.syncRows, b.syncRows);
    QCOMPARE(a.outp, b.outp);
    QCOMPARE(a.save, b.save);
    QCOMPARE(a.conf, b.conf);
    QCOMPARE(a.flag, b.flag);
    // Comparing the sizes first keeps the loop within the second list.
    QCOMPARE(a.edit.size(), b.edit.size());
    for (int i = 0; i < a.edit.size(); ++i) {
        QCOMPARE(a.edit.at(i).rows, b.edit.at(i).rows);
        QCOMPARE(a.edit.at(i).colu, b.edit.at(i).colu);
        QCOMPARE(a.edit.at(i).line, b.edit.at(i).line);
        QCOMPARE(a.edit.at(i).oldx, b.edit.at(i).oldx);
        QCOMPARE(a.edit.at(i).newx, b.edit.at(i).newx);
    }
}

// True means that all bytes were taken. The file is closed when f goes out of scope, so callers
// find it complete.
bool fJourWrit(const QString& pPath, const QByteArray& pData)
{
    QFile f(pPath);
    return f.open(QIODevice::WriteOnly) && f.write(pData) == pData.size();
}
} // namespace

class tst_jour : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const objJour o = fJourFull();
        const melvoJour::objJourRead r = melvoJour::fJourPars(melvoJour::fJourText(o));
        QCOMPARE(r.stat, Stat::Good);
        fJourComp(r.jour, o);
        // Every text stays on its line: one line per field, flag and edit.
        const QByteArray sText = melvoJour::fJourText(o);
        // 21 lines for the heading and the single fields, 2 settings, 3 flags, 3 edits and the
        // seal make 30. A line feed left unescaped in a text would raise the count.
        QCOMPARE(sText.count('\n'), 21 + 2 + 3 + 3 + 1);
        QVERIFY(sText.startsWith("Melvo show journal 1\n"));
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Stat>("stat");
        QTest::addColumn<int>("line");
        const QByteArray sGood = melvoJour::fJourText(fJourFull());
        // clang-format off
        QTest::newRow("the journal as written")           << sGood << Stat::Good << 0;
        QTest::newRow("an unknown key is passed over")    << fJourWith("zzzz", "zzzz=anything") << Stat::Good << 0;
        QTest::newRow("empty file")                       << QByteArray() << Stat::Brok << 1;
        // The heading alone decides this: the rest is no journal at all and has no seal, yet the
        // answer is another version, not a broken file.
        QTest::newRow("another version")                  << QByteArray("Melvo show journal 2\nwhatever\n") << Stat::Vers << 1;
        QTest::newRow("another version, one line")        << QByteArray("Melvo show journal 17") << Stat::Vers << 1;
        QTest::newRow("not a journal")                    << QByteArray("[English]\nbutOkOk Ok\n") << Stat::Brok << 1;
        // The cut falls just before the seal, so every line left is complete and good. The missing
        // seal is then the one sign that the end is lost.
        QTest::newRow("no seal")                          << sGood.left(sGood.lastIndexOf("end=")) << Stat::Brok << 0;
        QTest::newRow("seal counts other lines")          << QByteArray(sGood).replace("end=29", "end=28") << Stat::Brok << 30;
        QTest::newRow("a line after the seal")            << sGood + "flag=3\n" << Stat::Brok << 30;
        // Every character of the seal is there, but without the closing line feed the text counts
        // as cut. The line given is 1.
        QTest::newRow("last line without its line feed")  << sGood.chopped(1) << Stat::Brok << 1;
        // A path is required, and since no line can be blamed none is compared. A missing panic
        // line, further down, is accepted.
        QTest::newRow("no file line")                     << fJourWith("file", "") << Stat::Brok << 0;
        QTest::newRow("relative file path")               << fJourWith("file", "file=film.srt") << Stat::Brok << 2;
        QTest::newRow("empty file path")                  << fJourWith("file", "file=") << Stat::Brok << 2;
        QTest::newRow("negative row")                     << fJourWith("rows", "rows=-1") << Stat::Brok << 6;
        QTest::newRow("negative playback row")            << fJourWith("play", "play=-412") << Stat::Brok << 7;
        // The value fits an int, so it takes a limit on rows, not just a number check, to refuse
        // it.
        QTest::newRow("row past any table")               << fJourWith("rows", "rows=999999999") << Stat::Brok << 6;
        QTest::newRow("row not a number")                 << fJourWith("rows", "rows=4x") << Stat::Brok << 6;
        QTest::newRow("negative clock")                   << fJourWith("clok", "clok=-5") << Stat::Brok << 14;
        // 1000 hours are 3600000000 ms; this is one more.
        QTest::newRow("clock past 1000 hours")            << fJourWith("clok", "clok=3600000001") << Stat::Brok << 14;
        // Too many digits for 64 bits, so the conversion itself fails. The instant in the next row
        // is the largest 64-bit number: it converts and must be stopped by the range.
        QTest::newRow("clock past 64 bits")               << fJourWith("clok", "clok=99999999999999999999999") << Stat::Brok << 14;
        QTest::newRow("instant past the year 9999")       << fJourWith("wall", "wall=9223372036854775807") << Stat::Brok << 15;
        QTest::newRow("speed zero")                       << fJourWith("fact", "fact=0") << Stat::Brok << 18;
        // Number parsers commonly accept "nan" and "inf" as doubles. Not-a-number also fails every
        // comparison, so a test for too small or too large alone would let it by.
        QTest::newRow("speed not a number")               << fJourWith("fact", "fact=nan") << Stat::Brok << 18;
        QTest::newRow("speed infinite")                   << fJourWith("fact", "fact=inf") << Stat::Brok << 18;
        QTest::newRow("speed above the fastest")          << fJourWith("fact", "fact=9.5") << Stat::Brok << 18;
        QTest::newRow("boolean other than 0 or 1")        << fJourWith("runs", "runs=yes") << Stat::Brok << 16;
        QTest::newRow("sync with a negative row")         << fJourWith("sync", "sync=1 2 -3") << Stat::Brok << 19;
        QTest::newRow("output screen with a bad escape")  << fJourWith("outp", "outp=\\q") << Stat::Brok << 20;
        QTest::newRow("flag on row 0")                    << fJourWith("flag", "flag=0") << Stat::Brok << 24;
        QTest::newRow("flag on a negative row")           << fJourWith("flag", "flag=-7") << Stat::Brok << 24;
        QTest::newRow("edit on a negative row")           << fJourWith("edit", "edit=-4\t3\t4\ta\tb") << Stat::Brok << 27;
        QTest::newRow("edit in column 7")                 << fJourWith("edit", "edit=4\t7\t4\ta\tb") << Stat::Brok << 27;
        QTest::newRow("edit in the mark column")          << fJourWith("edit", "edit=4\t0\t4\ta\tb") << Stat::Brok << 27;
        QTest::newRow("edit with a field missing")        << fJourWith("edit", "edit=4\t3\t4\ta") << Stat::Brok << 27;
        QTest::newRow("edit text with a lone backslash")  << fJourWith("edit", "edit=4\t3\t4\ta\\\tb") << Stat::Brok << 27;
        QTest::newRow("edit text with an unknown escape") << fJourWith("edit", "edit=4\t3\t4\ta\\x\tb") << Stat::Brok << 27;
        QTest::newRow("panic other than 0 or 1")          << fJourWith("pani", "pani=2") << Stat::Brok << 13;
        // A journal without this line is still whole and reads as not in panic. It is optional,
        // unlike the file line.
        QTest::newRow("no panic line: not in panic")      << fJourWith("pani", "") << Stat::Good << 0;
        QTest::newRow("line without =")                   << fJourWith("held", "held") << Stat::Brok << 12;
        // The byte 0xFF never occurs in UTF-8, so the path cannot be decoded and must not be taken
        // with a replacement character in it.
        QTest::newRow("text not UTF-8")                   << fJourWith("file", "file=/tmp/\xff.srt") << Stat::Brok << 2;
        QTest::newRow("kind neither srt nor txt")         << fJourWith("kind", "kind=exe") << Stat::Brok << 5;
        // clang-format on
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(Stat, stat);
        QFETCH(int, line);
        const melvoJour::objJourRead r = melvoJour::fJourPars(text);
        QCOMPARE(r.stat, stat);
        if (line > 0)
            QCOMPARE(r.line, line);
    }

    // A journal cut anywhere (a crash in the middle of a write that did not go through the
    // checked save, a disk that lost its last blocks) is never taken for a whole one.
    void everyCutIsBroken()
    {
        const QByteArray sText = melvoJour::fJourText(fJourFull());
        // The cuts run from the empty text to the one that lacks just the last line feed. Those
        // inside the heading matter too: half a heading must read as broken, not as another
        // version.
        for (int i = 0; i < sText.size(); ++i)
            QVERIFY2(melvoJour::fJourPars(sText.left(i)).stat == Stat::Brok, qPrintable(QString::number(i)));
    }

    // Ninety-eight edits fit, as the edit record holds them; a ninety-ninth does not.
    void editCount()
    {
        objJour o = fJourFull();
        // The three sample edits would count towards the limit, so they go first.
        o.edit.clear();
        for (int i = 1; i <= 98; ++i)
            o.edit.append({i, 3, i, QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(melvoJour::fJourPars(melvoJour::fJourText(o)).stat, Stat::Good);
        // The text form is still made with 99 edits and a matching seal; it is the reader that
        // refuses it.
        o.edit.append({99, 3, 99, QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(melvoJour::fJourPars(melvoJour::fJourText(o)).stat, Stat::Brok);
    }

    void readFile()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = oDir.filePath(QStringLiteral("Melvo_Show.txt"));
        // No file at all is a state of its own, apart from a broken one, since it is what a start
        // without an unfinished show finds.
        QCOMPARE(melvoJour::fJourRead(sPath).stat, Stat::None);

        QString sErro;
        QVERIFY2(melvoJour::fJourSave(sPath, fJourFull(), sErro), qPrintable(sErro));
        const melvoJour::objJourRead r = melvoJour::fJourRead(sPath);
        QCOMPARE(r.stat, Stat::Good);
        fJourComp(r.jour, fJourFull());

        // A pipe in the journal's place: reading it would wait for a writer for ever.
        const QString sFifo = oDir.filePath(QStringLiteral("fifo.txt"));
        QCOMPARE(mkfifo(QFile::encodeName(sFifo).constData(), 0600), 0);
        QCOMPARE(melvoJour::fJourRead(sFifo).stat, Stat::Kind);
        // A folder is refused in the same way as a pipe.
        QCOMPARE(melvoJour::fJourRead(oDir.path()).stat, Stat::Kind);
        const QString sLink = oDir.filePath(QStringLiteral("link.txt"));
        // The reader has to judge what the link leads to, for opening the link would open the
        // pipe.
        QVERIFY(QFile::link(sFifo, sLink));
        QCOMPARE(melvoJour::fJourRead(sLink).stat, Stat::Kind);
        // The target does not exist. A link that leads nowhere is still something standing at the
        // journal's name, so the answer is Kind and not None.
        QVERIFY(QFile::link(oDir.filePath(QStringLiteral("nowhere")), oDir.filePath(QStringLiteral("gone.txt"))));
        QCOMPARE(melvoJour::fJourRead(oDir.filePath(QStringLiteral("gone.txt"))).stat, Stat::Kind);

        const QString sLarg = oDir.filePath(QStringLiteral("large.txt"));
        {
            QFile f(sLarg);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte over the limit. The inner block closes the file before it is read.
            QVERIFY(f.resize(melvoJour::nJourByte + 1));
        }
        QCOMPARE(melvoJour::fJourRead(sLarg).stat, Stat::Larg);
    }

    // A write that fails half-way (here: the file size limit, as a full disk would) leaves
    // the journal before it whole and readable.
    void tornWriteKeepsThePrevious()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = oDir.filePath(QStringLiteral("Melvo_Show.txt"));
        QString sErro;
        QVERIFY(melvoJour::fJourSave(sPath, fJourFull(), sErro));
        objJour oNewx = fJourFull();
        // A row other than the sample's 412 shows afterwards which of the two journals is on disk.
        oNewx.rows = 500;
        for (int i = 0; i < 98; ++i)
            oNewx.edit.append({5, 3, 5, QString(100, QLatin1Char('a')), QString(100, QLatin1Char('b'))});
        // The sample's 3 edits and 98 more make 101. Cut back to 98, the new journal would itself
        // be readable, so the failed write is the one thing that can go wrong with it.
        oNewx.edit = oNewx.edit.mid(0, 98);
        // Well over the 4096 bytes allowed below, so the write is sure to hit the limit part of
        // the way through.
        QVERIFY(melvoJour::fJourText(oNewx).size() > 8192);
        // The signal sent at the size limit ends the process by default. Ignored, it lets the
        // write return an error as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit oLimi{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oLimi), 0);
        const rlimit oSave = oLimi;
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again
        // without special rights.
        oLimi.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &oLimi), 0);
        const bool bDone = melvoJour::fJourSave(sPath, oNewx, sErro);
        // Restored before any check: a failed QVERIFY leaves the function at once, and the tests
        // after it would run under the small limit.
        setrlimit(RLIMIT_FSIZE, &oSave);
        QVERIFY(!bDone);
        const melvoJour::objJourRead r = melvoJour::fJourRead(sPath);
        QCOMPARE(r.stat, Stat::Good);
        QCOMPARE(r.jour.rows, 412);
        // No half-written helper file may be left beside the journal.
        QCOMPARE(QDir(oDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Melvo_Show.txt")});
    }

    void fileOnDisk()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sFile = oDir.filePath(QStringLiteral("film.srt"));
        QVERIFY(fJourWrit(sFile, "1\n00:00:01,000 --> 00:00:02,000\nOne\n"));
        const QFileInfo oInfo(sFile);
        objJour o;
        o.file = sFile;
        o.size = oInfo.size();
        o.modi = oInfo.lastModified().toMSecsSinceEpoch();
        // Size and time of change must both match what the journal noted. The next two cases alter
        // one of them each, and either is enough to count as changed.
        QCOMPARE(melvoJour::fJourFile(o), File::Same);
        objJour oSize = o;
        oSize.size += 1;
        QCOMPARE(melvoJour::fJourFile(oSize), File::Chan);
        objJour oModi = o;
        // The size is still right here, so an edit that keeps the length is caught by its time
        // alone.
        oModi.modi -= 1000;
        QCOMPARE(melvoJour::fJourFile(oModi), File::Chan);
        objJour oMiss = o;
        oMiss.file = oDir.filePath(QStringLiteral("gone.srt"));
        QCOMPARE(melvoJour::fJourFile(oMiss), File::Miss);
        objJour oFifo = o;
        oFifo.file = oDir.filePath(QStringLiteral("pipe.srt"));
        // A pipe has the right to exist at that path but cannot be loaded as a subtitle file, so
        // it is told apart from a missing one.
        QCOMPARE(mkfifo(QFile::encodeName(oFifo.file).constData(), 0600), 0);
        QCOMPARE(melvoJour::fJourFile(oFifo), File::Kind);
        objJour oDirx = o;
        oDirx.file = oDir.path();
        QCOMPARE(melvoJour::fJourFile(oDirx), File::Kind);
    }

    void clock_data()
    {
        QTest::addColumn<qint64>("clok");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<double>("fact");
        QTest::addColumn<qint64>("wall");
        QTest::addColumn<qint64>("noww");
        QTest::addColumn<qint64>("want");
        // clang-format off
        QTest::newRow("paused: the clock as written") << qint64(3723000) << false << 1.0 << qint64(1000) << qint64(900000) << qint64(3723000);
        // 5000 ms passed between 1000 and 6000, and at speed 1 they are added to 3723000.
        QTest::newRow("running: plus the time since") << qint64(3723000) << true  << 1.0 << qint64(1000) << qint64(6000)   << qint64(3728000);
        // 4000 ms at speed 1.5 add 6000 to the 10000 written; at 0.5, in the next row, they add
        // 2000.
        QTest::newRow("running faster")               << qint64(10000)   << true  << 1.5 << qint64(1000) << qint64(5000)   << qint64(16000);
        QTest::newRow("running slower")               << qint64(10000)   << true  << 0.5 << qint64(1000) << qint64(5000)   << qint64(12000);
        // Now lies 4000 ms before the writing. The negative time counts as none, so the show clock
        // never runs backwards.
        QTest::newRow("wall clock set back")          << qint64(10000)   << true  << 1.0 << qint64(9000) << qint64(5000)   << qint64(10000);
        // Nearly eight thousand years at nine times the speed: the result stops at the highest
        // clock the reader accepts.
        QTest::newRow("years since: at most 1000 h")  << qint64(10000)   << true  << 9.0 << qint64(0)    << qint64(253402300799999) << melvoJour::nJourClok;
        // clang-format on
    }

    void clock()
    {
        QFETCH(qint64, clok);
        QFETCH(bool, runs);
        QFETCH(double, fact);
        QFETCH(qint64, wall);
        QFETCH(qint64, noww);
        QFETCH(qint64, want);
        objJour o;
        o.clok = clok;
        o.runs = runs;
        o.fact = fact;
        o.wall = wall;
        QCOMPARE(melvoJour::fJourClok(o, noww), want);
    }

    // A burst of changes is written at most once every 100 ms.
    void pace_data()
    {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("noww");
        QTest::addColumn<qint64>("wait");
        // clang-format off
        QTest::newRow("first write")          << qint64(-1)   << qint64(5000) << qint64(0);
        QTest::newRow("just written")         << qint64(5000) << qint64(5000) << qint64(100);
        // 30 of the 100 ms are over, which leaves 70.
        QTest::newRow("30 ms after")          << qint64(5000) << qint64(5030) << qint64(70);
        QTest::newRow("100 ms after")         << qint64(5000) << qint64(5100) << qint64(0);
        // Plain subtraction would give a wait of 1100 ms here, and more the further the clock
        // jumped. The write goes out at once instead.
        QTest::newRow("clock gone backwards") << qint64(5000) << qint64(4000) << qint64(0);
        // clang-format on
    }

    void pace()
    {
        QFETCH(qint64, last);
        QFETCH(qint64, noww);
        QFETCH(qint64, wait);
        QCOMPARE(melvoJour::fJourWait(last, noww), wait);
    }

    // The writer holds the latest state only: states handed over while a write is under
    // way are written once, as the last of them, and not sooner than 100 ms after it.
    void writerTakesTheLatest()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = oDir.filePath(QStringLiteral("Melvo_Show.txt"));
        // oStar tells the test that a write has begun; oGoon keeps that write from going on until
        // the test lets it.
        QSemaphore oStar, oGoon;
        QElapsedTimer oTime;
        oTime.start();
        QList<int> lRows;
        QList<qint64> lStar, lEnds;
        // Stands in for the save and runs on the writer's own thread. The lists it fills are read
        // by the test after fWorkIdle(), when no write is under way.
        melvoJour::objJourWork oWork({}, [&](const QString& p, const objJour& o, QString& e) {
            lRows.append(o.rows);
            lStar.append(oTime.nsecsElapsed());
            oStar.release();
            oGoon.acquire();
            const bool bDone = melvoJour::fJourSave(p, o, e);
            lEnds.append(oTime.nsecsElapsed());
            return bDone;
        });
        objJour o = fJourFull();
        o.rows = 1;
        oWork.fWorkPost(sPath, o);
        // Waits until the first state is being written. Without this the later ones could replace
        // it before it was taken, and one write would be seen, not two.
        oStar.acquire();
        for (const int iRows : {2, 3, 4}) {
            o.rows = iRows;
            oWork.fWorkPost(sPath, o);
        }
        // One permit for the write being held and one for the write that follows.
        oGoon.release(2);
        oWork.fWorkIdle();
        // States 2 and 3 were each replaced while waiting, so they never reach the disk.
        QCOMPARE(lRows, (QList<int>{1, 4}));
        QCOMPARE(oWork.fWorkDone(), 2);
        // Measured from the end of the first write to the start of the second, in nanoseconds, so
        // the pace of 100 ms becomes 100000000.
        QVERIFY2(lStar.at(1) - lEnds.at(0) >= melvoJour::nJourPace * 1000000,
                 qPrintable(QString::number(lStar.at(1) - lEnds.at(0))));
        QCOMPARE(melvoJour::fJourRead(sPath).jour.rows, 4);
    }

    // A show that ends while a write is under way: the write lands first and the journal
    // goes after it, so the next start finds none; a state that still waited is dropped.
    void writerEndsAfterTheWrite()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = oDir.filePath(QStringLiteral("Melvo_Show.txt"));
        QSemaphore oStar;
        // The write function needs the writer it is handed to, which does not exist yet at that
        // point. The pointer is set before the first state is posted, and so before the function
        // can run.
        melvoJour::objJourWork* pWork = nullptr;
        melvoJour::objJourWork oWork({}, [&](const QString& p, const objJour& o, QString& e) {
            oStar.release();
            // Lands only once the end has been asked for.
            QElapsedTimer oWait;
            oWait.start();
            // Holds the write open until the writer has been told to end. The limit of 10 seconds
            // keeps a writer that never says so from hanging the test.
            while (!pWork->fWorkQuit() && oWait.elapsed() < 10000)
                QThread::msleep(1);
            return melvoJour::fJourSave(p, o, e);
        });
        pWork = &oWork;
        oWork.fWorkPost(sPath, fJourFull());
        // The first write must have begun, or the second state would merely replace the first and
        // nothing would be under way when the end comes.
        oStar.acquire();
        // This state has to wait behind the write being held, and is the one to be dropped.
        oWork.fWorkPost(sPath, fJourFull());
        // Returns once the running write has landed and its file is removed. Removing the file
        // first would let the late write bring the journal back.
        oWork.fWorkDrop(sPath);
        QVERIFY(!QFileInfo::exists(sPath));
        oWork.fWorkIdle();
        // One write was done; the waiting state was not written after all.
        QCOMPARE(oWork.fWorkDone(), 1);
        QVERIFY(!QFileInfo::exists(sPath));
    }

    // A write that fails is told, with the system's reason.
    void writerTellsAFailure()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        QStringList lErro;
        {
            // Without a write function of its own, the writer does its ordinary save. The folder
            // "gone" was never made, so that save fails.
            melvoJour::objJourWork oWork([&](const QString& e) { lErro.append(e); });
            oWork.fWorkPost(oDir.filePath(QStringLiteral("gone/Melvo_Show.txt")), fJourFull());
        }
        // The inner block has ended the writer by now, and ending it finishes the posted write
        // first, so the report is already in the list.
        QCOMPARE(lErro.size(), 1);
        QVERIFY(!lErro.first().isEmpty());
    }

    void keptAside()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sPath = oDir.filePath(QStringLiteral("Melvo_Show.txt"));
        // Built from local date and time, so the name expected below holds in any time zone.
        const qint64 iWall = QDateTime(QDate(2026, 12, 19), QTime(18, 30, 5)).toMSecsSinceEpoch();
        const QString sName = melvoJour::fJourAsidName(sPath, iWall);
        QCOMPARE(sName, oDir.filePath(QStringLiteral("Melvo_Show-20261219-183005.txt")));
        // With the plain name taken, the next one tried ends in "-2", and an older journal kept
        // aside is not overwritten.
        QVERIFY(fJourWrit(sName, "taken"));
        QCOMPARE(melvoJour::fJourAsidName(sPath, iWall),
                 oDir.filePath(QStringLiteral("Melvo_Show-20261219-183005-2.txt")));

        QVERIFY(fJourWrit(sPath, melvoJour::fJourText(fJourFull())));
        const QString sAsid = melvoJour::fJourAsid(sPath);
        QVERIFY(!sAsid.isEmpty());
        // The journal is moved, not copied, so the next start does not find it again.
        QVERIFY(!QFileInfo::exists(sPath));
        QCOMPARE(melvoJour::fJourRead(sAsid).stat, Stat::Good);
    }

    void editTakenOverItsText()
    {
        const melvoJour::objJourEdit e{4, 3, 4, QStringLiteral("old"), QStringLiteral("new")};
        QVERIFY(melvoJour::fJourEditTake(e, QStringLiteral("old")));
        // An edit is put back only over the very text it replaced. If the cell holds something
        // else, even the new text already, it is refused.
        QVERIFY(!melvoJour::fJourEditTake(e, QStringLiteral("changed in the file")));
        QVERIFY(!melvoJour::fJourEditTake(e, QStringLiteral("new")));
    }
};

QTEST_APPLESS_MAIN(tst_jour)
#include "tst_jour.moc"
