// SPDX-License-Identifier: GPL-3.0-or-later
// Playback timing measured from outside the program, through the X server:
//   lateness: a real-length SubRip file played by the program's own timed playback, with
//             every core busy, started by a Space key sent through the X server (XTest)
//             and driven by speed keys (P, M: one step of 1 %) and jumps (Right, Left)
//             pressed every 5 to 8 s; for every time in and time out, the delay between
//             the moment it falls due, reckoned from the keys' instants alone (each taken
//             just before its key was sent), and the first damage of the display frame's
//             pixels (XDamage, read in this process). The same run with the changes left to
//             the 100 ms tick alone is the peer.
//   keys:     XTest Down key press to the first damage of the display frame, for Melvo
//             stepping a file of four-line outlined subtitles and for a minimal Qt window
//             of the same shape that paints a line per key, idle and with the cores twice
//             oversubscribed.
//   ltc:      the time source following linear timecode on an audio input: a sound server
//             of the run's own (a PulseAudio null sink, its monitor remapped as the default
//             input), 70 s of 25 fps timecode written into it by libltc's encoder, a change
//             every 0.5 to 0.6 s; each change's damage against the moment the timecode
//             of its time was heard, decoded from what a listener on the sink's monitor
//             heard (a writer short of samples would stall the timecode itself: the
//             reference is the timecode as played, not its nominal time). The target is
//             20 ms plus the input latency the program measured (it takes that latency off
//             its clock).
//             Without the sound server the figure says why and is not met.
// The program runs as a child of this process ("host" modes below); this process only
// drives the keys and watches the damage. Every figure is printed as
//   BENCH|figure|value|target|peer|met or not met
// Usage: bench_clock [all|late|keys|ltc] [seconds of playback, default 600, at least 200]

#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "benchGene.h"
#include "benchHost.h"
#include "ltcxMake.h"
#include "melvoLtcx.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MELVO_BENCH_XDAMAGE
#include "benchDamg.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace {
// 600 subtitles of four lines of a fairly long text, stepped by hand.
QByteArray fFileKeys()
{
    QByteArray sFile;
    for (int iN = 1; iN <= 600; ++iN) {
        QByteArray sLine;
        for (int iL = 1; iL <= 4; ++iL)
            sLine += (iL > 1 ? "\\" : "") + QByteArray("Subtitle ") + QByteArray::number(iN) + ", line " +
                     QByteArray::number(iL) + " of a fairly long text";
        sFile += sLine + "\n";
    }
    return sFile;
}

// ---- the programs measured (child processes) ----

// Tells the parent where to look: the X window and the display frame's rectangle in it.
void fHostTell(QWidget* pWind, const QRect& oRect)
{
    std::printf("READY %lu %d %d %d %d\n", static_cast<unsigned long>(pWind->winId()), oRect.x(), oRect.y(),
                oRect.width(), oRect.height());
    std::fflush(stdout);
}

QRect fHostFram(winMain& w)
{
    return QRect(w.fraRows->mapTo(&w, QPoint(0, 0)), w.fraRows->size());
}

int fHostPlay(int argc, char** argv, bool bExac)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    const QString sPath = benchHostFile(oTemp, QStringLiteral("rehearsal.srt"), benchGeneReha());
    winMain w;
    if (!benchHostOpen(w, sPath, 10))
        return 1;
    w.gAutoExac = bExac;
    // Wait out the logo, then tell: the parent starts the clock with Space.
    QTimer::singleShot(4000, &w, [&w] { fHostTell(&w, fHostFram(w)); });
    return oAppl.exec();
}

int fHostKeys(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    const QString sPath = benchHostFile(oTemp, QStringLiteral("keys.txt"), fFileKeys());
    winMain w;
    if (!benchHostOpen(w, sPath, 10))
        return 1;
    w.gShed = 0;
    w.fRowsOutlThik(4);
    QTimer::singleShot(4000, &w, [&w] { fHostTell(&w, fHostFram(w)); });
    return oAppl.exec();
}

// The file the timecode plays: a subtitle every 1.1 s from 2 s, shown for 0.6 s.
constexpr int iLtcxSubt = 60;
qint64 fLtcxStar(int iN)
{
    return 2000 + qint64(iN) * 1100;
}

QByteArray fLtcxFile()
{
    QByteArray sFile;
    for (int iN = 0; iN < iLtcxSubt; ++iN) {
        sFile += QByteArray::number(iN + 1) + "\n";
        benchGeneDeta::fTime(sFile, fLtcxStar(iN));
        sFile += " --> ";
        benchGeneDeta::fTime(sFile, fLtcxStar(iN) + 600);
        sFile += "\nLine " + QByteArray::number(iN + 1) + " on the timecode\n\n";
    }
    return sFile;
}

