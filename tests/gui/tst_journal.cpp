// SPDX-License-Identifier: GPL-3.0-or-later
// The show journal in the window: a show put back from a journal (edits as unsaved edits
// that undo takes back, only over unchanged text in a file changed since; flags; the row;
// the clock gone on at its speed; the log continued), the journals that cannot be put back,
// the pace of the writes, the clock's ticks that write nothing, and the end in order.

#include "Melvo_cueSkin.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoJour.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

using melvoJour::objJour;
using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {
const QByteArray cFilm = "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                         "2\n00:00:03,000 --> 00:00:05,000\nTwo is here\n\n"
                         "3\n00:00:06,000 --> 00:00:08,000\nThree, then a long pause\n\n"
                         "4\n00:00:20,000 --> 00:00:22,000\nFour\n\n"
                         "5\n00:01:00,000 --> 00:01:02,000\nFive\n";

void fWrit(const QString& sFile, const QByteArray& bByte)
{
    QFile oFile(sFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    QCOMPARE(oFile.write(bByte), bByte.size());
}

QString fCell(winMain& w, int iR, int iC)
{
    const QTableWidgetItem* pItem = w.griText->item(iR, iC);
    return pItem ? pItem->text() : QString();
}

// The journal of a show of film.srt in pDir: row 3 flagged, line 1 of subtitle 2 edited and
// unsaved, the clock at 6 s and running at pFact, written at the instant pWall.
objJour fJour(const QString& sFile, qint64 pWall, double pFact)
{
    const QFileInfo oInfo(sFile);
    objJour o;
    o.file = oInfo.absoluteFilePath();
    o.size = oInfo.size();
    o.modi = oInfo.lastModified().toMSecsSinceEpoch();
    o.srtx = true;
    o.rows = 3;
    o.play = 3;
    o.clok = 6000;
    o.wall = pWall;
    o.runs = true;
    o.init = true;
    o.fact = pFact;
    o.save = true;
    o.flag = {3};
    o.edit = {{2, 3, 2, QStringLiteral("Two is here"), QStringLiteral("Two is here now")}};
    return o;
}

// Every test runs in a folder of its own: the journal lives in the folder Melvo runs in.
struct objJourDirx
{
    QTemporaryDir oDir;
    QString sPrev = QDir::currentPath();
    objJourDirx() { QDir::setCurrent(oDir.path()); }
    ~objJourDirx() { QDir::setCurrent(sPrev); }
    QString fPath(const QString& sName) const { return oDir.filePath(sName); }
    QStringList fAsid() const
    {
        return QDir(oDir.path()).entryList({QStringLiteral("Melvo_Show-*.txt")}, QDir::Files | QDir::System);
    }
};

void fJourOnxx(winMain& w, qint64 pWall)
{
    w.gJourOnxx = true;
    w.gJourTest = pWall;
    w.gAutoTest = 1000000000LL;
}
} // namespace

class tst_journal : public QObject
{
    Q_OBJECT

private slots:
    // A show put back: what comes back depends on whether the file changed since, and where.
    void resume_data()
    {
        QTest::addColumn<QByteArray>("now"); // the file on disk at the restart
        QTest::addColumn<double>("fact");    // the clock's speed
        QTest::addColumn<bool>("edit");      // the edit comes back
        QTest::addColumn<bool>("chan");      // the question says the file changed
        QTest::addColumn<QString>("cell");   // line 1 of subtitle 2 after the resume
        QTest::addColumn<bool>("pani");      // the show ended in panic
        // clang-format off
        QTest::newRow("file as it was")              << cFilm << 1.0 << true << false << QStringLiteral("Two is here now") << false;
        QTest::newRow("clock faster")                << cFilm << 1.5 << true << false << QStringLiteral("Two is here now") << false;
        QTest::newRow("changed elsewhere: edit back") << QByteArray(cFilm).replace("Four", "Four, longer") << 1.0 << true << true << QStringLiteral("Two is here now") << false;
        QTest::newRow("edited text changed: file's") << QByteArray(cFilm).replace("Two is here", "Two, rewritten") << 1.0 << false << true << QStringLiteral("Two, rewritten") << false;
        // In panic: the output stays black and the clock stays where it was stopped.
        QTest::newRow("ended in panic")              << cFilm << 1.0 << true << false << QStringLiteral("Two is here now") << true;
        // clang-format on
    }

    void resume()
    {
        QFETCH(QByteArray, now);
        QFETCH(double, fact);
        QFETCH(bool, edit);
        QFETCH(bool, chan);
        QFETCH(QString, cell);
        QFETCH(bool, pani);
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        fWrit(sFile, cFilm);
        const qint64 iWall = QDateTime(QDate(2026, 12, 19), QTime(20, 0)).toMSecsSinceEpoch();
        QString sErro;
        objJour oJour = fJour(sFile, iWall, fact);
        // A panic pauses the clock; a journal that says both is taken as paused.
        oJour.pani = pani;
        QVERIFY(melvoJour::fJourSave(melvoJour::fJourName(), oJour, sErro));
        const QByteArray sFlog = "[Edit] Row 2 Col 3 : [Two is here]\xe2\x86\x92 [Two is here now]\n";
        fWrit(oDirx.fPath(QStringLiteral("film.log")), sFlog);
        if (now != cFilm) {
            fWrit(sFile, now);
            QFile(sFile).setFileTime(QDateTime::fromMSecsSinceEpoch(iWall + 1000), QFileDevice::FileModificationTime);
        }

        winMain w;
        fJourOnxx(w, iWall + 4000);
        objTestModa oMess({objTestAnsw::Retu});
        QVERIFY(w.fJourStar());
        QCOMPARE(oMess.lText.size(), 1);
        QVERIFY2(
            oMess.lLine.first().startsWith(QStringLiteral("The last show ended unexpectedly (film.srt, subtitle 3, "
                                                          "00:00:06).")),
            qPrintable(oMess.lLine.first()));
        QCOMPARE(oMess.lLine.first().contains(QStringLiteral("has changed since")), chan);
        QVERIFY(w.gGridShow);
        QCOMPARE(w.gFile, QFileInfo(sFile).absoluteFilePath());
        // The question comes once only.
        QVERIFY(!w.fJourStar());

        QCOMPARE(fCell(w, 2, 3), cell);
        QCOMPARE(fCell(w, 2, 0), edit ? QStringLiteral("E") : QString());
        QCOMPARE(w.gGridModi, edit ? 1 : 0);
        QCOMPARE(w.gGridSave, edit);
        QCOMPARE(fCell(w, 3, 0), QStringLiteral("I"));
        QCOMPARE(w.griText->currentRow(), 3);
        // Running, at the clock of the journal plus the 4 s since, at its speed; in panic,
        // black and paused at the clock of the journal.
        QCOMPARE(w.gPlay, !pani);
        QCOMPARE(w.bPaniOutp, pani);
        QCOMPARE(w.fAutoClokNano(w.fAutoNano()) / 1000000, pani ? qint64(6000) : qint64(6000 + 4000 * fact));
        QCOMPARE(w.fAutoFact(), fact);

        // The log: what it held, the resume line, then the show as it stands.
        QFile oFlog(oDirx.fPath(QStringLiteral("film.log")));
        QVERIFY(oFlog.open(QIODevice::ReadOnly));
        const QList<QByteArray> lFlog = oFlog.readAll().split('\n');
        QVERIFY2(lFlog.size() >= 3, oFlog.fileName().toUtf8());
        QCOMPARE(lFlog.at(0) + '\n', sFlog);
        QVERIFY2(lFlog.at(1).startsWith("[Resume] 2026-12-19 20:00:04 "), lFlog.at(1).constData());

        // The new journal is this show's.
        w.fJourIdle();
        const melvoJour::objJourRead oRead = melvoJour::fJourRead(melvoJour::fJourName());
        QCOMPARE(oRead.stat, melvoJour::Stat::Good);
        QCOMPARE(oRead.jour.edit.size(), edit ? 1 : 0);
        QCOMPARE(oRead.jour.flag, QList<int>{3});
        QCOMPARE(oRead.jour.pani, pani);

        // Paused, undo takes the edit back as any other.
        if (w.gPlay)
            w.fAutoStar();
        QVERIFY(!w.gPlay);
        w.fGridUndo();
        QCOMPARE(fCell(w, 2, 3), edit ? QStringLiteral("Two is here") : cell);
        QCOMPARE(w.gGridModi, 0);
        QVERIFY(!w.gGridSave);
        QCOMPARE(fCell(w, 3, 0), QStringLiteral("I"));
    }

    // The question comes after the tick that takes the logo away, never inside it: the tick
    // is over before the question opens, and the clock's timer goes on while it waits.
    void askedAfterTheTick()
    {
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        fWrit(sFile, cFilm);
        QString sErro;
        QVERIFY(melvoJour::fJourSave(melvoJour::fJourName(), fJour(sFile, 1000, 1.0), sErro));
        winMain w;
        fJourOnxx(w, 5000);
        w.tmrClok->stop();
        objTestModa oMess({objTestAnsw::Esca});
        for (int i = 0; i < 3; ++i)
            w.fMenuClok();
        QVERIFY(!w.labLogo->isVisible());
        QVERIFY(!w.gJourAskd);
        QCOMPARE(oMess.lText.size(), 0);
        QTRY_COMPARE(oMess.lText.size(), 1);
        QVERIFY(w.gJourAskd);
        QTRY_COMPARE(oDirx.fAsid().size(), 1);
    }

    // No (Escape): nothing is loaded and the journal is kept aside under its date.
    void declined()
    {
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        fWrit(sFile, cFilm);
        QString sErro;
        QVERIFY(melvoJour::fJourSave(melvoJour::fJourName(), fJour(sFile, 1000, 1.0), sErro));
        winMain w;
        fJourOnxx(w, 5000);
        objTestModa oMess({objTestAnsw::Esca});
        QVERIFY(!w.fJourStar());
        QCOMPARE(oMess.lText.size(), 1);
        QVERIFY(!w.gGridShow);
        QVERIFY(!QFileInfo::exists(melvoJour::fJourName()));
        QCOMPARE(oDirx.fAsid().size(), 1);
        QCOMPARE(melvoJour::fJourRead(oDirx.fPath(oDirx.fAsid().first())).stat, melvoJour::Stat::Good);
    }

    // Journals that cannot be put back: said in a one-button notice, kept aside, and the
    // program starts as usual (without waiting on a pipe).
    void cannotResume_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("its file is gone") << QStringLiteral("gone") << QStringLiteral("Its file is no longer there");
        QTest::newRow("its file is a pipe") << QStringLiteral("fifo") << QStringLiteral("Its file is no longer there");
        QTest::newRow("journal is a pipe") << QStringLiteral("jpip") << QStringLiteral("not a regular file");
        QTest::newRow("another version") << QStringLiteral("vers") << QStringLiteral("another version");
        QTest::newRow("cut short") << QStringLiteral("torn") << QStringLiteral("cut short");
    }

    void cannotResume()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        const QByteArray sText = melvoJour::fJourText(fJour(sFile, 1000, 1.0));
        if (kind == QLatin1String("gone")) {
            fWrit(melvoJour::fJourName(), sText);
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(sFile).constData(), 0600), 0);
            fWrit(melvoJour::fJourName(), sText);
        } else if (kind == QLatin1String("jpip")) {
            QCOMPARE(mkfifo("Melvo_Show.txt", 0600), 0);
        } else if (kind == QLatin1String("vers")) {
            fWrit(melvoJour::fJourName(), "Melvo show journal 7\nfile=/x.srt\n");
        } else {
            fWrit(sFile, cFilm);
            fWrit(melvoJour::fJourName(), sText.left(sText.size() / 2));
        }
        winMain w;
        fJourOnxx(w, 5000);
        objTestModa oMess;
        QVERIFY(!w.fJourStar());
        QCOMPARE(oMess.lText.size(), 1);
        QCOMPARE(oMess.lButt.first(), 1);
        QVERIFY2(oMess.lLine.first().contains(says), qPrintable(oMess.lLine.first()));
        QVERIFY(!w.gGridShow);
        QVERIFY(!QFileInfo::exists(melvoJour::fJourName()) && !QFileInfo(melvoJour::fJourName()).isSymLink());
        QCOMPARE(oDirx.fAsid().size(), 1);
    }

    // The clock's ticks write nothing; a jump, a row, a flag do, at most once per 100 ms.
    void writesFollowTheShow()
    {
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        fWrit(sFile, cFilm);
        winMain w;
        fJourOnxx(w, 1000);
        w.gJourAskd = true;
        w.fFileDialRepo(sFile);
        QVERIFY(w.gGridShow);
        QTRY_VERIFY(QFileInfo::exists(melvoJour::fJourName()));
        w.gAutoExac = false;
        w.griText->setCurrentCell(4, 1);
        w.fAutoStar();
        QTRY_COMPARE(melvoJour::fJourRead(melvoJour::fJourName()).jour.runs, true);
        QTest::qWait(150);
        const int iWrit = w.gJourWrit;
        // Fifteen seconds of ticks, through subtitle 4 and into the wait for subtitle 5: the
        // clock's course is in the journal already, nothing to write.
        for (int i = 0; i < 150; ++i) {
            w.gAutoTest += 100000000LL;
            w.fAutoClok();
        }
        QTest::qWait(150);
        QCOMPARE(w.gJourWrit, iWrit);
        // A jump moves the clock off its course: written.
        w.fAutoJump();
        w.fAutoClok();
        QTRY_COMPARE(w.gJourWrit, iWrit + 1);
        // A burst of 30 flags: written once, from the event loop, after the burst; a second
        // burst right after waits for 100 ms since the end of that write, and is written once.
        w.fAutoStar();
        QTRY_VERIFY(!w.tmrJour->isActive());
        const int iBurs = w.gJourWrit;
        for (int i = 0; i < 30; ++i)
            w.fGridMarkRows(1 + i % 4);
        QCOMPARE(w.gJourWrit, iBurs);
        QTRY_COMPARE(w.gJourWrit, iBurs + 1);
        const qint64 iLast = w.gJourLast;
        for (int i = 0; i < 31; ++i)
            w.fGridMarkRows(1 + i % 4);
        QTRY_COMPARE(w.gJourWrit, iBurs + 2);
        QVERIFY2(w.gJourLast - iLast >= melvoJour::nJourPace, qPrintable(QString::number(w.gJourLast - iLast)));
        QTest::qWait(150);
        QCOMPARE(w.gJourWrit, iBurs + 2);
        w.fJourIdle();
        const melvoJour::objJourRead oRead = melvoJour::fJourRead(melvoJour::fJourName());
        QList<int> lFlag;
        for (int iR = 1; iR < w.gRowsMaxi; ++iR)
            if (fCell(w, iR, 0) == QLatin1String("I"))
                lFlag.append(iR);
        QCOMPARE(oRead.jour.flag, lFlag);
        // A flag taken off, and nothing else changed: the journal follows.
        QVERIFY(!lFlag.isEmpty());
        w.fGridMarkRows(lFlag.takeFirst());
        QTRY_COMPARE(w.gJourWrit, iBurs + 3);
        w.fJourIdle();
        QCOMPARE(melvoJour::fJourRead(melvoJour::fJourName()).jour.flag, lFlag);
    }

    // The loaded file changed on disk: a notice on the console, nothing reloaded by itself;
    // F5 loads it again with the row, the running clock and the flags kept, and gives the
    // unsaved edits up for the file's text.
    void fileChanged_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("no unsaved edits") << false;
        QTest::newRow("unsaved edits") << true;
    }

    void fileChanged()
    {
        QFETCH(bool, edit);
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        fWrit(sFile, cFilm);
        winMain w;
        fJourOnxx(w, 1000);
        w.gJourAskd = true;
        w.gAutoExac = false;
        w.fFileDialRepo(sFile);
        QVERIFY(w.gGridShow);
        if (edit) {
            objTestModa oEdit({}, objTestAnsw::Yess, [](QDialog* pDial) {
                QLineEdit* oLine = pDial->findChild<QLineEdit*>();
                QTest::keyClick(oLine, Qt::Key_End);
                QTest::keyClicks(oLine, QStringLiteral(" now"));
                QTest::keyClick(oLine, Qt::Key_Return);
            });
            w.fGridEdit(2, 3);
            QCOMPARE(fCell(w, 2, 3), QStringLiteral("Two is here now"));
            QVERIFY(w.gGridSave);
        }
        w.fGridMarkRows(1);
        w.griText->setCurrentCell(3, 1);
        w.fAutoStar();
        w.gAutoTest += 1500000000LL;
        w.fAutoClok();
        const qint64 iClok = w.fAutoClokNano(w.fAutoNano()) / 1000000;
        QCOMPARE(iClok, qint64(7500));

        fWrit(sFile, QByteArray(cFilm).replace("Four", "Four, rewritten"));
        QFile(sFile).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
        QTRY_VERIFY(w.gJourChan);
        QVERIFY(w.fraNoti && !w.fraNoti->isHidden());
        const QString sNoti = w.fraNoti->lText.join(QLatin1Char('|'));
        QVERIFY2(sNoti.contains(QStringLiteral("film.srt has changed on disk")), qPrintable(sNoti));
        QCOMPARE(sNoti.contains(QStringLiteral("drops the unsaved edits")), edit);
        QCOMPARE(fCell(w, 4, 3), QStringLiteral("Four"));
        QVERIFY(w.gPlay);

        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(fCell(w, 4, 3), QStringLiteral("Four, rewritten"));
        QCOMPARE(w.griText->currentRow(), 3);
        QVERIFY(w.gPlay);
        QCOMPARE(w.fAutoClokNano(w.fAutoNano()) / 1000000, iClok);
        QCOMPARE(fCell(w, 1, 0), QStringLiteral("I"));
        QCOMPARE(fCell(w, 2, 3), QStringLiteral("Two is here"));
        QCOMPARE(w.gGridModi, 0);
        QVERIFY(!w.gGridSave);
        QVERIFY(!w.gJourChan);
        // Once taken, F5 does nothing until the file changes again.
        w.fGridMarkRows(2);
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(fCell(w, 2, 0), QStringLiteral("I"));
    }

    // An end in order leaves no journal, even with a write under way at the end (it lands
    // first, the journal goes after it); a crash before the question leaves the old one be.
    void endInOrder_data()
    {
        QTest::addColumn<bool>("term");
        QTest::newRow("quit (Ctrl+Q, the window manager's close)") << false;
        QTest::newRow("SIGTERM") << true;
    }

    void endInOrder()
    {
        QFETCH(bool, term);
        objJourDirx oDirx;
        const QString sFile = oDirx.fPath(QStringLiteral("film.srt"));
        fWrit(sFile, cFilm);
        {
            winMain w;
            fJourOnxx(w, 1000);
            w.gJourAskd = true;
            // The first write goes through; the second lands only once the end has begun.
            QSemaphore oStar;
            int iCall = 0;
            melvoJour::objJourWork* pWork = nullptr;
            w.gJourSave = [&](const QString& p, const objJour& o, QString& e) {
                if (++iCall == 1)
                    pWork = w.oJourWork.get();
                else {
                    oStar.release();
                    QElapsedTimer oWait;
                    oWait.start();
                    while (!pWork->fWorkQuit() && oWait.elapsed() < 10000)
                        QThread::msleep(1);
                }
                return melvoJour::fJourSave(p, o, e);
            };
            w.fFileDialRepo(sFile);
            QTRY_VERIFY(QFileInfo::exists(melvoJour::fJourName()));
            w.fGridMarkRows(1);
            QTRY_VERIFY(oStar.available() > 0);
            if (term)
                w.fWindTerm();
            else
                w.fWindExit();
            QVERIFY(!QFileInfo::exists(melvoJour::fJourName()));
            QCOMPARE(w.oJourWork->fWorkDone(), 2);
        }
        // The rest once.
        if (term)
            return;
        {
            // A quit that saves the settings, and cannot: the show goes on with its journal.
            winMain w;
            fJourOnxx(w, 1000);
            w.gJourAskd = true;
            w.fFileDialRepo(sFile);
            QVERIFY(QDir().mkdir(oDirx.fPath(QStringLiteral("film.cfg"))));
            w.fWindExitDial();
            w.radExitSavF->setChecked(true);
            w.fWindExit();
            QVERIFY(!w.gExitDone);
            QTRY_VERIFY(QFileInfo::exists(melvoJour::fJourName()));
            w.fWindTerm();
            QVERIFY(!QFileInfo::exists(melvoJour::fJourName()));
        }
        QString sErro;
        QVERIFY(melvoJour::fJourSave(melvoJour::fJourName(), fJour(sFile, 1000, 1.0), sErro));
        {
            // Ended before it asked: the journal of the show before waits for the next start.
            winMain w;
            fJourOnxx(w, 1000);
            w.fWindTerm();
            QVERIFY(QFileInfo::exists(melvoJour::fJourName()));
        }
    }
};

QTEST_MAIN(tst_journal)
#include "tst_journal.moc"
