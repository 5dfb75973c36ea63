// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "melvoFile.h"
#include "melvoFlog.h"
#include "melvoGrid.h"
#include "melvoJour.h"
#include "melvoRoom.h"
#include "melvoTime.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QLabel>
#include <QTableWidgetItem>

// The show journal holds what a crash would lose; the journal's own unit (melvoJour) knows
// its text and its rules. Here: the show gathered into it, the writes at their pace, the
// question at start and the show put back; and the watch on the loaded file.

qint64 winMain::fJourWall()
{
    return gJourTest >= 0 ? gJourTest : QDateTime::currentMSecsSinceEpoch();
}

void winMain::fJourMark()
{
    if (!gJourOnxx || gJourDone || gJourBusy || !gGridShow)
        return;
    if (!tmrJour) {
        tmrJour = new QTimer(this);
        tmrJour->setSingleShot(true);
        // A coarse timer may come up to 5 % early: the pace is a bound, not a wish.
        tmrJour->setTimerType(Qt::PreciseTimer);
        connect(tmrJour, &QTimer::timeout, this, &winMain::fJourWrit);
    }
    // A write already waiting takes this change too.
    if (tmrJour->isActive())
        return;
    if (!tmrJourElap.isValid())
        tmrJourElap.start();
    // Even the first change of a burst is written from the event loop, after the pixels it
    // changed have gone out.
    tmrJour->start(int(melvoJour::fJourWait(gJourLast, tmrJourElap.elapsed())));
}

melvoJour::objJour winMain::fJourStat()
{
    melvoJour::objJour o;
    o.file = QFileInfo(gFile).absoluteFilePath();
    o.size = gJourSize;
    o.modi = gJourModi;
    o.srtx = gSrtx;
    o.rows = griText ? qBound(0, griText->currentRow(), melvoJour::nJourRows) : 0;
    o.play = qBound(0, gRows, melvoJour::nJourRows);
    o.step = gShow;
    o.butt = gShowButt;
    o.blan = objRow1.text.isEmpty() && objRow2.text.isEmpty() && objRow3.text.isEmpty() && objRow4.text.isEmpty();
    o.show = sShow;
    o.held = bHoldOutp;
    o.pani = bPaniOutp;
    o.wall = fJourWall();
    const qint64 iNano = gAuto ? fAutoNano() : 0;
    o.clok = gAuto ? qBound<qint64>(0, fAutoClokNano(iNano) / 1000000, melvoJour::nJourClok) : 0;
    o.runs = gAuto && gPlay;
    o.init = gAuto && gInit;
    o.fact = qBound(0.5, fAutoFact(), 9.0);
    // The last live-sync tap, so that the next one still pairs with it.
    if (gAuto && gSyncHist.fSyncCoun() > 0) {
        const melvoSync::oSyncTaps& oLast = gSyncHist.fSyncLast();
        if (oLast.fValid() && oLast.iRows >= 1 && oLast.iTime >= 0 && oLast.iTime <= melvoJour::nJourClok) {
            o.syncWall = qMax<qint64>(0, o.wall - (iNano - oLast.iWall) / 1000000);
            o.syncClok = oLast.iTime;
            o.syncRows = oLast.iRows;
        }
    }
    o.outp = gOutpScre;
    o.save = gGridSave;
    const QList<melvoConf::Key>& lKeys = melvoConf::fConfKeys();
    for (int iK = 0; iK < lKeys.size(); ++iK)
        if (!lKeys.at(iK).mach)
            o.conf.append({lKeys.at(iK).key, fConfValu(iK)});
    if (griText) {
        fJourFlagWatc();
        const int iLast = qMin(gRowsMaxi, griText->rowCount());
        if (gJourFlagDirt || iLast != gJourFlagLast) {
            gJourFlag.clear();
            for (int iR = 1; iR < iLast; ++iR) {
                const QTableWidgetItem* oMark = griText->item(iR, 0);
                if (oMark && oMark->text() == QLatin1String("I"))
                    gJourFlag.append(iR);
            }
            gJourFlagDirt = false;
            gJourFlagLast = iLast;
        }
        o.flag = gJourFlag;
    }
    for (int k = 1; k <= qMin(gGridModi, melvoJour::nJourEdit); ++k) {
        if (gEditTextRows[k] <= 0 || gEditTextColu[k] < 1 || gEditTextColu[k] > 6)
            continue;
        o.edit.append(
            {gEditTextRows[k], gEditTextColu[k], qMax(0, gEditTextLine[k]), gEditTextOldx[k], gEditTextNewx[k]});
    }
    return o;
}

