// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The playback clock following linear timecode: the samples go to the window as the audio
// input would hand them over, under test-controlled time, and the display must change at
// the timecode's times, take a jump at once, freewheel through a stop and then stand.

#include "Melvo_winMain.h"
#include "ltcxMake.h"
#include "melvoTestKit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

namespace {
constexpr qint64 iMs = 1000000;
constexpr qint64 iSec = 1000 * iMs;
constexpr int iRate = 48000;

// The film: A at 1 s, B at 3 s, C at 30 s, D at 40 s, each for a second.
const char* const sFilm = "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
                          "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n\r\n"
                          "3\r\n00:00:30,000 --> 00:00:31,000\r\nC\r\n\r\n"
                          "4\r\n00:00:40,000 --> 00:00:41,000\r\nD\r\n\r\n";

// Plays the samples to the window: a buffer of 10 ms handed over as its last sample is
// captured, and the single-shot timer of the next change fired at its time, as the event
// loop would. Records when each text came on the display (wall ns from the first sample).
struct objPlay
{
    winMain& w;
    qint64 iWall = 0;
    QList<QPair<QString, qint64>> lSeen;

    void fLook()
    {
        const QString sText = w.objRow1.text;
        if (lSeen.isEmpty() || lSeen.last().first != sText)
            lSeen.append({sText, w.gAutoTest});
    }
    void fPlay(const std::vector<float>& lSamp)
    {
        const size_t iBuff = iRate / 100;
        for (size_t iPos = 0; iPos < lSamp.size(); iPos += iBuff) {
            const qint64 iNext = iWall + static_cast<qint64>(iBuff) * iSec / iRate;
            while (w.gAutoNext >= 0 && w.gAutoNext <= iNext && w.gPlay) {
                w.gAutoTest = qMax(w.gAutoTest, w.gAutoNext);
                w.fAutoNext();
                fLook();
            }
            iWall = iNext;
            w.gAutoTest = iWall;
            w.fLtcxFeed(lSamp.data() + iPos, static_cast<qsizetype>(qMin(iBuff, lSamp.size() - iPos)), iWall);
            fLook();
        }
    }
    // The audio stops; the 20 ms look at the state goes on.
    void fWait(qint64 pNano)
    {
        const qint64 iEnd = iWall + pNano;
        while (iWall < iEnd) {
            iWall += 20 * iMs;
            while (w.gAutoNext >= 0 && w.gAutoNext <= iWall && w.gPlay) {
                w.gAutoTest = qMax(w.gAutoTest, w.gAutoNext);
                w.fAutoNext();
                fLook();
            }
            w.gAutoTest = iWall;
            w.fLtcxFollow();
            fLook();
        }
    }
    qint64 fWhen(const QString& sText) const
    {
        for (const auto& o : lSeen)
            if (o.first == sText)
                return o.second;
        return -1;
    }
};
} // namespace

