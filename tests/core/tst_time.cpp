// SPDX-License-Identifier: GPL-3.0-or-later
// Timecodes and the playback clock: every conversion holds past one day, up to the
// largest time a timecode can write.

#include "melvoTime.h"

#include <QtTest>

namespace {
// Works out milliseconds apart from the code under test, so the expected values do not lean on it.
// Nothing is checked or capped here: fMsec(0, 1, 10, 680) is (0 * 60 + 1) * 60 + 10 = 70 seconds,
// hence 70680.
constexpr qint64 fMsec(qint64 iH, qint64 iM, qint64 iS, qint64 iZ)
{
    return ((iH * 60 + iM) * 60 + iS) * 1000 + iZ;
}
// Stands for the same 100 ms that the tests pass to fTimeAdva as its fourth argument, so a tick of
// this length is neither early nor late.
constexpr qint64 iTick = 100 * 1000 * 1000; // one tick on time, in ns
} // namespace

// Qt Test calls a slot ending in _data first to fill the table, then runs its partner once for
// each row. jumpsAcrossOneDay has no table and runs once.
class tst_time : public QObject
{
    Q_OBJECT
private slots:
    void fTimeConv_data();
    void fTimeConv();
    void fTimeShow_data();
    void fTimeShow();
    void fTimeAdva_data();
    void fTimeAdva();
    void jumpsAcrossOneDay();
};

void tst_time::fTimeConv_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<qint64>("iMsec");
    // clang-format off
    QTest::newRow("leading row")              << QStringLiteral("00:00:00,000") << qint64(0);
    QTest::newRow("example time in")          << QStringLiteral("00:01:10,680") << fMsec(0, 1, 10, 680);
    QTest::newRow("last millisecond of a day")<< QStringLiteral("23:59:59,999") << fMsec(23, 59, 59, 999);
    QTest::newRow("exactly 24 hours")         << QStringLiteral("24:00:00,000") << fMsec(24, 0, 0, 0);
    QTest::newRow("past 25 hours")            << QStringLiteral("25:00:01,000") << fMsec(25, 0, 1, 0);
    QTest::newRow("83 hours")                 << QStringLiteral("83:17:45,120") << fMsec(83, 17, 45, 120);
    // Hour 99 alone must not be taken for the trailing row's 99:99:99,999; it is the minutes and
    // seconds above 59 that make that one no time.
    QTest::newRow("hour 99 is a time")        << QStringLiteral("99:00:00,000") << fMsec(99, 0, 0, 0);
    QTest::newRow("largest timecode")         << QStringLiteral("99:59:59,999") << fMsec(99, 59, 59, 999);
    QTest::newRow("trailing row is time 0")   << QStringLiteral("99:99:99,999") << qint64(0);
    // A minute or second above 59 voids the whole timecode, so the result is 0 and not 75 minutes.
    QTest::newRow("minutes 75 is no time")    << QStringLiteral("00:75:00,000") << qint64(0);
    QTest::newRow("seconds 60 past a day")    << QStringLiteral("30:00:60,000") << qint64(0);
    QTest::newRow("letters count 0")          << QStringLiteral("ab:cd:ef,ghi") << qint64(0);
    // An unreadable field counts 0 by itself and the others still add up: 62 seconds and 3 ms give
    // 62003.
    QTest::newRow("letters in hours only")    << QStringLiteral("xx:01:02,003") << fMsec(0, 1, 2, 3);
    QTest::newRow("full stop separator")      << QStringLiteral("26:01:02.003") << fMsec(26, 1, 2, 3);
    QTest::newRow("empty")                    << QString()                      << qint64(0);
    // Missing fields count 0 as well, so one hour and two minutes remain, 3720000 ms.
    QTest::newRow("cut after the minutes")    << QStringLiteral("01:02")        << fMsec(1, 2, 0, 0);
    QTest::newRow("negative hours count 0")   << QStringLiteral("-1:02:03,004") << fMsec(0, 2, 3, 4);
    QTest::newRow("blank before an hour")     << QStringLiteral(" 1:02:03,004") << fMsec(1, 2, 3, 4);
    // clang-format on
}

void tst_time::fTimeConv()
{
    QFETCH(QString, sText);
    QFETCH(qint64, iMsec);
    QCOMPARE(melvoTime::fTimeConv(sText), iMsec);
}

void tst_time::fTimeShow_data()
{
    QTest::addColumn<qint64>("iMsec");
    QTest::addColumn<QString>("sShow");
    // clang-format off
    QTest::newRow("zero")                     << qint64(0)                << QStringLiteral("00:00:00");
    // Seconds are cut, not rounded: 70680 ms shows as 00:01:10, although 11 would be nearer.
    QTest::newRow("milliseconds cut")         << fMsec(0, 1, 10, 680)     << QStringLiteral("00:01:10");
    QTest::newRow("last second of a day")     << fMsec(23, 59, 59, 999)   << QStringLiteral("23:59:59");
    QTest::newRow("24 hours")                 << fMsec(24, 0, 0, 0)       << QStringLiteral("24:00:00");
    QTest::newRow("past 25 hours")            << fMsec(25, 0, 1, 0)       << QStringLiteral("25:00:01");
    QTest::newRow("83 hours")                 << fMsec(83, 17, 45, 120)   << QStringLiteral("83:17:45");
    QTest::newRow("largest timecode")         << fMsec(99, 59, 59, 999)   << QStringLiteral("99:59:59");
    QTest::newRow("end of the clock")         << melvoTime::cTimeMaxi     << QStringLiteral("99:59:59");
    QTest::newRow("below zero")               << qint64(-5)               << QStringLiteral("00:00:00");
    // clang-format on
}

