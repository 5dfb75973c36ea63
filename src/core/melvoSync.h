#ifndef MELVO_SYNC_H
#define MELVO_SYNC_H

// When the display of timed playback must change next, and the speed that two live taps
// ("this subtitle starts now") make true. Clock times are in nanoseconds of the playback
// clock, subtitle times in milliseconds, wall times in nanoseconds of the monotonic clock.

#include <QtGlobal>

namespace melvoSync {
// The clock time at which the playback row next changes the display, given the clock
// pClok and the row's time in pStar and time out pStop. The row shows from its time in
// up to its time out, compared in whole milliseconds as the tick compares them: it goes
// at the first millisecond past its time out. pCurr: the row is already the current one.
// A result at or before pClok means the change is due now.
qint64 fSyncNext(qint64 pClok, qint64 pStar, qint64 pStop, bool pCurr);

// The wall time in nanoseconds until the clock, running at pFact times real time, goes
// from pClok to pNext; never negative, rounded up so that it never falls short.
qint64 fSyncWait(qint64 pClok, qint64 pNext, double pFact);

// The range of the speed factor: the slowest and fastest the speed keys reach.
constexpr double dSyncMini = 0.5;
constexpr double dSyncMaxi = 9.0;
// The least clock time between two taps that set the speed.
constexpr qint64 iSyncSpan = 10000;

// One live tap: when it came (wall, ns) and the time in (ms) of the subtitle it marked.
struct oSyncTaps
{
    qint64 iWall = -1;
    qint64 iTime = -1;
    int iRows = -1;
    bool fValid() const { return iWall >= 0; }
};

// The speed factor that makes both taps true: the clock advances from the first tap's
// time in to the second's in the wall time between them, clamped to the speed range.
// False when the taps mark the same row, lie less than iSyncSpan of clock apart or not
// in order: those taps only re-base the clock.
bool fSyncFact(const oSyncTaps& pFirs, const oSyncTaps& pSeco, double& pFact);
} // namespace melvoSync

#endif
