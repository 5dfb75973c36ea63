// SPDX-License-Identifier: GPL-3.0-or-later
// Key to pixels as the operator meets it: the Down key that shows a subtitle, through the
// display's drawing and the grid's repaint, with whatever the event loop had queued when
// the key came (the pictures rendered ahead taken in). No picture of the row is
// rendered before the clock starts: the kept pictures are dropped first, as for a row
// reached by keys pressed back to back.
//   hostile lines: an ordinary one, 300,000 characters, 10 MB, and <font> tags nested
//                  1,000 and 2,000 deep, on a level display;
//   turned display (rotation 50, outline 4, four lines): the blank that follows a show at
//                  once, a four-line subtitle of <font> tags nested 1,000 deep (level as
//                  the peer), and keys pressed back to back and at an operator's pace.
// Target: one 60 Hz frame, 16.7 ms, for each.
//
// Run under an X server at 1280 x 1024: DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_seen [runs]

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double dFram = 16.7; // one 60 Hz frame, ms

QString fWords(qsizetype iSize)
{
    static const QString sWord = QStringLiteral("subtitle line words ");
    QString s;
    s.reserve(iSize);
    while (s.size() < iSize)
        s += sWord;
    s.truncate(iSize);
    return s;
}

QString fDeep(int iDeep)
{
    return QStringLiteral("<font color=\"#ffff00\">").repeated(iDeep) + QStringLiteral("Deep inside") +
           QStringLiteral("</font>").repeated(iDeep);
}

void fKey(winMain& w, int iKey)
{
    QKeyEvent oPres(QEvent::KeyPress, iKey, Qt::NoModifier);
    QApplication::sendEvent(&w, &oPres);
    QKeyEvent oRele(QEvent::KeyRelease, iKey, Qt::NoModifier);
    QApplication::sendEvent(&w, &oRele);
}

// Milliseconds from the key to its pictures: what the event loop had queued when the key
// came runs first (a key waits for it), then the key, then one turn of the loop (the grid's
// repaint), then the X server's answer.
double fKeyToPixe(winMain& w, int iKey)
{
    QElapsedTimer oTime;
    oTime.start();
    QApplication::processEvents();
    fKey(w, iKey);
    QApplication::processEvents();
    QApplication::sync();
    return oTime.nsecsElapsed() / 1e6;
}

// Lets everything queued run out: the rendering ahead included.
void fIdle(winMain& w)
{
    for (int i = 0; i < 1000; ++i) {
        QApplication::processEvents();
        if (!w.fRowsTextWarmBusy())
            break;
        QThread::usleep(200);
    }
    QApplication::sync();
}

// Shows row pRows from the row before it, its pictures not rendered.
void fFrom(winMain& w, int pRows)
{
    w.griText->setCurrentCell(pRows - 1, 1);
    w.gShow = true;
    w.gShowButt = true;
    fIdle(w);
    w.gRowsCach.clear();
}

struct oFigu
{
    double dMedi = 0;
    double dMaxi = 0;
};

oFigu fFigu(std::vector<double> l)
{
    oFigu o;
    if (l.empty())
        return o;
    std::sort(l.begin(), l.end());
    o.dMedi = l[l.size() / 2];
    o.dMaxi = l.back();
    return o;
}

const char* fMet(bool b)
{
    return b ? "met" : "not met";
}

bool fPrin(const char* sName, const oFigu& o, int iRuns, const char* sPeer = "-")
{
    const bool bMet = o.dMaxi <= dFram;
    std::printf("%-58s median %8.2f ms, largest %8.2f ms of %d: %s\n", sName, o.dMedi, o.dMaxi, iRuns, fMet(bMet));
    std::printf("BENCH|key to pixels, %s (largest of %d)|%.2f ms|<= %.1f ms|%s|%s\n", sName, iRuns, o.dMaxi, dFram,
                sPeer, fMet(bMet));
    return bMet;
}

bool fLoad(winMain& w, const QString& sName, const QByteArray& sText, int iRows)
{
    QFile oFile(sName);
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(sText) < 0)
        return false;
    oFile.close();
    w.fFileDialRepo(QDir::current().filePath(sName));
    return w.gGridShow && w.griText->rowCount() >= iRows + 2;
}

