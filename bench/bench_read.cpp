// SPDX-License-Identifier: GPL-3.0-or-later
// The reading phase of a load alone, as the window runs it: the file read whole, its
// encoding probed, its lines decoded and split as the reader goes and read into subtitles,
// for 10,000, 100,000 and 1,000,000 generated SubRip blocks and plain-text lines. The time
// per block must stay flat from the smallest file to the largest (no growth faster than
// linear); once the first line is read, the reader must give the window's pump a chance
// (its stop question) at least every 10 ms; and what comes before the first line (the file
// read, the probe, the line count: the progress bar is made from it) must stay well inside
// the 100 ms the screen may go without a paint. Prints figures with their targets; never
// fails.
//
//   ./bench_read [runs]      (default 3 runs of each size; the best one counts)

#include "benchGene.h"
#include "melvoEnco.h"
#include "melvoFile.h"
#include "melvoForm.h"
#include "melvoSrtx.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The short blocks of benchGene: a million stay under the 64 MB read limit.
QByteArray fGeneSrtx(int iBloc)
{
    return benchGene(iBloc, benchGeneStyl::benchGeneShor);
}

// One subtitle per line, every tenth in two parts.
QByteArray fGeneText(int iLine)
{
    QByteArray bByte;
    bByte.reserve(qsizetype(iLine) * 24);
    for (int i = 1; i <= iLine; ++i)
        bByte +=
            "Line " + QByteArray::number(i) + (i % 10 == 0 ? " \\ and two\n" : (i % 5 == 0 ? " <i>here</i>\n" : "\n"));
    return bByte;
}

struct Meas
{
    double fTime = 1e30; // ms, best run
    double fHead = 0;    // ms, up to the first stop question in that run
    double fGap = 0;     // ms, the longest stretch between two stop questions after it
    size_t iSubt = 0;
};

Meas fMeas(const QString& sFile, bool bSrtx, int iRuns)
{
    Meas oBest;
    for (int r = 0; r < iRuns; ++r) {
        QElapsedTimer oTime;
        oTime.start();
        qint64 iHead = -1, iPrev = 0, iGap = 0;
        const auto fStop = [&](int) {
            const qint64 t = oTime.nsecsElapsed();
            if (iHead < 0)
                iHead = t;
            else
                iGap = qMax(iGap, t - iPrev);
            iPrev = t;
            return false;
        };
        melvoFile::Read oRead = melvoFile::fFileRead(sFile);
        const melvoEnco::Enco eEnco = melvoEnco::fEncoProb(oRead.bByte);
        size_t iSubt = 0;
        qint64 iEnds = 0;
        {
            // The time ends when the reader gives its subtitles: letting them go is no part
            // of the reading (the window does it after the storing).
            melvoEnco::Text oText(std::move(oRead.bByte), eEnco);
            if (bSrtx) {
                const melvoSrtx::Resu oResu = melvoSrtx::fReadAll(oText, 0, melvoForm::Carry(), fStop);
                iEnds = oTime.nsecsElapsed();
                iSubt = oResu.lBloc.size();
            } else {
                const melvoForm::TextResu oResu = melvoForm::fTextRead(oText, melvoForm::Carry(), fStop);
                iEnds = oTime.nsecsElapsed();
                iSubt = oResu.lSubt.size();
            }
        }
        const double fTime = iEnds / 1e6;
        if (fTime < oBest.fTime)
            oBest = {fTime, qMax<qint64>(iHead, 0) / 1e6, qMax(iGap, iEnds - iPrev) / 1e6, iSubt};
    }
    return oBest;
}

const char* fMet(bool b)
{
    return b ? "met" : "not met";
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication oAppl(argc, argv);
    const int iRuns = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QTemporaryDir oDir;
    for (const bool bSrtx : {true, false}) {
        const char* sKind = bSrtx ? "SubRip blocks" : "plain-text lines";
        double fPer10k = 0;
        for (const int iBloc : {10000, 100000, 1000000}) {
            const QString sFile = oDir.filePath(QStringLiteral("read-%1.%2").arg(iBloc).arg(bSrtx ? "srt" : "txt"));
            {
                QFile oFile(sFile);
                if (!oFile.open(QIODevice::WriteOnly) || oFile.write(bSrtx ? fGeneSrtx(iBloc) : fGeneText(iBloc)) < 0)
                    return 1;
            }
            const Meas oMeas = fMeas(sFile, bSrtx, iBloc >= 1000000 ? qMin(iRuns, 2) : iRuns);
            QFile::remove(sFile);
            const double fPer = oMeas.fTime * 1000.0 / iBloc; // us per block
            if (iBloc == 10000)
                fPer10k = fPer;
            std::printf("bench_read: %7d %s read into %zu subtitles in %8.1f ms (%.3f us each), %.1f ms to the "
                        "first line, then at most %.2f ms without a stop question\n",
                        iBloc, sKind, oMeas.iSubt, oMeas.fTime, fPer, oMeas.fHead, oMeas.fGap);
            std::printf("BENCH|reading %d %s|%.1f ms|-|-|-\n", iBloc, sKind, oMeas.fTime);
            std::printf("BENCH|reading %d %s: up to the first line|%.1f ms|<= 50 ms|-|%s\n", iBloc, sKind, oMeas.fHead,
                        fMet(oMeas.fHead <= 50.0));
            std::printf("BENCH|reading %d %s: longest stretch without the pump|%.2f ms|<= 10 ms|-|%s\n", iBloc, sKind,
                        oMeas.fGap, fMet(oMeas.fGap <= 10.0));
            if (iBloc > 10000) {
                const double fGrow = fPer / fPer10k;
                std::printf("BENCH|reading %s: time per block at %d against 10,000|x%.2f|<= x1.3|-|%s\n", sKind, iBloc,
                            fGrow, fMet(fGrow <= 1.3));
            }
        }
    }
    return 0;
}
