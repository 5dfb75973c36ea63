// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_BENCHDAMG_H
#define MELVO_BENCHDAMG_H

// The damage of the screen or of one window, read from the X server in the benchmark's own
// process (XDamage): the moment the pixels of a change reach the server, as the operator
// would see them, apart from the program that drew them. Only where XDamage was found
// (MELVO_BENCH_XDAMAGE).

#include "benchGene.h"

#include <QRect>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>

// One damaged rectangle, with the moment (benchGeneNano) this process read it.
struct benchDamgArea
{
    qint64 t;
    int x, y, w, h;
};

struct benchDamg
{
    Display* oDisp = nullptr;
    int iEven = 0;
    Damage iDamg = 0;

    // Watches the window iWind, or the whole screen when it is 0.
    bool fOpen(unsigned long iWind = 0)
    {
        oDisp = XOpenDisplay(nullptr);
        int iErro = 0;
        if (!oDisp || !XDamageQueryExtension(oDisp, &iEven, &iErro))
            return false;
        iDamg = XDamageCreate(oDisp, iWind ? iWind : DefaultRootWindow(oDisp), XDamageReportRawRectangles);
        XSync(oDisp, False);
        return true;
    }
    void fShut()
    {
        if (oDisp) {
            if (iDamg)
                XDamageDestroy(oDisp, iDamg);
            XCloseDisplay(oDisp);
        }
        oDisp = nullptr;
        iDamg = 0;
    }
    int fFile() const { return oDisp ? ConnectionNumber(oDisp) : -1; }
    // Hands every damage already arrived to fTake, in order, until fTake returns true; the
    // events after that one stay for the next call. True when fTake took one.
    template <class F> bool fRead(F fTake)
    {
        while (oDisp && XPending(oDisp)) {
            XEvent oEven;
            XNextEvent(oDisp, &oEven);
            const qint64 iNow = benchGeneNano();
            if (oEven.type != iEven + XDamageNotify)
                continue;
            const auto* o = reinterpret_cast<XDamageNotifyEvent*>(&oEven);
            if (fTake(benchDamgArea{iNow, o->area.x, o->area.y, o->area.width, o->area.height}))
                return true;
        }
        return false;
    }
};

// The damage of one window inside one rectangle (the display frame, the output): the moment
// a key's change reaches the server where the audience would see it.
struct benchDamgRect : benchDamg
{
    QRect oRect;

    bool fOpen(unsigned long iWind, const QRect& pRect)
    {
        // The watched window goes with its program: an error about it is no news.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        oRect = pRect;
        return benchDamg::fOpen(iWind);
    }
    // Waits until iUntil (monotonic ns) for damage inside the rectangle; its time, or -1.
    qint64 fNext(qint64 iUntil)
    {
        for (;;) {
            qint64 iHit = -1;
            if (fRead([&](const benchDamgArea& a) {
                    iHit = a.t;
                    return QRect(a.x, a.y, a.w, a.h).intersects(oRect);
                }))
                return iHit;
            const qint64 iLeft = iUntil - benchGeneNano();
            if (iLeft <= 0)
                return -1;
            pollfd oPoll{fFile(), POLLIN, 0};
            poll(&oPoll, 1, static_cast<int>(std::min<qint64>(iLeft / 1000000 + 1, 1000)));
        }
    }
    // Reads away the damage of the next iNano nanoseconds.
    void fDrai(qint64 iNano)
    {
        const qint64 iUntil = benchGeneNano() + iNano;
        while (fNext(iUntil) >= 0) {
        }
    }
};

#endif
