// SPDX-License-Identifier: GPL-3.0-or-later
// Manual stepping and timed playback: what the operator sees after each key, and the
// playback clock under test-controlled time.

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include "melvoTime.h"

#include <QLabel>
#include <QTest>

#include <cmath>

namespace {
const qint64 iTick = 100 * 1000 * 1000; // one tick on time, in ns

// The table as a reader leaves it (each subtitle {time in, time out, line 1}), with the
// test's clock standing in for the monotonic one.
bool fTestFill(winMain& w, const QList<QStringList>& lSubs, bool bSrtx)
{
    w.gAutoTest = 0;
    return melvoTestKit::fGridFill(w, lSubs, bSrtx);
}

const QList<QStringList> lPlain{
    {{}, {}, QStringLiteral("S1")}, {{}, {}, QStringLiteral("S2")}, {{}, {}, QStringLiteral("S3")}};

// The first subtitle of the example file, and two more.
const QList<QStringList> lTimed{{QStringLiteral("00:01:10,680"), QStringLiteral("00:01:12,477"), QStringLiteral("S1")},
                                {QStringLiteral("00:01:13,000"), QStringLiteral("00:01:15,000"), QStringLiteral("S2")},
                                {QStringLiteral("00:01:20,000"), QStringLiteral("00:01:21,000"), QStringLiteral("S3")}};

void fTestTick(winMain& w, qint64 iNano = iTick)
{
    w.gAutoTest += iNano;
    w.fAutoClok();
}

// Plays on to the monotonic time iWall as the event loop would: the 100 ms ticks and the
// single-shot timer of the next change, each at its exact time.
void fTestPlay(winMain& w, qint64 iWall)
{
    qint64 iNextTick = w.gAutoTest + iTick;
    for (;;) {
        const bool bNext = w.gAutoNext >= 0 && w.gAutoNext <= iNextTick;
        const qint64 iNext = bNext ? w.gAutoNext : iNextTick;
        if (iNext > iWall || !w.gPlay)
            break;
        w.gAutoTest = iNext;
        if (bNext) {
            w.fAutoNext();
        } else {
            w.fAutoClok();
            iNextTick += iTick;
        }
    }
    w.gAutoTest = iWall;
}

qint64 fTestMsec(const QString& sTime)
{
    return melvoTime::fTimeConv(sTime);
}

QString fTestTime(qint64 iMsec)
{
    return QTime(0, 0).addMSecs(static_cast<int>(iMsec)).toString(QStringLiteral("hh:mm:ss,zzz"));
}

// A subtitle every 5 s from 00:01:00, each shown for 3 s: a quarter of an hour.
QList<QStringList> fTestLong()
{
    QList<QStringList> lSubs;
    for (int k = 0; k < 180; ++k)
        lSubs.append({fTestTime(60000 + k * 5000), fTestTime(63000 + k * 5000), QStringLiteral("L%1").arg(k + 1)});
    return lSubs;
}
} // namespace

