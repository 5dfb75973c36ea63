// Loading SubRip files end to end, from the chosen path to the grid shown, against the
// parse alone of Debian's python3-srt on the same file. Prints figures; never fails.
//
//   DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_load      (or QT_QPA_PLATFORM=offscreen)

#include "Melvo_winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
QString fTime(int iMs)
{
    return QStringLiteral("%1:%2:%3,%4")
        .arg(iMs / 3600000, 2, 10, QLatin1Char('0'))
        .arg(iMs / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(iMs / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(iMs % 1000, 3, 10, QLatin1Char('0'));
}

// 1 or 2 lines of about 40 characters, every fifth block in italic, CR LF line ends.
QByteArray fGene(int iBloc)
{
    QByteArray bByte;
    bByte.reserve(qsizetype(iBloc) * 110);
    for (int i = 1; i <= iBloc; ++i) {
        const int iStar = i * 3000;
        QString s = QString::number(i) + "\r\n" + fTime(iStar) + " --> " + fTime(iStar + 2500) + "\r\n";
        QString sLine = QStringLiteral("Subtitle %1 says something rather long").arg(i);
        if (i % 5 == 0)
            sLine = "<i>" + sLine + "</i>";
        s += sLine + "\r\n";
        if (i % 2 == 0)
            s += QStringLiteral("and a second line of text, number %1").arg(i) + "\r\n";
        s += "\r\n";
        bByte += s.toUtf8();
    }
    return bByte;
}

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

double fMedi(QList<double> l)
{
    std::sort(l.begin(), l.end());
    return l.at(l.size() / 2);
}

// Median seconds of the python3-srt parse of the file, text already read; -1 without it.
double fPyth(const QString& sFile, int iRuns)
{
    const QString sCode = QStringLiteral(
        "import sys, time, srt\n"
        "text = open(sys.argv[1], encoding='utf-8', newline='').read()\n"
        "t = []\n"
        "for _ in range(int(sys.argv[2])):\n"
        "    a = time.perf_counter(); n = sum(1 for _ in srt.parse(text)); t.append(time.perf_counter() - a)\n"
        "t.sort(); print(t[len(t) // 2], n)\n");
    QProcess oProc;
    // The system interpreter: that is where Debian installs python3-srt.
    oProc.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3"),
                {QStringLiteral("-c"), sCode, sFile, QString::number(iRuns)});
    if (!oProc.waitForFinished(600000) || oProc.exitCode() != 0)
        return -1;
    return QString::fromUtf8(oProc.readAllStandardOutput()).split(QLatin1Char(' ')).first().toDouble();
}

// Median seconds of ffmpeg reading the whole file as subtitles (the whole process, its
// start included); -1 without ffmpeg.
double fFfmp(const QString& sFile, int iRuns)
{
    QList<double> lTime;
    for (int r = 0; r < iRuns; ++r) {
        QProcess oProc;
        QElapsedTimer oTime;
        oTime.start();
        // The null muxer takes no subtitle stream: copy the events into a SubRip stream
        // that goes nowhere, which reads and parses every block.
        oProc.start(QStringLiteral("ffmpeg"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), sFile,
                     QStringLiteral("-c:s"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("srt"),
                     QStringLiteral("/dev/null")});
        if (!oProc.waitForFinished(600000) || oProc.exitStatus() != QProcess::NormalExit || oProc.exitCode() != 0)
            return -1;
        lTime << oTime.nsecsElapsed() / 1e9;
    }
    return fMedi(lTime);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    QTemporaryDir oDir;
    QDir::setCurrent(oDir.path());
    winMain w;
    w.show();
    std::printf("%8s %12s %12s %10s %12s %8s\n", "blocks", "melvo (s)", "python (s)", "ratio", "blocks/s", "peak MB");
    double dPrev = 0;
    for (const int iBloc : {1000, 10000, 100000}) {
        const QString sFile = oDir.filePath(QStringLiteral("bench_%1.srt").arg(iBloc));
        QFile oFile(sFile);
        if (!oFile.open(QIODevice::WriteOnly) || oFile.write(fGene(iBloc)) < 0)
            return 1;
        oFile.close();
        const int iRuns = iBloc >= 100000 ? 3 : 5;
        QList<double> lTime;
        for (int r = 0; r < iRuns; ++r) {
            QElapsedTimer oTime;
            oTime.start();
            w.fFileDialRepo(sFile);
            lTime << oTime.nsecsElapsed() / 1e9;
            if (w.gRowsMaxi - 1 != iBloc || !w.gGridShow || !w.gFileErro.isEmpty()) {
                std::printf("load of %d blocks went wrong: %d rows, problems \"%s\"\n", iBloc, w.gRowsMaxi - 1,
                            qPrintable(w.gFileErro.left(200)));
                return 1;
            }
        }
        const double dMelv = fMedi(lTime);
        const double dPyth = fPyth(sFile, iRuns);
        const double dFfmp = fFfmp(sFile, iRuns);
        std::printf("%8d %12.4f %12.4f %10.3f %12.0f %8.1f   ffmpeg %.4f s\n", iBloc, dMelv, dPyth,
                    dPyth > 0 ? dMelv / dPyth : -1.0, iBloc / dMelv, fPeak() / 1024.0, dFfmp);
        std::printf("BENCH|load of %d SubRip blocks, picker to grid shown (median)|%.3f s|ratio <= 1.0 at 10,000|"
                    "python3-srt parse %.3f s (ratio %.2f), ffmpeg %.3f s\n",
                    iBloc, dMelv, dPyth, dPyth > 0 ? dMelv / dPyth : -1.0, dFfmp);
        std::printf("BENCH|peak resident memory after %d blocks|%.0f MB|< 400 MB at 100,000|-\n", iBloc,
                    fPeak() / 1024.0);
        if (dPrev > 0) {
            std::printf("         growth from the previous size: x%.2f for x10 blocks\n", dMelv / dPrev);
            std::printf("BENCH|load time growth from %d to %d blocks|x%.1f|linear (x10)|-\n", iBloc / 10, iBloc,
                        dMelv / dPrev);
        }
        dPrev = dMelv;
    }
    return 0;
}