class tst_follow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QFile oFile(QStringLiteral("film.srt"));
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write(sFilm);
    }

    // A film whose timecode starts at 10:00:00:00 with the offset 36000000: every change
    // within a millisecond of its time; Space, speed, jumps and taps refused on the strip;
    // the menu bar says "LTC".
    void followsTheTimecode_data()
    {
        QTest::addColumn<double>("fps");
        QTest::newRow("25 fps") << 25.0;
        QTest::newRow("29.97 drop-frame") << 29.97;
        QTest::newRow("24 fps") << 24.0;
    }
    void followsTheTimecode()
    {
        QFETCH(double, fps);
        winMain w;
        w.gAutoTest = 0;
        w.fFileDialRepo(QDir::currentPath() + QStringLiteral("/film.srt"));
        QVERIFY(w.gAuto);
        w.gTimeSour = 1;
        w.gTimeOffs = 36000000;
        w.gLtcxLock = std::make_unique<melvoLtcx::oLtcxLock>(iRate);
        w.fLtcxShow();
        objPlay oPlay{w, 0, {}};
        const int iFps = static_cast<int>(std::ceil(fps));
        oPlay.fPlay(ltcxMake::fMake(iRate, fps, {10, 0, 0, 0}, iFps * 5, -12, false));
        QVERIFY(w.gPlay);
        QVERIFY(w.labLtcx && !w.labLtcx->isHidden());
        QCOMPARE(w.labLtcx->text(), QStringLiteral("LTC"));
        // Drop-frame timecode counts real time: the changes fall on the same wall times.
        for (const auto& [sText, iTime] : QList<QPair<QString, qint64>>{
                 {QStringLiteral("A"), 1 * iSec}, {QString(), 2001 * iMs}, {QStringLiteral("B"), 3 * iSec}}) {
            qint64 iSeen = -1;
            for (const auto& o : oPlay.lSeen)
                if (iSeen < 0 && o.first == sText && o.second >= iTime - 100 * iMs)
                    iSeen = o.second;
            QVERIFY2(iSeen >= 0, qPrintable(sText));
            QVERIFY2(qAbs(iSeen - iTime) <= iMs,
                     qPrintable(QStringLiteral("'%1' at %2 ms").arg(sText).arg(iSeen / double(iMs))));
        }
        // The keys that would move the clock do not apply, and say so.
        const qint64 iClok = w.fAutoClokNano(w.gAutoTest);
        const double dFact = w.fAutoFact();
        for (Qt::Key eKey : {Qt::Key_Space, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Right, Qt::Key_Left, Qt::Key_S}) {
            w.gAutoNote.clear();
            QTest::keyClick(&w, eKey);
            QCOMPARE(w.gAutoNote, w.fL(QStringLiteral("LtcxKeysNote")));
            QVERIFY(w.gPlay);
            QCOMPARE(w.fAutoClokNano(w.gAutoTest), iClok);
            QCOMPARE(w.fAutoFact(), dFact);
        }
    }

    // The projectionist rewinds, then the film runs on and stops: the display moves with
    // the jump at once, freewheels for 2 s, then the clock stands and says "LTC lost";
    // when the timecode comes back, the clock locks to it again.
    void jumpStopReturn()
    {
        winMain w;
        w.gAutoTest = 0;
        w.fFileDialRepo(QDir::currentPath() + QStringLiteral("/film.srt"));
        w.gTimeSour = 1;
        w.gLtcxLock = std::make_unique<melvoLtcx::oLtcxLock>(iRate);
        objPlay oPlay{w, 0, {}};
        oPlay.fPlay(ltcxMake::fMake(iRate, 25, {0, 0, 0, 0}, 50, -20, true)); // 2 s
        QCOMPARE(w.objRow1.text, QStringLiteral("A"));
        // Forward to 00:00:29:00: C comes at 30 s of timecode, 1 s later.
        const qint64 iJump = oPlay.iWall;
        oPlay.fPlay(ltcxMake::fMake(iRate, 25, {0, 0, 29, 0}, 50, -20, true));
        QCOMPARE(w.objRow1.text, QStringLiteral("C"));
        const qint64 iSeenC = oPlay.fWhen(QStringLiteral("C"));
        QVERIFY2(qAbs(iSeenC - (iJump + iSec)) <= iMs, qPrintable(QString::number((iSeenC - iJump) / double(iMs))));
        // A and its blank went at once with the jump, not at A's time out.
        const qint64 iBlan = [&] {
            for (const auto& o : oPlay.lSeen)
                if (o.first.isEmpty() && o.second > iJump)
                    return o.second;
            return qint64(-1);
        }();
        QVERIFY2(iBlan > iJump && iBlan - iJump < 150 * iMs,
                 qPrintable(QString::number((iBlan - iJump) / double(iMs))));

        // The timecode stops at 00:00:31:00.
        const qint64 iStop = oPlay.iWall;
        oPlay.fWait(500 * iMs);
        QCOMPARE(w.labLtcx->text(), QStringLiteral("LTC freewheel"));
        QVERIFY(w.gPlay);
        QVERIFY(qAbs(w.fAutoClokNano(w.gAutoTest) - (31 * iSec + 500 * iMs)) < 2 * iMs);
        oPlay.fWait(2000 * iMs);
        QCOMPARE(w.labLtcx->text(), QStringLiteral("LTC lost"));
        QCOMPARE(w.gAutoNote, QStringLiteral("LTC lost"));
        QVERIFY(!w.gPlay);
        const qint64 iStan = w.fAutoClokNano(w.gAutoTest);
        QVERIFY2(qAbs(iStan - (31 * iSec + iLtcxFree())) <= 45 * iMs, qPrintable(QString::number(iStan / double(iMs))));
        oPlay.fWait(500 * iMs);
        QCOMPARE(w.fAutoClokNano(w.gAutoTest), iStan);
        QVERIFY(oPlay.iWall - iStop > 2 * iSec);

        // Lost, Melvo's own clock takes Space again; the timecode coming back takes over.
        w.gAutoNote.clear();
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(w.gPlay);
        QVERIFY(w.gAutoNote != w.fL(QStringLiteral("LtcxKeysNote")));
        oPlay.fPlay(ltcxMake::fMake(iRate, 25, {0, 0, 39, 12}, 25, -20, true));
        QCOMPARE(w.labLtcx->text(), QStringLiteral("LTC"));
        QVERIFY(w.gPlay);
        QCOMPARE(w.objRow1.text, QStringLiteral("D"));
        QVERIFY(qAbs(w.fAutoClokNano(w.gAutoTest) - 40480 * iMs) < 2 * iMs);
    }

    // The source, the input and the offset are on the General page; the offset moves a
    // clock that follows the timecode at once.
    void settingsPage()
    {
        winMain w;
        QVERIFY(w.cmbTimeSour && w.cmbTimeDevi && w.spiTimeOffs);
        QCOMPARE(w.cmbTimeSour->count(), 2);
        QCOMPARE(w.cmbTimeSour->itemText(1), w.fL(QStringLiteral("cmbTimeLtcx")));
        QCOMPARE(w.cmbTimeDevi->itemText(0), w.fL(QStringLiteral("cmbTimeDefa")));
        QVERIFY(!w.cmbTimeDevi->isEnabled());
        w.fConfConf(QStringLiteral("TimeDevi"), QStringLiteral("no-such-input"));
        QCOMPARE(w.cmbTimeDevi->currentText(), QStringLiteral("no-such-input"));
        w.fTimeSourChan(1);
        QCOMPARE(w.gTimeSour, 1);
        QVERIFY(w.gLtcxLock);
        QVERIFY(w.cmbTimeDevi->isEnabled());
        // No such input: nothing to hear, and the menu bar would say so.
        QVERIFY(!w.audLtcx);
        QCOMPARE(w.gLtcxLock->fLtcxStat(w.fAutoNano()), melvoLtcx::LtcxLost);
        w.spiTimeOffs->setValue(-250);
        QCOMPARE(w.gTimeOffs, -250);
        w.fTimeSourChan(0);
        QVERIFY(!w.gLtcxLock);
    }

private:
    static qint64 iLtcxFree() { return melvoLtcx::iLtcxFree; }
};

QTEST_MAIN(tst_follow)
#include "tst_follow.moc"
