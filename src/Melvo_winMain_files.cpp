// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "Melvo_loadPump.h"
#include "Melvo_widtMeas.h"
#include "melvoCuex.h"
#include "melvoEnco.h"
#include "melvoFile.h"
#include "melvoFlog.h"
#include "melvoForm.h"
#include "melvoInfo.h"
#include "melvoMaxi.h"
#include "melvoSrtx.h"
#include "melvoWrit.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {
// ms between looks at whether the load that holds back a file to open is over
constexpr int cFileOpenWait = 100;
} // namespace

// ---- opening a file and the readers ----

QString winMain::fFileLineForm(QString sLine)
{
    melvoForm::Carry oCarr{bB, bI, bU};
    sLine = melvoForm::fLineForm(sLine, oCarr);
    fFileTagsTake(oCarr);
    return sLine;
}

void winMain::fFileFail(QString sErro)
{
    fFileDrop();
    fMessNote(fMessPath(QStringLiteral("FileProbWarnMess"), gFile, sErro));
}

// What a file that cannot be opened leaves, and a load the operator stopped: no grid, no
// playback, no file loaded. The reading's own state (carried styles, previous time out)
// stays as it was before.
void winMain::fFileDrop()
{
    // Nothing of the file before may stay behind: quitting would log its problems, flags
    // and edits under the name of the file that failed.
    gWork = false;
    gManu = false;
    gAuto = false;
    gGridModi = 0;
    gGridModiSave = 0;
    gEditFlog.clear();
    gGridSave = false;
    gFileStam = melvoFile::Stam();
    gFileErro.clear();
    gSrtxStop.clear();
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    fGridSaveIcon();
    fGridShow(false);
    fGridZero();
    if (griText)
        gRowsMaxi = griText->rowCount() - 1;
}

bool winMain::fFileLoad(std::unique_ptr<melvoEnco::Text>& oText, objLoadPump& fPump)
{
    oFile.setFileName(gFile);
    // Read, probed and split on the reading's thread: a file of 64 MB takes a while.
    const QString sFile = gFile;
    melvoFile::Read oRead;
    melvoEnco::Enco eEnco = melvoEnco::Ansi;
    {
        const QScopedValueRollback<bool> oBusy(gFileBusy, true);
        fPump.fWork([&](const std::function<bool(int)>&) {
            // Line ends are split here, not by a text-mode device, which would drop lone CRs.
            oRead = melvoFile::fFileRead(sFile);
            if (oRead.eKind != melvoFile::Good)
                return false;
            eEnco = melvoEnco::fEncoProb(oRead.bByte);
            // Decoded and split as the reader goes.
            oText = std::make_unique<melvoEnco::Text>(std::move(oRead.bByte), eEnco);
            return true;
        });
    }
    if (oRead.eKind != melvoFile::Good) {
        fPump.fHide();
        fFileFail(fFileReadErro(oRead));
        return false;
    }
    gFileStam = melvoFile::fFileStam(oRead);
    gFileEnco = eEnco == melvoEnco::Ansi;
    gFileUnic = melvoEnco::fEncoUnic(eEnco);
    fPump.fRang(oText->fCoun());
    return true;
}

// Why a file was not read, as the message shows it below the file's name.
QString winMain::fFileReadErro(const melvoFile::Read& oRead, qint64 pMaxi)
{
    switch (oRead.eKind) {
    case melvoFile::Dire: return QStringLiteral("Is a directory");
    case melvoFile::Irre: return fL(QStringLiteral("msgFileKindProb"));
    case melvoFile::Size:
        return fL(pMaxi == melvoFile::cFileMaxi ? QStringLiteral("msgFileSizeProb") : QStringLiteral("msgOwnxSizeProb"))
            .replace(QStringLiteral("%1"), melvoFile::fFileMega(oRead.iSize))
            .replace(QStringLiteral("%2"), melvoFile::fFileMega(pMaxi));
    case melvoFile::Good: return QString();
    case melvoFile::Open:
    case melvoFile::Fail: break;
    }
    return oRead.sErro;
}

QProgressBar* winMain::fFileProg(int iMaxi)
{
    auto* pProg = new QProgressBar(winWind);
    if (fraMenu)
        pProg->setGeometry(fraMenu->x(), fCalcPosY(21, fraMenu), fraMenu->width(), 20);
    pProg->setRange(0, iMaxi);
    pProg->show();
    return pProg;
}

// What both readers do before the first line: the mode of the file kind, no edits, an
// empty table with its boundary rows, no problems and no widest lines yet.
void winMain::fFileReadInit(bool pSrtx)
{
    gWork = true;
    gManu = !pSrtx;
    gAuto = pSrtx;
    gGridModi = 0;
    gGridModiSave = 0;
    gEditFlog.clear();
    gGridSave = false;
    gFlogDecl = false;
    fGridSaveIcon();
    fGridShow(false);
    fGridZero();
    gFileErro.clear();
    gSrtxHalt = false;
    if (pSrtx)
        gSrtxStop.clear();
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    gFileMaxiFont.clear();
}

