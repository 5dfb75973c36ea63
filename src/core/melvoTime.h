// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_TIME_H
#define MELVO_TIME_H

// Timecodes of the subtitle table ("hh:mm:ss,mmm" texts) and the arithmetic of the
// playback clock. A time is a count of milliseconds from 00:00:00,000 in 64 bits: a
// SubRip file may run to 99:59:59,999, far past the one day a time of day can hold.

#include <QString>
#include <QtGlobal>

namespace melvoTime {
// The playback clock never goes below 0 nor above 100 hours, one past every time a
// timecode can write, so that it still passes a time out of 99:59:59,999.
constexpr qint64 cTimeMaxi = 100LL * 3600 * 1000;

// Hours = characters 0-1, minutes 3-4, seconds 6-7, milliseconds 9-11, each a decimal
// number (a part that is not a number counts 0). Minutes or seconds past 59 make no time
// and count as time 0: so does the trailing row's "99:99:99,999".
qint64 fTimeConv(const QString& sT);

// One tick of the playback clock: the pending jump plus the real time elapsed since the
// previous tick, scaled by the speed (pPuls + pAcce) / pPuls. A late tick therefore loses
// nothing. pRest carries the sub-millisecond part of the advance (in nanoseconds) from
// one tick to the next, so rounding never makes the clock drift. The result stays within
// 0 .. cTimeMaxi: a jump back near the start stops at 0.
// pFrac is the part of the speed correction below one millisecond per tick that a live
// sync leaves (the speed is then (pPuls + pAcce + pFrac) / pPuls).
qint64 fTimeAdva(qint64 iT, int pJump, qint64 pElapNano, int pPuls, int pAcce, qint64& pRest, double pFrac = 0.0);

// The clock as the menu bar shows it: "hh:mm:ss", hours 00 to 99.
QString fTimeShow(qint64 iT);

// The speed factor read-out: empty at normal speed, else the factor with two decimals.
QString fTimeFact(int pPuls, int pAcce, double pFrac = 0.0);

// The jump read-out: "+0.2" or "-0.2" for a jump base of 200 ms; empty for no jump.
QString fTimeJump(int pJump, int pJumpBase);
} // namespace melvoTime

#endif