// The program following the timecode on the default audio input; every half second, once
// it has heard a timecode, the input latency it measures (the whole, and the device's part).
int fHostLtcx(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    const QString sPath = benchHostFile(oTemp, QStringLiteral("timecode.srt"), fLtcxFile());
    winMain w;
    if (!benchHostOpen(w, sPath, 10))
        return 1;
    w.gTimeSour = 1;
    w.gTimeDevi.clear();
    w.gTimeOffs = 0;
    w.fLtcxOpen();
    QTimer::singleShot(4000, &w, [&w] { fHostTell(&w, fHostFram(w)); });
    QTimer oLate;
    QObject::connect(&oLate, &QTimer::timeout, &w, [&w] {
        if (w.gLtcxLock && w.gLtcxLock->fLtcxSeen()) {
            std::printf("LATE %lld %lld\n", static_cast<long long>(w.gLtcxLock->fLtcxLate()),
                        static_cast<long long>(w.gLtcxLock->fLtcxDevi()));
            std::fflush(stdout);
        }
    });
    oLate.start(500);
    return oAppl.exec();
}

// The least a Qt program can do per key: one window the shape of the display frame that
// paints one line of text for each key.
class oPeer : public QWidget
{
public:
    int iKeys = 0;
    void keyPressEvent(QKeyEvent*) override
    {
        ++iKeys;
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter oPain(this);
        oPain.fillRect(rect(), Qt::black);
        oPain.setPen(Qt::white);
        QFont oFont = font();
        oFont.setPointSize(22);
        oPain.setFont(oFont);
        oPain.drawText(rect(), Qt::AlignCenter, QStringLiteral("Line %1 of a fairly long text").arg(iKeys));
    }
};

int fHostPeer(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    oPeer oWind;
    oWind.setWindowFlags(Qt::FramelessWindowHint);
    oWind.setGeometry(1, 1, 1278, 120);
    oWind.show();
    QTimer::singleShot(1500, &oWind, [&oWind] { fHostTell(&oWind, QRect(0, 0, oWind.width(), oWind.height())); });
    return oAppl.exec();
}

// ---- this process: start a host, read its lines ----

// Busy processes on every core (pFact per core), ended by fBusyStop.
std::vector<pid_t> fBusyStar(int pFact)
{
    std::vector<pid_t> lPids;
    const long iCore = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    for (long i = 0; i < iCore * pFact; ++i) {
        const pid_t iPid = fork();
        if (iPid == 0) {
            volatile unsigned long iX = 0;
            for (;;)
                iX = iX + 1;
        }
        lPids.push_back(iPid);
    }
    return lPids;
}

void fBusyStop(std::vector<pid_t>& lPids)
{
    for (pid_t iPid : lPids)
        kill(iPid, SIGKILL);
    for (pid_t iPid : lPids)
        waitpid(iPid, nullptr, 0);
    lPids.clear();
}

const char* fMet(bool bMet)
{
    return bMet ? "met" : "not met";
}

#ifdef MELVO_BENCH_XDAMAGE
using oWatc = benchDamgRect;

bool fReady(benchChil& o, unsigned long& iWind, QRect& oRect)
{
    std::string sLine;
    if (!benchChilLine(o, "READY", sLine))
        return false;
    int iX = 0, iY = 0, iW = 0, iH = 0;
    if (std::sscanf(sLine.c_str(), "READY %lu %d %d %d %d", &iWind, &iX, &iY, &iW, &iH) != 5)
        return false;
    oRect = QRect(iX, iY, iW, iH);
    return true;
}

// The changes of the file, in clock ms: every time in, and the first ms past every time out.
std::vector<qint64> fLateChan()
{
    QVector<qint64> lStar;
    benchGeneReha(&lStar);
    std::vector<qint64> lChan;
    for (qint64 iT : lStar) {
        lChan.push_back(iT);
        lChan.push_back(iT + 2401);
    }
    return lChan;
}

// The operator's keys during the run, one every 5 to 8 s, in this order: faster and slower
// by one step (P, M) and jumps of the factory 200 ms (Right, Left). The speed stays within
// 3 % of normal and the jumps cancel out over the cycle.
enum eLateKeyx { LateAcce, LateDece, LateJump, LateBack };
const eLateKeyx lLateKeyx[] = {LateAcce, LateJump, LateAcce, LateBack, LateDece,
                               LateDece, LateJump, LateDece, LateAcce, LateBack};
constexpr double dLateJump = 200.0; // ms of clock a jump moves
// A jump is pressed only where no change lies within this much of the clock before or
// after it (ms of clock): the change then keeps its own time, moved by the jump.
constexpr double dLateClea = 150.0;

