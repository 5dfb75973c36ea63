// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_LOADPUMP_H
#define MELVO_LOADPUMP_H

// What keeps the screen alive while a file loads: the progress bar, the events that may
// run meanwhile, Escape that stops the load, and the reading's own thread.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressBar>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>

// Sets the progress bar only to values that move it by a pixel or a percent, and at most
// every 20 ms: a value set repaints the bar at once, and a long file has hundreds of
// thousands of lines.
class objProgStep
{
public:
    explicit objProgStep(QProgressBar* pProg) : pBar(pProg) { fRang(pProg->maximum()); }
    // The bar counts to iMaxi from now on.
    void fRang(int iMaxi)
    {
        pBar->setRange(0, iMaxi);
        iBarW = qMax(1, pBar->width());
        iBarM = qMax(1, iMaxi);
        iBarP = -1;
    }
    // iTime: the time since the load began, in ms.
    void operator()(int iRows, qint64 iTime)
    {
        if (iTime - iBarT < cStep)
            return;
        const qint64 iDraw = qint64(iRows) * iBarW / iBarM * 1000 + qint64(iRows) * 100 / iBarM;
        if (iDraw != iBarP) {
            iBarP = iDraw;
            iBarT = iTime;
            pBar->setValue(iRows);
        }
    }

private:
    static constexpr qint64 cStep = 20;
    QProgressBar* pBar;
    qint64 iBarW = 1;
    qint64 iBarM = 1;
    qint64 iBarP = -1;
    qint64 iBarT = 0;
};

// While a file loads, from its first 50 ms on: the screen, the progress bar with it, is
// repainted at least every 40 ms and Escape asks the load to stop. The keys, clicks,
// drops and closes that arrive meanwhile are dropped: nothing else may run in the middle
// of a load. A question of the load itself (a modal box) gets its events as usual.
// The reading runs on a thread of its own (fWork), so that one line of megabytes, however
// long its decoding, forming and checking take, never holds the screen still; the storing
// into the table tells the pump where it is, a line at a time.
class objLoadPump : public QObject
{
public:
    explicit objLoadPump(QProgressBar* pProg) : pBar(pProg), fProgSet(pProg) { oTime.start(); }
    ~objLoadPump() override
    {
        if (bFilt)
            qApp->removeEventFilter(this);
    }
    // The file has iLine lines (the bar's half for the reading and for the storing).
    void fRang(int pLine)
    {
        iLine = pLine;
        fProgSet.fRang(pLine);
    }
    // The reading (pStor false) or the storing has reached file line iRows: the bar shows
    // the reading in its first half and the storing in its second. True: stop the load.
    // The clock is read every cCall calls while lines are quick (a line is read in well
    // under a microsecond), at every call once they are not.
    bool operator()(int iRows, bool pStor)
    {
        if (++iCall < iEach)
            return bStop;
        iCall = 0;
        const qint64 iTime = oTime.elapsed();
        iEach = iTime > iSeen ? 1 : qMin(cCall, iEach * 2);
        iSeen = iTime;
        fBeat(iRows, pStor, iTime);
        return bStop;
    }
    // Runs fWork on a thread of its own, and keeps the screen alive meanwhile as above.
    // fWork is given the readers' stop function (told the file line the reading reached,
    // it says whether to stop) and must touch nothing of the window: what it needs is
    // handed to it, what it makes is returned.
    template <class F> auto fWork(F&& fWork)
    {
        std::atomic<int> iRows{0};
        const std::function<bool(int)> fStop = [this, &iRows](int r) {
            iRows.store(r, std::memory_order_relaxed);
            return bStop.load(std::memory_order_relaxed);
        };
        auto oDone = std::async(std::launch::async, [&fWork, &fStop] { return fWork(fStop); });
        while (oDone.wait_for(std::chrono::milliseconds(cBeat)) != std::future_status::ready)
            fBeat(iRows.load(std::memory_order_relaxed), false, oTime.elapsed());
        // What comes after on this thread may be slow from its first call.
        iEach = 1;
        return oDone.get();
    }
    // The bar goes, before the operator is told something.
    void fHide() { pBar->hide(); }
    // Read by the reading's thread.
    std::atomic<bool> bStop{false};

protected:
    bool eventFilter(QObject* pObje, QEvent* pEven) override
    {
        Q_UNUSED(pObje);
        if (!bPump || QApplication::activeModalWidget())
            return false;
        switch (pEven->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(pEven)->key() == Qt::Key_Escape)
                bStop = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close: return true;
        default: return false;
        }
    }

private:
    void fBeat(int iRows, bool pStor, qint64 iTime)
    {
        fProgSet(int((qint64(iRows) + (pStor ? iLine : 0)) / 2), iTime);
        if (iTime >= cWait && iTime - iLast >= cStep) {
            iLast = iTime;
            if (!bFilt)
                qApp->installEventFilter(this);
            bFilt = true;
            bPump = true;
            // The bar is painted with the rest of the screen, moved or not: a long line
            // holds it at its value, not the screen.
            pBar->update();
            QCoreApplication::processEvents();
            bPump = false;
        }
    }

    static constexpr qint64 cWait = 50;
    static constexpr qint64 cStep = 40;
    static constexpr int cBeat = 5; // ms the screen's thread waits for the reading at a time
    static constexpr int cCall = 32;
    QProgressBar* pBar;
    objProgStep fProgSet;
    int iLine = 1;
    int iCall = 0;
    QElapsedTimer oTime;
    qint64 iLast = 0;
    qint64 iSeen = 0; // the clock at its last reading
    int iEach = 1;    // calls from one reading of the clock to the next
    bool bFilt = false;
    bool bPump = false;
};

#endif