// A scan of the mark column of a table of 100,000 rows takes the interface about 2 ms: it
// is made again only after the column changed.
void winMain::fJourFlagWatc()
{
    QAbstractItemModel* oModl = griText->model();
    if (gJourFlagModl == oModl)
        return;
    delete oJourFlagCtxt;
    oJourFlagCtxt = new QObject(this);
    gJourFlagModl = oModl;
    gJourFlagDirt = true;
    const auto fDirt = [this] { gJourFlagDirt = true; };
    connect(oModl, &QAbstractItemModel::dataChanged, oJourFlagCtxt, [this](const QModelIndex& a, const QModelIndex&) {
        if (a.column() == 0)
            gJourFlagDirt = true;
    });
    connect(oModl, &QAbstractItemModel::modelReset, oJourFlagCtxt, fDirt);
    connect(oModl, &QAbstractItemModel::layoutChanged, oJourFlagCtxt, fDirt);
    connect(oModl, &QAbstractItemModel::rowsInserted, oJourFlagCtxt, fDirt);
    connect(oModl, &QAbstractItemModel::rowsRemoved, oJourFlagCtxt, fDirt);
    connect(oModl, &QAbstractItemModel::rowsMoved, oJourFlagCtxt, fDirt);
}

void winMain::fJourWrit()
{
    if (tmrJour)
        tmrJour->stop();
    // A journal left by a crash is not written over before its question has been asked.
    if (!gJourOnxx || !gJourAskd || gJourDone || gJourBusy || !gGridShow || gFile.isEmpty())
        return;
    if (!tmrJourElap.isValid())
        tmrJourElap.start();
    if (!oJourWork)
        oJourWork = std::make_unique<melvoJour::objJourWork>(
            [this](const QString& sErro) {
                QMetaObject::invokeMethod(
                    this, [this, sErro] { fJourFail(sErro); }, Qt::QueuedConnection);
            },
            gJourSave);
    ++gJourWrit;
    // Here only the state is taken; its text and the disk are the writer's.
    oJourWork->fWorkPost(QFileInfo(melvoJour::fJourName()).absoluteFilePath(), fJourStat());
    gJourLast = tmrJourElap.elapsed();
}

void winMain::fJourFail(const QString& sErro)
{
    // Said once for the file; the show goes on without its journal.
    if (gJourProb || gJourDone)
        return;
    gJourProb = true;
    fJourNoti(fMessPath(QStringLiteral("msgJourWritProb"), melvoJour::fJourName(), sErro));
}

void winMain::fJourIdle()
{
    if (oJourWork)
        oJourWork->fWorkIdle();
}

void winMain::fJourDrop()
{
    if (tmrJour)
        tmrJour->stop();
    // Only the journal of this run: one left by a crash before waits for its question.
    if (!gJourOnxx || gJourWrit == 0 || !oJourWork)
        return;
    // A write under way lands before the journal goes, never after.
    oJourWork->fWorkDrop(QFileInfo(melvoJour::fJourName()).absoluteFilePath());
}

void winMain::fJourFileStat()
{
    const QFileInfo oInfo(gFile);
    gJourSize = oInfo.exists() ? oInfo.size() : -1;
    gJourModi = oInfo.exists() ? oInfo.lastModified().toMSecsSinceEpoch() : -1;
}

// The journal's settings are read in place of the file's own configuration, without the
// question: they are what the show had.
bool winMain::fJourConf()
{
    if (!gJourConfTake)
        return false;
    fConfAppl(gJourConf, false);
    gConf = true;
    return true;
}