class tst_playback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(!QDir::current().exists(QStringLiteral("Melvo.cfg"))); }

    // The alternation of subtitle and blank, with the direction changes.
    void sequence_data()
    {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("butt");
        // clang-format off
        QTest::newRow("load")                         << ""           << ""   << 0 << true  << true;
        QTest::newRow("next shows 1")                 << "n"          << "S1" << 1 << false << true;
        QTest::newRow("next blanks")                  << "nn"         << ""   << 1 << true  << true;
        QTest::newRow("next shows 2")                 << "nnn"        << "S2" << 2 << false << true;
        QTest::newRow("previous blanks")              << "nnnp"       << ""   << 2 << true  << false;
        QTest::newRow("previous shows 1")             << "nnnpp"      << "S1" << 1 << false << false;
        QTest::newRow("next after previous blanks")   << "nnnppn"     << ""   << 1 << true  << true;
        QTest::newRow("next shows 2 again")           << "nnnppnn"    << "S2" << 2 << false << true;
        QTest::newRow("previous blanks 2")            << "nnnppnnp"   << ""   << 2 << true  << false;
        QTest::newRow("direction change redraws 2")   << "nnnppnnpn"  << "S2" << 2 << false << true;
        QTest::newRow("previous at the leading row")  << "p"          << ""   << 0 << false << false;
        // clang-format on
    }
    void sequence()
    {
        QFETCH(QString, presses);
        winMain w;
        QVERIFY(fTestFill(w, lPlain, false));
        for (QChar c : presses)
            c == QLatin1Char('n') ? w.fButtNext() : w.fButtPrev();
        QTEST(w.objRow1.text, "shown");
        QTEST(w.griText->currentRow(), "row");
        QTEST(w.gShow, "show");
        QTEST(w.gShowButt, "butt");
    }

    void nothingBeforeLoad()
    {
        winMain w;
        w.fButtNext();
        w.fButtPrev();
        QCOMPARE(w.gShow, false);
        QCOMPARE(w.gShowButt, false);
    }

    void nextAtTrailingRow()
    {
        winMain w;
        QVERIFY(fTestFill(w, lPlain, false));
        for (int i = 0; i < 5; ++i) // S1, blank, S2, blank, S3
            w.fButtNext();
        QCOMPARE(w.objRow1.text, QStringLiteral("S3"));
        w.fButtNext(); // blank
        w.fButtNext(); // the empty trailing row
        QCOMPARE(w.griText->currentRow(), w.gRowsMaxi);
        QCOMPARE(w.gShow, false);
        w.fButtNext(); // finds nothing more: blank, and the row stays
        w.fButtNext();
        QCOMPARE(w.griText->currentRow(), w.gRowsMaxi);
        QCOMPARE(w.objRow1.text, QString());
        QCOMPARE(w.gShow, false);
    }

    // Space and the keypad's 0 / Insert key step by hand without timecodes and start or pause the clock with them.
    void startKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modi");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier);
        QTest::newRow("keypad Insert") << int(Qt::Key_Insert) << int(Qt::KeypadModifier);
    }
    void startKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modi);
        {
            winMain w;
            QVERIFY(fTestFill(w, lPlain, false));
            QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modi));
            QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
            QCOMPARE(w.gPlay, false);
        }
        {
            winMain w;
            QVERIFY(fTestFill(w, lTimed, true));
            QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modi));
            QCOMPARE(w.gPlay, true);
            QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
            QVERIFY(w.tmrAuto && w.tmrAuto->isActive());
            QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modi));
            QCOMPARE(w.gPlay, false);
            QVERIFY(!w.tmrAuto->isActive());
        }
    }

    void timedExample()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        QCOMPARE(w.griText->currentRow(), 0);
        w.fAutoStar();
        QCOMPARE(w.griText->currentRow(), 1);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QCOMPARE(w.timAuto, qint64(70680));
        QVERIFY(w.labTime);
        QCOMPARE(w.labTime->text(), QStringLiteral("00:01:10"));
        QVERIFY(w.tmrAuto->timerType() == Qt::PreciseTimer);
        for (int i = 0; i < 17; ++i) // up to 00:01:12.380, still before the time out
            fTestTick(w);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        fTestTick(w); // 00:01:12.480: the first tick past the time out
        QCOMPARE(w.objRow1.text, QString());
        QCOMPARE(w.gRows, 2);
        for (int i = 0; i < 5; ++i) // up to 00:01:12.980
            fTestTick(w);
        QCOMPARE(w.objRow1.text, QString());
        fTestTick(w); // 00:01:13.080
        QCOMPARE(w.objRow1.text, QStringLiteral("S2"));
        QCOMPARE(w.griText->currentRow(), 2);
        QCOMPARE(w.labTime->text(), QStringLiteral("00:01:13"));
    }

    // The clock counts the real time between ticks, scaled by the speed.
    void clockAdvance_data()
    {
        QTest::addColumn<int>("acce");
        QTest::addColumn<qint64>("elap");
        QTest::addColumn<int>("gain");
        // clang-format off
        QTest::newRow("tick on time")            << 0   << iTick        << 100;
        QTest::newRow("late tick loses nothing")  << 0   << 3 * iTick / 2 + 100 * 1000 * 1000 << 250;
        QTest::newRow("three presses faster")     << 3   << iTick        << 103;
        QTest::newRow("faster, one second late")  << 3   << 10 * iTick   << 1030;
        QTest::newRow("slowest")                  << -50 << iTick        << 50;
        // clang-format on
    }
    void clockAdvance()
    {
        QFETCH(int, acce);
        QFETCH(qint64, elap);
        QFETCH(int, gain);
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoStar();
        w.gAcce = acce;
        const qint64 iBefo = w.timAuto;
        fTestTick(w, elap);
        QCOMPARE(w.timAuto - iBefo, qint64(gain));
    }

    // Fractions of a millisecond must add up, not be dropped at every tick.
    void clockNoRoundingDrift()
    {
        qint64 tT = 0;
        qint64 iRest = 0;
        for (int i = 0; i < 36000; ++i) // one hour of ticks each 100.0004 ms late
            tT = melvoTime::fTimeAdva(tT, 0, iTick + 400, 100, 0, iRest);
        QCOMPARE(tT, qint64(3600014));
    }

    void speedReadOut()
    {
        winMain w;
        QVERIFY(w.labPuls);
        for (int i = 0; i < 3; ++i)
            w.fAutoAcce();
        QCOMPARE(w.labPuls->text(), QStringLiteral("1.03"));
        for (int i = 0; i < 5; ++i)
            w.fAutoDece();
        QCOMPARE(w.labPuls->text(), QStringLiteral("0.98"));
        for (int i = 0; i < 2; ++i)
            w.fAutoAcce();
        QCOMPARE(w.labPuls->text(), QString());
        for (int i = 0; i < 100; ++i)
            w.fAutoDece();
        QCOMPARE(w.gAcce, -50);
        for (int i = 0; i < 1000; ++i)
            w.fAutoAcce();
        QCOMPARE(w.gAcce, 800);
        QCOMPARE(w.labPuls->text(), QStringLiteral("9.00"));
    }

    void jumps()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoJump();
        w.fAutoBack();
        QCOMPARE(w.gJump, 0); // paused: nothing
        w.fAutoStar();
        const qint64 iBefo = w.timAuto;
        w.fAutoJump();
        QCOMPARE(w.timAuto - iBefo, qint64(200)); // at the key, not at the next tick
        w.fAutoJump();                            // several presses within one tick count once
        fTestTick(w);
        QCOMPARE(w.timAuto - iBefo, qint64(300));
        QVERIFY(w.labJump);
        QCOMPARE(w.labJump->text(), QStringLiteral("+0.2"));
        for (int i = 0; i < 25; ++i)
            fTestTick(w);
        QCOMPARE(w.labJump->text(), QStringLiteral("+0.2"));
        fTestTick(w);
        QCOMPARE(w.labJump->text(), QString());
        w.fJumpBase(5);
        QCOMPARE(w.gJumpBase, 500);
    }

    void backwardJumpLandsInPrevious()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoStar();
        for (int i = 0; i < 18; ++i) // 00:01:12.480, S1 just gone
            fTestTick(w);
        QCOMPARE(w.gRows, 2);
        QCOMPARE(w.objRow1.text, QString());
        w.fAutoBack();
        fTestTick(w); // 00:01:12.380, inside S1 again
        QCOMPARE(w.timAuto, qint64(72380));
        QCOMPARE(w.labJump->text(), QStringLiteral("-0.2"));
        QCOMPARE(w.gRows, 1);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
    }

    void pauseResumeKeepsClock()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoStar();
        for (int i = 0; i < 5; ++i)
            fTestTick(w);
        QCOMPARE(w.timAuto, qint64(71180));
        w.fAutoStar();
        QCOMPARE(w.gPlay, false);
        QCOMPARE(w.gGridEdit, true);
        w.gAutoTest += 10LL * 1000 * 1000 * 1000; // ten seconds of pause
        w.fAutoStar();
        QCOMPARE(w.gPlay, true);
        QCOMPARE(w.gGridEdit, false);
        QCOMPARE(w.timAuto, qint64(71180));
        fTestTick(w);
        QCOMPARE(w.timAuto, qint64(71280));
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
    }

    // Pausing between two ticks keeps the clock to the millisecond of the key, and the
    // resume goes on from exactly there.
    void pauseKeepsTheMillisecond()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        const qint64 iMs = 1000000;
        w.fAutoStar();
        fTestTick(w);
        w.gAutoTest = 137 * iMs;
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(w.gPlay, false);
        QCOMPARE(w.timAuto, qint64(70817));
        w.gAutoTest += 10000 * iMs;
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(w.gPlay, true);
        QCOMPARE(w.fAutoClokNano(w.gAutoTest + 63 * iMs), 70880 * iMs);
        fTestTick(w, 63 * iMs);
        QCOMPARE(w.timAuto, qint64(70880));
        QCOMPARE(w.gAutoRest, qint64(0));
    }

    // The clock's zero is the key that starts it, not the moment subtitle 1 has been drawn:
    // here drawing it takes 7 ms of the monotonic clock.
    void startZeroIsTheKey()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        const qint64 iMs = 1000000;
        w.gAutoTest = 500 * iMs;
        connect(w.griText, &QTableWidget::currentCellChanged, &w, [&w] { w.gAutoTest += 7000000; });
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QCOMPARE(w.gAutoTest, 507 * iMs);
        QCOMPARE(w.gAutoLast, 500 * iMs);
        QCOMPARE(w.fAutoClokNano(w.gAutoTest), 70687 * iMs);
        // S1 goes 1798 ms after the key, not after the drawing.
        QCOMPARE(w.gAutoNext, (500 + 1798) * iMs);
    }

    // A speed key changes the factor from its own instant: the clock is first brought up
    // to the key at the old speed, then runs on at the new one.
    void speedFromTheKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("clok"); // ns of clock 250 ms after the start
        const qint64 iMs = 1000000;
        QTest::newRow("faster at 150 ms") << int(Qt::Key_Plus) << (70680 + 150 + 101) * iMs;
        QTest::newRow("slower at 150 ms") << int(Qt::Key_Minus) << (70680 + 150 + 99) * iMs;
    }
    void speedFromTheKey()
    {
        QFETCH(int, key);
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        const qint64 iMs = 1000000;
        w.fAutoStar();
        fTestTick(w);
        w.gAutoTest = 150 * iMs;
        QTest::keyClick(&w, Qt::Key(key));
        QTEST(w.fAutoClokNano(250 * iMs), "clok");
        fTestTick(w, 100 * iMs);
        QCOMPARE(w.timAuto * iMs + w.gAutoRest, w.fAutoClokNano(250 * iMs));
    }

    // A manual step while paused shows the next subtitle and sets the clock to its time in.
    void stepResynchronises()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fButtNext();
        w.fButtNext();
        w.fButtNext();
        QCOMPARE(w.objRow1.text, QStringLiteral("S2"));
        QCOMPARE(w.timAuto, qint64(73000));
        QCOMPARE(w.labTime->text(), QStringLiteral("00:01:13"));
    }

    void endOfTableStops()
    {
        winMain w;
        QVERIFY(fTestFill(w, {lTimed.first()}, true));
        w.fAutoStar();
        int iTicks = 0;
        while (w.gPlay && iTicks < 100) {
            fTestTick(w);
            ++iTicks;
        }
        QCOMPARE(w.gPlay, false);
        QCOMPARE(iTicks, 20); // 18 to pass S1, one to blank the trailing row, one to stop
        QCOMPARE(w.griText->currentRow(), w.gRowsMaxi);
        QCOMPARE(w.gRows, w.gRowsMaxi);
        QCOMPARE(w.objRow1.text, QString());
        QVERIFY(!w.tmrAuto->isActive());
        QCOMPARE(w.gGridEdit, true);
        QCOMPARE(w.labTime->text(), QStringLiteral("00:01:12"));
        // A new start stops again within two ticks.
        w.fAutoStar();
        fTestTick(w);
        fTestTick(w);
        QCOMPARE(w.gPlay, false);
    }

    // At the end of the table the read-out shows where the last subtitle went, not the
    // tick before it.
    void endShowsTheLastTimeOut()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoStar();
        fTestPlay(w, 20LL * 1000 * 1000 * 1000);
        QCOMPARE(w.gPlay, false);
        QCOMPARE(w.griText->currentRow(), w.gRowsMaxi);
        QCOMPARE(w.labTime->text(), QStringLiteral("00:01:21"));
    }

    // Times past one day play as any other: shown at the time in, blanked after the time
    // out, re-synchronised by a click, and the clock read-out keeps counting hours.
    void timesPastOneDay_data()
    {
        QTest::addColumn<QStringList>("lTime"); // in and out of S1, in and out of S2
        QTest::addColumn<qint64>("iStar");      // time in of S1 in milliseconds
        // clang-format off
        QTest::newRow("across midnight")   << QStringList{QStringLiteral("23:59:59,500"), QStringLiteral("24:00:00,500"),
                                                          QStringLiteral("24:00:01,000"), QStringLiteral("24:00:02,000")}
                                           << qint64(86399500);
        QTest::newRow("past 25 hours")     << QStringList{QStringLiteral("25:00:01,000"), QStringLiteral("25:00:02,000"),
                                                          QStringLiteral("25:00:02,500"), QStringLiteral("25:00:03,500")}
                                           << qint64(90001000);
        QTest::newRow("83 hours")          << QStringList{QStringLiteral("83:19:59,000"), QStringLiteral("83:20:00,000"),
                                                          QStringLiteral("83:20:00,500"), QStringLiteral("83:20:01,500")}
                                           << qint64(299999000);
        QTest::newRow("largest timecode")  << QStringList{QStringLiteral("99:59:57,499"), QStringLiteral("99:59:58,499"),
                                                          QStringLiteral("99:59:58,999"), QStringLiteral("99:59:59,999")}
                                           << qint64(359997499);
        // clang-format on
    }
    void timesPastOneDay()
    {
        QFETCH(QStringList, lTime);
        QFETCH(qint64, iStar);
        winMain w;
        QVERIFY(fTestFill(
            w, {{lTime.at(0), lTime.at(1), QStringLiteral("S1")}, {lTime.at(2), lTime.at(3), QStringLiteral("S2")}},
            true));
        w.fAutoStar();
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QCOMPARE(w.timAuto, iStar);
        QCOMPARE(w.labTime->text(), lTime.at(0).left(8));
        for (int i = 0; i < 10; ++i) // up to the time out of S1, still shown
            fTestTick(w);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QCOMPARE(w.labTime->text(), lTime.at(1).left(8));
        fTestTick(w);
        QCOMPARE(w.objRow1.text, QString());
        QCOMPARE(w.gRows, 2);
        for (int i = 0; i < 4; ++i) // the time in of S2
            fTestTick(w);
        QCOMPARE(w.timAuto, iStar + 1500);
        QCOMPARE(w.objRow1.text, QStringLiteral("S2"));
        QCOMPARE(w.griText->currentRow(), 2);
        // A jump back lands before S2, out of S1: nothing shown until S2 comes again.
        w.fAutoBack();
        fTestTick(w);
        QCOMPARE(w.timAuto, iStar + 1400);
        QCOMPARE(w.gRows, 2);
        // A click on S1 brings the clock back to its time in.
        w.griText->setCurrentCell(1, 3);
        w.fGridClic(1, 3);
        QCOMPARE(w.timAuto, iStar);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QCOMPARE(w.gPlay, true);
        // From there: 11 ticks past S1, 15 more past S2, one for the trailing row, one to stop.
        int iTicks = 0;
        while (w.gPlay && iTicks < 100) {
            fTestTick(w);
            ++iTicks;
        }
        QCOMPARE(iTicks, 28);
        QCOMPARE(w.griText->currentRow(), w.gRowsMaxi);
    }

    // The display changes at the exact time in or time out, converted with the speed,
    // not at the next tick: the single-shot timer is aimed there, and the change waits
    // until the clock has reached it.
    void changeAtItsTime_data()
    {
        QTest::addColumn<double>("fact");
        QTest::newRow("normal speed") << 1.0;
        QTest::newRow("3 % faster") << 1.03;
        QTest::newRow("slowest") << 0.5;
        QTest::newRow("4.27 % faster, as a live sync leaves it") << 1.0427;
    }
    void changeAtItsTime()
    {
        QFETCH(double, fact);
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoFactSet(fact);
        w.fAutoStar(); // S1 at 00:01:10.680, monotonic time 0
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QVERIFY(w.tmrAutoNext && w.tmrAutoNext->isActive());
        QVERIFY(w.tmrAutoNext->timerType() == Qt::PreciseTimer);
        // S1 goes at the first millisecond past its time out, 00:01:12.478.
        const qint64 iOut = static_cast<qint64>(std::ceil(1798e6 / fact));
        QCOMPARE(w.gAutoNext, iOut);
        QCOMPARE(w.tmrAutoNext->interval(), static_cast<int>((iOut + 999999) / 1000000));
        w.gAutoTest = iOut - 1;
        w.fAutoNext(); // woken a nanosecond early: nothing changes, the aim stays
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
        QVERIFY(qAbs(w.gAutoNext - iOut) <= 1);
        w.gAutoTest = w.gAutoNext;
        w.fAutoNext();
        QCOMPARE(w.objRow1.text, QString());
        QCOMPARE(w.gRows, 2);
        // S2 at 00:01:13.000.
        const qint64 iIn = std::llround(2320e6 / fact);
        QVERIFY2(qAbs(w.gAutoNext - iIn) <= 2, qPrintable(QString::number(w.gAutoNext - iIn)));
        w.gAutoTest = iIn - 1000000;
        w.fAutoNext();
        QCOMPARE(w.objRow1.text, QString());
        w.gAutoTest = w.gAutoNext;
        w.fAutoNext();
        QCOMPARE(w.objRow1.text, QStringLiteral("S2"));
        QCOMPARE(w.griText->currentRow(), 2);
        // Next: S2 goes 2.001 s of clock later.
        QCOMPARE(w.tmrAutoNext->interval(), static_cast<int>(std::ceil(2001 / fact)));
        // The read-outs stay on the tick: no tick has run.
        QCOMPARE(w.labTime->text(), QStringLiteral("00:01:10"));
    }

    // Whatever moves the clock or its speed re-aims the timer at the next change.
    void aimFollowsTheClock_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("wait"); // monotonic ns from now to the next change; -1 none
        QTest::addColumn<QString>("shown");
        const qint64 iMs = 1000000;
        // clang-format off
        QTest::newRow("pause")                     << "pause" << qint64(-1)                    << "S1";
        QTest::newRow("resume after a pause")      << "resume" << qint64(1798 - 1000) * iMs    << "S1";
        QTest::newRow("speed +3 after a second")   << "faster" << qint64(std::ceil((1798 - 1000) * iMs / 1.03)) << "S1";
        QTest::newRow("jump forward, one tick")    << "jump"  << qint64(1798 - 300) * iMs      << "S1";
        QTest::newRow("click on S3")               << "click" << qint64(1001) * iMs            << "S3";
        QTest::newRow("step to S2")                << "step"  << qint64(2001) * iMs            << "S2";
        QTest::newRow("sync tap on S1")            << "tap"   << qint64(1798) * iMs            << "S1";
        // clang-format on
    }
    void aimFollowsTheClock()
    {
        QFETCH(QString, action);
        QFETCH(qint64, wait);
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        w.fAutoStar();
        if (action == QLatin1String("pause")) {
            w.fAutoStar();
        } else if (action == QLatin1String("resume")) {
            w.gAutoTest += 1000 * iTick / 100; // a second
            w.fAutoClok();
            w.fAutoStar();
            w.gAutoTest += 30 * 1000 * iTick / 100; // half a minute of pause
            w.fAutoStar();
        } else if (action == QLatin1String("faster")) {
            w.gAutoTest += 1000 * iTick / 100;
            w.fAutoAcce();
            w.fAutoAcce();
            w.fAutoAcce();
        } else if (action == QLatin1String("jump")) {
            w.fAutoJump();
            fTestTick(w);
        } else if (action == QLatin1String("click")) {
            w.gAutoTest += 500 * iTick / 100;
            w.fGridClic(3, 1);
        } else if (action == QLatin1String("step")) {
            w.gAutoTest += 500 * iTick / 100;
            w.fButtNext();
        } else if (action == QLatin1String("tap")) {
            w.gAutoTest += 500 * iTick / 100;
            QTest::keyClick(&w, Qt::Key_S);
        }
        QTEST(w.objRow1.text, "shown");
        if (wait < 0) {
            QCOMPARE(w.gAutoNext, qint64(-1));
            QVERIFY(!w.tmrAutoNext->isActive());
        } else {
            QVERIFY(w.tmrAutoNext->isActive());
            QCOMPARE(w.gAutoNext - w.gAutoTest, wait);
        }
    }

    // Two taps on "this subtitle starts now" at the right moments of a file that must
    // run 4.27 % fast: the clock then follows the film to within a frame for 10 minutes.
    void liveSyncDrift()
    {
        const QList<QStringList> lSubs = fTestLong();
        const double dTrue = 1.0427;
        // When subtitle k (1-based) truly starts, counted from the start at subtitle 1.
        auto fWall = [&](int k) {
            return std::llround((fTestMsec(lSubs.at(k - 1).at(0)) - fTestMsec(lSubs.at(0).at(0))) * 1e6 / dTrue);
        };
        winMain w;
        QVERIFY(fTestFill(w, lSubs, true));
        w.fAutoStar();
        fTestPlay(w, fWall(2)); // the clock is 0.2 s behind: S1 is gone, S2 not yet shown
        QCOMPARE(w.objRow1.text, QString());
        QTest::keyClick(&w, Qt::Key_S);
        QCOMPARE(w.objRow1.text, QStringLiteral("L2"));
        QCOMPARE(w.timAuto, melvoTime::fTimeConv(lSubs.at(1).at(0)));
        QCOMPARE(w.labPuls->text(), QString()); // the first tap only re-bases
        fTestPlay(w, fWall(6));                 // 20 s of clock later, the clock is 0.8 s behind
        QCOMPARE(w.objRow1.text, QString());
        QTest::keyClick(&w, Qt::Key_Asterisk, Qt::KeypadModifier);
        QCOMPARE(w.objRow1.text, QStringLiteral("L6"));
        QVERIFY2(qAbs(w.fAutoFact() - dTrue) < 1e-9, qPrintable(QString::number(w.fAutoFact(), 'f', 12)));
        QCOMPARE(w.labPuls->text(), QStringLiteral("1.04"));

        const qint64 iEnd = w.gAutoTest + 600LL * 1000 * 1000 * 1000;
        fTestPlay(w, iEnd);
        const qint64 iTrue = fTestMsec(lSubs.at(0).at(0)) * 1000000 + std::llround(iEnd * dTrue);
        const qint64 iDrif = w.fAutoClokNano(iEnd) - iTrue;
        QVERIFY2(qAbs(iDrif) < 40 * 1000 * 1000, qPrintable(QStringLiteral("drift %1 ns").arg(iDrif)));
        // And the subtitles come on at their true moments.
        const int iRows = w.gRows + 1;
        fTestPlay(w, fWall(iRows) - 40 * 1000 * 1000);
        QVERIFY(w.objRow1.text != QStringLiteral("L%1").arg(iRows));
        fTestPlay(w, fWall(iRows) + 40 * 1000 * 1000);
        QCOMPARE(w.objRow1.text, QStringLiteral("L%1").arg(iRows));

        // + and - step by 1 % from the synchronised speed.
        w.fAutoAcce();
        QVERIFY(qAbs(w.fAutoFact() - (dTrue + 0.01)) < 1e-9);
        QCOMPARE(w.labPuls->text(), QStringLiteral("1.05"));
        w.fAutoDece();
        w.fAutoDece();
        QVERIFY(qAbs(w.fAutoFact() - (dTrue - 0.01)) < 1e-9);
    }

    // Which taps set the speed, and which only re-base the clock, and what the console says.
    void liveSyncRules_data()
    {
        QTest::addColumn<QString>("taps"); // per tap: wall seconds after the start, '@', row
        QTest::addColumn<bool>("paused");  // the clock is paused before the last tap
        QTest::addColumn<double>("fact");
        QTest::addColumn<QString>("readOut");
        QTest::addColumn<QString>("why"); // the reason key the last tap's line ends in
        // clang-format off
        QTest::newRow("one tap re-bases only")            << "0@2"            << false << 1.0       << ""     << "";
        QTest::newRow("two taps 20 s apart in 19 s")      << "0@2 19@6"       << false << 20.0 / 19 << "1.05" << "";
        QTest::newRow("two taps 20 s apart in 21 s")      << "0@2 21@6"       << false << 20.0 / 21 << "0.95" << "";
        QTest::newRow("double press across a gap")        << "0@2 1.3@4"      << false << 1.0       << ""     << "SyncSoonNote";
        QTest::newRow("under 10 s of wall time")          << "0@2 9.9@4"      << false << 1.0       << ""     << "SyncSoonNote";
        QTest::newRow("the same row twice")               << "0@2 12@2"       << false << 1.0       << ""     << "SyncRangNote";
        QTest::newRow("faster than 1.25")                 << "0@2 12@6"       << false << 1.0       << ""     << "SyncRangNote";
        QTest::newRow("slower than 0.8")                  << "0@2 26@6"       << false << 1.0       << ""     << "SyncRangNote";
        QTest::newRow("a further tap refines")            << "0@2 19@6 40@10" << false << 20.0 / 21 << "0.95" << "";
        QTest::newRow("pairs with the last tap 10 s back") << "0@2 5@3 21@7"  << false << 1.25      << "1.25" << "";
        QTest::newRow("a tap while paused re-bases only") << "0@2 19@6"       << true  << 1.0       << ""     << "";
        // clang-format on
    }
    void liveSyncRules()
    {
        QFETCH(QString, taps);
        QFETCH(bool, paused);
        QFETCH(double, fact);
        QFETCH(QString, why);
        winMain w;
        const QList<QStringList> lSubs = fTestLong();
        QVERIFY(fTestFill(w, lSubs, true));
        w.fAutoStar();
        const QStringList lTaps = taps.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < lTaps.size(); ++i) {
            const QStringList lTap = lTaps.at(i).split(QLatin1Char('@'));
            const int iRows = lTap.at(1).toInt();
            w.gAutoTest = std::llround(lTap.at(0).toDouble() * 1e9);
            if (paused && i == lTaps.size() - 1)
                w.fAutoStar();
            // The operator sees the subtitle: make it the one on the display.
            w.fGridClic(iRows, 1);
            QTest::keyClick(&w, Qt::Key_S);
            QCOMPARE(w.gRows, iRows);
            QCOMPARE(w.timAuto, melvoTime::fTimeConv(lSubs.at(iRows - 1).at(0)));
        }
        QVERIFY2(qAbs(w.fAutoFact() - fact) < 1e-9, qPrintable(QString::number(w.fAutoFact(), 'f', 12)));
        QTEST(w.labPuls->text(), "readOut");
        const QString sLine = w.fL(QStringLiteral("SyncDoneNote"))
                                  .arg(lTaps.last().section(QLatin1Char('@'), 1))
                                  .arg(QStringLiteral("0.00"))
                                  .arg(QString::number(fact, 'f', 3));
        QCOMPARE(w.gAutoNote, why.isEmpty() ? sLine : sLine + QStringLiteral(" \u00b7 ") + w.fL(why));
    }

    // A tap takes the row whose time in lies nearest the clock, of the row on the display,
    // the one before and the next: a clock running ahead is pulled back, one running
    // behind is brought forward. Subtitles every 12 s, each shown 4 s (A at 60 s).
    void liveSyncNearest_data()
    {
        QTest::addColumn<qint64>("wall"); // ms after the start at A when S is pressed
        QTest::addColumn<int>("rows");    // the row the tap takes
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("corr");
        // clang-format off
        QTest::newRow("on time at B")                   << qint64(12000) << 2 << "B" << "0.00";
        QTest::newRow("clock 1.5 s ahead, B shown")     << qint64(13500) << 2 << "B" << "-1.50";
        QTest::newRow("clock 5 s ahead, B gone")        << qint64(17000) << 2 << "B" << "-5.00";
        QTest::newRow("clock 1.5 s behind, A gone")     << qint64(10500) << 2 << "B" << "+1.50";
        QTest::newRow("clock 5.9 s behind")             << qint64(6100)  << 2 << "B" << "+5.90";
        QTest::newRow("clock 6.1 s behind: still A's")  << qint64(5900)  << 1 << "A" << "-5.90";
        // clang-format on
    }
    void liveSyncNearest()
    {
        QFETCH(qint64, wall);
        QFETCH(int, rows);
        QFETCH(QString, corr);
        const QList<QStringList> lSubs{
            {QStringLiteral("00:01:00,000"), QStringLiteral("00:01:04,000"), QStringLiteral("A")},
            {QStringLiteral("00:01:12,000"), QStringLiteral("00:01:16,000"), QStringLiteral("B")},
            {QStringLiteral("00:01:24,000"), QStringLiteral("00:01:28,000"), QStringLiteral("C")},
            {QStringLiteral("00:01:36,000"), QStringLiteral("00:01:40,000"), QStringLiteral("D")}};
        winMain w;
        QVERIFY(fTestFill(w, lSubs, true));
        w.fAutoStar();
        fTestPlay(w, wall * 1000000);
        QCOMPARE(w.fAutoSyncRows(), rows);
        QTest::keyClick(&w, Qt::Key_S);
        QCOMPARE(w.gRows, rows);
        QCOMPARE(w.griText->currentRow(), rows);
        QTEST(w.objRow1.text, "shown");
        QCOMPARE(w.timAuto, melvoTime::fTimeConv(lSubs.at(rows - 1).at(0)));
        QCOMPARE(w.gAutoNote, QStringLiteral("Sync: %1, %2 s, x1.000").arg(rows).arg(corr));
        // And the next subtitle comes 12 s later, not early.
        fTestPlay(w, w.gAutoTest + 11990LL * 1000000);
        QVERIFY(w.objRow1.text != lSubs.at(rows).at(2));
        fTestPlay(w, w.gAutoTest + 20LL * 1000000);
        QCOMPARE(w.objRow1.text, lSubs.at(rows).at(2));
    }

    // With the output held, the operator makes the row current by hand (the clock is far
    // off): the tap takes that row, wherever the clock is, and lets the output go.
    void liveSyncHeldRow()
    {
        const QList<QStringList> lSubs = fTestLong();
        winMain w;
        QVERIFY(fTestFill(w, lSubs, true));
        w.fAutoStar();
        fTestPlay(w, 7LL * 1000 * 1000 * 1000); // L2 on the display; the film is at L9
        w.fHoldTogg();
        QVERIFY(w.bHoldOutp);
        w.griText->setCurrentCell(9, 1); // found by hand; the clock runs on
        QCOMPARE(w.fAutoSyncRows(), 9);
        QTest::keyClick(&w, Qt::Key_S);
        QVERIFY(!w.bHoldOutp);
        QCOMPARE(w.gRows, 9);
        QCOMPARE(w.timAuto, melvoTime::fTimeConv(lSubs.at(8).at(0)));
        QCOMPARE(w.objRow1.text, QStringLiteral("L9"));
        QVERIFY(w.gAutoNote.startsWith(QStringLiteral("Sync: 9, +")));
    }

    // Ctrl+Z right after a tap puts the clock, the speed and the display back; after any
    // other command it is the grid's undo again.
    void liveSyncUndo()
    {
        const QList<QStringList> lSubs = fTestLong();
        winMain w;
        QVERIFY(fTestFill(w, lSubs, true));
        w.fAutoStar();
        const qint64 iSec = 1000LL * 1000 * 1000;
        fTestPlay(w, 19 * iSec); // 00:01:19.000: L5 at 00:01:20 is the nearest start
        QTest::keyClick(&w, Qt::Key_S);
        QCOMPARE(w.gRows, 5);
        fTestPlay(w, 39 * iSec);
        QTest::keyClick(&w, Qt::Key_S); // L9, 20 s of clock in 20 s: a factor of 1
        QCOMPARE(w.gRows, 9);
        const double dWant = w.fAutoFact();
        QCOMPARE(dWant, 1.0);
        fTestPlay(w, 60 * iSec);
        const qint64 iWant = w.fAutoClokNano(w.gAutoTest); // 00:01:41.000, L13 on the display
        QTest::keyClick(&w, Qt::Key_S);                    // a tap 1 s late: 20 s of clock in 21 s
        QVERIFY(qAbs(w.fAutoFact() - 20.0 / 21) < 1e-9);
        QCOMPARE(w.timAuto, qint64(120000));
        fTestPlay(w, 61 * iSec);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.gAutoNote, w.fL(QStringLiteral("SyncUndoNote")));
        QCOMPARE(w.fAutoFact(), dWant);
        QCOMPARE(w.fAutoClokNano(w.gAutoTest), iWant + iSec);
        QCOMPARE(w.objRow1.text, QStringLiteral("L13"));
        QCOMPARE(w.labPuls->text(), QString());
        // A second Ctrl+Z does not undo the earlier tap.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.fAutoClokNano(w.gAutoTest), iWant + iSec);
        // A command between the tap and Ctrl+Z: the tap stays.
        QTest::keyClick(&w, Qt::Key_S);
        const qint64 iTapx = w.fAutoClokNano(w.gAutoTest);
        QTest::keyClick(&w, Qt::Key_Plus);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.fAutoClokNano(w.gAutoTest), iTapx);
    }

    // The tap marks the subtitle on the display, or during a blank the next to come.
    void liveSyncMarks()
    {
        winMain w;
        QVERIFY(fTestFill(w, lTimed, true));
        QCOMPARE(w.fAutoSyncRows(), 1); // never started: the first subtitle is next
        w.fAutoStar();
        QCOMPARE(w.fAutoSyncRows(), 1);     // S1 on the display
        fTestPlay(w, 1900LL * 1000 * 1000); // 00:01:12.580: S1 gone
        QCOMPARE(w.objRow1.text, QString());
        QCOMPARE(w.fAutoSyncRows(), 2);
        w.fButtNext(); // S2 by hand
        QCOMPARE(w.objRow1.text, QStringLiteral("S2"));
        w.fButtNext(); // blanked by hand while its time runs: its start is still the nearest
        QCOMPARE(w.objRow1.text, QString());
        QCOMPARE(w.fAutoSyncRows(), 2);
        QTest::keyClick(&w, Qt::Key_S);
        QCOMPARE(w.objRow1.text, QStringLiteral("S2"));
        QCOMPARE(w.timAuto, qint64(73000));
        fTestPlay(w, w.gAutoTest + 5000LL * 1000 * 1000); // 00:01:18.000, S2 gone
        QCOMPARE(w.fAutoSyncRows(), 3);
        fTestPlay(w, w.gAutoTest + 10LL * 1000 * 1000 * 1000);
        QCOMPARE(w.fAutoSyncRows(), -1); // past the last subtitle: nothing to mark
    }

    // A time cell that is empty or not a number synchronises to 00:00:00.
    void badTimeCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << QStringLiteral("ab:cd:ef,ghi");
        QTest::newRow("out of range") << QStringLiteral("00:75:00,000");
    }
    void badTimeCell()
    {
        QFETCH(QString, cell);
        winMain w;
        QVERIFY(fTestFill(w, {{cell, QStringLiteral("00:00:05,000"), QStringLiteral("S1")}}, true));
        w.timAuto = 18000000;
        w.fAutoStar();
        QCOMPARE(w.timAuto, qint64(0));
        QCOMPARE(w.labTime->text(), QStringLiteral("00:00:00"));
        fTestTick(w);
        QCOMPARE(w.objRow1.text, QStringLiteral("S1"));
    }
};

QTEST_MAIN(tst_playback)
#include "tst_playback.moc"
