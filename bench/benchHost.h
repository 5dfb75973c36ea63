// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_BENCHHOST_H
#define MELVO_BENCHHOST_H

// The program as a benchmark hosts it in a process of its own: in a folder of its own (made
// current, so that its settings, logs and journal go there), with the file it plays.

#include "Melvo_winMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

#endif