// The clock as the keys set it: from each key on, the clock's value there and its speed.
struct oLateSegm
{
    qint64 iWall; // ns, monotonic: the key's instant, taken just before it was sent
    double dClok; // ms of clock at that instant
    double dFact;
};

double fLateClok(const std::vector<oLateSegm>& lSegm, qint64 iWall)
{
    const oLateSegm& o = lSegm.back();
    return o.dClok + double(iWall - o.iWall) / 1e6 * o.dFact;
}

// Whether a change of the file lies within [dFrom, dTo] ms of clock.
bool fLateNear(const std::vector<qint64>& lChan, double dFrom, double dTo)
{
    const auto it = std::lower_bound(lChan.begin(), lChan.end(), qint64(std::floor(dFrom)));
    return it != lChan.end() && double(*it) <= dTo;
}

// Every change's wall time (ns) as the keys had it, in order, up to iEnd.
std::vector<qint64> fLateWant(const std::vector<qint64>& lChan, const std::vector<oLateSegm>& lSegm, qint64 iEnd)
{
    std::vector<qint64> lWant;
    for (size_t i = 0; i < lSegm.size(); ++i) {
        const oLateSegm& o = lSegm[i];
        const qint64 iStop = i + 1 < lSegm.size() ? lSegm[i + 1].iWall : iEnd;
        const double dStop = o.dClok + double(iStop - o.iWall) / 1e6 * o.dFact;
        for (auto it = std::lower_bound(lChan.begin(), lChan.end(), qint64(std::ceil(o.dClok)));
             it != lChan.end() && double(*it) < dStop; ++it)
            lWant.push_back(o.iWall + std::llround((double(*it) - o.dClok) / o.dFact * 1e6));
    }
    return lWant;
}

struct oLate
{
    std::vector<double> lLate; // ms
    int iMiss = 0;
    int iKeyx = 0; // speed keys and jumps pressed during the run
    bool bRuns = false;
};

void fLateKeyx(Display* oDisp, KeyCode iCode)
{
    XTestFakeKeyEvent(oDisp, iCode, True, 0);
    XTestFakeKeyEvent(oDisp, iCode, False, 0);
    XFlush(oDisp);
}

// The program loads the file and waits; this process starts the clock with Space and
// presses the speed and jump keys through the X server, taking each key's instant just
// before sending it. Every change's time follows from those instants alone.
oLate fLateRun(const char* sSelf, bool bExac, int iSecs)
{
    oLate oResu;
    benchChil o = benchChilStar(sSelf, bExac ? "host-play" : "host-tick");
    unsigned long iWind = 0;
    QRect oRect;
    oWatc oW;
    if (!fReady(o, iWind, oRect) || !oW.fOpen(iWind, oRect)) {
        benchChilStop(o);
        oW.fShut();
        return oResu;
    }
    Display* oDisp = oW.oDisp;
    // No window manager: the keyboard goes where the pointer is.
    XTestFakeMotionEvent(oDisp, -1, oRect.center().x(), oRect.center().y(), 0);
    XSync(oDisp, False);
    oW.fDrai(500000000LL);
    const KeyCode iSpac = XKeysymToKeycode(oDisp, XK_space);
    const KeyCode lCode[] = {XKeysymToKeycode(oDisp, XK_p), XKeysymToKeycode(oDisp, XK_m),
                             XKeysymToKeycode(oDisp, XK_Right), XKeysymToKeycode(oDisp, XK_Left)};
    std::vector<pid_t> lBusy = fBusyStar(1);
    usleep(200000);
    const std::vector<qint64> lChan = fLateChan();
    std::vector<oLateSegm> lSegm;
    std::vector<qint64> lDamg;
    // Subtitle 1 (at 1 s of clock) is the current row when the clock starts at Space.
    const qint64 iStar = benchGeneNano();
    fLateKeyx(oDisp, iSpac);
    lSegm.push_back({iStar, double(lChan.front()), 1.0});
    const qint64 iEnd = iStar + qint64(iSecs) * 1000000000LL;
    int iAcce = 0, iNumb = 0;
    qint64 iKeyx = iStar + 5000000000LL;
    for (;;) {
        const qint64 iUntil = std::min(iKeyx, iEnd);
        for (qint64 iD = oW.fNext(iUntil); iD >= 0; iD = oW.fNext(iUntil))
            lDamg.push_back(iD);
        const qint64 iNow = benchGeneNano();
        if (iNow >= iEnd)
            break;
        const eLateKeyx eKeyx = lLateKeyx[iNumb % (sizeof lLateKeyx / sizeof lLateKeyx[0])];
        const double dClok = fLateClok(lSegm, iNow);
        if ((eKeyx == LateJump || eKeyx == LateBack) &&
            fLateNear(lChan, dClok - dLateJump - dLateClea, dClok + dLateJump + dLateClea)) {
            iKeyx = iNow + 50000000LL;
            continue;
        }
        const qint64 iPres = benchGeneNano();
        fLateKeyx(oDisp, lCode[eKeyx]);
        const double dThen = fLateClok(lSegm, iPres);
        iAcce += eKeyx == LateAcce ? 1 : eKeyx == LateDece ? -1 : 0;
        const double dMove = eKeyx == LateJump ? dLateJump : eKeyx == LateBack ? -dLateJump : 0.0;
        lSegm.push_back({iPres, dThen + dMove, (100.0 + iAcce) / 100.0});
        ++iNumb;
        iKeyx = iPres + 5000000000LL + qint64((iNumb * 1373) % 3000) * 1000000LL;
    }
    fBusyStop(lBusy);
    oW.fShut();
    benchChilStop(o);
    oResu.iKeyx = iNumb;
    // Each change takes the first damage at or after its time and before the next change.
    const std::vector<qint64> lWant = fLateWant(lChan, lSegm, iEnd - 1000000000LL);
    size_t d = 0;
    for (size_t k = 0; k < lWant.size(); ++k) {
        const qint64 iNext = k + 1 < lWant.size() ? lWant[k + 1] : iEnd;
        while (d < lDamg.size() && lDamg[d] < lWant[k])
            ++d;
        if (d < lDamg.size() && lDamg[d] < iNext)
            oResu.lLate.push_back((lDamg[d] - lWant[k]) / 1e6);
        else
            ++oResu.iMiss;
    }
    oResu.bRuns = true;
    return oResu;
}

