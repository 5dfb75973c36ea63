// SPDX-License-Identifier: GPL-3.0-or-later
// Loading SubRip files cold, against python3-srt on the same generated text, in one run.
//
// Every measured load runs in a fresh process (this program again, "--child"): the window
// is shown and left to settle, the file picker is opened and left to settle, then the
// clock starts and the picker is given the file and accepted, as Return in it does (the
// picker hands the path to winMain::fFileDialRepo, which reads, decodes, parses, stores
// and shows the grid). The clock stops at the complete grid on the X server: this process
// watches the damage of the whole screen (XDamage on the root window) and takes, for the
// grid's cell area (the table's viewport) and for its row numbers (the vertical header's
// viewport) each, the first damage inside it at or after the start of its first paint;
// the later of the two is the load. Without XDamage the clock stops in the child, after
// both paints and a round trip to the X server (QGuiApplication::sync).
//
// The text is dialogue as a film has it (benchGeneDial: accented UTF-8, mostly two lines a
// block), not plain ASCII, which reads faster than what the operator loads.
//
// The peer: Debian's python3-srt, list(srt.parse(text)) timed on the file's text already
// read and decoded, each run in a fresh /usr/bin/python3, right after each of Melvo's runs.
// Both run under the same taskset where the figure is on 2 cores; the runs on all cores and
// on 2 cores take turns. Each round prints its ratio with the load average at that moment.
//
// Figures, each printed as BENCH|figure|value|target|peer|met or not met:
//   10,000 blocks on every core and on cores 0,1: in every round, Melvo's load at most 0.6
//     of the peer's parse (the figure is the largest ratio of the rounds)
//   100,000 blocks: ratio of the medians <= 1.0; growth from 10,000 linear: the time per
//     block at 100,000 at most 1.25 times the time per block at 10,000
//   peak resident memory (VmHWM of the child) with 100,000 blocks loaded <= 100 MB; peer:
//     the memory python3-srt's list holds (tracemalloc) and its process's peak
//   1,000,000 short blocks and 1,000,000 blocks of lines of the same width (both under the
//     64 MB read limit): load < 10 s each, and from 0.5 s into the load to the grid on
//     screen no stretch longer than 100 ms without damage on the screen (the progress bar)
// Medians of several runs (the count is in each figure). Never fails on a figure.
//
//   DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_load [quick]      (or MELVO_BENCH_QUICK=1)
//   ./bench_load --child FILE BLOCKS      one load alone (for a profiler), prints its figures

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "benchGene.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef MELVO_BENCH_XDAMAGE
#include "benchDamg.h"
#endif