// The hostile lines, one per row, on a level display.
bool fHost(int iRuns)
{
    struct objCase
    {
        const char* sName;
        QString sText;
    };
    std::vector<objCase> lCase = {
        {"ordinary line (40 characters)", QStringLiteral("Where were you on the night of the 14th?")},
        {"300,000 characters", fWords(300000)},
        {"10 MB line", fWords(10 * 1024 * 1024)},
        {"<font> nested 1,000 deep", fDeep(1000)},
        {"<font> nested 2,000 deep", fDeep(2000)},
    };
    // A plain-text file of as many short subtitles, whose texts are then replaced: the
    // load itself is not what is measured here.
    QByteArray sFile;
    for (size_t i = 0; i < lCase.size(); ++i)
        sFile += "line\n";
    winMain w;
    w.show();
    if (!fLoad(w, QStringLiteral("bench.txt"), sFile, int(lCase.size()))) {
        std::printf("the bench file did not load\n");
        return false;
    }
    for (size_t i = 0; i < lCase.size(); ++i)
        w.griText->item(int(i) + 1, 3)->setText(lCase[i].sText);
    fIdle(w);

    bool bAllx = true;
    for (size_t i = 0; i < lCase.size(); ++i) {
        std::vector<double> lTime;
        for (int r = 0; r < iRuns; ++r) {
            fFrom(w, int(i) + 1);
            lTime.push_back(fKeyToPixe(w, Qt::Key_Down));
            if (w.griText->currentRow() != int(i) + 1)
                std::printf("  (the key did not reach row %d)\n", int(i) + 1);
        }
        bAllx = fPrin(lCase[i].sName, fFigu(lTime), iRuns) && bAllx;
    }
    return bAllx;
}

// The turned display: four-line subtitles, rotation 50, outline 4.
bool fTurn(int iRuns)
{
    const int iSubt = 400;
    QByteArray sFile;
    for (int iN = 1; iN <= iSubt; ++iN) {
        for (int iL = 1; iL <= 4; ++iL)
            sFile += (iL > 1 ? "\\" : "") + QByteArray("Subtitle ") + QByteArray::number(iN) + ", line " +
                     QByteArray::number(iL) + " of a fairly long text";
        sFile += "\n";
    }
    winMain w;
    w.show();
    if (!fLoad(w, QStringLiteral("turn.txt"), sFile, iSubt)) {
        std::printf("the turned bench file did not load\n");
        return false;
    }
    w.gShed = 0;
    w.fRowsOutlThik(4);
    w.fRowsRota(50);
    // The hostile subtitle in the last row, in all four lines.
    for (int iC = 3; iC <= 6; ++iC)
        w.griText->item(iSubt, iC)->setText(fDeep(1000));
    fIdle(w);
    bool bAllx = true;

    // A show, and at once the blank: the blank meets what the show queued.
    std::vector<double> lBlan;
    for (int r = 0; r < iRuns * 4; ++r) {
        fFrom(w, 2 + r);
        fKey(w, Qt::Key_Down);
        lBlan.push_back(fKeyToPixe(w, Qt::Key_Down));
    }
    bAllx = fPrin("turned, the blank at once after a show", fFigu(lBlan), iRuns * 4) && bAllx;

    // The deep four-line subtitle, turned and level.
    std::vector<double> lDeep;
    std::vector<double> lLeve;
    for (int r = 0; r < iRuns; ++r) {
        fFrom(w, iSubt);
        lDeep.push_back(fKeyToPixe(w, Qt::Key_Down));
    }
    w.fRowsRota(0);
    for (int r = 0; r < iRuns; ++r) {
        fFrom(w, iSubt);
        lLeve.push_back(fKeyToPixe(w, Qt::Key_Down));
    }
    w.fRowsRota(50);
    const oFigu oLeve = fFigu(lLeve);
    const QByteArray sPeer = "level: " + QByteArray::number(oLeve.dMaxi, 'f', 2) + " ms";
    bAllx = fPrin("turned, four lines of <font> nested 1,000 deep", fFigu(lDeep), iRuns, sPeer.constData()) && bAllx;
    fPrin("level, four lines of <font> nested 1,000 deep", oLeve, iRuns);

    // Keys back to back: show, blank, show... with nothing idle between them.
    std::vector<double> lBack;
    fFrom(w, 20);
    for (int r = 0; r < 40 * iRuns && w.griText->currentRow() < iSubt - 2; ++r)
        lBack.push_back(fKeyToPixe(w, Qt::Key_Down));
    bAllx = fPrin("turned, Down back to back", fFigu(lBack), int(lBack.size())) && bAllx;

    // At an operator's pace: the rendering ahead has all the time it needs.
    std::vector<double> lPace;
    fFrom(w, 200);
    for (int r = 0; r < 20 * iRuns && w.griText->currentRow() < iSubt - 2; ++r) {
        fIdle(w);
        QThread::msleep(20);
        lPace.push_back(fKeyToPixe(w, Qt::Key_Down));
    }
    bAllx = fPrin("turned, Down at an operator's pace", fFigu(lPace), int(lPace.size())) && bAllx;
    return bAllx;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oTemp;
    QDir::setCurrent(oTemp.path());
    const int iRuns = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    std::printf("target: every key's pictures within one 60 Hz frame, %.1f ms, key to pixels\n", dFram);
    bool bAllx = fHost(iRuns);
    bAllx = fTurn(iRuns) && bAllx;
    std::printf("all keys within one frame: %s\n", fMet(bAllx));
    return 0;
}