struct oKeys
{
    std::vector<double> lShow; // ms, presses that show a subtitle (or the peer's line)
    int iMiss = 0;
};

oKeys fKeysRun(const char* sSelf, const char* sMode, int iPres, bool bShowOnly)
{
    oKeys oResu;
    benchChil o = benchChilStar(sSelf, sMode);
    unsigned long iWind = 0;
    QRect oRect;
    oWatc oW;
    if (!fReady(o, iWind, oRect) || !oW.fOpen(iWind, oRect)) {
        benchChilStop(o);
        oW.fShut();
        oResu.iMiss = -1;
        return oResu;
    }
    Display* oDisp = oW.oDisp;
    // No window manager: the keyboard goes where the pointer is.
    XTestFakeMotionEvent(oDisp, -1, oRect.center().x(), oRect.center().y(), 0);
    XSync(oDisp, False);
    usleep(300000);
    oW.fNext(benchGeneNano() + 200000000LL);
    const KeyCode iDown = XKeysymToKeycode(oDisp, XK_Down);
    for (int i = 0; i < iPres; ++i) {
        const bool bShow = !bShowOnly || i % 2 == 0;
        const qint64 iPres0 = benchGeneNano();
        XTestFakeKeyEvent(oDisp, iDown, True, 0);
        XFlush(oDisp);
        const qint64 iDamg = oW.fNext(iPres0 + 500000000LL);
        XTestFakeKeyEvent(oDisp, iDown, False, 0);
        XFlush(oDisp);
        if (iDamg < 0)
            ++oResu.iMiss;
        else if (bShow)
            oResu.lShow.push_back((iDamg - iPres0) / 1e6);
        // An operator's pace: the grid repaints and the next row renders meanwhile.
        const qint64 iPaus = benchGeneNano() + 120000000LL;
        while (oW.fNext(iPaus) >= 0) {
        }
    }
    oW.fShut();
    benchChilStop(o);
    return oResu;
}

void fLate(const char* sSelf, int iSecs)
{
    const oLate oExac = fLateRun(sSelf, true, iSecs);
    const oLate oTick = fLateRun(sSelf, false, iSecs);
    const char* sWhat = "playback from Space with speed keys and jumps, busy cores";
    if (!oExac.bRuns || oExac.lLate.empty()) {
        std::printf(
            "BENCH|%s: largest lateness, key-timed change to pixels (XDamage)|not measured|<= 20 ms|-|not met\n",
            sWhat);
        return;
    }
    const double dMaxi = benchPerc(oExac.lLate, 1.0), dMedi = benchPerc(oExac.lLate, 0.5);
    const double dTickMaxi = benchPerc(oTick.lLate, 1.0), dTickMedi = benchPerc(oTick.lLate, 0.5);
    // The largest of fewer than 100 changes says little about a show.
    const bool bEnou = oExac.lLate.size() >= 100 && oExac.iMiss == 0;
    std::printf("lateness: %d s, %d speed keys and jumps; %zu changes measured, %d without damage; the tick "
                "alone: %zu measured, %d without\n",
                iSecs, oExac.iKeyx, oExac.lLate.size(), oExac.iMiss, oTick.lLate.size(), oTick.iMiss);
    std::printf("lateness: median %.2f ms, p99 %.2f ms, largest %.2f ms; the tick alone: median %.2f, largest %.2f\n",
                dMedi, benchPerc(oExac.lLate, 0.99), dMaxi, dTickMedi, dTickMaxi);
    std::printf("BENCH|%s, %zu changes: largest lateness from the keys' instants to pixels (XDamage)|%.1f ms|<= 20 ms|"
                "tick alone: %.1f ms|%s\n",
                sWhat, oExac.lLate.size(), dMaxi, dTickMaxi, fMet(dMaxi <= 20 && bEnou));
    std::printf("BENCH|%s, %zu changes: median lateness from the keys' instants to pixels (XDamage)|%.2f ms|<= 5 ms|"
                "tick alone: %.1f ms|%s\n",
                sWhat, oExac.lLate.size(), dMedi, dTickMedi, fMet(dMedi <= 5 && bEnou));
    if (oExac.iMiss > 0)
        std::printf("BENCH|playback: changes that never reached the screen|%d|0|tick alone: %d|not met\n", oExac.iMiss,
                    oTick.iMiss);
}

