// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_LTCX_H
#define MELVO_LTCX_H

// Linear timecode (SMPTE LTC) on an audio input as the playback clock: the decoding of the
// samples (libltc) and the lock that turns the decoded frames into a clock between them.
// Times of the timecode are in nanoseconds from 00:00:00:00, wall times in nanoseconds of
// the monotonic clock the caller gives, samples counted from the first one fed.

#include <QList>
#include <QtGlobal>

#include <deque>
#include <vector>

struct LTCDecoder;

namespace melvoLtcx {
// A timecode as nanoseconds from 00:00:00:00. With 24, 25 and 30 frames a second the
// frame is its share of the second. Drop-frame (29.97) counts the real time of the frames
// since the last ten-minute mark, which falls on its own time: the two frame numbers it
// skips at the other minutes are no gap, and 10:00:00;00 is 36000000 ms as written.
qint64 fLtcxTime(int pHour, int pMinu, int pSeco, int pFram, int pFps, bool pDrop);

// One decoded frame: its time, the frame rate it runs at (24, 25, 30, or 30 with the drop
// flag for 29.97), and the samples where it started and ended.
struct oLtcxFram
{
    int iHour = 0;
    int iMinu = 0;
    int iSeco = 0;
    int iFram = 0;
    bool bDrop = false;
    qint64 iStar = 0;
    qint64 iEnde = 0;
};

// The decoder: mono samples in -1..1 of either polarity, from -30 dBFS to full scale (an
// automatic gain brings them to the level the decoder wants).
class oLtcxDeco
{
public:
    explicit oLtcxDeco(int pRate);
    ~oLtcxDeco();
    oLtcxDeco(const oLtcxDeco&) = delete;
    oLtcxDeco& operator=(const oLtcxDeco&) = delete;

    // Decodes the next pCoun samples; the frames that end in them are appended to pFram.
    void fLtcxFeed(const float* pData, qsizetype pCoun, QList<oLtcxFram>& pFram);
    qint64 fLtcxSamp() const { return iSamp; }

private:
    LTCDecoder* oDeco = nullptr;
    qint64 iSamp = 0;
    float fPeak = 0.0f;
    std::vector<float> lGain;
};

// What the clock is doing: following the timecode; running on at the last rate because
// the timecode stopped less than iLtcxFree ago; standing (never locked, or stopped longer).
enum eLtcxStat { LtcxLost, LtcxLock, LtcxFree };

// How long the clock runs on by itself once the timecode stops.
constexpr qint64 iLtcxFree = 2LL * 1000 * 1000 * 1000;

// The lock: frames in sequence (two in a row) lock the clock; a frame off the sequence
// followed by one in its own sequence is a jump, which the clock takes at once. Between
// frames the clock runs at the rate measured over the last two seconds of frames.
class oLtcxLock
{
public:
    explicit oLtcxLock(int pRate);

    // pCoun samples that reached the program at the monotonic time pWall (the moment the
    // last of them was handed over). Their capture times follow from the sample count:
    // the earliest hand-over shows when the sample clock started (a start that moves later
    // only as a device's clock drifts, or when the count fell behind for seconds). The
    // frames are dated by their place in the samples, whenever they were handed over.
    void fLtcxFeed(const float* pData, qsizetype pCoun, qint64 pWall);

    eLtcxStat fLtcxStat(qint64 pNow) const;
    // The timecode (ns) at the monotonic time pNow: interpolated while locked, run on at the
    // last rate while freewheeling, standing where the freewheel ended once lost; 0 before
    // the first lock.
    qint64 fLtcxNano(qint64 pNow) const;
    // Timecode per wall time, and the frame rate (29.97 for drop-frame).
    double fLtcxRate() const { return dRate; }
    double fLtcxFps() const;
    bool fLtcxDrop() const { return bDrop; }
    // How many times the timecode jumped (or came back after a loss) since the start.
    int fLtcxJump() const { return iJump; }
    bool fLtcxSeen() const { return bSeen; }
    // The input latency measured: how long the oldest sample of a buffer has waited when
    // it reaches the program, on the median buffer (ns), plus the device's own (pDevi, from
    // the system where it tells).
    qint64 fLtcxLate() const;
    void fLtcxDeviSet(qint64 pDevi) { iDevi = pDevi; }
    // The audio layer's own clock of the stream, where it keeps one: at the monotonic time
    // pWall, pTime (ns) of sound had been captured since the first sample. The earliest
    // hand-over (fLtcxFeed) cannot see the time a sample spends in the device before any
    // hand-over; the stream's clock counts it. The difference between the two starts of the
    // sample clock is the device's latency, which the clock then takes off. A layer that
    // counts only what it handed over gives no difference, and nothing is taken off.
    void fLtcxStrm(qint64 pWall, qint64 pTime);
    qint64 fLtcxDevi() const { return iDevi; }

private:
    // The hand-over clock's time of a moment of the sample clock (ns from the first sample).
    qint64 fLtcxWall(qint64 pTime) const;
    void fLtcxTake(const oLtcxFram& pFram);
    qint64 fLtcxFramNano() const;

    int iRate;
    oLtcxDeco oDeco;
    // Hand-overs of the last seconds: (wall, samples so far), for the start of the sample clock.
    std::deque<std::pair<qint64, qint64>> lHand;
    qint64 iZero = 0;
    qint64 iDevi = 0;
    // The device's latency the stream's clock showed last, -1 before the first measure.
    qint64 iDeviMeas = -1;
    std::deque<qint64> lWait;
    // The starts of the sample clock by the stream's own clock, of the last seconds.
    std::deque<std::pair<qint64, qint64>> lTime;
    void fLtcxDeviMeas();
    // The frames since the lock or the last jump: (timecode ns, the frame's start in ns of
    // the sample clock, from the first sample).
    std::deque<std::pair<qint64, qint64>> lLock;
    bool bSeen = false;
    bool bLock = false;
    bool bDrop = false;
    int iFram = 25;
    int iFramMaxi = 0;
    double dRate = 1.0;
    int iJump = 0;
    // A frame off the locked sequence, waiting for the next to confirm it.
    bool bCand = false;
    qint64 iCandNano = 0;
    qint64 iCandWall = 0; // on the sample clock, as in lLock
    // Samples per frame as the decoder measured them, averaged.
    double dSpfx = 0.0;
};
} // namespace melvoLtcx

#endif