bool winMain::fJourStar()
{
    if (!gJourOnxx || gJourAskd)
        return false;
    gJourAskd = true;
    const QString sPath = melvoJour::fJourName();
    const melvoJour::objJourRead oRead = melvoJour::fJourRead(sPath);
    if (oRead.stat == melvoJour::Stat::None)
        return false;
    messSkin oMess;
    const QString sOkay = fL(QStringLiteral("butOkOk"));
    if (oRead.stat != melvoJour::Stat::Good) {
        QString sWhys;
        switch (oRead.stat) {
        case melvoJour::Stat::Vers: sWhys = fL(QStringLiteral("msgJourVers")); break;
        case melvoJour::Stat::Kind: sWhys = fL(QStringLiteral("msgJourKind")); break;
        case melvoJour::Stat::Larg: sWhys = fL(QStringLiteral("msgJourLarg")); break;
        default: sWhys = fL(QStringLiteral("msgJourCutx")).arg(oRead.line); break;
        }
        const QString sAsid = melvoJour::fJourAsid(sPath);
        oMess.fMess(winWind, fraMenu,
                    fL(QStringLiteral("msgJourBrok")) + QLatin1Char('|') + sWhys + QLatin1Char('|') +
                        fL(QStringLiteral("msgJourAsid")) + QLatin1Char('|') + QDir::toNativeSeparators(sAsid),
                    sOkay, QString());
        return false;
    }
    const melvoJour::objJour& oJour = oRead.jour;
    const QString sLast =
        fL(QStringLiteral("msgJourLast"))
            .arg(QFileInfo(oJour.file).fileName(), QString::number(oJour.rows), melvoTime::fTimeShow(oJour.clok));
    const melvoJour::File eFile = melvoJour::fJourFile(oJour);
    if (eFile == melvoJour::File::Miss || eFile == melvoJour::File::Kind) {
        const QString sAsid = melvoJour::fJourAsid(sPath);
        oMess.fMess(winWind, fraMenu,
                    sLast + QLatin1Char('|') + fL(QStringLiteral("msgJourMiss")) + QLatin1Char('|') +
                        QDir::toNativeSeparators(oJour.file) + QLatin1Char('|') + fL(QStringLiteral("msgJourAsid")) +
                        QLatin1Char('|') + QDir::toNativeSeparators(sAsid),
                    sOkay, QString());
        return false;
    }
    const bool bChan = eFile == melvoJour::File::Chan;
    const QString sMess = bChan ? sLast + QLatin1Char('|') + fL(QStringLiteral("msgJourChan")) + QLatin1Char('|') +
                                      fL(QStringLiteral("msgJourResu"))
                                : sLast + QLatin1Char(' ') + fL(QStringLiteral("msgJourResu"));
    // The operator who wants the show back presses Return; Escape starts afresh.
    if (!oMess.fMess(winWind, fraMenu, sMess, fL(QStringLiteral("butYeYe")), fL(QStringLiteral("butNoNo")), true)) {
        melvoJour::fJourAsid(sPath);
        return false;
    }
    // The show comes back instead of the file of the command line.
    if (!fJourResu(oJour, true))
        return false;
    gArgsFile.clear();
    return true;
}

namespace {
// The log written for a file before this run: the lines a resumed show continues.
QString fJourFlogRead(const QString& sFile)
{
    if (sFile.isEmpty() || melvoFlog::fFlogSame(sFile))
        return QString();
    const melvoFile::Read oRead = melvoFile::fFileRead(melvoFlog::fFlogName(sFile), melvoJour::nJourByte);
    return oRead.eKind == melvoFile::Good ? QString::fromUtf8(oRead.bByte) : QString();
}
} // namespace