void fKeysAll(const char* sSelf)
{
    const int iPres = 300;
    const oKeys oMelv = fKeysRun(sSelf, "host-keys", iPres, true);
    const oKeys oPeer = fKeysRun(sSelf, "host-peer", iPres / 2, false);
    std::vector<pid_t> lBusy = fBusyStar(2);
    const oKeys oMelvBusy = fKeysRun(sSelf, "host-keys", iPres, true);
    const oKeys oPeerBusy = fKeysRun(sSelf, "host-peer", iPres / 2, false);
    fBusyStop(lBusy);
    if (oMelv.lShow.empty() || oPeer.lShow.empty()) {
        std::printf("BENCH|Down key to display pixels (XTest to XDamage)|not measured|<= 1.5 x minimal Qt "
                    "window|-|not met\n");
        return;
    }
    const double dMelv = benchPerc(oMelv.lShow, 0.5), dPeer = benchPerc(oPeer.lShow, 0.5);
    const double dMelvBusy = benchPerc(oMelvBusy.lShow, 0.99), dPeerBusy = benchPerc(oPeerBusy.lShow, 0.99);
    std::printf("keys: Melvo %zu shows (%d lost), minimal window %zu keys (%d lost); busy: %zu (%d), %zu (%d)\n",
                oMelv.lShow.size(), oMelv.iMiss, oPeer.lShow.size(), oPeer.iMiss, oMelvBusy.lShow.size(),
                oMelvBusy.iMiss, oPeerBusy.lShow.size(), oPeerBusy.iMiss);
    std::printf("keys idle: Melvo median %.2f p99 %.2f ms; minimal window median %.2f p99 %.2f ms\n", dMelv,
                benchPerc(oMelv.lShow, 0.99), dPeer, benchPerc(oPeer.lShow, 0.99));
    std::printf("keys busy: Melvo median %.2f p99 %.2f ms; minimal window median %.2f p99 %.2f ms\n",
                benchPerc(oMelvBusy.lShow, 0.5), dMelvBusy, benchPerc(oPeerBusy.lShow, 0.5), dPeerBusy);
    std::printf("BENCH|Down key to display pixels, outline 4, 4 lines (XTest to XDamage, median)|%.2f ms|"
                "<= 1.5 x minimal Qt window|minimal Qt window: %.2f ms (x%.2f)|%s\n",
                dMelv, dPeer, dMelv / dPeer, fMet(dMelv <= 1.5 * dPeer && oMelv.iMiss == 0));
    std::printf("BENCH|Down key to display pixels, cores twice oversubscribed (p99)|%.2f ms|"
                "<= minimal Qt window + 2 ms|minimal Qt window: %.2f ms|%s\n",
                dMelvBusy, dPeerBusy, fMet(dMelvBusy <= dPeerBusy + 2 && oMelvBusy.iMiss == 0));
}

// ---- the film's timecode: a private sound server, the timecode played into it ----

// A PulseAudio daemon of this run's own: a null sink "ltc", its monitor remapped as the
// input "ltcin" (Qt's audio layer lists no monitors), the default input. The program
// measured inherits the environment that points at it.
struct oPuls
{
    std::string sDire;
    pid_t iPid = -1;
    std::string sWhy;
};

bool fPulsComm(const char* sComm)
{
    return std::system((std::string("command -v ") + sComm + " >/dev/null 2>&1").c_str()) == 0;
}

std::string fPulsRead(const std::string& sPath)
{
    std::ifstream oIn(sPath);
    std::string sText, sLine;
    while (std::getline(oIn, sLine))
        sText += (sText.empty() ? "" : " ") + sLine;
    return sText;
}

