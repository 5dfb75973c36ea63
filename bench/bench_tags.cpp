// SPDX-License-Identifier: GPL-3.0-or-later
// Loading files whose subtitle lines are made of a great many tags or entities: one line
// of <br>, <font>, <b> or "&amp;" at 100,000 and 1,000,000, one 63 MB line of <font> and
// one of <br>, twenty lines of 3 MB each, and a plain-text file of one 63 MB line of
// <font>. For each: the load's time, the growth from 100,000 to 1,000,000 (10 for a cost
// in proportion to the tags), the longest time without a repaint of the progress bar from
// the start of the load to its end (target: 100 ms), and the most the process's resident
// set grew by during the load, its peak (target: within 8 times the file's size, and 64 MB).
//
// Run under an X server at 1280 x 1024: DISPLAY=:N QT_QPA_PLATFORM=xcb ./bench_tags

#include "Melvo_winMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
// A field of the process's status, in kB: "VmRSS" the resident set now, "VmHWM" its peak.
qint64 fStat(const QByteArray& sName)
{
    QFile oStat(QStringLiteral("/proc/self/status"));
    if (!oStat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& sLine : oStat.readAll().split('\n'))
        if (sLine.startsWith(sName + ':'))
            return sLine.mid(sName.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The peak of the resident set starts again from the resident set of now.
void fPeakRese()
{
    QFile oRefs(QStringLiteral("/proc/self/clear_refs"));
    if (oRefs.open(QIODevice::WriteOnly))
        oRefs.write("5");
}

struct objPain : QObject
{
    QElapsedTimer oTime;
    qint64 iLast = -1;
    qint64 iLong = 0;
    // From the start of the load to its end, the longest time between two paints of the
    // bar, leaving out the time a question of the load waits for its answer.
    void fStep(qint64 iNowx)
    {
        iLong = qMax(iLong, iNowx - qMax<qint64>(0, iLast));
        iLast = iNowx;
    }
    bool eventFilter(QObject* pObje, QEvent* pEven) override
    {
        if (pEven->type() == QEvent::Paint && qobject_cast<QProgressBar*>(pObje))
            fStep(oTime.elapsed());
        return false;
    }
};

struct objResu
{
    qint64 iTime = 0;
    qint64 iLong = 0;
    qint64 iGrow = 0;
    qint64 iSize = 0;
};

// Loads a file of iLine subtitles, each one line of iCoun copies of sUnit, and answers the
// questions the load asks (the too-wide line) with their first button. bText: a plain-text
// file of those lines instead of a SubRip file.
objResu fLoad(const QByteArray& sUnit, int iCoun, int iLine, bool bText = false)
{
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(bText ? QStringLiteral("tags.txt") : QStringLiteral("tags.srt"));
    {
        QFile oFile(sFile);
        if (!oFile.open(QIODevice::WriteOnly))
            return {};
        const QByteArray sText = sUnit.repeated(iCoun);
        for (int i = 1; i <= iLine; ++i)
            oFile.write(bText ? sText + "\n"
                              : QByteArray::number(i) + "\n00:00:01,000 --> 00:00:02,000\n" + sText + "\n\n");
    }
    objResu oResu;
    oResu.iSize = QFileInfo(sFile).size();
    winMain w;
    w.show();
    objPain oPain;
    QTimer oAnsw;
    oAnsw.setInterval(5);
    QObject::connect(&oAnsw, &QTimer::timeout, [&oPain] {
        auto* oBoxx = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (oBoxx && !oBoxx->buttons().isEmpty())
            oBoxx->buttons().first()->click();
        // A question stops the clock of the stretch: the load is not frozen, it asks.
        if (oBoxx && oPain.iLast >= 0)
            oPain.iLast = oPain.oTime.elapsed();
    });
    oAnsw.start();
    QCoreApplication::processEvents();
    const qint64 iRssx = fStat("VmRSS");
    fPeakRese();
    qApp->installEventFilter(&oPain);
    oPain.oTime.start();
    oPain.iLast = 0;
    w.fFileDialRepo(sFile);
    oResu.iTime = oPain.oTime.elapsed();
    oPain.fStep(oResu.iTime);
    qApp->removeEventFilter(&oPain);
    oResu.iLong = oPain.iLong;
    oResu.iGrow = fStat("VmHWM") - iRssx;
    return oResu;
}

const char* fMet(bool b)
{
    return b ? "met" : "not met";
}

void fShow(const char* sName, const objResu& o)
{
    std::printf("%-28s %6.1f MB  %6lld ms  longest without repaint %4lld ms (%s)  peak memory +%lld MB (%s)\n", sName,
                o.iSize / 1048576.0, o.iTime, o.iLong, fMet(o.iLong <= 100), o.iGrow / 1024,
                fMet(o.iGrow * 1024 <= 8 * o.iSize + 64 * 1048576));
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    struct
    {
        const char* sName;
        QByteArray sUnit;
    } lCase[] = {
        {"<br>", "<br>"}, {"<font>", "<font color=\"#ff0000\">x</font>"}, {"<b>", "<b>x</b>"}, {"entity", "&amp;"}};
    for (const auto& oCase : lCase) {
        const objResu oSmal = fLoad(oCase.sUnit, 100000, 1);
        const objResu oLarg = fLoad(oCase.sUnit, 1000000, 1);
        fShow((QByteArray(oCase.sName) + " x 100,000").constData(), oSmal);
        fShow((QByteArray(oCase.sName) + " x 1,000,000").constData(), oLarg);
        const double dGrow = double(oLarg.iTime) / qMax<qint64>(1, oSmal.iTime);
        std::printf("%-28s growth x%.1f for 10 times the tags (%s: at most 20)\n", oCase.sName, dGrow,
                    fMet(dGrow <= 20 || oLarg.iTime < 200));
    }
    fShow("<font> one 63 MB line", fLoad("<font color=\"#ff0000\">x</font>", 2100000, 1));
    fShow("<br> one 63 MB line", fLoad("x<br>", 13000000, 1));
    fShow("<br> 20 lines of 3 MB", fLoad("x<br>", 600000, 20));
    fShow("<font> 63 MB line, plain text", fLoad("<font color=\"#ff0000\">x</font>", 2100000, 1, true));
    return 0;
}
