// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoJour.h"

#include "melvoFile.h"
#include "melvoWrit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace melvoJour {
namespace {
// Writes the state of a show as a text journal, reads it back with strict checks, and saves it
// from a thread of its own. fJourText and fJourPars mirror each other: keys, escaping and ranges
// must agree in both, and the seal on the last line counts the lines before it. objJourWork holds
// at most one state waiting for the thread: fWorkPost replaces it, fWorkRuns takes it and saves it
// without the lock, and the destructor ends the thread after a last write. oLock guards the
// waiting state, the flags and the count that these calls share.
const char* const cJourHead = "Melvo show journal ";

// Texts go on one line: backslash, tab, line feed and carriage return are escaped.
QString fJourEsca(const QString& pText)
{
    QString sText;
    sText.reserve(pText.size());
    for (const QChar c : pText) {
        switch (c.unicode()) {
        case '\\': sText += QLatin1String("\\\\"); break;
        case '\t': sText += QLatin1String("\\t"); break;
        case '\n': sText += QLatin1String("\\n"); break;
        case '\r': sText += QLatin1String("\\r"); break;
        default: sText += c;
        }
    }
    return sText;
}

// The way back from fJourEsca. It refuses a lone backslash at the end and an escape other than the
// four written there; pOutp may then hold part of the text.
bool fJourUnes(const QString& pText, QString& pOutp)
{
    pOutp.clear();
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const QChar c = pText.at(i);
        if (c != QLatin1Char('\\')) {
            pOutp += c;
            continue;
        }
        if (++i >= pText.size())
            return false;
        switch (pText.at(i).unicode()) {
        case '\\': pOutp += QLatin1Char('\\'); break;
        case 't': pOutp += QLatin1Char('\t'); break;
        case 'n': pOutp += QLatin1Char('\n'); break;
        case 'r': pOutp += QLatin1Char('\r'); break;
        default: return false;
        }
    }
    return true;
}