bool fPulsStar(oPuls& o)
{
    for (const char* sComm : {"pulseaudio", "pactl", "paplay", "parec"})
        if (!fPulsComm(sComm)) {
            o.sWhy = std::string(sComm) + " is missing (pulseaudio, pulseaudio-utils)";
            return false;
        }
    char sTemp[] = "/tmp/melvo-bench-pulse.XXXXXX";
    if (!mkdtemp(sTemp)) {
        o.sWhy = "no folder for the sound server";
        return false;
    }
    o.sDire = sTemp;
    setenv("XDG_RUNTIME_DIR", o.sDire.c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + o.sDire + "/pulse/native").c_str(), 1);
    const std::string sStar = "pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:" + o.sDire +
                              "/pulse.log -L module-native-protocol-unix -L 'module-null-sink sink_name=ltc' 2>" +
                              o.sDire + "/pulse.err";
    if (std::system(sStar.c_str()) != 0) {
        o.sWhy = "pulseaudio did not start: " + fPulsRead(o.sDire + "/pulse.err");
        return false;
    }
    for (int i = 0; i < 50 && o.iPid <= 0; ++i) {
        o.iPid = std::atoi(fPulsRead(o.sDire + "/pulse/pid").c_str());
        if (o.iPid <= 0)
            usleep(100000);
    }
    if (o.iPid <= 0) {
        o.sWhy = "pulseaudio wrote no pid";
        return false;
    }
    if (std::system("pactl load-module module-remap-source master=ltc.monitor source_name=ltcin >/dev/null 2>&1") !=
            0 ||
        std::system("pactl set-default-source ltcin >/dev/null 2>&1") != 0) {
        o.sWhy = "the sink's monitor cannot be made the default input (module-remap-source)";
        return false;
    }
    return true;
}

void fPulsStop(oPuls& o)
{
    if (o.iPid > 0) {
        kill(o.iPid, SIGTERM);
        for (int i = 0; i < 50 && kill(o.iPid, 0) == 0; ++i)
            usleep(100000);
    }
    if (!o.sDire.empty()) {
        std::error_code oErro;
        std::filesystem::remove_all(o.sDire, oErro);
    }
    o = oPuls();
}

// The timecode the ear heard: each frame decoded from its samples, with the time (ns of
// timecode) and the moment (monotonic ns) its first sample was heard. A sample's moment is
// taken from the earliest of the ear's hand-overs around it, as the program dates its own.
std::vector<std::pair<qint64, qint64>> fLtcxHear(std::vector<short>& lEarx,
                                                 const std::vector<std::pair<qint64, qint64>>& lHear, int iRate)
{
    auto fWall = [&](qint64 iSamp) {
        const auto it = std::lower_bound(lHear.begin(), lHear.end(), iSamp,
                                         [](const std::pair<qint64, qint64>& o, qint64 i) { return o.second < i; });
        const size_t i = size_t(it - lHear.begin());
        qint64 iBest = std::numeric_limits<qint64>::max();
        for (size_t j = i > 250 ? i - 250 : 0; j < std::min(lHear.size(), i + 250); ++j)
            iBest = std::min(iBest, lHear[j].first - (lHear[j].second - iSamp) * 1000000000LL / iRate);
        return iBest;
    };
    std::vector<std::pair<qint64, qint64>> lHeard;
    LTCDecoder* oDeco = ltc_decoder_create(iRate / 25, 32);
    for (size_t iPos = 0; iPos < lEarx.size(); iPos += 1024) {
        const size_t iLeng = std::min<size_t>(1024, lEarx.size() - iPos);
        ltc_decoder_write_s16(oDeco, lEarx.data() + iPos, iLeng, ltc_off_t(iPos));
        LTCFrameExt oExte;
        while (ltc_decoder_read(oDeco, &oExte) > 0) {
            SMPTETimecode oTime;
            ltc_frame_to_time(&oTime, &oExte.ltc, 0);
            const qint64 iTime = ((qint64(oTime.hours) * 60 + oTime.mins) * 60 + oTime.secs) * 1000000000LL +
                                 qint64(oTime.frame) * 40000000LL;
            lHeard.emplace_back(iTime, fWall(oExte.off_start));
        }
    }
    ltc_decoder_free(oDeco);
    return lHeard;
}

// When the timecode iTime (ns) was heard: from the frames of the 0.4 s before it, the
// median of their moments carried on to it (a frame the ear misread cannot move it); -1
// when none was heard.
qint64 fLtcxWhen(const std::vector<std::pair<qint64, qint64>>& lHeard, qint64 iTime)
{
    std::vector<qint64> lWhen;
    for (const auto& [iFram, iWall] : lHeard)
        if (iFram <= iTime && iTime - iFram < 400000000LL)
            lWhen.push_back(iWall + (iTime - iFram));
    if (lWhen.size() < 5)
        return -1;
    std::nth_element(lWhen.begin(), lWhen.begin() + std::ptrdiff_t(lWhen.size() / 2), lWhen.end());
    return lWhen[lWhen.size() / 2];
}