// What both readers do once the file is in the table: the display fitted to the file
// (unless the file's own settings are in use), the grid laid out and shown, settings on.
void winMain::fFileReadDone(int pLine)
{
    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = qBound(1, pLine, 4);
    fRowsChck();
    if (!gConf) {
        fRowsNumb();
        fRowsFontChan();
    }
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
    gFileMaxiFont.clear();
}

// Stores the subtitles a reader gave in the rows after the leading row, with the problems
// the reader found up to each of them (sErro, up to each one's iErro). Each run of rows up
// to the next line too wide for the screen goes in at once, then its lines are offered to
// the statistics in file order; a refused line leaves the table, the problems and the
// reading's state (carried styles, previous time out) as they were at that line, and
// gives true. fPump is told the file line each subtitle was read at, and returns true to
// stop the load there (true then too). Each subtitle of lSubt is emptied once stored.
bool winMain::fFileRowsStore(std::vector<melvoForm::Subt>& lSubt, const QString& sErro,
                             const std::function<bool(int)>& fPump)
{
    const std::unique_ptr<objWidtMeas> oMeas(fFileWidtMeas());
    const QString sKeyx = fFileWidtKeyx();
    // Rows go in a part at a time, and the screen is kept alive between two parts.
    constexpr size_t cPart = 2048;
    // The widths of a part, found before it is stored, serve the look-ahead and the
    // statistics after: no line is shaped twice.
    std::vector<int> lMeas;
    qsizetype iErro = 0;
    // The statistics' exact widths are shaped a batch of subtitles at a time, as the lists
    // stand at its first: batches start small, while the lists fill, and grow.
    size_t iStep = 16;
    for (size_t j = 0; j < lSubt.size();) {
        const size_t iPart = qMin(lSubt.size(), j + cPart);
        const size_t iBase = j;
        if (fFileWidtPart(*oMeas, lSubt, iBase, iPart, lMeas, fPump))
            return true;
        auto fMeas = [&lMeas, iBase](size_t s, int k) { return &lMeas[((s - iBase) * 4 + size_t(k)) * 4]; };
        while (j < iPart) {
            size_t iUpto = j;
            bool bWide = false;
            while (iUpto < iPart && !bWide) {
                const melvoForm::Subt& oNext = lSubt[iUpto];
                for (int k = 0; k < oNext.iMeas && !bWide; ++k) {
                    int* pMeas = fMeas(iUpto, k);
                    bWide =
                        fFileWidtWide(*oMeas, k + 3, oNext.sText[k], oNext.sText[1].isEmpty(), &pMeas[0], &pMeas[1]);
                    // A line of megabytes takes a while to measure: the pump is told of each.
                    if (fPump(oNext.iRows))
                        return true;
                }
                ++iUpto;
            }
            fFileRowsFill(lSubt, j, iUpto);
            size_t iStat = j;
            for (; j < iUpto; ++j) {
                if (j >= iStat) {
                    iStat = fFileWidtStat(*oMeas, lSubt, iBase, j, qMin(iUpto, j + iStep), lMeas);
                    iStep = qMin(cPart, iStep * 2);
                }
                const melvoForm::Subt& oSubt = lSubt[j];
                gFileErro += QStringView(sErro).mid(iErro, oSubt.iErro - iErro);
                iErro = oSubt.iErro;
                if (fPump(oSubt.iRows))
                    return true;
                for (int k = 0; k < oSubt.iMeas; ++k) {
                    const int* pMeas = fMeas(j, k);
                    if (fFileMaxiCell(*oMeas, k + 3, oSubt.sText[k], oSubt.sText[1].isEmpty(), int(j) + 1, oSubt.iLine,
                                      true, pMeas[0], pMeas[1], pMeas[2], pMeas[3])) {
                        fFileTagsTake(oSubt.oCarr[k]);
                        if (gSrtx)
                            gSrtxPrev = oSubt.iPrev;
                        return true;
                    }
                    if (fPump(oSubt.iRows))
                        return true;
                }
                // Its texts are the table's now: what is left of it goes here, a subtitle at
                // a time, rather than all at once when the load ends.
                lSubt[j] = melvoForm::Subt();
            }
        }
    }
    gFileErro += QStringView(sErro).mid(iErro);
    gFileMaxiFont = sKeyx;
    return false;
}