QString fJourBool(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

bool fJourBoolRead(const QString& s, bool& b)
{
    if (s == QLatin1String("1"))
        b = true;
    else if (s == QLatin1String("0"))
        b = false;
    else
        return false;
    return true;
}

// A decimal integer within pMini..pMaxi, and nothing else.
bool fJourInte(const QString& s, qint64 pMini, qint64 pMaxi, qint64& i)
{
    bool bOkay = false;
    const qint64 v = s.toLongLong(&bOkay);
    if (!bOkay || v < pMini || v > pMaxi)
        return false;
    i = v;
    return true;
}

// Reads in 64 bits and narrows after the range check, so pMini and pMaxi must themselves fit an
// int. On failure i keeps its value.
bool fJourInte(const QString& s, qint64 pMini, qint64 pMaxi, int& i)
{
    qint64 v = 0;
    if (!fJourInte(s, pMini, pMaxi, v))
        return false;
    i = int(v);
    return true;
}

// The last instant a date can name (9999-12-31), in ms since the epoch.
constexpr qint64 cJourWall = 253402300799999LL;

// One line "key=value"; false when its value is not as this version writes it.
bool fJourLine(const QString& sKeyx, const QString& sValu, objJour& o, bool& bFile)
{
    if (sKeyx == QLatin1String("file")) {
        QString sFile;
        if (!fJourUnes(sValu, sFile) || sFile.isEmpty() || !QDir::isAbsolutePath(sFile) || sFile.contains(QChar(0)))
            return false;
        o.file = sFile;
        bFile = true;
        return true;
    }
    if (sKeyx == QLatin1String("size"))
        return fJourInte(sValu, 0, std::numeric_limits<qint64>::max(), o.size);
    // Unlike wall, this may be negative: a file can carry a time before 1970.
    if (sKeyx == QLatin1String("modi"))
        return fJourInte(sValu, -cJourWall, cJourWall, o.modi);
    if (sKeyx == QLatin1String("kind")) {
        if (sValu != QLatin1String("srt") && sValu != QLatin1String("txt"))
            return false;
        o.srtx = sValu == QLatin1String("srt");
        return true;
    }
    if (sKeyx == QLatin1String("rows"))
        return fJourInte(sValu, 0, nJourRows, o.rows);
    if (sKeyx == QLatin1String("play"))
        return fJourInte(sValu, 0, nJourRows, o.play);
    if (sKeyx == QLatin1String("step"))
        return fJourBoolRead(sValu, o.step);
    if (sKeyx == QLatin1String("butt"))
        return fJourBoolRead(sValu, o.butt);
    if (sKeyx == QLatin1String("blan"))
        return fJourBoolRead(sValu, o.blan);
    if (sKeyx == QLatin1String("show"))
        return fJourBoolRead(sValu, o.show);
    if (sKeyx == QLatin1String("held"))
        return fJourBoolRead(sValu, o.held);
    if (sKeyx == QLatin1String("pani"))
        return fJourBoolRead(sValu, o.pani);
    if (sKeyx == QLatin1String("clok"))
        return fJourInte(sValu, 0, nJourClok, o.clok);
    if (sKeyx == QLatin1String("wall"))
        return fJourInte(sValu, 0, cJourWall, o.wall);
    if (sKeyx == QLatin1String("runs"))
        return fJourBoolRead(sValu, o.runs);
    if (sKeyx == QLatin1String("init"))
        return fJourBoolRead(sValu, o.init);
    if (sKeyx == QLatin1String("fact")) {
        bool bOkay = false;
        const double d = sValu.toDouble(&bOkay);
        // The finite test catches NaN, which both comparisons would let through.
        if (!bOkay || !std::isfinite(d) || d < 0.5 || d > 9.0)
            return false;
        o.fact = d;
        return true;
    }
    if (sKeyx == QLatin1String("sync")) {
        const QStringList l = sValu.split(QLatin1Char(' '));
        if (l.size() != 3)
            return false;
        // Three times -1 stands for no sync; a mix of -1 and real values fails the ranges below.
        if (l.at(0) == QLatin1String("-1") && l.at(1) == QLatin1String("-1") && l.at(2) == QLatin1String("-1")) {
            o.syncWall = o.syncClok = o.syncRows = -1;
            return true;
        }
        return fJourInte(l.at(0), 0, cJourWall, o.syncWall) && fJourInte(l.at(1), 0, nJourClok, o.syncClok) &&
               fJourInte(l.at(2), 1, nJourRows, o.syncRows);
    }
    if (sKeyx == QLatin1String("outp"))
        return fJourUnes(sValu, o.outp);
    if (sKeyx == QLatin1String("save"))
        return fJourBoolRead(sValu, o.save);
    if (sKeyx == QLatin1String("conf")) {
        // fJourEsca writes a tab inside a text as backslash and t, so the first raw tab ends the
        // key, which may not be empty.
        const qsizetype iTabu = sValu.indexOf(QLatin1Char('\t'));
        QString sKey, sVal;
        if (iTabu <= 0 || !fJourUnes(sValu.left(iTabu), sKey) || !fJourUnes(sValu.mid(iTabu + 1), sVal))
            return false;
        o.conf.append({sKey, sVal});
        return true;
    }
    if (sKeyx == QLatin1String("flag")) {
        int iRows = 0;
        if (!fJourInte(sValu, 1, nJourRows, iRows))
            return false;
        o.flag.append(iRows);
        return true;
    }
    if (sKeyx == QLatin1String("edit")) {
        const QStringList l = sValu.split(QLatin1Char('\t'));
        objJourEdit e;
        // One edit past nJourEdit fails the whole journal; it is not just left out.
        if (l.size() != 5 || o.edit.size() >= nJourEdit || !fJourInte(l.at(0), 1, nJourRows, e.rows) ||
            !fJourInte(l.at(1), 1, 6, e.colu) || !fJourInte(l.at(2), 0, nJourRows, e.line) ||
            !fJourUnes(l.at(3), e.oldx) || !fJourUnes(l.at(4), e.newx))
            return false;
        o.edit.append(e);
        return true;
    }
    // A key this version does not write: another program's addition, passed over.
    return true;
}
} // namespace

QString fJourName()
{
    return QStringLiteral("./Melvo_Show.txt");
}

