// SPDX-License-Identifier: GPL-3.0-or-later
// Playback timing measured from outside the program, through the X server:
//   lateness: a real-length SubRip file played by the program's own timed playback, with
//             every core busy; for every time in and time out, the delay between the
//             moment it falls on the monotonic clock and the first damage of the display
//             frame's pixels (XDamage, read in this process). The same run with the changes
//             left to the 100 ms tick alone is the peer.
//   keys:     XTest Down key press to the first damage of the display frame, for Melvo
//             stepping a file of four-line outlined subtitles and for a minimal Qt window
//             of the same shape that paints a line per key, idle and with the cores twice
//             oversubscribed.
// The program runs as a child of this process ("host" modes below); this process only
// drives the keys and watches the damage. Every figure is printed as
//   BENCH|figure|value|target|peer|met or not met
// Usage: bench_clock [all|late|keys] [seconds of playback, default 600]

#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "benchGene.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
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
    QDir::setCurrent(oTemp.path());
    QFile oFile(oTemp.filePath(QStringLiteral("rehearsal.srt")));
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(benchGeneReha()) < 0)
        return 1;
    oFile.close();
    winMain w;
    w.show();
    w.fFileDialRepo(oFile.fileName());
    if (w.gRowsMaxi < 10)
        return 1;
    w.gAutoExac = bExac;
    // Wait out the logo, then tell, then start: the parent has set up its watch by then.
    QTimer::singleShot(4000, &w, [&w] { fHostTell(&w, fHostFram(w)); });
    QTimer::singleShot(5000, &w, [&w] {
        w.fAutoStar();
        std::printf("START %lld %lld\n", static_cast<long long>(benchGeneNano()), static_cast<long long>(w.timAuto));
        std::fflush(stdout);
    });
    return oAppl.exec();
}

int fHostKeys(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    QDir::setCurrent(oTemp.path());
    QFile oFile(oTemp.filePath(QStringLiteral("keys.txt")));
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(fFileKeys()) < 0)
        return 1;
    oFile.close();
    winMain w;
    w.show();
    w.fFileDialRepo(oFile.fileName());
    if (w.gRowsMaxi < 10)
        return 1;
    w.gShed = 0;
    w.fRowsOutlThik(4);
    QTimer::singleShot(4000, &w, [&w] { fHostTell(&w, fHostFram(w)); });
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

struct oChil
{
    pid_t iPid = -1;
    FILE* oOutp = nullptr;
};