// Subtitles iFrom to iUpto - 1 into the rows after them: the mark, the times, four lines.
void winMain::fFileRowsFill(const std::vector<melvoForm::Subt>& lSubt, size_t iFrom, size_t iUpto)
{
    if (iUpto <= iFrom)
        return;
    QAbstractItemModel* oModl = griText->model();
    const int iFirs = int(iFrom) + 1;
    const int iCoun = int(iUpto - iFrom);
    oModl->insertRows(iFirs, iCoun);
    {
        // One change notice for the new rows instead of one per cell.
        const QSignalBlocker oBlok(oModl);
        // The rows are new: only the cells with text need an item, the mark column none.
        auto fCell = [this](const QString& sText, int r, int c) {
            if (!sText.isEmpty())
                fGridItemSetx(sText, r, c);
        };
        for (int r = 0; r < iCoun; ++r) {
            const melvoForm::Subt& oSubt = lSubt[iFrom + size_t(r)];
            fCell(oSubt.sTinx, iFirs + r, 1);
            fCell(oSubt.sTout, iFirs + r, 2);
            for (int k = 0; k < 4; ++k)
                fCell(oSubt.sText[k], iFirs + r, k + 3);
        }
    }
    emit oModl->dataChanged(oModl->index(iFirs, 0), oModl->index(iFirs + iCoun - 1, 6));
}

void winMain::fFileTagsTake(const melvoForm::Carry& oCarr)
{
    bB = oCarr.bB;
    bI = oCarr.bI;
    bU = oCarr.bU;
}

void winMain::fFileRead()
{
    if (!griText)
        return;
    std::unique_ptr<QProgressBar> pProg(fFileProg(1));
    objLoadPump fPump(pProg.get());
    std::unique_ptr<melvoEnco::Text> oText;
    if (!fFileLoad(oText, fPump))
        return;
    const QScopedValueRollback<bool> oBusy(gFileBusy, true);
    fFileReadInit(false);
    // All lines are read first, then stored in their order, each question at its line.
    const melvoForm::Carry oCarr{bB, bI, bU};
    melvoForm::TextResu oRead = fPump.fWork([&](const std::function<bool(int)>& fStop) {
        melvoForm::TextResu oResu = melvoForm::fTextRead(*oText, oCarr, fStop);
        // The file's text is not needed for the storing.
        oText.reset();
        return oResu;
    });
    if (oRead.bStop || fPump.bStop ||
        fFileRowsStore(oRead.lSubt, QString(), [&fPump](int iRows) { return fPump(iRows, true); })) {
        if (fPump.bStop)
            fFileDrop();
        return;
    }
    fFileTagsTake(oRead.oCarr);
    fFileReadDone(oRead.iPart);
    fManuInit();
}

void winMain::fFileEncoding(QString sFile)
{
    gFileEnco = true;
    gFileUnic = 0;
    const melvoFile::Read oRead = melvoFile::fFileRead(sFile);
    if (oRead.eKind != melvoFile::Good)
        return;
    const melvoEnco::Enco eEnco = melvoEnco::fEncoProb(oRead.bByte);
    gFileEnco = eEnco == melvoEnco::Ansi;
    gFileUnic = melvoEnco::fEncoUnic(eEnco);
}

int winMain::fFileSize(QString sFile)
{
    melvoFile::Read oRead = melvoFile::fFileRead(sFile);
    if (oRead.eKind != melvoFile::Good)
        return 0;
    const melvoEnco::Enco eEnco = melvoEnco::fEncoProb(oRead.bByte);
    return melvoEnco::Text(std::move(oRead.bByte), eEnco).fCoun();
}

bool winMain::fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC)
{
    const melvoMaxi::List oList{gFileMaxiLeng, gFileMaxiGrid, gFileMaxiChar, gFileMaxiRows,
                                gFileMaxiColo, gFileMaxiLine, gFileMaxiColu};
    if (iGrid < 0) {
        melvoMaxi::fMaxiRese(oList);
        return false;
    }
    if (melvoMaxi::fMaxiWide(iLeng, objWind.basW)) {
        gFileErro += QStringLiteral("|%1 - Line is too wide").arg(iLine);
        messSkin oMess;
        const QString sMess =
            fL(QStringLiteral("FileProbWideMess")).replace(QStringLiteral("%1"), QString::number(iLine));
        if (!oMess.fMess(winWind, fraMenu, sMess, fL(QStringLiteral("butYeYe")), fL(QStringLiteral("butNoNo")))) {
            gFlogDecl = true;
            return true;
        }
    }
    melvoMaxi::fMaxiNote(oList, iGrid, iLeng, iChar, iRows, iLine, iC);
    return false;
}

void winMain::fFileReadSrtx()
{
    if (!griText)
        return;
    std::unique_ptr<QProgressBar> pProg(fFileProg(1));
    objLoadPump fPump(pProg.get());
    std::unique_ptr<melvoEnco::Text> oText;
    if (!fFileLoad(oText, fPump))
        return;
    const int iPrev = gSrtxPrev;
    const melvoForm::Carry oCarr{bB, bI, bU};
    fFileReadTime(fPump, [&](const std::function<bool(int)>& fStop, bool bKeep) {
        melvoSrtx::Resu oRead = melvoSrtx::fReadAll(*oText, iPrev, oCarr, fStop, bKeep);
        oText.reset();
        return oRead;
    });
}

