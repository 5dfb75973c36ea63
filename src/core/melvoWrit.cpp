// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoWrit.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace melvoWrit {
// A one-line subtitle may sit on the second display line; the file keeps it as line 1.
static void fWritSeco(const objWritRows& pRow, bool pSecoText, QString& sLin1, QString& sLin2)
{
    sLin1 = pRow.line[0];
    sLin2 = pRow.line[1];
    if (pSecoText && sLin1.isEmpty()) {
        sLin1 = sLin2;
        sLin2.clear();
    }
}

QString fWritText(const QList<objWritRows>& pRows, int pRowsNumb, bool pSecoText)
{
    QString sText;
    for (const objWritRows& oRow : pRows) {
        QString sLin1;
        QString sLin2;
        fWritSeco(oRow, pSecoText, sLin1, sLin2);
        sText += sLin1;
        if (pRowsNumb > 1 && !sLin2.isEmpty())
            sText += QLatin1Char('\\') + sLin2;
        if (pRowsNumb > 2 && !oRow.line[2].isEmpty())
            sText += QLatin1Char('\\') + oRow.line[2];
        if (pRowsNumb > 3 && !oRow.line[3].isEmpty())
            sText += QLatin1Char('\\') + oRow.line[3];
        sText += QLatin1Char('\n');
    }
    return sText;
}

QString fWritSrtx(const QList<objWritRows>& pRows, bool pSecoText)
{
    QString sText;
    for (const objWritRows& oRow : pRows) {
        QString sLin1;
        QString sLin2;
        fWritSeco(oRow, pSecoText, sLin1, sLin2);
        sText += oRow.numb + QLatin1Char('\n');
        // Readers trim every line: a space typed around an edited time would make the
        // timecode line longer than 29 characters, and a line of spaces would read as the
        // empty line that ends the block, so the file would stop loading right there.
        sText += oRow.tin.trimmed() + QStringLiteral(" --> ") + oRow.tout.trimmed() + QLatin1Char('\n');
        for (const QString& sLine : {sLin1, sLin2, oRow.line[2], oRow.line[3]}) {
            if (!sLine.trimmed().isEmpty())
                sText += sLine + QLatin1Char('\n');
        }
        sText += QLatin1Char('\n');
    }
    return sText;
}

bool fWritDevi(QIODevice& pDevi, const QByteArray& pData, QString& pErro)
{
    qint64 iDone = 0;
    while (iDone < pData.size()) {
        const qint64 iPart = pDevi.write(pData.constData() + iDone, pData.size() - iDone);
        if (iPart <= 0) {
            pErro = pDevi.errorString();
            return false;
        }
        iDone += iPart;
    }
    return true;
}

bool fWritPush(QIODevice& pDevi, const QByteArray& pData, QString& pErro)
{
    if (!fWritDevi(pDevi, pData, pErro))
        return false;
    // A file keeps up to 16 KB in its own buffer: writing into it always works, and a disk
    // that is full says so only here. QSaveFile::commit() flushes too, but it does not
    // report that flush failing, so the flush is done and checked before the commit.
    // A disk that fills up takes the bytes that still fit and only refuses the next ones,
    // with the system's reason: flush again as long as each flush gets some bytes out.
    if (QFileDevice* oFile = qobject_cast<QFileDevice*>(&pDevi)) {
        qint64 iLeft = oFile->bytesToWrite();
        while (!oFile->flush()) {
            const qint64 iNoww = oFile->bytesToWrite();
            if (iNoww == 0 || iNoww >= iLeft) {
                pErro = oFile->errorString();
                return false;
            }
            iLeft = iNoww;
        }
        return true;
    }
    while (pDevi.bytesToWrite() > 0) {
        if (!pDevi.waitForBytesWritten(30000)) {
            pErro = pDevi.errorString();
            return false;
        }
    }
    return true;
}

Look fWritLook(const QString& pFile)
{
    Look oLook;
    const QByteArray bPath = QFile::encodeName(pFile);
    struct stat oStat
    {
    };
    if (bPath.isEmpty() || ::lstat(bPath.constData(), &oStat) != 0) {
        // Nothing at the name: it can be made only in a folder that is there.
        const int iErrn = bPath.isEmpty() ? ENOENT : errno;
        struct stat oFold
        {
        };
        const QByteArray bPare = QFile::encodeName(QFileInfo(pFile).absolutePath());
        const bool bThere = iErrn == ENOENT && ::stat(bPare.constData(), &oFold) == 0 && S_ISDIR(oFold.st_mode);
        oLook.eTarg = bThere ? TargNone : TargFold;
        return oLook;
    }
    if (S_ISREG(oStat.st_mode))
        oLook.eTarg = TargRegu;
    else if (S_ISDIR(oStat.st_mode))
        oLook.eTarg = TargDire;
    else if (S_ISCHR(oStat.st_mode) || S_ISBLK(oStat.st_mode))
        oLook.eTarg = TargDevi;
    else if (S_ISFIFO(oStat.st_mode))
        oLook.eTarg = TargFifo;
    else if (S_ISSOCK(oStat.st_mode))
        oLook.eTarg = TargSock;
    else if (S_ISLNK(oStat.st_mode)) {
        char cText[4096];
        const ssize_t iText = ::readlink(bPath.constData(), cText, sizeof(cText));
        oLook.sLink = iText > 0 ? QFile::decodeName(QByteArray(cText, int(iText))) : QString();
        // Where the whole chain of links ends.
        struct stat oEnds
        {
        };
        const bool bRegu = ::stat(bPath.constData(), &oEnds) == 0 && S_ISREG(oEnds.st_mode);
        oLook.eTarg = bRegu ? TargLink : TargLino;
        if (bRegu)
            oLook.sReal = QFileInfo(pFile).canonicalFilePath();
    } else
        oLook.eTarg = TargSock;
    return oLook;
}

bool fWritTake(Targ eTarg)
{
    return eTarg == TargNone || eTarg == TargRegu;
}

bool fWritSave(const QString& pFile, const QByteArray& pData, QString& pErro, Targ* pTarg)
{
    auto fLook = [&pFile, &pErro, pTarg]() {
        const Targ eTarg = fWritLook(pFile).eTarg;
        if (pTarg)
            *pTarg = eTarg;
        if (eTarg == TargFold)
            pErro = QString::fromLocal8Bit(std::strerror(ENOENT));
        else if (eTarg == TargDire)
            pErro = QString::fromLocal8Bit(std::strerror(EISDIR));
        else if (!fWritTake(eTarg))
            pErro = QStringLiteral("not a regular file");
        return fWritTake(eTarg);
    };
    // QSaveFile writes through a link to the file it leads to, and puts its new file in
    // place of anything at the name: both are refused before it is given the name.
    if (!fLook())
        return false;
    QSaveFile oSave(pFile);
    if (!oSave.open(QIODevice::WriteOnly | QIODevice::Text)) {
        pErro = oSave.errorString();
        return false;
    }
    if (!fWritPush(oSave, pData, pErro)) {
        oSave.cancelWriting();
        return false;
    }
    // The name may have been given to something else while the text was written.
    if (!fLook()) {
        oSave.cancelWriting();
        return false;
    }
    if (pTarg)
        *pTarg = TargRegu;
    if (!oSave.commit()) {
        pErro = oSave.errorString();
        return false;
    }
    return true;
}
} // namespace melvoWrit