oChil fChilStar(const char* sSelf, const char* sMode, const char* sArgs = nullptr)
{
    int lPipe[2];
    oChil o;
    if (pipe(lPipe) != 0)
        return o;
    o.iPid = fork();
    if (o.iPid == 0) {
        dup2(lPipe[1], 1);
        close(lPipe[0]);
        close(lPipe[1]);
        execl(sSelf, sSelf, sMode, sArgs, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(lPipe[1]);
    o.oOutp = fdopen(lPipe[0], "r");
    return o;
}

void fChilStop(oChil& o)
{
    if (o.iPid > 0) {
        kill(o.iPid, SIGTERM);
        waitpid(o.iPid, nullptr, 0);
    }
    if (o.oOutp)
        fclose(o.oOutp);
    o = oChil();
}

// Reads the child's lines up to one starting with sWord; false at its end.
bool fChilLine(oChil& o, const char* sWord, std::string& sLine)
{
    char sBuff[512];
    while (o.oOutp && std::fgets(sBuff, sizeof sBuff, o.oOutp)) {
        if (std::strncmp(sBuff, sWord, std::strlen(sWord)) == 0) {
            sLine = sBuff;
            return true;
        }
    }
    return false;
}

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

double fPerc(std::vector<double> l, double p)
{
    if (l.empty())
        return -1;
    std::sort(l.begin(), l.end());
    return l[static_cast<size_t>(std::lround(p * double(l.size() - 1)))];
}

const char* fMet(bool bMet)
{
    return bMet ? "met" : "not met";
}

#ifdef MELVO_BENCH_XDAMAGE
using oWatc = benchDamgRect;

bool fReady(oChil& o, unsigned long& iWind, QRect& oRect)
{
    std::string sLine;
    if (!fChilLine(o, "READY", sLine))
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
    std::vector<qint64> lChan;
    qint64 iT = 1000;
    for (int iN = 1; iT < 2 * 3600 * 1000; ++iN) {
        lChan.push_back(iT);
        lChan.push_back(iT + 2401);
        iT += 3100 + (iN * 397) % 1200;
    }
    return lChan;
}

struct oLate
{
    std::vector<double> lLate; // ms
    int iMiss = 0;
    bool bRuns = false;
};

oLate fLateRun(const char* sSelf, bool bExac, int iSecs)
{
    oLate oResu;
    oChil o = fChilStar(sSelf, bExac ? "host-play" : "host-tick");
    unsigned long iWind = 0;
    QRect oRect;
    oWatc oW;
    std::string sLine;
    if (!fReady(o, iWind, oRect) || !oW.fOpen(iWind, oRect) || !fChilLine(o, "START", sLine)) {
        fChilStop(o);
        oW.fShut();
        return oResu;
    }
    long long iStar = 0, iClok = 0;
    std::sscanf(sLine.c_str(), "START %lld %lld", &iStar, &iClok);
    std::vector<pid_t> lBusy = fBusyStar(1);
    const std::vector<qint64> lChan = fLateChan();
    const qint64 iEnd = iStar + qint64(iSecs) * 1000000000LL;
    // Damage before the first change comes from showing subtitle 1 at the start.
    size_t k = 0;
    while (k < lChan.size() && lChan[k] <= iClok)
        ++k;
    std::vector<qint64> lDamg;
    for (qint64 iD = oW.fNext(iEnd); iD >= 0; iD = oW.fNext(iEnd))
        lDamg.push_back(iD);
    fBusyStop(lBusy);
    oW.fShut();
    fChilStop(o);
    // Each change takes the first damage at or after its time and before the next change.
    size_t d = 0;
    for (; k < lChan.size(); ++k) {
        const qint64 iWant = iStar + (lChan[k] - iClok) * 1000000LL;
        if (iWant > iEnd - 1000000000LL)
            break;
        const qint64 iNext = k + 1 < lChan.size() ? iStar + (lChan[k + 1] - iClok) * 1000000LL : iEnd;
        while (d < lDamg.size() && lDamg[d] < iWant)
            ++d;
        if (d < lDamg.size() && lDamg[d] < iNext)
            oResu.lLate.push_back((lDamg[d] - iWant) / 1e6);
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
    oChil o = fChilStar(sSelf, sMode);
    unsigned long iWind = 0;
    QRect oRect;
    oWatc oW;
    if (!fReady(o, iWind, oRect) || !oW.fOpen(iWind, oRect)) {
        fChilStop(o);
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
    fChilStop(o);
    return oResu;
}

void fLate(const char* sSelf, int iSecs)
{
    const oLate oExac = fLateRun(sSelf, true, iSecs);
    const oLate oTick = fLateRun(sSelf, false, iSecs);
    if (!oExac.bRuns || oExac.lLate.empty()) {
        std::printf("BENCH|lateness of a subtitle change's pixels (XDamage)|not measured|<= 20 ms|-|not met\n");
        return;
    }
    const double dMaxi = fPerc(oExac.lLate, 1.0), dMedi = fPerc(oExac.lLate, 0.5);
    const double dTickMaxi = fPerc(oTick.lLate, 1.0), dTickMedi = fPerc(oTick.lLate, 0.5);
    std::printf("lateness: %zu changes measured, %d without damage; the tick alone: %zu measured, %d without\n",
                oExac.lLate.size(), oExac.iMiss, oTick.lLate.size(), oTick.iMiss);
    std::printf("lateness: median %.2f ms, p99 %.2f ms, largest %.2f ms; the tick alone: median %.2f, largest %.2f\n",
                dMedi, fPerc(oExac.lLate, 0.99), dMaxi, dTickMedi, dTickMaxi);
    std::printf("BENCH|rehearsal %d s, busy cores: largest lateness, change to pixels (XDamage)|%.1f ms|<= 20 ms|"
                "tick alone: %.1f ms|%s\n",
                iSecs, dMaxi, dTickMaxi, fMet(dMaxi <= 20 && oExac.iMiss == 0));
    std::printf("BENCH|rehearsal %d s, busy cores: median lateness, change to pixels (XDamage)|%.2f ms|<= 5 ms|"
                "tick alone: %.1f ms|%s\n",
                iSecs, dMedi, dTickMedi, fMet(dMedi <= 5 && oExac.iMiss == 0));
    if (oExac.iMiss > 0)
        std::printf("BENCH|rehearsal: changes that never reached the screen|%d|0|tick alone: %d|not met\n", oExac.iMiss,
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
    const double dMelv = fPerc(oMelv.lShow, 0.5), dPeer = fPerc(oPeer.lShow, 0.5);
    const double dMelvBusy = fPerc(oMelvBusy.lShow, 0.99), dPeerBusy = fPerc(oPeerBusy.lShow, 0.99);
    std::printf("keys: Melvo %zu shows (%d lost), minimal window %zu keys (%d lost); busy: %zu (%d), %zu (%d)\n",
                oMelv.lShow.size(), oMelv.iMiss, oPeer.lShow.size(), oPeer.iMiss, oMelvBusy.lShow.size(),
                oMelvBusy.iMiss, oPeerBusy.lShow.size(), oPeerBusy.iMiss);
    std::printf("keys idle: Melvo median %.2f p99 %.2f ms; minimal window median %.2f p99 %.2f ms\n", dMelv,
                fPerc(oMelv.lShow, 0.99), dPeer, fPerc(oPeer.lShow, 0.99));
    std::printf("keys busy: Melvo median %.2f p99 %.2f ms; minimal window median %.2f p99 %.2f ms\n",
                fPerc(oMelvBusy.lShow, 0.5), dMelvBusy, fPerc(oPeerBusy.lShow, 0.5), dPeerBusy);
    std::printf("BENCH|Down key to display pixels, outline 4, 4 lines (XTest to XDamage, median)|%.2f ms|"
                "<= 1.5 x minimal Qt window|minimal Qt window: %.2f ms (x%.2f)|%s\n",
                dMelv, dPeer, dMelv / dPeer, fMet(dMelv <= 1.5 * dPeer && oMelv.iMiss == 0));
    std::printf("BENCH|Down key to display pixels, cores twice oversubscribed (p99)|%.2f ms|< 16 ms|"
                "minimal Qt window: %.2f ms|%s\n",
                dMelvBusy, dPeerBusy, fMet(dMelvBusy < 16 && oMelvBusy.iMiss == 0));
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
    const int iSecs = argc > 2 ? std::max(20, std::atoi(argv[2])) : 600;
#ifdef MELVO_BENCH_XDAMAGE
    if (!getenv("DISPLAY")) {
        std::printf("bench_clock: no X server (DISPLAY is not set)\n");
        return 0;
    }
    if (sMode == "keys" || sMode == "all")
        fKeysAll(argv[0]);
    if (sMode == "late" || sMode == "all")
        fLate(argv[0], iSecs);
#else
    (void)iSecs;
    std::printf("BENCH|lateness and key to pixels (XDamage)|not measured: built without libxdamage and libxtst|-|-|"
                "not met\n");
#endif
    std::fflush(stdout);
    return 0;
}