struct oLtcx
{
    std::vector<double> lLate; // ms, signed: negative is early
    int iMiss = 0;
    double dInpu = -1; // ms, the input latency the program measured
    double dDevi = -1; // ms, the device's part of it
    std::string sWhy;
};

// The timecode (25 fps from 00:00:00:00 after half a second of silence) played into the
// sink while this process listens on the sink's monitor with a short buffer, as the room
// hears it, and decodes what it heard: each change of the file is due when the timecode of
// its time was heard.
oLtcx fLtcxRun(const char* sSelf)
{
    oLtcx oResu;
    oPuls oP;
    if (!fPulsStar(oP)) {
        oResu.sWhy = oP.sWhy;
        fPulsStop(oP);
        return oResu;
    }
    constexpr int iRate = 48000;
    const int iSecs = int((fLtcxStar(iLtcxSubt - 1) + 2000) / 1000) + 2;
    std::vector<float> lSamp(iRate / 2, 0.0f);
    const std::vector<float> lTime = ltcxMake::fMake(iRate, 25, {0, 0, 0, 0}, iSecs * 25, -12, false);
    lSamp.insert(lSamp.end(), lTime.begin(), lTime.end());
    lSamp.resize(lSamp.size() + iRate / 2, 0.0f);
    std::vector<short> lPlay(lSamp.size());
    for (size_t k = 0; k < lSamp.size(); ++k)
        lPlay[k] = static_cast<short>(lSamp[k] * 32767.0f);

    benchChil o = benchChilStar(sSelf, "host-ltcx");
    unsigned long iWind = 0;
    QRect oRect;
    oWatc oW;
    if (!fReady(o, iWind, oRect) || !oW.fOpen(iWind, oRect)) {
        oResu.sWhy = "the program did not show its display";
        benchChilStop(o);
        oW.fShut();
        fPulsStop(oP);
        return oResu;
    }
    FILE* pHear = popen(
        "parec --raw --format=s16le --rate=48000 --channels=1 --latency-msec=2 --device=ltc.monitor 2>/dev/null", "r");
    std::vector<std::pair<qint64, qint64>> lHear; // (wall, samples so far) at each read
    std::vector<short> lEarx;                     // what the ear heard
    lEarx.reserve(lPlay.size() + size_t(iRate) * 4);
    std::thread oHear([&] {
        short lBuff[96];
        for (;;) {
            const size_t iRead = pHear ? std::fread(lBuff, sizeof(short), 96, pHear) : 0;
            if (iRead == 0)
                break;
            const qint64 iWall = benchGeneNano();
            lEarx.insert(lEarx.end(), lBuff, lBuff + iRead);
            lHear.emplace_back(iWall, qint64(lEarx.size()));
        }
    });
    usleep(300000);
    // A long buffer: the writer must never leave the sink short (the sink would play silence
    // into the timecode); the moment of hearing is taken on the monitor whatever the buffer.
    FILE* pPlay = popen("paplay --raw --format=s16le --rate=48000 --channels=1 --latency-msec=200 --device=ltc", "w");
    std::thread oPlay([&] {
        if (pPlay) {
            std::fwrite(lPlay.data(), sizeof(short), lPlay.size(), pPlay);
            pclose(pPlay);
        }
    });
    const qint64 iEnd = benchGeneNano() + qint64(lPlay.size()) * 1000000000LL / iRate + 1000000000LL;
    std::vector<qint64> lDamg;
    for (qint64 iD = oW.fNext(iEnd); iD >= 0; iD = oW.fNext(iEnd))
        lDamg.push_back(iD);
    oPlay.join();
    // The program's last word on its input latency, read before it ends.
    if (o.oOutp) {
        fcntl(fileno(o.oOutp), F_SETFL, fcntl(fileno(o.oOutp), F_GETFL) | O_NONBLOCK);
        char sBuff[256];
        while (std::fgets(sBuff, sizeof sBuff, o.oOutp)) {
            long long iInpu = 0, iDevi = 0;
            if (std::sscanf(sBuff, "LATE %lld %lld", &iInpu, &iDevi) == 2) {
                oResu.dInpu = iInpu / 1e6;
                oResu.dDevi = iDevi / 1e6;
            }
        }
    }
    oW.fShut();
    benchChilStop(o);
    // The ear ends with the sound server.
    fPulsStop(oP);
    oHear.join();
    if (pHear)
        pclose(pHear);
    const std::vector<std::pair<qint64, qint64>> lHeard = fLtcxHear(lEarx, lHear, iRate);
    if (!pHear || !pPlay || lHeard.size() < 100) {
        oResu.sWhy = "the timecode was not heard on the sink's monitor";
        return oResu;
    }
    // Every time in, and the first ms past every time out, as the timecode was heard; each
    // takes the first damage from 100 ms before it to 100 ms before the next.
    std::vector<qint64> lWant;
    for (int iN = 0; iN < iLtcxSubt; ++iN)
        for (qint64 iMsec : {fLtcxStar(iN), fLtcxStar(iN) + 601}) {
            const qint64 iWhen = fLtcxWhen(lHeard, iMsec * 1000000LL);
            if (iWhen < 0) {
                oResu.sWhy = "the timecode was not heard at " + std::to_string(iMsec) + " ms";
                return oResu;
            }
            lWant.push_back(iWhen);
        }
    size_t d = 0;
    for (size_t k = 0; k < lWant.size(); ++k) {
        const qint64 iFrom = lWant[k] - 100000000LL;
        const qint64 iNext = k + 1 < lWant.size() ? lWant[k + 1] - 100000000LL : iEnd;
        while (d < lDamg.size() && lDamg[d] < iFrom)
            ++d;
        if (d < lDamg.size() && lDamg[d] < iNext)
            oResu.lLate.push_back((lDamg[d] - lWant[k]) / 1e6);
        else
            ++oResu.iMiss;
    }
    return oResu;
}

