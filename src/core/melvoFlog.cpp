// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoFlog.h"

#include "melvoFile.h"

#include <QFile>
#include <QFileInfo>

namespace melvoFlog {
QString fFlogName(const QString& pFile)
{
    // A path shorter than four characters gives ".log" alone: without qMax the length would be
    // negative, and left() would then return the whole path.
    return pFile.left(qMax(0, pFile.size() - 4)) + QStringLiteral(".log");
}

bool fFlogSame(const QString& pFile)
{
    const QFileInfo oFile(pFile);
    const QFileInfo oFlog(fFlogName(pFile));
    if (oFile.absoluteFilePath() == oFlog.absoluteFilePath())
        return true;
    // Through links or a case-folding file system two spellings can name one file.
    const QString sFile = oFile.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so without the first test two
    // missing files would count as the same one.
    return !sFile.isEmpty() && sFile == oFlog.canonicalFilePath();
}

QString fFlogErro(const QString& pEntr)
{
    return QStringLiteral("[Error] Row ") + pEntr + QLatin1Char('\n');
}

QString fFlogFlag(const QString& pRows, const QString& pLin1)
{
    return QStringLiteral("[Flag] Row ") + pRows + QStringLiteral(" Col 1 : Text [") + pLin1 + QStringLiteral("...]\n");
}

QString fFlogEdit(int pLine, int pColu, const QString& pOldx, const QString& pNewx)
{
    return QStringLiteral("[Edit] Row ") + QString::number(pLine) + QStringLiteral(" Col ") + QString::number(pColu) +
           QStringLiteral(" : [") + pOldx + QStringLiteral("]\u2192 [") + pNewx + QStringLiteral("]\n");
}

bool fFlogKeep(const QString& pName, objFlogKept& pKept)
{
    // Once held, the log is not read again: by then it may contain this run's own lines, which
    // would replace the older bytes.
    if (pKept.held)
        return true;
    // One open for the look and the read: a pipe put in the log's place is never waited on.
    melvoFile::Read oRead = melvoFile::fFileRead(pName, cFlogKeptMaxi);
    switch (oRead.eKind) {
    case melvoFile::Good:
        pKept.data = std::move(oRead.bByte);
        pKept.exis = true;
        break;
    case melvoFile::Dire:
    case melvoFile::Irre: break;
    case melvoFile::Open:
        if (!melvoFile::fFileNone(oRead))
            return false;
        break;
    case melvoFile::Size:
    // held stays false on a refusal, so the next call tries the read again.
    case melvoFile::Fail: return false;
    }
    pKept.held = true;
    return true;
}

QList<QString> fFlogErroList(const QString& pErro)
{
    QList<QString> lLine;
    if (pErro.isEmpty())
        return lLine;
    const QStringList lPart = pErro.split(QLatin1Char('|'));
    // Starts at 1 because the part before the first "|" is no entry: "|3|7" splits into "", "3"
    // and "7" and gives two lines.
    for (int i = 1; i < lPart.size(); ++i)
        lLine.append(fFlogErro(lPart.at(i)));
    return lLine;
}
} // namespace melvoFlog