// A timed file of any kind, read by fRead (told where the load is, and whether to read on
// past broken blocks) on the reading's thread of fPump, into the table. fRead touches
// nothing of the window.
void winMain::fFileReadTime(objLoadPump& fPump,
                            const std::function<melvoSrtx::Resu(const std::function<bool(int)>&, bool)>& fRead)
{
    const QScopedValueRollback<bool> oBusy(gFileBusy, true);
    fFileReadInit(true);
    // The whole file is read first and its blocks stored after: rows come in block by
    // block up to a too-wide question, with the problems of the lines read so far.
    // Past a broken block when the operator asked for it: the skipped lines are problems.
    const bool bKeep = gSrtxKeep || gSrtxOnce;
    melvoSrtx::Resu oRead =
        fPump.fWork([&fRead, bKeep](const std::function<bool(int)>& fStop) { return fRead(fStop, bKeep); });
    if (oRead.bStop || fPump.bStop ||
        fFileRowsStore(oRead.lBloc, oRead.sErro, [&fPump](int iRows) { return fPump(iRows, true); })) {
        if (fPump.bStop)
            fFileDrop();
        return;
    }
    fFileTagsTake(oRead.oCarr);
    gSrtxPrev = oRead.iPrev;
    gSrtxStop = oRead.sStop;

    gSrtxHalt = !oRead.bOkay;

    fFileReadDone(oRead.iText);
    fAutoInit();
    // Reading is over: the bar goes before the operator is told.
    fPump.fHide();
    if (!oRead.bOkay || oRead.iSkip > 0) {
        fMessNote(fL(QStringLiteral("FileProbCritMess")));
    }
}

void winMain::fFileDial()
{
    if (gFileDial) {
        // Closed by the command itself: not a cancel, the chosen path stays.
        if (diaFile) {
            diaFile->disconnect(this);
            diaFile->close();
        }
        gFileDial = false;
        // The keyboard goes back to the show, as after a cancel.
        if (fraMenu)
            fraMenu->setFocus();
        return;
    }
    fWindLogoHide();
    if (fJourStar() || !fFileDialLeav())
        return;
    gFileDial = true;
    diaFile = new diaFileSkin(winWind, fraMenu, fL(QStringLiteral("diaFile")), fL(QStringLiteral("diaFileFolder")),
                              fL(QStringLiteral("diaFileName")), fL(QStringLiteral("diaFileType")), fFileFilt());
    // The picker goes once the grid showing the chosen file is painted, row numbers and all.
    diaFile->wShow = griText ? griText->verticalHeader()->viewport() : nullptr;
    connect(diaFile, &diaFileSkin::sFileGet, this, &winMain::fFileDialRepo);
    connect(diaFile, &diaFileSkin::sClosed, this, &winMain::fFileDialCanc);
}

QString winMain::fFileFilt()
{
    return fL(QStringLiteral("diaFileFilt")) + QStringLiteral(" (*.srt *.txt *.vtt *.ssa *.ass *.stl *.xml)");
}

bool winMain::fFileDialLeav()
{
    if (gGridSave) {
        // A save that failed keeps the operator in the show with the edits.
        if (!fGridModi())
            return false;
    } else if (gGridShow) {
        messSkin oMess;
        if (!oMess.fMess(winWind, fraMenu, fL(QStringLiteral("FileProbOpenMess")), fL(QStringLiteral("butYeYe")),
                         fL(QStringLiteral("butNoNo"))))
            return false;
    }
    return true;
}

QString winMain::fFileDrop(const QMimeData* pData)
{
    if (!pData || !pData->hasUrls() || pData->urls().size() != 1)
        return QString();
    const QUrl oUrls = pData->urls().first();
    if (!oUrls.isLocalFile())
        return QString();
    const QFileInfo oInfo(oUrls.toLocalFile());
    return oInfo.isFile() ? oInfo.absoluteFilePath() : QString();
}

bool winMain::fFileOpen(QString sFile)
{
    // Like every way of leaving the loaded file, not while the clock runs the show.
    if (sFile.isEmpty() || (gAuto && gPlay))
        return false;
    // A file falling due in the middle of a load (the events keep coming meanwhile) opens
    // once that load is over: opened now, it would be cleared and read into the table the
    // load is still filling.
    if (gFileBusy) {
        QTimer::singleShot(cFileOpenWait, this, [this, sFile] { fFileOpen(sFile); });
        return false;
    }
    if (gFileDial)
        fFileDial();
    fWindLogoHide();
    if (fJourStar() || !fFileDialLeav())
        return false;
    fFileDialRepo(sFile);
    return true;
}

bool winMain::fFileDropEven(QEvent* pEven)
{
    if (pEven->type() != QEvent::DragEnter && pEven->type() != QEvent::DragMove && pEven->type() != QEvent::Drop)
        return false;
    auto* oDrop = static_cast<QDropEvent*>(pEven);
    const QString sFile = fFileDrop(oDrop->mimeData());
    if (sFile.isEmpty() || (gAuto && gPlay)) {
        oDrop->ignore();
        return true;
    }
    oDrop->acceptProposedAction();
    // Open after the drop has ended: the questions are modal boxes, and the drag source
    // waits for the answer to the drop meanwhile.
    if (pEven->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, sFile] { fFileOpen(sFile); });
    return true;
}