void fLtcx(const char* sSelf)
{
    const oLtcx o = fLtcxRun(sSelf);
    const char* sFigu = "timecode on an audio input (PulseAudio null sink), lateness of a change against the "
                        "timecode to pixels (XDamage)";
    if (!o.sWhy.empty() || o.lLate.empty()) {
        std::printf("ltc: not measured: %s\n", o.sWhy.empty() ? "no change was seen" : o.sWhy.c_str());
        std::printf("BENCH|%s|not measured: %s|<= 20 ms + input latency|-|not met\n", sFigu,
                    o.sWhy.empty() ? "no change was seen" : o.sWhy.c_str());
        return;
    }
    std::vector<double> lSize;
    for (double d : o.lLate)
        lSize.push_back(std::fabs(d));
    const double dMedi = benchPerc(o.lLate, 0.5), dMaxi = benchPerc(lSize, 1.0);
    const double dTarg = 20 + std::max(0.0, o.dInpu);
    std::printf("ltc: %zu changes measured, %d without damage; signed lateness median %.2f ms, earliest %.2f, "
                "latest %.2f; input latency measured %.2f ms (the device's part %.2f ms)\n",
                o.lLate.size(), o.iMiss, dMedi, benchPerc(o.lLate, 0.0), benchPerc(o.lLate, 1.0), o.dInpu, o.dDevi);
    const bool bEnou = o.lLate.size() >= 100 && o.iMiss == 0 && o.dInpu >= 0;
    std::printf("BENCH|%s, %zu changes: largest (either way)|%.1f ms|<= %.1f ms (20 ms + input latency %.1f ms)|"
                "-|%s\n",
                sFigu, o.lLate.size(), dMaxi, dTarg, o.dInpu, fMet(dMaxi <= dTarg && bEnou));
    std::printf("BENCH|%s, %zu changes: median|%.2f ms|<= %.1f ms (20 ms + input latency %.1f ms)|-|%s\n", sFigu,
                o.lLate.size(), dMedi, dTarg, o.dInpu, fMet(std::fabs(dMedi) <= dTarg && bEnou));
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::string sMode = argc > 1 ? argv[1] : "all";
    if (sMode == "host-play" || sMode == "host-tick")
        return fHostPlay(argc, argv, sMode == "host-play");
    if (sMode == "host-keys")
        return fHostKeys(argc, argv);
    if (sMode == "host-peer")
        return fHostPeer(argc, argv);
    if (sMode == "host-ltcx")
        return fHostLtcx(argc, argv);
    // At least 100 changes: a subtitle about every 3.7 s gives two.
    const int iSecs = argc > 2 ? std::max(200, std::atoi(argv[2])) : 600;
#ifdef MELVO_BENCH_XDAMAGE
    if (!getenv("DISPLAY")) {
        std::printf("bench_clock: no X server (DISPLAY is not set)\n");
        return 0;
    }
    if (sMode == "keys" || sMode == "all")
        fKeysAll(argv[0]);
    if (sMode == "late" || sMode == "all")
        fLate(argv[0], iSecs);
    if (sMode == "ltc" || sMode == "all")
        fLtcx(argv[0]);
#else
    (void)iSecs;
    std::printf("BENCH|lateness and key to pixels (XDamage)|not measured: built without libxdamage and libxtst|-|-|"
                "not met\n");
#endif
    std::fflush(stdout);
    return 0;
}
