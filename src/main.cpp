// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"
#include "melvoArgs.h"

#include "melvoSign.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>

#include <cstdio>
#include <unistd.h>

namespace {
// While the application object connects to the display, Qt reports a missing or refused
// display with warnings and then aborts: say it in one line and end with 1 instead.
QtMessageHandler gMainPrev = nullptr;
QList<QPair<QtMsgType, QString>> gMainHeld;

void fMainStarMess(QtMsgType pType, const QMessageLogContext&, const QString& pMess)
{
    if (pType == QtFatalMsg) {
        const QByteArray sDisp = qgetenv("DISPLAY");
        std::fprintf(stderr, "Melvo: cannot open the display%s%s: start Melvo from a desktop session.\n",
                     sDisp.isEmpty() ? "" : " ", sDisp.constData());
        std::fflush(stderr);
        _exit(1);
    }
    gMainHeld.append({pType, pMess});
}

bool fMainDisp()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
// SIGTERM and SIGHUP end the program in order: the log is written, as on quitting.
void fMainSign(winMain& pWind)
{
    melvoSign::fSignWatc(&pWind, [&pWind](int) { pWind.fWindTerm(); });
}
} // namespace

int main(int argc, char* argv[])
{
    QStringList lArgs;
    for (int i = 1; i < argc; ++i)
        lArgs.append(QString::fromLocal8Bit(argv[i]));
    const melvoArgs::objArgs oArgs = melvoArgs::fArgsRead(lArgs);
    const QString sVers = QStringLiteral(MELVO_VERSION);
    switch (oArgs.kind) {
    case melvoArgs::ArgsHelp: std::fputs(melvoArgs::fArgsHelp(sVers).toLocal8Bit().constData(), stdout); return 0;
    case melvoArgs::ArgsVers: std::fputs(melvoArgs::fArgsVers(sVers).toLocal8Bit().constData(), stdout); return 0;
    case melvoArgs::ArgsErro: std::fprintf(stderr, "%s\n", oArgs.erro.toLocal8Bit().constData()); return 2;
    case melvoArgs::ArgsRuns: break;
    }
    if (!fMainDisp()) {
        std::fputs("Melvo: no display (DISPLAY is not set): start Melvo from a desktop session.\n", stderr);
        return 1;
    }
    // The picker would see the name relative to the folder Melvo runs in: keep it whole.
    const QString sFile = oArgs.file.isEmpty() ? QString() : QFileInfo(oArgs.file).absoluteFilePath();

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    gMainPrev = qInstallMessageHandler(fMainStarMess);
    QApplication app(argc, argv);
    qInstallMessageHandler(gMainPrev);
    for (const auto& oHeld : gMainHeld) {
        if (gMainPrev)
            gMainPrev(oHeld.first, QMessageLogContext(), oHeld.second);
        else
            std::fprintf(stderr, "%s\n", oHeld.second.toLocal8Bit().constData());
    }
    gMainHeld.clear();

    int iResu = 0;
    {
        winMain window;
        window.gArgsFile = sFile;
        window.gJourOnxx = true;
        fMainSign(window);
        window.show();
        iResu = app.exec();
    }
    return iResu;
}