void winMain::fFileDialCanc()
{
    gFileDial = false;
    // The file that stays loaded keeps its name: its log and its settings go by it.
    if (!gGridShow)
        gFile.clear();
    if (fraMenu)
        fraMenu->setFocus();
}

void winMain::fFileDialRepo(QString sRepo)
{
    gFileDial = false;
    // A picker that gave the name is closed and on its way out by itself.
    if (diaFile && !diaFile->isVisible())
        diaFile = nullptr;
    // The file being closed leaves its log behind, under its own name, before anything
    // of it is cleared.
    if (!sRepo.isEmpty() && gGridShow)
        fFileLogx();
    if (!sRepo.isEmpty()) {
        gFlogWrit = false;
        gFlogProb = false;
        oFlogKept = melvoFlog::objFlogKept();
        gFlogHead.clear();
        gJourProb = false;
    }
    gFile = sRepo;
    if (fraMenu)
        fraMenu->setFocus();
    if (gFile.isEmpty()) {
        if (!gGridShow && diaGrid)
            diaGrid->hide();
        return;
    }
    // Half cleared, half read, the show is in no state to be journalled.
    const bool bBusy = std::exchange(gJourBusy, true);
    fClearAll(false);
    fSettBase();
    if (!fJourConf() && fFileConf())
        fConfRead();
    // The suffix of the name alone: "x.srt.txt" and "README" are plain text, "X.SRT" SubRip.
    gFormKind = melvoCuex::fKind(gFile);
    gSrtx = QFileInfo(gFile).suffix().toLower() == QLatin1String("srt") || gFormKind != melvoCuex::None;
    if (gFormKind != melvoCuex::None)
        fFileReadForm();
    else if (gSrtx)
        fFileReadSrtx();
    else
        fFileRead();
    gJourBusy = bBusy;
    if (gGridShow) {
        fJourFileStat();
        fJourWatc();
        fJourMark();
    } else if (!bBusy) {
        fJourDrop();
    }
}

// ---- writers, log and file information ----

// The text of a table cell; a cell without an item reads as empty.
static QString fFileCell(QTableWidget* pGrid, int iR, int iC)
{
    const QTableWidgetItem* oItem = pGrid ? pGrid->item(iR, iC) : nullptr;
    return oItem ? oItem->text() : QString();
}

// The row's number everywhere (writers, log, go-to) is its label in the grid.
static QString fFileRowsNumb(QTableWidget* pGrid, int iR)
{
    return fGridRowsLabl(pGrid, iR);
}

// Every subtitle row of the table, without the two boundary rows.
static QList<melvoWrit::objWritRows> fFileWritRows(QTableWidget* pGrid, int iRowsMaxi)
{
    QList<melvoWrit::objWritRows> lRows;
    if (!pGrid)
        return lRows;
    const int iLast = qMin(iRowsMaxi, pGrid->rowCount());
    for (int iR = 1; iR < iLast; ++iR) {
        melvoWrit::objWritRows oRow;
        oRow.numb = fFileRowsNumb(pGrid, iR);
        oRow.tin = fFileCell(pGrid, iR, 1);
        oRow.tout = fFileCell(pGrid, iR, 2);
        for (int iL = 0; iL < 4; ++iL)
            oRow.line[iL] = fFileCell(pGrid, iR, iL + 3);
        lRows.append(oRow);
    }
    return lRows;
}

QString winMain::fFileWritMess(const QString& sKeyx, const QString& sPath, const QString& sErro, melvoWrit::Targ eTarg)
{
    if (melvoWrit::fWritTake(eTarg) || eTarg == melvoWrit::TargFold || eTarg == melvoWrit::TargDire)
        return fMessPath(sKeyx, sPath, sErro);
    // A link says where it leads: the file the operator would otherwise look for.
    const melvoWrit::Look oLook = melvoWrit::fWritLook(sPath);
    QString sMess = fL(QStringLiteral("msgFileLinkProb")) + QLatin1Char('|') + QDir::toNativeSeparators(sPath);
    if (!oLook.sLink.isEmpty())
        sMess += QStringLiteral("|\u2192 ") + QDir::toNativeSeparators(oLook.sLink);
    return sMess;
}

