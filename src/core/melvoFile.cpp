// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoFile.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melvoFile {
namespace {
QString fFileErrn(int iErrn)
{
    return QString::fromLocal8Bit(std::strerror(iErrn));
}

qint64 fFileMtim(const struct stat& oStat)
{
    return qint64(oStat.st_mtim.tv_sec) * 1000000000 + qint64(oStat.st_mtim.tv_nsec);
}
} // namespace

Read fFileRead(const QString& sPath, qint64 iMaxi)
{
    Read oRead;
    const QByteArray bPath = QFile::encodeName(sPath);
    if (bPath.isEmpty()) {
        oRead.sErro = fFileErrn(ENOENT);
        return oRead;
    }
    // Non-blocking: opening a pipe must not wait for a writer.
    const int iFile = ::open(bPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (iFile < 0) {
        oRead.eKind = errno == EISDIR ? Dire : Open;
        oRead.sErro = fFileErrn(errno);
        return oRead;
    }
    struct stat oStat
    {
    };
    if (::fstat(iFile, &oStat) != 0) {
        oRead.eKind = Fail;
        oRead.sErro = fFileErrn(errno);
        ::close(iFile);
        return oRead;
    }
    // The kind of what was opened, not of the name: no change between look and open.
    if (!S_ISREG(oStat.st_mode)) {
        oRead.eKind = S_ISDIR(oStat.st_mode) ? Dire : Irre;
        ::close(iFile);
        return oRead;
    }
    oRead.iSize = qint64(oStat.st_size);
    if (oRead.iSize > iMaxi) {
        oRead.eKind = Size;
        ::close(iFile);
        return oRead;
    }
    // A regular file reads the same without O_NONBLOCK; clear it all the same.
    const int iFlag = ::fcntl(iFile, F_GETFL);
    if (iFlag >= 0)
        ::fcntl(iFile, F_SETFL, iFlag & ~O_NONBLOCK);
    // At most one byte past the limit, whatever the stated size (a file that grows while it
    // is read, or one that states 0 like those of /proc).
    const qint64 iWant = qMin(iMaxi + 1, qMax<qint64>(oRead.iSize, 0) + 1);
    QByteArray bByte;
    bByte.resize(iWant);
    qint64 iHave = 0;
    for (;;) {
        if (iHave == bByte.size()) {
            if (iHave > iMaxi)
                break;
            bByte.resize(qMin(iMaxi + 1, qMax<qint64>(iHave * 2, 65536)));
        }
        const ssize_t iPart = ::read(iFile, bByte.data() + iHave, size_t(bByte.size() - iHave));
        if (iPart < 0) {
            if (errno == EINTR)
                continue;
            oRead.eKind = Fail;
            oRead.sErro = fFileErrn(errno);
            ::close(iFile);
            return oRead;
        }
        if (iPart == 0)
            break;
        iHave += iPart;
    }
    ::close(iFile);
    if (iHave > iMaxi) {
        oRead.eKind = Size;
        oRead.iSize = qMax(oRead.iSize, iHave);
        return oRead;
    }
    bByte.resize(iHave);
    oRead.eKind = Good;
    oRead.iSize = iHave;
    oRead.iMtim = fFileMtim(oStat);
    oRead.iDevi = quint64(oStat.st_dev);
    oRead.iInod = quint64(oStat.st_ino);
    oRead.bByte = std::move(bByte);
    return oRead;
}

qint64 fFileOwnxMaxi(Ownx eOwnx)
{
    switch (eOwnx) {
    case OwnxConf: return cConfMaxi;
    case OwnxLang: return cLangMaxi;
    case OwnxHelp: return cHelpMaxi;
    }
    return cConfMaxi;
}

Read fFileOwnx(const QString& sPath, Ownx eOwnx)
{
    if (!sPath.startsWith(QLatin1String(":/")))
        return fFileRead(sPath, fFileOwnxMaxi(eOwnx));
    // The resources are built into the program: nothing there can be a pipe or a device.
    Read oRead;
    QFile oFile(sPath);
    if (!oFile.open(QIODevice::ReadOnly)) {
        oRead.sErro = oFile.errorString();
        return oRead;
    }
    oRead.bByte = oFile.readAll();
    oRead.iSize = oRead.bByte.size();
    oRead.eKind = Good;
    return oRead;
}

QString fFileOwnxImag(const QString& sName)
{
    QString sPath;
    if (sName.startsWith(QLatin1String(":/")))
        sPath = sName;
    else if (sName.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
        sPath = QLatin1Char(':') + QUrl(sName).path();
    else
        return QString();
    // "..", "//" and "%2e" never lead out of the folder of images.
    sPath = QLatin1Char(':') + QDir::cleanPath(sPath.mid(1));
    if (!sPath.startsWith(QLatin1String(":/Imag/")) || sPath.contains(QLatin1Char('%')) ||
        sPath.contains(QLatin1Char('\\')))
        return QString();
    return sPath;
}

bool fFileNone(const Read& oRead)
{
    return oRead.eKind == Open && oRead.sErro == fFileErrn(ENOENT);
}

Stam fFileStam(const Read& oRead)
{
    Stam oStam;
    if (oRead.eKind != Good)
        return oStam;
    oStam.bHave = true;
    oStam.iSize = oRead.iSize;
    oStam.iMtim = oRead.iMtim;
    oStam.iDevi = oRead.iDevi;
    oStam.iInod = oRead.iInod;
    return oStam;
}

Stam fFileStam(const QString& sPath)
{
    Stam oStam;
    const QByteArray bPath = QFile::encodeName(sPath);
    struct stat oStat
    {
    };
    if (bPath.isEmpty() || ::stat(bPath.constData(), &oStat) != 0 || !S_ISREG(oStat.st_mode))
        return oStam;
    oStam.bHave = true;
    oStam.iSize = qint64(oStat.st_size);
    oStam.iMtim = fFileMtim(oStat);
    oStam.iDevi = quint64(oStat.st_dev);
    oStam.iInod = quint64(oStat.st_ino);
    return oStam;
}

bool fFileSame(const Stam& oOne, const Stam& oTwo)
{
    return oOne.bHave && oTwo.bHave && oOne.iSize == oTwo.iSize && oOne.iMtim == oTwo.iMtim &&
           oOne.iDevi == oTwo.iDevi && oOne.iInod == oTwo.iInod;
}

QString fFileMega(qint64 iSize)
{
    // Rounded up to a tenth, so that a file just past the limit never reads as the limit;
    // whole numbers without their decimal ("64").
    const qint64 iTent = (qMax<qint64>(iSize, 0) * 10 + 1024 * 1024 - 1) / (1024 * 1024);
    if (iTent % 10 == 0)
        return QString::number(iTent / 10);
    return QStringLiteral("%1.%2").arg(iTent / 10).arg(iTent % 10);
}
} // namespace melvoFile