void tst_time::fTimeShow()
{
    QFETCH(qint64, iMsec);
    QFETCH(QString, sShow);
    QCOMPARE(melvoTime::fTimeShow(iMsec), sShow);
}

// The new time is the old one plus the jump plus the elapsed time adjusted by iAcce, held between
// 0 and cTimeMaxi. With 100 ms elapsed, an iAcce of 3 adds 103 ms and one of -50 adds 50 ms.
void tst_time::fTimeAdva_data()
{
    QTest::addColumn<qint64>("iFrom");
    QTest::addColumn<int>("iJump");
    QTest::addColumn<qint64>("iElap");
    QTest::addColumn<int>("iAcce");
    QTest::addColumn<qint64>("iTo");
    // clang-format off
    QTest::newRow("tick across midnight")     << fMsec(23, 59, 59, 950) << 0    << iTick      << 0   << fMsec(24, 0, 0, 50);
    QTest::newRow("tick at 25 hours")         << fMsec(25, 0, 1, 0)     << 0    << iTick      << 0   << fMsec(25, 0, 1, 100);
    QTest::newRow("faster at 83 hours")       << fMsec(83, 0, 0, 0)     << 0    << iTick      << 3   << fMsec(83, 0, 0, 103);
    QTest::newRow("slowest at 99 hours")      << fMsec(99, 0, 0, 0)     << 0    << iTick      << -50 << fMsec(99, 0, 0, 50);
    QTest::newRow("jump across midnight")     << fMsec(23, 59, 59, 900) << 200  << iTick      << 0   << fMsec(24, 0, 0, 200);
    QTest::newRow("jump back across midnight")<< fMsec(24, 0, 0, 100)   << -200 << qint64(0)  << 0   << fMsec(23, 59, 59, 900);
    // Twenty ticks' worth of time in one call is 2 s, and all of it must count: 47:59:59 becomes
    // 48:00:01.
    QTest::newRow("late tick past a day")     << fMsec(47, 59, 59, 0)   << 0    << 20 * iTick << 0   << fMsec(48, 0, 1, 0);
    // 50 - 1000 + 100 is -850, which is held at 0.
    QTest::newRow("jump back stops at 0")     << qint64(50)             << -1000<< iTick      << 0   << qint64(0);
    QTest::newRow("past the largest timecode")<< fMsec(99, 59, 59, 950) << 0    << iTick      << 0   << melvoTime::cTimeMaxi;
    QTest::newRow("stays at the end")         << melvoTime::cTimeMaxi   << 1000 << iTick      << 0   << melvoTime::cTimeMaxi;
    // clang-format on
}

void tst_time::fTimeAdva()
{
    QFETCH(qint64, iFrom);
    QFETCH(int, iJump);
    QFETCH(qint64, iElap);
    QFETCH(int, iAcce);
    QFETCH(qint64, iTo);
    qint64 iRest = 0;
    QCOMPARE(melvoTime::fTimeAdva(iFrom, iJump, iElap, 100, iAcce, iRest), iTo);
    // iRest is handed in at 0 and read back; every row comes to whole milliseconds or stops at a
    // limit, so nothing may be left over.
    QCOMPARE(iRest, qint64(0));
}

// A clock started before midnight keeps counting: 30 seconds of ticks with a jump
// forward and back in between land 30 seconds later, in the next day.
void tst_time::jumpsAcrossOneDay()
{
    qint64 iT = melvoTime::fTimeConv(QStringLiteral("23:59:45,000"));
    qint64 iRest = 0;
    for (int i = 0; i < 300; ++i) {
        // The two jumps cancel out. After 100 ticks the clock is at 23:59:55,000 and jumps ahead,
        // so it passes midnight with the extra second; after 200 ticks it stands at 24:00:06,000
        // and the jump back stays within the new day.
        const int iJump = i == 100 ? 1000 : (i == 200 ? -1000 : 0);
        // The same iRest goes through all 300 calls, so a remainder left by one tick would show up
        // in the sum.
        iT = melvoTime::fTimeAdva(iT, iJump, iTick, 100, 0, iRest);
    }
    QCOMPARE(iT, melvoTime::fTimeConv(QStringLiteral("24:00:15,000")));
    QCOMPARE(melvoTime::fTimeShow(iT), QStringLiteral("24:00:15"));
}

QTEST_APPLESS_MAIN(tst_time)
#include "tst_time.moc"