bool winMain::fJourResu(const melvoJour::objJour& pJour, bool pResu)
{
    if (gFileDial)
        fFileDial();
    fWindLogoHide();
    // A resumed show's log goes on after a line saying so, below what it held; a file
    // loaded again keeps the log it had.
    QString sHead = gFlogHead;
    bool bWrit = gFlogWrit;
    if (pResu) {
        sHead = fJourFlogRead(pJour.file);
        if (!sHead.isEmpty() && !sHead.endsWith(QLatin1Char('\n')))
            sHead += QLatin1Char('\n');
        sHead += fL(QStringLiteral("FlogResuLine"))
                     .arg(QDateTime::fromMSecsSinceEpoch(fJourWall()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                 QLatin1Char('\n');
        bWrit = true;
    }
    gJourBusy = true;
    gJourConf = pJour.conf;
    gJourConfTake = true;
    fFileDialRepo(pJour.file);
    gJourConfTake = false;
    gJourConf.clear();
    if (!gGridShow || !griText) {
        // Nothing came back: a journal left by a crash stays, aside, for a look.
        gJourBusy = false;
        if (pResu)
            melvoJour::fJourAsid(melvoJour::fJourName());
        else
            fJourDrop();
        return false;
    }
    const int iLast = qMin(gRowsMaxi, griText->rowCount());
    // The flags, then the edits over them, as the show had them (an edit replaces a flag).
    for (const int iR : pJour.flag) {
        const QTableWidgetItem* oMark = iR < iLast ? griText->item(iR, 0) : nullptr;
        if (iR < iLast && (!oMark || oMark->text().isEmpty()))
            griText->fGridMarkTogg(iR);
    }
    // Each edit goes back only over the text it was made on: in a file changed since, a
    // row whose text is no longer the same keeps the file's.
    for (const melvoJour::objJourEdit& e : pJour.edit) {
        if (e.rows >= iLast || gGridModi + 1 >= melvoGrid::nEditSize)
            continue;
        if (!gSrtx && e.colu < 3)
            continue;
        if (!melvoJour::fJourEditTake(e, fGridCellText(e.rows, e.colu)))
            continue;
        gGridModi += 1;
        fGridItemSetx(e.newx, e.rows, e.colu);
        fGridItemSetx(QStringLiteral("E"), e.rows, 0);
        griText->item(e.rows, 0)->setIcon(QIcon(QStringLiteral(":/Imag/Melvo_edit.png")));
        fGridEditMemo(e.rows, e.colu, e.oldx);
    }
    gGridSave = gGridModi > 0 && pJour.save;
    // With nothing unsaved every edit put back is in a saved file.
    gGridModiSave = gGridSave ? 0 : gGridModi;
    fGridSaveIcon();

    gFlogHead = sHead;
    gFlogWrit = bWrit;

    // The row, the stepping and the clock.
    const int iRows = qBound(0, pJour.rows, gRowsMaxi);
    griText->setCurrentCell(iRows, 1);
    griText->scrollTo(griText->model()->index(iRows, 1), QAbstractItemView::PositionAtCenter);
    gRows = qBound(0, pJour.play, gRowsMaxi);
    gShow = pJour.step;
    gShowButt = pJour.butt;
    // A show that ended in panic comes back in panic: the output black and the clock where
    // it stopped, until the operator shows the display again.
    const bool bRuns = pJour.runs && !pJour.pani;
    if (gAuto) {
        fAutoFactSet(pJour.fact);
        melvoJour::objJour oClok = pJour;
        oClok.runs = bRuns;
        timAuto = melvoJour::fJourClok(oClok, fJourWall());
        fAutoElapStar();
        if (labTime)
            labTime->setText(melvoTime::fTimeShow(timAuto));
        gInit = pJour.init || pJour.runs;
        if (pJour.syncWall >= 0) {
            const qint64 iNano = fAutoNano() - (fJourWall() - pJour.syncWall) * 1000000;
            double dFact = 1.0;
            if (iNano >= 0)
                gSyncHist.fSyncTake({iNano, pJour.syncClok, pJour.syncRows}, dFact);
        }
    }
    if (pJour.blan)
        fRowsClear();
    if (gAuto && bRuns) {
        gPlay = false;
        fAutoStar();
    }
    fRowsShow(pJour.show ? 1 : 0);
    // A held output holds the picture of the show put back.
    if (pJour.pani)
        fPaniKeys();
    else if (pJour.held != bHoldOutp)
        fHoldTogg();
    // The output screen the show was on, by its name, when it was changed since start-up.
    const QString sOutp = melvoRoom::fRoomTidy(pJour.outp);
    if (!sOutp.isEmpty() && sOutp != gOutpScre) {
        gOutpScre = sOutp;
        fOutpPlac();
    }
    gJourBusy = false;
    fFileLogx();
    fJourWrit();
    fGridFocus();
    return true;
}

void winMain::fJourWatc()
{
    if (!oJourWatc) {
        oJourWatc = new QFileSystemWatcher(this);
        connect(oJourWatc, &QFileSystemWatcher::fileChanged, this, &winMain::fJourFileChan);
        connect(oJourWatc, &QFileSystemWatcher::directoryChanged, this, &winMain::fJourFileChan);
    }
    const QStringList lPath = oJourWatc->files() + oJourWatc->directories();
    if (!lPath.isEmpty())
        oJourWatc->removePaths(lPath);
    gJourChan = false;
    if (gFile.isEmpty() || !gGridShow)
        return;
    const QFileInfo oInfo(gFile);
    oJourWatc->addPath(oInfo.absolutePath());
    if (oInfo.isFile())
        oJourWatc->addPath(oInfo.absoluteFilePath());
}

// The file or its folder changed: a file written anew (an editor replaces it by another)
// drops out of the watch, so it is watched again whenever it is there.
void winMain::fJourFileChan()
{
    if (!oJourWatc || !gGridShow || gFile.isEmpty())
        return;
    const QFileInfo oInfo(gFile);
    if (oInfo.isFile() && !oJourWatc->files().contains(oInfo.absoluteFilePath()))
        oJourWatc->addPath(oInfo.absoluteFilePath());
    if (!oInfo.isFile())
        return;
    const qint64 iSize = oInfo.size();
    const qint64 iModi = oInfo.lastModified().toMSecsSinceEpoch();
    if (iSize == gJourSize && iModi == gJourModi)
        return;
    // Told once for each version of the file.
    gJourSize = iSize;
    gJourModi = iModi;
    gJourChan = true;
    const QString sName = oInfo.fileName();
    fJourNoti(gGridSave ? fL(QStringLiteral("msgJourFileEdit")).arg(sName)
                        : fL(QStringLiteral("msgJourFileChan")).arg(sName));
}

// F5 after the notice: the file as it is now, with the row by its number, the clock, the
// speed, the display and the flags kept; unsaved edits give way to the file's text.
void winMain::fJourLoad()
{
    if (!gJourChan || !gGridShow || gFile.isEmpty() || !QFileInfo(gFile).isFile())
        return;
    melvoJour::objJour oJour = fJourStat();
    oJour.edit.clear();
    oJour.save = false;
    fJourResu(oJour, false);
}

// What the journal has to tell comes from the program's own work, in the middle of a show:
// the console's notice strip, which never stops the show.
void winMain::fJourNoti(const QString& sText)
{
    fNotiShow(sText);
}
