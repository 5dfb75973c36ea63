// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_NEXT_H
#define MELVO_NEXT_H

// What the console's next-up strip says: which subtitle Down or the clock puts on next,
// how long until the display changes in timed playback, the current row of the total, and
// whether the audience output is held or in panic. Times are milliseconds of the playback
// clock; the countdown is in real time, at the clock's speed.

#include <QString>
#include <QtGlobal>

#include <functional>

namespace melvoNext {
// The state the strip is worked out from, as the window holds it.
struct Stat
{
    int iCurr = 0;                    // the grid's current row (row k holds subtitle k)
    int iRows = 0;                    // the row last reached by stepping or awaited by the clock
    int iMaxi = 0;                    // the trailing (empty) row; subtitles are rows 1 .. iMaxi - 1
    bool bShow = true;                // the next step shows a subtitle (false: it blanks the display)
    bool bButt = true;                // the last step was forward
    bool bAuto = false;               // a file with timecodes is loaded
    bool bInit = false;               // the clock has been started since the load or the reset
    bool bPlay = false;               // the clock runs
    qint64 iClok = 0;                 // the clock now
    double dFact = 1.0;               // the clock's speed
    bool bHold = false;               // the audience output keeps its picture
    bool bPani = false;               // the audience output is black after a panic
    std::function<qint64(int)> fStar; // time in of a row
    std::function<qint64(int)> fStop; // time out of a row
};

enum Outp { OutpLive, OutpHeld, OutpPani };

struct Next
{
    int iNext = -1;     // the row of the next subtitle, -1 when none comes
    bool bTime = false; // a countdown is shown
    qint64 iLeft = 0;   // real milliseconds until the display changes
    Outp iOutp = OutpLive;
};

// The next subtitle and the countdown. By hand: the row the following steps forward put
// on (a step that blanks first counts through). Timed, once the clock has been started:
// the row the clock shows next, and the time until the next change, which is the time in
// of the awaited row or the time out of the row on the display. Before the first start
// the start itself shows the subtitle, at once: there is nothing to count down.
Next fNextCalc(const Stat& pStat);

// The countdown to a tenth of a second, rounded up so that it reads 0.0 only when the
// change is due: "12.3".
QString fNextLeft(qint64 pMsec);

// The current row of the total: "12 / 845".
QString fNextNumb(int pCurr, int pMaxi);
} // namespace melvoNext

#endif