bool winMain::fFileWritSave(QString sFile, QString sText)
{
    messSkin oMess;
    auto fAsks = [this, &oMess](const QString& sMess) {
        return oMess.fMess(winWind ? winWind : this, fraMenu, sMess, fL(QStringLiteral("butYeYe")),
                           fL(QStringLiteral("butNoNo")));
    };
    // The name was chosen in the picker: a link to a regular file is written into the file
    // it leads to, once the operator has agreed; the link stays as it is.
    const melvoWrit::Look oLook = melvoWrit::fWritLook(sFile);
    if (oLook.eTarg == melvoWrit::TargLink) {
        if (!fAsks(fL(QStringLiteral("msgFileLinkAsks")) + QLatin1Char('|') + QDir::toNativeSeparators(sFile) +
                   QStringLiteral("|\u2192 ") + QDir::toNativeSeparators(oLook.sReal)))
            return false;
        sFile = oLook.sReal;
    }
    // The loaded file itself, changed on disk by another program since it was read (or
    // another file put in its place, the way most programs save).
    const melvoFile::Stam oNoww = melvoFile::fFileStam(sFile);
    const bool bLoad =
        gFileStam.bHave && oNoww.bHave && QFileInfo(sFile).canonicalFilePath() == QFileInfo(gFile).canonicalFilePath();
    if (bLoad && !melvoFile::fFileSame(oNoww, gFileStam) && !fAsks(fMessPath(QStringLiteral("msgFileNewrAsks"), sFile)))
        return false;
    QString sErro;
    melvoWrit::Targ eTarg = melvoWrit::TargRegu;
    if (!melvoWrit::fWritSave(sFile, sText.toUtf8(), sErro, &eTarg)) {
        // The edits are still only in the table: say so, and keep them marked unsaved.
        fMessNote(fFileWritMess(QStringLiteral("msgFileWritProb"), sFile, sErro, eTarg));
        return false;
    }
    // What is on disk now is what the table holds: the next save compares with it.
    if (bLoad)
        gFileStam = melvoFile::fFileStam(sFile);
    gGridSave = false;
    // Saved over the loaded file: that is no change on disk to be told about.
    if (QFileInfo(sFile).absoluteFilePath() == QFileInfo(gFile).absoluteFilePath())
        fJourFileStat();
    fJourMark();
    return true;
}

bool winMain::fFileWrit(QString sFile)
{
    return fFileWritSave(sFile, melvoWrit::fWritText(fFileWritRows(griText, gRowsMaxi), objRowsNumb.valu, gSecoText));
}

bool winMain::fFileWritSrtx(QString sFile)
{
    return fFileWritSave(sFile, melvoWrit::fWritSrtx(fFileWritRows(griText, gRowsMaxi), gSecoText));
}

QString winMain::fFlogText()
{
    QString sText = gFlogHead;
    for (const QString& sLine : melvoFlog::fFlogErroList(gFileErro))
        sText += sLine;
    const int iRows = griText ? griText->rowCount() : 0;
    for (int iR = 0; iR < iRows - 1; ++iR) {
        const QString sMark = fFileCell(griText, iR, 0);
        if (sMark == QLatin1String("I")) {
            sText += melvoFlog::fFlogFlag(fFileRowsNumb(griText, iR), fFileCell(griText, iR, 3));
        } else if (sMark == QLatin1String("E")) {
            // Every edit since the file was opened, also those the undo record has let go.
            for (const melvoGrid::objEditFlog& oEdit : gEditFlog) {
                if (oEdit.rows != iR)
                    continue;
                const int iColu = gSrtx ? oEdit.colu : oEdit.colu - 2;
                sText += melvoFlog::fFlogEdit(oEdit.line, iColu, oEdit.oldx, oEdit.newx);
            }
        }
    }
    return sText;
}

void winMain::fFileLogx()
{
    // A subtitle file named like "talk.log" would be overwritten by its own log.
    if (gFile.isEmpty() || melvoFlog::fFlogSame(gFile) || gFlogDecl)
        return;
    const QString sText = fFlogText();
    // Nothing to report leaves an older log of the same name as it was; a log written for
    // this file in this run follows the file down to nothing left to say, where the older
    // log comes back (or, with none, no log at all is left).
    if (sText.isEmpty() && !gFlogWrit)
        return;
    oFlog.setFileName(melvoFlog::fFlogName(gFile));
    // The first rewrite of this run would replace yesterday's log: it is held aside first,
    // and a log that cannot be held is not rewritten.
    if (!melvoFlog::fFlogKeep(oFlog.fileName(), oFlogKept))
        return;
    QString sErro;
    melvoWrit::Targ eTarg = melvoWrit::TargRegu;
    if (sText.isEmpty()) {
        // Only a regular file is removed: whatever else took the name stays as it is.
        const melvoWrit::Targ eNoww = melvoWrit::fWritLook(oFlog.fileName()).eTarg;
        const bool bBack = oFlogKept.exis ? melvoWrit::fWritSave(oFlog.fileName(), oFlogKept.data, sErro, &eTarg)
                                          : eNoww == melvoWrit::TargNone ||
                                                (eNoww == melvoWrit::TargRegu && QFile::remove(oFlog.fileName()));
        // Failing that, the log of this run stays as it was last written: never empty.
        if (bBack)
            gFlogWrit = false;
        return;
    }
    if (melvoWrit::fWritSave(oFlog.fileName(), sText.toUtf8(), sErro, &eTarg)) {
        gFlogWrit = true;
        return;
    }
    // Said once for the file; the show goes on without its log.
    if (gFlogProb)
        return;
    gFlogProb = true;
    const QString sMess = fFileWritMess(QStringLiteral("msgFlogWritProb"), oFlog.fileName(), sErro, eTarg);
    // During the show the strip says it and the keys stay the show's; on the way out the
    // box says it before the program ends.
    if (gExitDial) {
        fMessNote(sMess);
    } else {
        fNotiShow(sMess);
    }
}

