// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_BENCHHOST_H
#define MELVO_BENCHHOST_H

// The program as a benchmark hosts it in a process of its own: in a folder of its own (made
// current, so that its settings, logs and journal go there), with the file it plays.

#include "Melvo_winMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Writes sFile as sName into oTemp, made the current folder: its path, or empty when it
// cannot be written.
inline QString benchHostFile(const QTemporaryDir& oTemp, const QString& sName, const QByteArray& sFile)
{
    QDir::setCurrent(oTemp.path());
    QFile oFile(oTemp.filePath(sName));
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(sFile) < 0)
        return QString();
    return oFile.fileName();
}

// Shows w and opens sPath as the picker would: true when at least iMini rows came.
inline bool benchHostOpen(winMain& w, const QString& sPath, int iMini)
{
    if (sPath.isEmpty())
        return false;
    w.show();
    w.fFileDialRepo(sPath);
    return w.gRowsMaxi >= iMini;
}

// ---- a host in a process of its own, its lines read through a pipe ----

struct benchChil
{
    pid_t iPid = -1;
    FILE* oOutp = nullptr;
};

// Starts this benchmark again as a host (sSelf sMode [sArgs]), its standard output piped.
inline benchChil benchChilStar(const char* sSelf, const char* sMode, const char* sArgs = nullptr)
{
    int lPipe[2];
    benchChil o;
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

inline void benchChilStop(benchChil& o)
{
    if (o.iPid > 0) {
        kill(o.iPid, SIGTERM);
        waitpid(o.iPid, nullptr, 0);
    }
    if (o.oOutp)
        fclose(o.oOutp);
    o = benchChil();
}

// Reads the host's lines up to one starting with sWord; false at its end.
inline bool benchChilLine(benchChil& o, const char* sWord, std::string& sLine)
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

// The p-quantile (0 to 1) of l; -1 when l is empty.
inline double benchPerc(std::vector<double> l, double p)
{
    if (l.empty())
        return -1;
    std::sort(l.begin(), l.end());
    return l[static_cast<size_t>(std::lround(p * double(l.size() - 1)))];
}

#endif
