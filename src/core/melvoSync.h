// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_SYNC_H
#define MELVO_SYNC_H

// When the display of timed playback must change next, and the speed that two live taps
// ("this subtitle starts now") make true. Clock times are in nanoseconds of the playback
// clock, subtitle times in milliseconds, wall times in nanoseconds of the monotonic clock.

#include <QList>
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

// The instant of a key press on the monotonic clock (ns), from the window system's stamp of
// it (pStam: ms of the same clock, as the X server stamps its events, wrapping at 32 bits)
// and the clock now (pNow, ns): the middle of the stamped millisecond, never after now. -1
// when the stamp cannot be of this clock (ahead of now, or older than iSyncKeysOlde): the
// caller then takes the moment it handles the key.
qint64 fSyncKeys(qint64 pNow, quint32 pStam);
constexpr qint64 iSyncKeysOlde = 500;

// The range of the speed factor: the slowest and fastest the speed keys reach.
constexpr double dSyncMini = 0.5;
constexpr double dSyncMaxi = 9.0;
// The least wall time (ns) between two taps that set the speed, and the factors a pair of
// taps may set: a film runs at most a few per cent off, anything else is a mistaken tap.
constexpr qint64 iSyncWall = 10LL * 1000 * 1000 * 1000;
constexpr double dSyncLowe = 0.8;
constexpr double dSyncHigh = 1.25;

// One live tap: when it came (wall, ns) and the time in (ms) of the subtitle it marked.
struct oSyncTaps
{
    qint64 iWall = -1;
    qint64 iTime = -1;
    int iRows = -1;
    bool fValid() const { return iWall >= 0; }
};

// What a tap does to the speed: nothing (no earlier tap to pair it with), sets it, or is
// ignored for the speed because it came too soon after the earlier taps or the factor it
// gives is out of range. Every tap re-bases the clock.
enum eSyncSped { SyncBase, SyncSets, SyncSoon, SyncRang };

// The speed factor that makes both taps true: the clock advances from the first tap's
// time in to the second's in the wall time between them. SyncSoon when less than
// iSyncWall of wall time lies between them, SyncRang when the factor falls outside
// dSyncLowe .. dSyncHigh (the same row twice gives 0); pFact is set only with SyncSets.
eSyncSped fSyncFact(const oSyncTaps& pFirs, const oSyncTaps& pSeco, double& pFact);

// A row a tap may mean and its time in (ms).
struct oSyncCand
{
    int iRows = -1;
    qint64 iTime = 0;
};

// The candidate whose time in lies nearest the clock pClok (ms): the subtitle whose start
// the operator just saw, whether the clock runs ahead or behind. On a tie the earlier
// row. -1 without candidates.
int fSyncNear(qint64 pClok, const oSyncCand* pCand, int pNumb);

// The taps since the clock last started. Each tap is paired with the latest earlier tap
// at least iSyncWall before it, so every tap refines the factor over the longest span the
// operator's last taps give.
class oSyncHist
{
public:
    eSyncSped fSyncTake(const oSyncTaps& pTaps, double& pFact);
    void fSyncClea() { lTaps.clear(); }
    int fSyncCoun() const { return lTaps.size(); }
    const oSyncTaps& fSyncLast() const { return lTaps.last(); }

private:
    // The oldest taps go once there are this many: a show never pairs across so many.
    static constexpr int iSyncKeep = 64;
    QList<oSyncTaps> lTaps;
};
} // namespace melvoSync

#endif