void winMain::fFlogKeep()
{
    // A show being put back sets its flags one by one: its log is written once, after.
    if (gJourBusy)
        return;
    if (gGridShow)
        fFileLogx();
    fJourMark();
}

void winMain::fFileInfoDial()
{
    if (!gGridShow || (gAuto && gPlay))
        return;
    if (gInfoDial) {
        if (diaInfo)
            diaInfo->close();
        gInfoDial = false;
        return;
    }
    int iHeig = 324;
    int iLefx = 1;
    int iTopy = 1;
    if (diaGrid) {
        const QRect oGrid = diaGrid->frameGeometry();
        if (diaGrid->iH > 0 && diaGrid->iH < iHeig)
            iHeig = qMax(162, diaGrid->iH);
        iLefx = qMax(1, oGrid.left() + oGrid.width() - 534 - 70);
        iTopy = qMax(1, oGrid.top() - 9);
    }
    gInfoDial = true;
    // Each opening shows the state of now: the frame of the last opening goes.
    if (diaInfo)
        diaInfo->deleteLater();
    diaInfo =
        new diaInfoSkin(winWind ? winWind : this, fraMenu, fL(QStringLiteral("diaInfo")), 534, iHeig, iLefx, iTopy);
    connect(diaInfo, &diaInfoSkin::sClosed, this, &winMain::fFileInfoClos);
    // Whoever destroys the frame, the pointers must not outlive it.
    connect(diaInfo, &QObject::destroyed, this, [this, oSkin = static_cast<QObject*>(diaInfo)](QObject*) {
        if (static_cast<QObject*>(diaInfo) == oSkin) {
            diaInfo = nullptr;
            griInfo = nullptr;
        }
    });

    griInfo = new QTableWidget(diaInfo);
    griInfo->setGeometry(2, 32, 534 - 4, iHeig - 35);
    griInfo->setSelectionMode(QAbstractItemView::NoSelection);
    griInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griInfo->horizontalHeader()->setFixedHeight(3);
    griInfo->verticalHeader()->setFixedWidth(0);
    griInfo->setColumnCount(2);
    griInfo->setRowCount(16);
    griInfo->setColumnWidth(0, 220);
    griInfo->setColumnWidth(1, 300);
    for (int iR = 0; iR < 16; ++iR)
        griInfo->setRowHeight(iR, 18);
    griInfo->setStyleSheet(
        QStringLiteral("QTableWidget {background-color:#222222;color:#ffffff;border:none;}"
                       "QTableCornerButton::section {background-color:#222222;color:#222222;border:none;"
                       "border-bottom:1px solid #777777;}"
                       "QHeaderView {background-color:#222222;color:#222222;border:none;}"
                       "QHeaderView::section:horizontal {background-color:#222222;color:#222222;border:none;}"
                       "QHeaderView::section:vertical {font:normal 11px ") +
        gSystFontFami +
        QStringLiteral(";background-color:#222222;color:#ffffff;border:1px solid #777777;"
                       "border-top:0px solid #222222;}"
                       "QScrollBar:vertical {width:10px;background-color:#222222;margin:10 0 10 0;border:none;}"));
    connect(griInfo, &QTableWidget::cellClicked, this, &winMain::fFileInfoGoto);

    int iRows = 0;
    const QIcon oGoto(QStringLiteral(":/Imag/Melvo_info_goto.png"));
    // pInse: a row added after the previous one, so the spare rows stay at the bottom.
    // A value with pGoto names a row of the grid: it carries the icon and answers clicks.
    auto fInfoRows = [&](const QString& sLabe, const QString& sValu, bool pInse, bool pGoto, int pErro) {
        if (pInse || iRows >= griInfo->rowCount()) {
            griInfo->insertRow(iRows);
            griInfo->setRowHeight(iRows, 18);
        }
        auto* oLabe = new QTableWidgetItem(sLabe);
        oLabe->setFlags(Qt::ItemIsEnabled);
        if (pErro > 0)
            oLabe->setBackground(gErroBack);
        if (pErro > 1)
            oLabe->setForeground(gErroColo);
        auto* oValu = new QTableWidgetItem(sValu);
        oValu->setFlags(Qt::ItemIsEnabled);
        if (pGoto) {
            oValu->setIcon(oGoto);
            oValu->setData(Qt::UserRole, true);
        }
        griInfo->setItem(iRows, 0, oLabe);
        griInfo->setItem(iRows, 1, oValu);
        ++iRows;
    };

    const QFileInfo oInfo(gFile);
    fInfoRows(fL(QStringLiteral("widInfoName")), oInfo.fileName(), false, false, 0);
    fInfoRows(fL(QStringLiteral("widInfoPath")), oInfo.absolutePath(), false, false, 0);
    fInfoRows(fL(QStringLiteral("widInfoModi")), oInfo.lastModified().toString(QStringLiteral("dd/MM/yyyy, hh:mm")),
              false, false, 0);
    // A file with a UTF-16 or UTF-32 mark was decoded so: say which, not "UTF8".
    const QString sEnco = gFileEnco         ? QStringLiteral("ANSI")
                          : gFileUnic == 16 ? QStringLiteral("UTF16")
                          : gFileUnic == 32 ? QStringLiteral("UTF32")
                                            : QStringLiteral("UTF8");
    fInfoRows(fL(QStringLiteral("widInfoEnco")), sEnco, false, false, 0);
    fInfoRows(fL(QStringLiteral("widInfoCols")), QString::number(objRowsNumb.valu), false, false, 0);
    fInfoRows(fL(QStringLiteral("widInfoRows")), QString::number(gRowsMaxi - 1), false, false, 0);
    if (gSrtx)
        fInfoRows(fL(QStringLiteral("GridLastItem")), gSrtxStop.left(8), true, false, 0);
    const QList<int> lWide = melvoInfo::fInfoWideList(gFileMaxiLine);
    for (int iW : lWide) {
        // A file without any text line has no widest line to go to.
        const bool bWide = gFileMaxiLeng[iW] > 0;
        const QString sWide =
            bWide ? melvoInfo::fInfoWide(gFileMaxiRows[iW], gFileMaxiColo[iW], gFileMaxiLeng[iW], gFileMaxiChar[iW])
                  : QString();
        fInfoRows(iW == 0 ? fL(QStringLiteral("widInfoLine")) : QString(), sWide, false, bWide, 0);
    }
    if (!gFileErro.isEmpty()) {
        const QStringList lErro = gFileErro.split(QLatin1Char('|'));
        for (int iE = 1; iE < lErro.size(); ++iE)
            fInfoRows(iE == 1 ? fL(QStringLiteral("widInfoProb")) : QString(), lErro.at(iE), true, true,
                      iE == 1 ? 2 : 1);
    }
    // A load that stopped at a critical problem: one button reads the file again past it.
    butInfoKeep = nullptr;
    if (gSrtx && gSrtxHalt) {
        butInfoKeep = new QPushButton(fL(QStringLiteral("butInfoKeep")), diaInfo);
        butInfoKeep->setObjectName(QStringLiteral("butInfoKeep"));
        butInfoKeep->setFocusPolicy(Qt::NoFocus);
        butInfoKeep->setCursor(Qt::PointingHandCursor);
        const QString sStyl = QStringLiteral("QPushButton {background-color:#32cd32;color:#000000;border:none;"
                                             "border-radius:3px;padding:0px 6px;%1}");
        butInfoKeep->setStyleSheet(sStyl.arg(QString()));
        butInfoKeep->ensurePolished();
        const int iWidt = butInfoKeep->fontMetrics().horizontalAdvance(butInfoKeep->text()) + 16;
        // The application's sheet holds every button to 110 px: this one is as wide as its text.
        butInfoKeep->setStyleSheet(sStyl.arg(QStringLiteral("min-width:%1px;max-width:%1px;").arg(iWidt - 12)));
        butInfoKeep->setGeometry(534 - 30 - iWidt, 6, iWidt, 20);
        connect(butInfoKeep, &QPushButton::clicked, this, &winMain::fFileInfoKeep);
    }
    diaInfo->show();
    diaInfo->raise();
    diaInfo->setFocus();
}