QByteArray fJourText(const objJour& o)
{
    QStringList l;
    l << QString::fromLatin1(cJourHead) + QString::number(nJourVers);
    l << QStringLiteral("file=") + fJourEsca(o.file);
    l << QStringLiteral("size=") + QString::number(o.size);
    l << QStringLiteral("modi=") + QString::number(o.modi);
    l << QStringLiteral("kind=") + (o.srtx ? QStringLiteral("srt") : QStringLiteral("txt"));
    l << QStringLiteral("rows=") + QString::number(o.rows);
    l << QStringLiteral("play=") + QString::number(o.play);
    l << QStringLiteral("step=") + fJourBool(o.step);
    l << QStringLiteral("butt=") + fJourBool(o.butt);
    l << QStringLiteral("blan=") + fJourBool(o.blan);
    l << QStringLiteral("show=") + fJourBool(o.show);
    l << QStringLiteral("held=") + fJourBool(o.held);
    l << QStringLiteral("pani=") + fJourBool(o.pani);
    l << QStringLiteral("clok=") + QString::number(o.clok);
    l << QStringLiteral("wall=") + QString::number(o.wall);
    l << QStringLiteral("runs=") + fJourBool(o.runs);
    l << QStringLiteral("init=") + fJourBool(o.init);
    l << QStringLiteral("fact=") + QString::number(o.fact, 'g', 12);
    if (o.syncWall >= 0)
        l << QStringLiteral("sync=%1 %2 %3").arg(o.syncWall).arg(o.syncClok).arg(o.syncRows);
    else
        l << QStringLiteral("sync=-1 -1 -1");
    l << QStringLiteral("outp=") + fJourEsca(o.outp);
    l << QStringLiteral("save=") + fJourBool(o.save);
    for (const auto& oConf : o.conf)
        l << QStringLiteral("conf=") + fJourEsca(oConf.first) + QLatin1Char('\t') + fJourEsca(oConf.second);
    for (const int iFlag : o.flag)
        l << QStringLiteral("flag=") + QString::number(iFlag);
    // arg fills in only the three numbers; the texts are added afterwards, so a "%1" in a subtitle
    // stays as it is.
    for (const objJourEdit& e : o.edit)
        l << QStringLiteral("edit=%1\t%2\t%3\t").arg(e.rows).arg(e.colu).arg(e.line) + fJourEsca(e.oldx) +
                 QLatin1Char('\t') + fJourEsca(e.newx);
    // The seal: a journal cut short anywhere lacks it or counts other lines.
    l << QStringLiteral("end=") + QString::number(l.size());
    // The head and the 20 fixed keys make 21 lines, so a journal without conf, flag and edit lines
    // is sealed by end=21. The closing line feed belongs to the format: fJourPars refuses a text
    // without it.
    return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

objJourRead fJourPars(const QByteArray& pText)
{
    objJourRead r;
    QList<QByteArray> lLine = pText.split('\n');
    // Another version's journal is said to be one, whatever follows its first line.
    const QByteArray sHead = lLine.first();
    const QByteArray sVers = sHead.startsWith(cJourHead) ? sHead.mid(int(qstrlen(cJourHead))) : QByteArray();
    bool bVers = !sVers.isEmpty();
    for (const char c : sVers)
        bVers = bVers && c >= '0' && c <= '9';
    if (bVers && sVers != QByteArray::number(nJourVers)) {
        r.stat = Stat::Vers;
        r.line = 1;
        return r;
    }
    // From here the result counts as broken until the end is reached: stat and the running line
    // number are set ahead, so each early return reports the line it stopped at. r.jour may be
    // partly filled then, so stat must be looked at first.
    r.stat = Stat::Brok;
    r.line = 1;
    // The text ends in a line feed: the part after it is empty.
    if (!sHead.startsWith(cJourHead) || lLine.size() < 2 || !lLine.last().isEmpty())
        return r;
    lLine.removeLast();
    bool bFile = false;
    bool bSeal = false;
    for (int i = 1; i < lLine.size(); ++i) {
        r.line = i + 1;
        const QString sLine = QString::fromUtf8(lLine.at(i));
        // fromUtf8 puts a replacement character in place of invalid bytes, so only valid UTF-8
        // gives the same bytes when turned back.
        if (sLine.toUtf8() != lLine.at(i))
            return r; // not UTF-8
        // Only the first equals sign divides the line; a path or a text may hold more of them.
        const qsizetype iEqua = sLine.indexOf(QLatin1Char('='));
        if (iEqua <= 0)
            return r;
        const QString sKeyx = sLine.left(iEqua);
        const QString sValu = sLine.mid(iEqua + 1);
        if (sKeyx == QLatin1String("end")) {
            // The seal is the last line and counts every line before it.
            if (i != lLine.size() - 1 || sValu != QString::number(i))
                return r;
            bSeal = true;
            break;
        }
        if (!fJourLine(sKeyx, sValu, r.jour, bFile))
            return r;
    }
    if (!bSeal || !bFile)
        return r;
    r.stat = Stat::Good;
    r.line = 0;
    return r;
}

objJourRead fJourRead(const QString& pPath)
{
    objJourRead r;
    // One open for the look and the read: what is read is what was looked at, and a pipe
    // (which would hold the start-up until someone writes into it) is never waited on.
    const melvoFile::Read oRead = melvoFile::fFileRead(pPath, nJourByte);
    switch (oRead.eKind) {
    case melvoFile::Good: return fJourPars(oRead.bByte);
    case melvoFile::Dire:
    case melvoFile::Irre: r.stat = Stat::Kind; break;
    case melvoFile::Size: r.stat = Stat::Larg; break;
    case melvoFile::Open:
        // A link that leads nowhere is there all the same, and no journal.
        if (melvoFile::fFileNone(oRead))
            r.stat = QFileInfo(pPath).isSymLink() ? Stat::Kind : Stat::None;
        else
            r.stat = Stat::Brok;
        break;
    case melvoFile::Fail: r.stat = Stat::Brok; break;
    }
    return r;
}

qint64 fJourClok(const objJour& pJour, qint64 pWall)
{
    if (!pJour.runs)
        return pJour.clok;
    // A system clock set back counts as no time elapsed. With clok 60000, fact 1.5 and 10000 ms
    // since wall, the result is 60000 + 15000 = 75000, as far as nJourClok allows.
    const qint64 iElap = qBound<qint64>(0, pWall - pJour.wall, nJourClok);
    const double dClok = double(pJour.clok) + double(iElap) * pJour.fact;
    return qMin<qint64>(std::llround(dClok), nJourClok);
}

File fJourFile(const objJour& pJour)
{
    const QFileInfo oInfo(pJour.file);
    if (!oInfo.exists())
        return File::Miss;
    if (!oInfo.isFile())
        return File::Kind;
    // Size and time stand in for the content, which is not read; the time has to match to the
    // millisecond.
    if (oInfo.size() != pJour.size || oInfo.lastModified().toMSecsSinceEpoch() != pJour.modi)
        return File::Chan;
    return File::Same;
}

bool fJourEditTake(const objJourEdit& pEdit, const QString& pCell)
{
    return pEdit.oldx == pCell;
}

qint64 fJourWait(qint64 pLast, qint64 pNoww)
{
    // No write yet (pLast negative) or a clock that ran backwards means no waiting.
    if (pLast < 0 || pNoww < pLast || pNoww - pLast >= nJourPace)
        return 0;
    return nJourPace - (pNoww - pLast);
}

bool fJourSave(const QString& pPath, const objJour& pJour, QString& pErro)
{
    return melvoWrit::fWritSave(pPath, fJourText(pJour), pErro);
}

objJourWork::objJourWork(Fail pFail, Save pSave) : oSave(std::move(pSave)), oFail(std::move(pFail))
{
    if (!oSave)
        oSave = [](const QString& p, const objJour& o, QString& e) { return fJourSave(p, o, e); };
    // Started in the body, once the members are built and oSave is filled; the thread reads oSave
    // and oFail without the lock, so they must not change later.
    oThre = std::thread([this] { fWorkRuns(); });
}

objJourWork::~objJourWork()
{
    {
        const std::lock_guard<std::mutex> oHold(oLock);
        bEnds = true;
    }
    oWake.notify_all();
    // A state still waiting is written before the thread returns, and join waits for that write.
    // Destroying a std::thread that was not joined would terminate the program.
    oThre.join();
}

// Returns without waiting for the disk. Only the newest state is kept: of two posted before the
// thread takes one, the first is not written.
void objJourWork::fWorkPost(const QString& pPath, const objJour& pJour)
{
    {
        const std::lock_guard<std::mutex> oHold(oLock);
        sPath = pPath;
        oJour = pJour;
        bHave = true;
    }
    oWake.notify_all();
}

void objJourWork::fWorkDrop(const QString& pPath)
{
    std::unique_lock<std::mutex> oHold(oLock);
    bHave = false;
    oJour = objJour();
    bQuit = true;
    // The wait gives up the lock so that the thread can finish its write, and only meanwhile does
    // fWorkQuit return true. Neither this nor fWorkIdle may be called from oSave or oFail: these
    // run while bBusy is set and would wait for themselves.
    oIdle.wait(oHold, [this] { return !bBusy; });
    bQuit = false;
    // Still under the lock: no write starts before the journal is gone.
    const QFileInfo oInfo(pPath);
    // A link that leads nowhere is no file but is removed too; a directory under this name stays.
    if (oInfo.isFile() || oInfo.isSymLink())
        QFile::remove(pPath);
    // Clearing bHave may be just what fWorkIdle waits for, and with no write to follow nothing
    // else would wake it.
    oIdle.notify_all();
}

bool objJourWork::fWorkQuit() const
{
    const std::lock_guard<std::mutex> oHold(oLock);
    return bQuit;
}

void objJourWork::fWorkIdle()
{
    std::unique_lock<std::mutex> oHold(oLock);
    oIdle.wait(oHold, [this] { return !bBusy && !bHave; });
}

// Counts the writes that have ended, failed ones included.
int objJourWork::fWorkDone() const
{
    const std::lock_guard<std::mutex> oHold(oLock);
    return iDone;
}

void objJourWork::fWorkRuns()
{
    std::unique_lock<std::mutex> oHold(oLock);
    for (;;) {
        oWake.wait(oHold, [this] { return bHave || bEnds; });
        // Awake with nothing to write means bEnds; a waiting state goes first, even at the end.
        if (!bHave)
            return;
        // The pace: a state handed over meanwhile takes the place of this one. The end of
        // the program does not wait for it.
        if (bLast && !bEnds) {
            const auto oNext = oLast + std::chrono::milliseconds(nJourPace);
            // A new post does not end this wait, it only leaves a newer oJour. If B and C are
            // posted within the pace after A was written, one more write follows, of C.
            oWake.wait_until(oHold, oNext, [this] { return !bHave || bEnds; });
            if (!bHave)
                continue;
            if (!bEnds && std::chrono::steady_clock::now() < oNext)
                continue;
        }
        const QString sWrit = sPath;
        const objJour oWrit = std::move(oJour);
        oJour = objJour();
        bHave = false;
        bBusy = true;
        // Saving without the lock keeps fWorkPost from waiting on a slow disk; bBusy tells the
        // others that a write is under way. oFail, too, is called on this thread with the lock
        // free.
        oHold.unlock();
        QString sErro;
        const bool bDone = oSave(sWrit, oWrit, sErro);
        if (!bDone && oFail)
            oFail(sErro);
        oHold.lock();
        bBusy = false;
        ++iDone;
        // The pace counts from the end of a write, also of a failed one.
        oLast = std::chrono::steady_clock::now();
        bLast = true;
        oIdle.notify_all();
    }
}

QString fJourAsidName(const QString& pPath, qint64 pWall)
{
    const QFileInfo oInfo(pPath);
    // Melvo_Show.txt becomes Melvo_Show, a hyphen, the local date and time, and .txt. Only the
    // last suffix is split off, so a.b.txt keeps a.b as its stem.
    const QString sStem = oInfo.completeBaseName() + QLatin1Char('-') +
                          QDateTime::fromMSecsSinceEpoch(pWall).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString sSuff = oInfo.suffix().isEmpty() ? QString() : QLatin1Char('.') + oInfo.suffix();
    QString sName = oInfo.dir().filePath(sStem + sSuff);
    // exists follows a link and is false for one that leads nowhere, so links are asked for
    // separately. A taken name gets -2, then -3 and so on.
    for (int i = 2; QFileInfo::exists(sName) || QFileInfo(sName).isSymLink(); ++i)
        sName = oInfo.dir().filePath(sStem + QLatin1Char('-') + QString::number(i) + sSuff);
    return sName;
}

QString fJourAsid(const QString& pPath)
{
    const QFileInfo oInfo(pPath);
    const qint64 iWall =
        oInfo.exists() ? oInfo.lastModified().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    const QString sName = fJourAsidName(pPath, iWall);
    // QFile::rename does not overwrite, so a name taken since the check gives an empty result, as
    // other failures do.
    return QFile::rename(pPath, sName) ? sName : QString();
}
} // namespace melvoJour
