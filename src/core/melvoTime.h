#ifndef MELVO_TIME_H
#define MELVO_TIME_H

// Timecodes of the subtitle table ("hh:mm:ss,mmm" texts) and the arithmetic of the
// playback clock.

#include <QString>
#include <QTime>
#include <QtGlobal>

namespace melvoTime {
// Hours = characters 0-1, minutes 3-4, seconds 6-7, milliseconds 9-11, each a decimal
// number (a part that is not a number counts 0). Hours 99 (the trailing row) is time 0.
QTime fTimeConv(const QString& sT);

// One tick of the playback clock: the pending jump plus the real time elapsed since the
// previous tick, scaled by the speed (pPuls + pAcce) / pPuls. A late tick therefore loses
// nothing. pRest carries the sub-millisecond part of the advance (in nanoseconds) from
// one tick to the next, so rounding never makes the clock drift. Times wrap at midnight.
QTime fTimeAdva(const QTime& tT, int pJump, qint64 pElapNano, int pPuls, int pAcce, qint64& pRest);

// The clock as the menu bar shows it: "hh:mm:ss".
QString fTimeShow(const QTime& tT);

// The speed factor read-out: empty at normal speed, else the factor with two decimals.
QString fTimeFact(int pPuls, int pAcce);

// The jump read-out: "+0.2" or "-0.2" for a jump base of 200 ms; empty for no jump.
QString fTimeJump(int pJump, int pJumpBase);
} // namespace melvoTime

#endif