void winMain::fFileInfoClos()
{
    gInfoDial = false;
}

void winMain::fFileInfoKeep()
{
    if (!gSrtx || !gSrtxHalt || gFile.isEmpty())
        return;
    if (gInfoDial && diaInfo)
        diaInfo->close();
    gInfoDial = false;
    // The reload runs once the button's click is over: it clears the window the button is in.
    QTimer::singleShot(0, this, [this] {
        // Unsaved edits are offered for saving first, as before any other opening.
        if (gGridSave && !fGridModi())
            return;
        gSrtxOnce = true;
        fFileDialRepo(gFile);
        gSrtxOnce = false;
    });
}

void winMain::fFileInfoGoto(int iR, int iC)
{
    if (iC != 1 || !griInfo || !griText)
        return;
    const QTableWidgetItem* oItem = griInfo->item(iR, iC);
    if (!oItem || !oItem->data(Qt::UserRole).toBool())
        return;
    int iRows = 0;
    int iColu = 0;
    if (!melvoInfo::fInfoGoto(oItem->text(), iRows, iColu) || iRows < 0 || iRows >= griText->rowCount())
        return;
    iColu = qBound(0, iColu, griText->columnCount() - 1);
    griText->setCurrentCell(iRows, iColu, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    griText->scrollTo(griText->model()->index(iRows, iColu), QAbstractItemView::PositionAtCenter);
    fGridFocus();
}