namespace {
long fPeak()
{
    QFile oStat(QStringLiteral("/proc/self/status"));
    if (!oStat.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& sLine : oStat.readAll().split('\n'))
        if (sLine.startsWith("VmHWM:"))
            return sLine.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

const char* fMet(bool bMet)
{
    return bMet ? "met" : "not met";
}

std::string fLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> l = f.readAll().split(' ');
    return l.size() >= 3 ? (l[0] + " " + l[1] + " " + l[2]).toStdString() : "?";
}

// ---- the child: one cold load ----

// The moments widgets are painted, and the first paint of the grid's viewport.
class objPain : public QObject
{
public:
    QWidget* pView = nullptr;
    QWidget* pHead = nullptr;
    qint64 iLast = 0;
    qint64 iView = 0;
    qint64 iHead = 0;
    QEventLoop* pLoop = nullptr;
    std::vector<qint64> lPain;
    bool bKeep = false;
    bool eventFilter(QObject* pObje, QEvent* pEven) override
    {
        if (pEven->type() == QEvent::Paint && pObje->isWidgetType()) {
            iLast = benchGeneNano();
            if (bKeep)
                lPain.push_back(iLast);
            const bool bFirs = (pView && pObje == pView && iView == 0) || (pHead && pObje == pHead && iHead == 0);
            if (pView && pObje == pView && iView == 0)
                iView = iLast;
            if (pHead && pObje == pHead && iHead == 0)
                iHead = iLast;
            // Quits once the later of the two paints is done and flushed.
            if (bFirs && iView > 0 && iHead > 0 && pLoop)
                QMetaObject::invokeMethod(pLoop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

// Runs events until at least iLeas ms have passed and nothing was painted for 250 ms
// (at most 5 s).
void fSett(objPain& oPain, int iLeas)
{
    const qint64 iStar = benchGeneNano();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 iNow = benchGeneNano();
        if ((iNow - iStar > iLeas * 1000000LL && iNow - std::max(oPain.iLast, iStar) > 250000000LL) ||
            iNow - iStar > 5000000000LL)
            return;
        usleep(2000);
    }
}

// With MELVO_BENCH_PERF="control fifo,ack fifo" (perf record -D -1 --control
// fifo:ctl,ack), the profiler records the load alone: enabled at the start, disabled once
// the grid is on screen.
void fPerf(const char* sComm)
{
    const char* sEnvi = std::getenv("MELVO_BENCH_PERF");
    if (!sEnvi)
        return;
    const std::string s(sEnvi);
    const size_t i = s.find(',');
    FILE* oCtlx = std::fopen(s.substr(0, i).c_str(), "w");
    if (!oCtlx)
        return;
    std::fputs(sComm, oCtlx);
    std::fclose(oCtlx);
    if (i != std::string::npos)
        if (FILE* oAckx = std::fopen(s.substr(i + 1).c_str(), "r")) {
            char b[16];
            if (!std::fgets(b, sizeof b, oAckx))
                b[0] = 0;
            std::fclose(oAckx);
        }
}

// Prints "T0 ns" before the load and, once the grid and its row numbers are on screen,
//   "DONE t_view t_sync x y w h peak_kB rows questions problems paint_gap_ms paints
//    t_head hx hy hw hh".
int fChild(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    const QString sFile = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const int iBloc = std::atoi(argv[3]);
    QTemporaryDir oDir;
    QDir::setCurrent(oDir.path());

    objPain oPain;
    oAppl.installEventFilter(&oPain);
    winMain w;
    w.show();
    fSett(oPain, 500);
    // The picker open and settled, as the operator has it before Return.
    w.fFileDial();
    fSett(oPain, 300);
    QFileDialog* oDial = w.diaFile ? w.diaFile->diaFile : nullptr;
    if (!oDial) {
        std::printf("FAIL the file picker did not open\n");
        return 1;
    }
    // The operator has gone to the file's folder: its listing is done before Return.
    oDial->setDirectory(QFileInfo(sFile).absolutePath());
    fSett(oPain, 300);
    oPain.pView = w.griText->viewport();
    oPain.pHead = w.griText->verticalHeader()->viewport();
    // A question or notice would hold the load: counted and answered at once.
    int iModa = 0;
    QTimer oModa;
    QObject::connect(&oModa, &QTimer::timeout, [&iModa] {
        if (QWidget* oBox = QApplication::activeModalWidget()) {
            ++iModa;
            oBox->close();
        }
    });
    oModa.start(100);

    const qint64 iStar = benchGeneNano();
    std::printf("T0 %lld\n", static_cast<long long>(iStar));
    std::fflush(stdout);
    oPain.bKeep = true;
    fPerf("enable\n");
    // Return in the picker: its name field holds the file's name and the dialog accepts it.
    QEventLoop oLoop;
    oPain.pLoop = &oLoop;
    QTimer::singleShot(120000, &oLoop, &QEventLoop::quit);
    oDial->selectFile(QFileInfo(sFile).fileName());
    static_cast<QDialog*>(oDial)->accept();
    if (oPain.iView == 0 || oPain.iHead == 0)
        oLoop.exec();
    oPain.pLoop = nullptr;
    // The loop ends once the paint of the viewport and its flush to the X server are done;
    // the round trip makes sure the server has taken the pixels.
    QGuiApplication::sync();
    const qint64 iSync = benchGeneNano();
    fPerf("disable\n");
    oPain.bKeep = false;
    oAppl.removeEventFilter(&oPain);

    const qint64 iDone = std::max(oPain.iView, oPain.iHead);
    // The longest stretch without a paint, from 0.5 s into the load to the grid's paint.
    qint64 iGap = 0;
    qint64 iPrev = iStar + 500000000LL;
    for (qint64 t : oPain.lPain)
        if (t > iPrev && t <= iDone) {
            iGap = std::max(iGap, t - iPrev);
            iPrev = t;
        }
    if (iDone > iPrev)
        iGap = std::max(iGap, iDone - iPrev);

    QWidget* oView = w.griText->viewport();
    QWidget* oHead = w.griText->verticalHeader()->viewport();
    const QPoint oTopl = oView->mapToGlobal(QPoint(0, 0));
    const QPoint oHeaT = oHead->mapToGlobal(QPoint(0, 0));
    const int iRows = w.gRowsMaxi - 1;
    std::printf("DONE %lld %lld %d %d %d %d %ld %d %d %d %.1f %zu %lld %d %d %d %d\n",
                static_cast<long long>(oPain.iView), static_cast<long long>(iSync), oTopl.x(), oTopl.y(),
                oView->width(), oView->height(), fPeak(), iRows, iModa, w.gFileErro.isEmpty() ? 0 : 1, iGap / 1e6,
                oPain.lPain.size(), static_cast<long long>(oPain.iHead), oHeaT.x(), oHeaT.y(), oHead->width(),
                oHead->height());
    if (oPain.iView == 0 || oPain.iHead == 0 || iRows != iBloc || !w.gGridShow || !w.gFileErro.isEmpty() || iModa > 0 ||
        oHead->width() <= 0)
        std::printf("FAIL load of %d blocks: %d rows, grid %s, row numbers %s, %d questions, problems \"%s\"\n", iBloc,
                    iRows, w.gGridShow ? "shown" : "not shown", oPain.iHead ? "painted" : "not painted", iModa,
                    qPrintable(w.gFileErro.left(200)));
    else
        std::printf("load %.2f ms to the grid's paint, %.2f ms to its row numbers' paint, %.2f ms to the round trip "
                    "after both; peak %ld kB\n",
                    (oPain.iView - iStar) / 1e6, (oPain.iHead - iStar) / 1e6, (iSync - iStar) / 1e6, fPeak());
    std::fflush(stdout);
    return 0;
}

// ---- this process: children, the peer, the figures ----

#ifdef MELVO_BENCH_XDAMAGE
// Every damage of the screen, with the moment this process read it.
struct objWatc : benchDamg
{
    std::vector<benchDamgArea> lDamg;

    void fRead()
    {
        benchDamg::fRead([this](const benchDamgArea& a) {
            lDamg.push_back(a);
            return false;
        });
    }
};
objWatc oWatc;
#endif
bool bWatc = false;

struct objRun
{
    bool bOk = false;
    double dLoad = -1;  // ms, start to the grid's pixels
    double dView = -1;  // ms, start to the grid viewport's first paint
    double dHead = -1;  // ms, start to the row numbers' first paint
    double dSync = -1;  // ms, start to the round trip after that paint
    double dGapx = -1;  // ms, longest stretch without damage of the screen from 0.5 s in
    double dGapf = -1;  // s into the load where that stretch begins
    int iDamg = 0;      // damage events during the load
    double dGapp = -1;  // ms, the same from the child's paint events
    long iPeak = -1;    // kB
    bool bDamg = false; // the clock stopped at the X server
    std::string sFail;
};

std::vector<std::string> fCmd(const std::string& sCore, std::vector<std::string> lArgs)
{
    if (!sCore.empty())
        lArgs.insert(lArgs.begin(), {"taskset", "-c", sCore});
    return lArgs;
}

// Starts a program with its output on a pipe; the pid, the pipe's reading end.
pid_t fSpaw(const std::vector<std::string>& lArgs, int& iRead)
{
    int lPipe[2];
    if (pipe(lPipe) != 0)
        return -1;
    const pid_t iPid = fork();
    if (iPid == 0) {
        dup2(lPipe[1], 1);
        close(lPipe[0]);
        close(lPipe[1]);
        std::vector<char*> lArgv;
        for (const std::string& s : lArgs)
            lArgv.push_back(const_cast<char*>(s.c_str()));
        lArgv.push_back(nullptr);
        execvp(lArgv[0], lArgv.data());
        _exit(127);
    }
    close(lPipe[1]);
    iRead = lPipe[0];
    return iPid;
}

// Runs a program to its end, reading the damage of the screen meanwhile; its output.
std::string fRunx(const std::vector<std::string>& lArgs, bool& bOk)
{
    int iRead = -1;
    const pid_t iPid = fSpaw(lArgs, iRead);
    std::string sOut;
    bOk = false;
    if (iPid < 0)
        return sOut;
    for (;;) {
#ifdef MELVO_BENCH_XDAMAGE
        if (bWatc)
            oWatc.fRead();
        pollfd lPoll[2] = {{iRead, POLLIN, 0}, {bWatc ? oWatc.fFile() : -1, POLLIN, 0}};
#else
        pollfd lPoll[2] = {{iRead, POLLIN, 0}, {-1, POLLIN, 0}};
#endif
        poll(lPoll, 2, 1000);
#ifdef MELVO_BENCH_XDAMAGE
        if (bWatc)
            oWatc.fRead();
#endif
        if (lPoll[0].revents) {
            char sBuff[4096];
            const ssize_t n = read(iRead, sBuff, sizeof sBuff);
            if (n <= 0)
                break;
            sOut.append(sBuff, size_t(n));
        }
    }
    close(iRead);
    int iStat = 0;
    waitpid(iPid, &iStat, 0);
    bOk = WIFEXITED(iStat) && WEXITSTATUS(iStat) == 0;
    return sOut;
}

std::string fWord(const std::string& sOut, const char* sWord)
{
    const std::string sKey = std::string(sWord) + " ";
    size_t i = sOut.rfind("\n" + sKey);
    if (i != std::string::npos)
        ++i;
    else if (sOut.compare(0, sKey.size(), sKey) == 0)
        i = 0;
    else
        return std::string();
    const size_t e = sOut.find('\n', i);
    return sOut.substr(i + sKey.size(), e == std::string::npos ? std::string::npos : e - i - sKey.size());
}

objRun fMelv(const std::string& sSelf, const std::string& sCore, const std::string& sFile, int iBloc)
{
    objRun o;
#ifdef MELVO_BENCH_XDAMAGE
    if (bWatc) {
        oWatc.fRead();
        oWatc.lDamg.clear();
    }
#endif
    bool bExit = false;
    const std::string sOut = fRunx(fCmd(sCore, {sSelf, "--child", sFile, std::to_string(iBloc)}), bExit);
    const std::string sT0 = fWord(sOut, "T0"), sDone = fWord(sOut, "DONE"), sFail = fWord(sOut, "FAIL");
    if (!bExit || sT0.empty() || sDone.empty() || !sFail.empty()) {
        o.sFail = !sFail.empty() ? sFail : bExit ? "no figures from the child" : "the child did not end cleanly";
        return o;
    }
    const long long iStar = std::atoll(sT0.c_str());
    long long iView = 0, iSync = 0, iHead = 0;
    int x = 0, y = 0, w = 0, h = 0, iRows = 0, iModa = 0, iProb = 0, hx = 0, hy = 0, hw = 0, hh = 0;
    long iPeak = 0;
    double dGapp = 0;
    size_t iPain = 0;
    if (std::sscanf(sDone.c_str(), "%lld %lld %d %d %d %d %ld %d %d %d %lf %zu %lld %d %d %d %d", &iView, &iSync, &x,
                    &y, &w, &h, &iPeak, &iRows, &iModa, &iProb, &dGapp, &iPain, &iHead, &hx, &hy, &hw, &hh) != 17) {
        o.sFail = "unreadable figures from the child";
        return o;
    }
    o.bOk = true;
    o.dView = (iView - iStar) / 1e6;
    o.dHead = (iHead - iStar) / 1e6;
    o.dSync = (iSync - iStar) / 1e6;
    o.dLoad = o.dSync;
    o.dGapp = dGapp;
    o.iPeak = iPeak;
#ifdef MELVO_BENCH_XDAMAGE
    if (bWatc) {
        oWatc.fRead();
        // The first damage of each area at or after its first paint; the later of the two.
        auto fFirs = [](qint64 iFrom, int ax, int ay, int aw, int ah) -> qint64 {
            for (const benchDamgArea& d : oWatc.lDamg)
                if (d.t >= iFrom && d.x < ax + aw && d.x + d.w > ax && d.y < ay + ah && d.y + d.h > ay)
                    return d.t;
            return 0;
        };
        const qint64 iStoV = fFirs(iView, x, y, w, h), iStoH = fFirs(iHead, hx, hy, hw, hh);
        const qint64 iStop = iStoV > 0 && iStoH > 0 ? std::max(iStoV, iStoH) : 0;
        if (iStop > 0) {
            o.bDamg = true;
            o.dLoad = (iStop - iStar) / 1e6;
        }
        // The longest stretch without damage anywhere on the screen, from 0.5 s in.
        qint64 iPrev = iStar + 500000000LL, iGap = 0, iFrom = iPrev;
        const qint64 iEnds = iStop > 0 ? iStop : iSync;
        auto fGap = [&](qint64 t) {
            if (t - iPrev > iGap) {
                iGap = t - iPrev;
                iFrom = iPrev;
            }
            iPrev = t;
        };
        for (const benchDamgArea& d : oWatc.lDamg)
            if (d.t > iPrev && d.t <= iEnds)
                fGap(d.t);
        if (iEnds > iPrev)
            fGap(iEnds);
        o.dGapx = iGap / 1e6;
        o.dGapf = (iFrom - iStar) / 1e9;
        o.iDamg = 0;
        for (const benchDamgArea& d : oWatc.lDamg)
            if (d.t >= iStar && d.t <= iEnds)
                ++o.iDamg;
        oWatc.lDamg.clear();
    }
#endif
    return o;
}

const char* cPyth = "import sys, time, srt\n"
                    "text = open(sys.argv[1], encoding='utf-8', newline='').read()\n"
                    "if sys.argv[2] == 'time':\n"
                    "    a = time.perf_counter(); s = list(srt.parse(text)); t = time.perf_counter() - a\n"
                    "    print('PEER', t * 1000, len(s))\n"
                    "else:\n"
                    "    import tracemalloc\n"
                    "    tracemalloc.start(); s = list(srt.parse(text)); c, p = tracemalloc.get_traced_memory()\n"
                    "    h = [l for l in open('/proc/self/status') if l.startswith('VmHWM:')][0].split()[1]\n"
                    "    print('PEER', c / 1024, p / 1024, h, len(s))\n";

// The system interpreter: that is where Debian installs python3-srt.
std::string fPythExec()
{
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

// Milliseconds of one python3-srt parse in a fresh interpreter; -1 without it.
double fPyth(const std::string& sCore, const std::string& sFile, int iBloc)
{
    bool bOk = false;
    const std::string sOut = fRunx(fCmd(sCore, {fPythExec(), "-c", cPyth, sFile, "time"}), bOk);
    double dTime = -1;
    int iCoun = 0;
    if (!bOk || std::sscanf(fWord(sOut, "PEER").c_str(), "%lf %d", &dTime, &iCoun) != 2 || iCoun != iBloc)
        return -1;
    return dTime;
}

double fMedi(std::vector<double> l)
{
    if (l.empty())
        return -1;
    std::sort(l.begin(), l.end());
    const size_t n = l.size();
    return n % 2 ? l[n / 2] : (l[n / 2 - 1] + l[n / 2]) / 2;
}

std::string fList(const std::vector<double>& l)
{
    std::string s;
    for (double d : l) {
        char b[32];
        std::snprintf(b, sizeof b, "%s%.1f", s.empty() ? "" : " ", d);
        s += b;
    }
    return s;
}

std::string fWrit(const QTemporaryDir& oDir, int iBloc, benchGeneStyl eStyl, double& dSize)
{
    const QString sFile = oDir.filePath(QStringLiteral("load_%1.srt").arg(iBloc));
    QFile oFile(sFile);
    const QByteArray b = benchGene(iBloc, eStyl);
    dSize = b.size() / 1048576.0;
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(b) != b.size())
        return std::string();
    return sFile.toStdString();
}

struct objFigu
{
    double dMelv = -1; // median ms
    double dPyth = -1; // median ms
    double dWors = -1; // the largest ratio of one round, Melvo's load over the peer's parse right after it
    int iOver = 0;     // rounds whose ratio passed the target
    long iPeak = -1;   // largest kB
    int iRuns = 0;
    bool bDamg = true;
    std::string sFail;
};

// iRuns cold loads of the file on each set of cores (none: all), each load followed by one
// peer run on the same cores; the sets take turns run by run, so that a change in the
// machine's load falls on all of them alike. Each round prints its ratio against dTarg
// with the load average of its moment.
std::vector<objFigu> fFigu(const std::string& sSelf, const std::vector<std::string>& lCore, const std::string& sFile,
                           int iBloc, int iRuns, const std::vector<std::string>& lName, double dTarg)
{
    const size_t n = lCore.size();
    std::vector<objFigu> lFigu(n);
    std::vector<std::vector<double>> lMelv(n), lPyth(n), lView(n), lSync(n);
    for (int r = 0; r < iRuns; ++r)
        for (size_t c = 0; c < n; ++c) {
            objFigu& f = lFigu[c];
            if (!f.sFail.empty())
                continue;
            const objRun o = fMelv(sSelf, lCore[c], sFile, iBloc);
            if (!o.bOk) {
                f.sFail = o.sFail;
                std::printf("  %s: run %d failed: %s\n", lName[c].c_str(), r + 1, o.sFail.c_str());
                continue;
            }
            lMelv[c].push_back(o.dLoad);
            lView[c].push_back(o.dView);
            lSync[c].push_back(o.dSync);
            f.iPeak = std::max(f.iPeak, o.iPeak);
            f.bDamg = f.bDamg && o.bDamg;
            const double d = fPyth(lCore[c], sFile, iBloc);
            if (d > 0)
                lPyth[c].push_back(d);
            const double dRati = d > 0 ? o.dLoad / d : -1;
            if (dRati > 0) {
                f.dWors = std::max(f.dWors, dRati);
                f.iOver += dRati > dTarg ? 1 : 0;
            } else {
                f.iOver += 1;
            }
            std::printf("  %s, round %d: Melvo %.1f ms (grid %.1f, row numbers %.1f), python3-srt %.1f ms, ratio "
                        "%.2f (%s against %.2f); load average %s\n",
                        lName[c].c_str(), r + 1, o.dLoad, o.dView, o.dHead, d, dRati,
                        dRati > 0 ? fMet(dRati <= dTarg) : "not met", dTarg, fLoad().c_str());
            std::fflush(stdout);
        }
    for (size_t c = 0; c < n; ++c) {
        objFigu& f = lFigu[c];
        if (!f.sFail.empty())
            continue;
        f.iRuns = iRuns;
        f.dMelv = fMedi(lMelv[c]);
        f.dPyth = fMedi(lPyth[c]);
        std::printf("  %s: Melvo to the complete grid's pixels [%s] ms, to the viewport's paint [%s], to the round "
                    "trip [%s]\n",
                    lName[c].c_str(), fList(lMelv[c]).c_str(), fList(lView[c]).c_str(), fList(lSync[c]).c_str());
        std::printf("  %s: python3-srt [%s] ms; peak resident %.1f MB\n", lName[c].c_str(), fList(lPyth[c]).c_str(),
                    f.iPeak / 1024.0);
    }
    std::printf("  load average %s\n", fLoad().c_str());
    std::fflush(stdout);
    return lFigu;
}

// The ratio of the medians against dTarg.
void fRati(const char* sName, const objFigu& f, const char* sCore, double dTarg)
{
    if (f.dMelv < 0) {
        std::printf("BENCH|%s|failed: %s|ratio to python3-srt <= %.1f|-|not met\n", sName, f.sFail.c_str(), dTarg);
        return;
    }
    const double dRati = f.dPyth > 0 ? f.dMelv / f.dPyth : -1;
    std::printf("BENCH|%s, %s: Return in the picker to the complete grid's pixels (%s, median of %d)|%.1f ms|ratio to "
                "python3-srt <= %.1f|python3-srt list(srt.parse(text)) %.1f ms, ratio %.2f|%s\n",
                sName, sCore, f.bDamg ? "XDamage" : "round trip after the paint", f.iRuns, f.dMelv, dTarg, f.dPyth,
                dRati, dRati > 0 ? fMet(dRati <= dTarg) : "not met");
}

// The largest ratio of one round against dTarg: every round must meet it.
void fRatiEach(const char* sName, const objFigu& f, const char* sCore, double dTarg)
{
    if (f.dMelv < 0 || f.dWors < 0) {
        std::printf("BENCH|%s, %s, every round|failed: %s|ratio to python3-srt <= %.1f in every round|-|not met\n",
                    sName, sCore, f.sFail.empty() ? "no peer" : f.sFail.c_str(), dTarg);
        return;
    }
    std::printf("BENCH|%s, %s: Return in the picker to the complete grid's pixels, the largest ratio of %d rounds (%s)|"
                "ratio %.2f|<= %.1f in every round|python3-srt list(srt.parse(text)), median %.1f ms against "
                "Melvo's %.1f; %d of %d rounds over|%s\n",
                sName, sCore, f.iRuns, f.bDamg ? "XDamage" : "round trip after the paint", f.dWors, dTarg, f.dPyth,
                f.dMelv, f.iOver, f.iRuns, fMet(f.iOver == 0 && f.dWors <= dTarg));
}

// A million blocks of one style: the load against 10 s and the longest stretch without a repaint.
void fMill(const std::string& sSelf, const QTemporaryDir& oDir, benchGeneStyl eStyl, const char* sKind, int iRunsMil,
           bool bQuic)
{
    double dSizeMil = 0;
    const std::string sMil = fWrit(oDir, 1000000, eStyl, dSizeMil);
    std::printf("files: 1,000,000 %s blocks %.2f MB (LF)\n", sKind, dSizeMil);
    std::vector<double> lLoad, lGapx, lGapp;
    std::string sGapf;
    std::string sFail = sMil.empty() ? "cannot write the file" : "";
    for (int r = 0; r < iRunsMil && sFail.empty(); ++r) {
        const objRun o = fMelv(sSelf, std::string(), sMil, 1000000);
        if (!o.bOk) {
            sFail = o.sFail;
            break;
        }
        lLoad.push_back(o.dLoad);
        lGapx.push_back(o.bDamg ? o.dGapx : o.dGapp);
        lGapp.push_back(o.dGapp);
        char b[96];
        std::snprintf(b, sizeof b, "%s%.0f ms from %.2f s (%d damages)", sGapf.empty() ? "" : "; ", o.dGapx, o.dGapf,
                      o.iDamg);
        sGapf += b;
    }
    const double dPythMil = sFail.empty() && !bQuic ? fPyth(std::string(), sMil, 1000000) : -1;
    if (!sFail.empty()) {
        std::printf("BENCH|cold load of 1,000,000 %s SubRip blocks|failed: %s|< 10 s|-|not met\n", sKind,
                    sFail.c_str());
        std::printf("BENCH|1,000,000 %s blocks: longest stretch without a repaint during the load|failed|<= 100 ms|-|"
                    "not met\n",
                    sKind);
        return;
    }
    std::printf("  1,000,000 %s blocks: Melvo to pixels [%s] ms; longest stretch without damage [%s] ms, without a "
                "paint event [%s] ms; load average %s\n  1,000,000 %s blocks, the longest stretch without damage "
                "of each run: %s\n",
                sKind, fList(lLoad).c_str(), fList(lGapx).c_str(), fList(lGapp).c_str(), fLoad().c_str(), sKind,
                sGapf.c_str());
    const double dLoad = fMedi(lLoad) / 1000, dGapx = *std::max_element(lGapx.begin(), lGapx.end());
    std::printf(
        "BENCH|cold load of 1,000,000 %s SubRip blocks (%.0f MB), Return in the picker to the complete grid's "
        "pixels (median of %zu)|%.2f s|< 10 s|%s|%s\n",
        sKind, dSizeMil, lLoad.size(), dLoad,
        dPythMil > 0
            ? ("python3-srt list(srt.parse(text)) " + std::to_string(dPythMil / 1000).substr(0, 5) + " s").c_str()
            : "-",
        fMet(dLoad < 10.0));
    std::printf("BENCH|1,000,000 %s blocks: longest stretch without a repaint of the screen, from 0.5 s into the load "
                "to the grid (%s, largest of %zu)|%.0f ms|<= 100 ms|-|%s\n",
                sKind, lGapx.size() && bWatc ? "XDamage" : "paint events", lGapx.size(), dGapx, fMet(dGapx <= 100.0));
    std::fflush(stdout);
}

int fMain(int argc, char** argv)
{
    QCoreApplication oAppl(argc, argv);
    const char* sQuic = std::getenv("MELVO_BENCH_QUICK");
    const bool bQuic = (argc > 1 && std::strcmp(argv[1], "quick") == 0) || (sQuic && std::strcmp(sQuic, "1") == 0);
    const int iRunsTen = bQuic ? 3 : 9, iRunsHun = bQuic ? 1 : 5, iRunsMil = bQuic ? 1 : 3;
    const std::string sSelf = QCoreApplication::applicationFilePath().toStdString();

    cpu_set_t oSet;
    CPU_ZERO(&oSet);
    const int iCore =
        sched_getaffinity(0, sizeof oSet, &oSet) == 0 ? CPU_COUNT(&oSet) : int(sysconf(_SC_NPROCESSORS_ONLN));
    const bool bTask = access("/usr/bin/taskset", X_OK) == 0 && iCore > 2;
    std::string sCpux = "?";
    {
        QFile f(QStringLiteral("/proc/cpuinfo"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (l.startsWith("model name")) {
                    sCpux = l.mid(l.indexOf(':') + 1).trimmed().toStdString();
                    break;
                }
    }
    std::printf("bench_load: %s mode (runs: %d at 10,000 blocks, %d at 100,000, %d at 1,000,000)\n",
                bQuic ? "quick" : "full", iRunsTen, iRunsHun, iRunsMil);
    std::printf("machine: %d cores (%s); load average %s at the start\n", iCore, sCpux.c_str(), fLoad().c_str());
#ifdef MELVO_BENCH_XDAMAGE
    bWatc = oWatc.fOpen();
#endif
    std::printf("clock stop: %s\n", [] {
#ifdef MELVO_BENCH_XDAMAGE
        if (bWatc)
            return "the complete grid: the later of the first XDamage of the grid's viewport and of its row "
                   "numbers, each at or after its first paint, read in this process";
#endif
        return "in the child, after the first paints of the grid's viewport and of its row numbers and a round "
               "trip to the X server";
    }());
    std::fflush(stdout);

    QTemporaryDir oDir;
    double dSizeTen = 0, dSizeHun = 0;
    const std::string sTen = fWrit(oDir, 10000, benchGeneStyl::benchGeneDial, dSizeTen);
    const std::string sHun = fWrit(oDir, 100000, benchGeneStyl::benchGeneDial, dSizeHun);
    if (sTen.empty() || sHun.empty()) {
        std::printf("BENCH|load benchmark|failed: cannot write the generated files|-|-|not met\n");
        return 0;
    }
    std::printf("files: 10,000 blocks %.2f MB, 100,000 blocks %.2f MB (accented UTF-8 dialogue, CR LF, mostly 2 lines, "
                "some <i>)\n",
                dSizeTen, dSizeHun);

    const std::string sCoreAll = std::to_string(iCore) + " cores";
    std::vector<std::string> lCore{std::string()}, lName{"10,000 blocks, all cores"};
    if (bTask) {
        lCore.push_back("0,1");
        lName.push_back("10,000 blocks, cores 0,1");
    }
    constexpr double cTargTen = 0.6;
    const std::vector<objFigu> lTen = fFigu(sSelf, lCore, sTen, 10000, iRunsTen, lName, cTargTen);
    const objFigu& fTen = lTen[0];
    fRatiEach("cold load of 10,000 SubRip blocks", fTen, sCoreAll.c_str(), cTargTen);
    if (bTask) {
        fRatiEach("cold load of 10,000 SubRip blocks", lTen[1], "2 cores (taskset -c 0,1, peer too)", cTargTen);
    } else {
        std::printf("BENCH|cold load of 10,000 SubRip blocks, 2 cores|not measured: no taskset or too few cores|"
                    "ratio to python3-srt <= %.1f in every round|-|not met\n",
                    cTargTen);
    }
    const objFigu fHun = fFigu(sSelf, {std::string()}, sHun, 100000, iRunsHun, {"100,000 blocks, all cores"}, 1.0)[0];
    fRati("cold load of 100,000 SubRip blocks", fHun, sCoreAll.c_str(), 1.0);
    if (fTen.dMelv > 0 && fHun.dMelv > 0) {
        const double dTenB = fTen.dMelv * 1000 / 10000, dHunB = fHun.dMelv * 1000 / 100000;
        const double dGrow = dHunB / dTenB;
        std::printf("BENCH|growth 10,000 -> 100,000 blocks: time per block at 100,000 over time per block at "
                    "10,000|x%.2f|<= x1.25 (linear)|%.1f us a block at 10,000, %.1f us at 100,000, %.1f us for each "
                    "block past 10,000; python3-srt %.1f / %.1f us|%s\n",
                    dGrow, dTenB, dHunB, (fHun.dMelv - fTen.dMelv) * 1000 / 90000, fTen.dPyth * 100 / 1000,
                    fHun.dPyth / 100, fMet(dGrow <= 1.25));
    } else {
        std::printf("BENCH|growth 10,000 -> 100,000 blocks|not measured|<= x1.25 (linear)|-|not met\n");
    }
    {
        bool bOk = false;
        const std::string sOut = fRunx({fPythExec(), "-c", cPyth, sHun, "memo"}, bOk);
        double dList = -1, dPeak = -1, dProc = -1;
        int iCoun = 0;
        const bool bPeer =
            bOk && std::sscanf(fWord(sOut, "PEER").c_str(), "%lf %lf %lf %d", &dList, &dPeak, &dProc, &iCoun) == 4;
        char sPeer[160] = "-";
        if (bPeer)
            std::snprintf(sPeer, sizeof sPeer, "python3-srt's list %.0f MB (tracemalloc), its process's peak %.0f MB",
                          dList / 1024, dProc / 1024);
        if (fHun.iPeak > 0)
            std::printf(
                "BENCH|peak resident memory (VmHWM) of the process with 100,000 accented dialogue blocks loaded|"
                "%.0f MB|<= 100 MB|%s|%s\n",
                fHun.iPeak / 1024.0, sPeer, fMet(fHun.iPeak <= 100 * 1024));
        else
            std::printf("BENCH|peak resident memory with 100,000 blocks loaded|not measured|<= 100 MB|%s|not met\n",
                        sPeer);
    }

    // A million short blocks, and a million whose lines all have about the same width.
    fMill(sSelf, oDir, benchGeneStyl::benchGeneShor, "short", iRunsMil, bQuic);
    fMill(sSelf, oDir, benchGeneStyl::benchGeneSame, "same-width", iRunsMil, bQuic);
    std::printf("bench_load: load average %s at the end\n", fLoad().c_str());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return fChild(argc, argv);
    return fMain(argc, argv);
}
