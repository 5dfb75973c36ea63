// A million-block SubRip file, loaded through the window as the picker hands it over:
// the whole load must end in under 10 s, and the interface must be repainted at least every
// 100 ms while it runs (the progress bar). Prints figures with their targets; never fails.
//
//   DISPLAY=:N ./bench_huge [blocks]      (default 1000000; the file stays under 64 MB)

#include "Melvo_winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {
QByteArray fTime(qint64 iMs)
{
    char sTime[16];
    std::snprintf(sTime, sizeof sTime, "%02lld:%02lld:%02lld,%03lld", iMs / 3600000, iMs / 60000 % 60, iMs / 1000 % 60,
                  iMs % 1000);
    return QByteArray(sTime);
}

// Short blocks, one line each and every tenth with two, LF line ends: a million of them
// make about 52 MB.
QByteArray fGene(int iBloc)
{
    QByteArray bByte;
    bByte.reserve(qsizetype(iBloc) * 56);
    for (int i = 1; i <= iBloc; ++i) {
        // 0.3 s apart: a million blocks end before 100 hours, past which a time is too long.
        const qint64 iStar = qint64(i) * 300;
        bByte += QByteArray::number(i) + '\n' + fTime(iStar) + " --> " + fTime(iStar + 250) + '\n';
        bByte += "Line " + QByteArray::number(i) + (i % 5 == 0 ? " <i>here</i>\n" : "\n");
        if (i % 10 == 0)
            bByte += "and two\n";
        bByte += '\n';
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

// The moments anything of the window is painted.
class objPain : public QObject
{
public:
    QElapsedTimer oTime;
    std::vector<qint64> lPain;
    bool eventFilter(QObject* pObje, QEvent* pEven) override
    {
        if (pEven->type() == QEvent::Paint && pObje->isWidgetType())
            lPain.push_back(oTime.nsecsElapsed());
        return false;
    }
};

const char* fMet(bool b)
{
    return b ? "met" : "not met";
}
} // namespace

int main(int argc, char** argv)
{
    QApplication oAppl(argc, argv);
    const int iBloc = argc > 1 ? qMax(1, atoi(argv[1])) : 1000000;
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("huge.srt"));
    {
        QFile oFile(sFile);
        if (!oFile.open(QIODevice::WriteOnly) || oFile.write(fGene(iBloc)) < 0)
            return 1;
    }
    const double fSize = QFileInfo(sFile).size() / 1048576.0;

    winMain w;
    w.show();
    // The window shown and settled, as an operator would open the file.
    QEventLoop oWait;
    QTimer::singleShot(800, &oWait, &QEventLoop::quit);
    oWait.exec();

    // A question or notice would hold the load: it is counted and answered at once.
    int iModa = 0;
    QTimer oModa;
    QObject::connect(&oModa, &QTimer::timeout, [&iModa] {
        if (QWidget* oBox = QApplication::activeModalWidget()) {
            ++iModa;
            oBox->close();
        }
    });
    oModa.start(100);

    objPain oPain;
    oPain.oTime.start();
    oAppl.installEventFilter(&oPain);
    w.fFileDialRepo(sFile);
    const qint64 iEnds = oPain.oTime.nsecsElapsed();
    oAppl.removeEventFilter(&oPain);

    // The longest stretch without a paint, from the start of the load to its end.
    qint64 iPrev = 0, iGap = 0, iGapFrom = 0;
    auto fGap = [&](qint64 t) {
        if (t - iPrev > iGap) {
            iGap = t - iPrev;
            iGapFrom = iPrev;
        }
        iPrev = t;
    };
    for (qint64 t : oPain.lPain)
        if (t <= iEnds)
            fGap(t);
    fGap(iEnds);
    const double fLoad = iEnds / 1e9;
    const double fGapx = iGap / 1e6;
    const bool bLoad = w.gGridShow && w.gRowsMaxi - 1 == iBloc && iModa == 0;
    std::printf("bench_huge: %d blocks, %.1f MB, loaded %s (%d questions), peak resident %ld MB\n", iBloc, fSize,
                bLoad ? "whole" : "NOT whole", iModa, fPeak() / 1024);
    std::printf("  load time            %8.2f s    target < 10 s      %s\n", fLoad, fMet(bLoad && fLoad < 10.0));
    std::printf("  longest paint gap    %8.1f ms   target <= 100 ms   %s  (%zu paints; the gap from %.2f s)\n", fGapx,
                fMet(fGapx <= 100.0), oPain.lPain.size(), iGapFrom / 1e9);
    return 0;
}
