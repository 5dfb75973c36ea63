#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "melvoEnco.h"
#include "melvoForm.h"
#include "melvoMaxi.h"
#include "melvoSrtx.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QProgressBar>

#include <limits>
#include <memory>

// ---- opening a file and the readers ----

namespace
{
// The pixel width of a line. The font engine's fixed-point widths overflow past about
// 33 million pixels, so a long line is measured in pieces and the sum held to int.
int fFileWidt(const QFontMetrics& oMetr, const QString& sText)
{
    constexpr qsizetype cPiec = 4096;
    if (sText.size() <= cPiec)
        return oMetr.horizontalAdvance(sText);
    qint64 iWidt = 0;
    for (qsizetype i = 0; i < sText.size();) {
        qsizetype n = qMin(cPiec, sText.size() - i);
        if (i + n < sText.size() && sText.at(i + n - 1).isHighSurrogate())
            --n;
        iWidt += oMetr.horizontalAdvance(QStringView(sText).mid(i, n).toString());
        i += n;
    }
    return int(qMin<qint64>(iWidt, std::numeric_limits<int>::max()));
}
}

QString winMain::fFileLineForm(QString sLine)
{
    melvoForm::Carry oCarr{bB, bI, bU};
    sLine = melvoForm::fLineForm(sLine, oCarr);
    bB = oCarr.bB;
    bI = oCarr.bI;
    bU = oCarr.bU;
    return sLine;
}

QString winMain::fGridTextClean(QString sText)
{
    return melvoForm::fTextClean(sText);
}

void winMain::fFileFail(QString sErro)
{
    // Nothing of the file before may stay behind: quitting would log its problems, flags
    // and edits under the name of the file that failed.
    gWork = false;
    gManu = false;
    gAuto = false;
    gGridModi = 0;
    gGridSave = false;
    gFileErro.clear();
    gSrtxStop.clear();
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    fGridSaveIcon();
    fGridShow(false);
    fGridZero();
    if (griText)
        gRowsMaxi = griText->rowCount() - 1;
    messSkin oMess;
    oMess.fMess(winWind, fraMenu, fL(QStringLiteral("FileProbWarnMess")) + QStringLiteral("|%1|%2").arg(gFile, sErro),
                fL(QStringLiteral("butOkOk")), QString());
}

bool winMain::fFileLoad(QStringList& lLine)
{
    oFile.setFileName(gFile);
    // Line ends are split here, not by a text-mode device, which would drop lone CRs.
    if (QFileInfo(gFile).isDir() || !oFile.open(QIODevice::ReadOnly)) {
        QString sErro = oFile.errorString();
        if (QFileInfo(gFile).isDir())
            sErro = QStringLiteral("Is a directory");
        fFileFail(sErro);
        return false;
    }
    const QByteArray bByte = oFile.readAll();
    const bool bFail = oFile.error() != QFileDevice::NoError;
    const QString sErro = oFile.errorString();
    oFile.close();
    if (bFail) {
        fFileFail(sErro);
        return false;
    }
    const melvoEnco::Enco eEnco = melvoEnco::fEncoProb(bByte);
    gFileEnco = eEnco == melvoEnco::Ansi;
    gFileUnic = melvoEnco::fEncoUnic(eEnco);
    lLine = melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, eEnco));
    return true;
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

void winMain::fFileRead()
{
    QStringList lLine;
    if (!griText || !fFileLoad(lLine))
        return;
    const std::unique_ptr<QProgressBar> pProg(fFileProg(int(lLine.size())));
    gWork = true;
    gManu = true;
    gAuto = false;
    gGridModi = 0;
    gGridSave = false;
    fGridSaveIcon();
    fGridShow(false);
    fGridZero();
    gFileErro.clear();
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);

    const QFontMetrics oGrid(gGridFont);
    const QFontMetrics oRows(gRowsFont);
    QProgressBar* pBar = pProg.get();
    const melvoForm::TextResu oRead = melvoForm::fTextRead(
        lLine, [this](const QString& s) { return fFileLineForm(s); },
        [&](int iRows, int k, const QString& sPart, const QString& sForm) {
            // Measured on the part as read, so spacing the forming removes still counts.
            const QString sClea = fGridTextClean(sPart);
            return fFileTextMaxi(fFileWidt(oGrid, sForm), fFileWidt(oRows, sClea), melvoForm::fTextChar(sClea),
                                 iRows, iRows, k + 3);
        },
        [this](int iRows, const QString (&sForm)[4]) {
            griText->insertRow(iRows);
            for (int c = 0; c < 3; ++c)
                fGridItemSetx(QString(), iRows, c);
            for (int k = 0; k < 4; ++k)
                fGridItemSetx(sForm[k], iRows, k + 3);
        },
        [pBar](int iRows) { pBar->setValue(iRows); });
    if (oRead.bStop)
        return;
    const int iPart = oRead.iPart;

    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = qBound(1, iPart, 4);
    fRowsChck();
    if (!gConf) {
        fRowsNumb();
        fRowsFontChan();
    }
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
    fManuInit();
}

void winMain::fFileEncoding(QString sFile)
{
    gFileEnco = true;
    gFileUnic = 0;
    QFile oProb(sFile);
    if (!oProb.open(QIODevice::ReadOnly))
        return;
    const melvoEnco::Enco eEnco = melvoEnco::fEncoProb(oProb.readAll());
    gFileEnco = eEnco == melvoEnco::Ansi;
    gFileUnic = melvoEnco::fEncoUnic(eEnco);
}

int winMain::fFileSize(QString sFile)
{
    QFile oSize(sFile);
    if (!oSize.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bByte = oSize.readAll();
    return int(melvoEnco::fEncoLine(melvoEnco::fEncoDeco(bByte, melvoEnco::fEncoProb(bByte))).size());
}

bool winMain::fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC)
{
    if (iGrid < 0) {
        for (int i = 0; i < 4; ++i)
            gFileMaxiColu[i] = 0;
        for (int i = 0; i < melvoMaxi::cMaxi; ++i) {
            gFileMaxiChar[i] = 0;
            gFileMaxiColo[i] = 0;
            gFileMaxiGrid[i] = 0;
            gFileMaxiLeng[i] = 0;
            gFileMaxiLine[i] = 0;
            gFileMaxiRows[i] = 0;
        }
        return false;
    }
    if (melvoMaxi::fMaxiWide(iLeng, objWind.basW)) {
        gFileErro += QStringLiteral("|%1 - Line is too wide").arg(iLine);
        messSkin oMess;
        const QString sMess = fL(QStringLiteral("FileProbWideMess")).replace(QStringLiteral("%1"), QString::number(iLine));
        if (!oMess.fMess(winWind, fraMenu, sMess, fL(QStringLiteral("butYeYe")), fL(QStringLiteral("butNoNo"))))
            return true;
    }
    if (iC >= 3 && iC <= 6)
        gFileMaxiColu[iC - 3] = qMax(gFileMaxiColu[iC - 3], iGrid);
    const int iSlot = melvoMaxi::fMaxiSlot(gFileMaxiLeng, iLeng);
    if (iSlot >= 0) {
        melvoMaxi::fMaxiInse(gFileMaxiLeng, iSlot, iLeng);
        melvoMaxi::fMaxiInse(gFileMaxiGrid, iSlot, iGrid);
        melvoMaxi::fMaxiInse(gFileMaxiChar, iSlot, iChar);
        melvoMaxi::fMaxiInse(gFileMaxiRows, iSlot, iRows);
        melvoMaxi::fMaxiInse(gFileMaxiColo, iSlot, iC);
        melvoMaxi::fMaxiInse(gFileMaxiLine, iSlot, iLine);
    }
    return false;
}

void winMain::fFileReadSrtx()
{
    QStringList lLine;
    if (!griText || !fFileLoad(lLine))
        return;
    std::unique_ptr<QProgressBar> pProg(fFileProg(int(lLine.size())));
    gWork = true;
    gManu = false;
    gAuto = true;
    gGridModi = 0;
    gGridSave = false;
    fGridSaveIcon();
    fGridShow(false);
    fGridZero();
    gFileErro.clear();
    gSrtxStop.clear();
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);

    const QFontMetrics oGrid(gGridFont);
    const QFontMetrics oRows(gRowsFont);
    int iRowx = 0;
    // Stores a block in the next row; true when the operator stopped at a too-wide line.
    auto fStor = [&](const melvoSrtx::Block& oBloc) {
        ++iRowx;
        griText->insertRow(iRowx);
        fGridItemSetx(QString(), iRowx, 0);
        fGridItemSetx(oBloc.sTinx, iRowx, 1);
        fGridItemSetx(oBloc.sTout, iRowx, 2);
        for (int k = 0; k < 4; ++k)
            fGridItemSetx(oBloc.sText[k], iRowx, k + 3);
        for (int k = 0; k < 4; ++k) {
            if (oBloc.sText[k].isEmpty())
                continue;
            const QString sClea = fGridTextClean(oBloc.sText[k]);
            if (fFileTextMaxi(fFileWidt(oGrid, oBloc.sText[k]), fFileWidt(oRows, sClea),
                              melvoForm::fTextChar(sClea), iRowx, oBloc.iNumb, k + 3))
                return true;
        }
        return false;
    };
    QProgressBar* pBar = pProg.get();
    const melvoSrtx::Resu oRead = melvoSrtx::fReadAll(
        lLine, gFileErro, gSrtxPrev, [this](const QString& s) { return fFileLineForm(s); }, fStor,
        [pBar](int iRows) { pBar->setValue(iRows); });
    if (oRead.bStop)
        return;
    gSrtxStop = oRead.sStop;

    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = qBound(1, oRead.iText, 4);
    fRowsChck();
    if (!gConf) {
        fRowsNumb();
        fRowsFontChan();
    }
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
    fAutoInit();
    // Reading is over: the bar goes before the operator is told.
    pProg.reset();
    if (!oRead.bOkay) {
        messSkin oMess;
        oMess.fMess(winWind, fraMenu, fL(QStringLiteral("FileProbCritMess")), fL(QStringLiteral("butOkOk")), QString());
    }
}

int winMain::fFileSrtxVeriNumb(int iRows, QString sText, int iLine)
{
    return melvoSrtx::fVeriNumb(iRows, sText, iLine, gFileErro);
}

bool winMain::fFileSrtxVeriHour(int iRows, QString sText, int iLine)
{
    return melvoSrtx::fVeriHour(iRows, sText, iLine, gSrtxPrev, gFileErro);
}

bool winMain::fFileSrtxVeriText(int iRows, QString sText, int iLine)
{
    return melvoSrtx::fVeriText(iRows, sText, iLine, gFileErro);
}

bool winMain::fFileSrtxVeriBlan(int iRows, QString sText, int iLine)
{
    return melvoSrtx::fVeriBlan(iRows, sText, iLine, gFileErro);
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
        return;
    }
    fWindLogoHide();
    if (gGridSave) {
        fGridModi();
    } else if (gGridShow) {
        messSkin oMess;
        if (!oMess.fMess(winWind, fraMenu, fL(QStringLiteral("FileProbOpenMess")), fL(QStringLiteral("butYeYe")),
                         fL(QStringLiteral("butNoNo"))))
            return;
    }
    gFileDial = true;
    diaFile = new diaFileSkin(winWind, fraMenu, fL(QStringLiteral("diaFile")), fL(QStringLiteral("diaFileFolder")),
                              fL(QStringLiteral("diaFileName")), fL(QStringLiteral("diaFileType")));
    connect(diaFile, &diaFileSkin::sFileGet, this, &winMain::fFileDialRepo);
    connect(diaFile, &diaFileSkin::sClosed, this, &winMain::fFileDialCanc);
}

void winMain::fFileDialCanc()
{
    gFileDial = false;
    gFile.clear();
    if (fraMenu)
        fraMenu->setFocus();
}

void winMain::fFileDialRepo(QString sRepo)
{
    gFileDial = false;
    gFile = sRepo;
    if (fraMenu)
        fraMenu->setFocus();
    if (gFile.isEmpty()) {
        if (!gGridShow && diaGrid)
            diaGrid->hide();
        return;
    }
    fClearAll(false);
    fSettBase();
    if (fFileConf())
        fConfRead();
    // The suffix of the name alone: "x.srt.txt" and "README" are plain text, "X.SRT" SubRip.
    gSrtx = QFileInfo(gFile).suffix().toLower() == QLatin1String("srt");
    if (gSrtx)
        fFileReadSrtx();
    else
        fFileRead();
}

// ---- writers, log and file information ----

#include "melvoFlog.h"
#include "melvoInfo.h"
#include "melvoWrit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

// The text of a table cell; a cell without an item reads as empty.
static QString fFileCell(QTableWidget* pGrid, int iR, int iC)
{
    const QTableWidgetItem* oItem = pGrid ? pGrid->item(iR, iC) : nullptr;
    return oItem ? oItem->text() : QString();
}

// The row's number everywhere (writers, log, go-to) is its vertical header label.
static QString fFileRowsNumb(QTableWidget* pGrid, int iR)
{
    const QTableWidgetItem* oItem = pGrid ? pGrid->verticalHeaderItem(iR) : nullptr;
    return oItem && !oItem->text().isEmpty() ? oItem->text() : QString::number(iR);
}

// Every subtitle row of the table, without the two boundary rows.
static QList<melvoWrit::objWritRows> fFileWritRows(QTableWidget* pGrid, int iRowsMaxi)
{
    QList<melvoWrit::objWritRows> lRows;
    if (!pGrid)
        return lRows;
    const int iLast = qMin(iRowsMaxi, pGrid->rowCount());
    for (int iR = 1; iR < iLast; ++iR)
    {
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

bool winMain::fFileWritSave(QString sFile, QString sText)
{
    QString sErro;
    if (!melvoWrit::fWritSave(sFile, sText.toUtf8(), sErro))
    {
        // The edits are still only in the table: say so, and keep them marked unsaved.
        messSkin oMess;
        oMess.fMess(winWind ? winWind : this, fraMenu,
                    fL(QStringLiteral("FileProbWarnMess")) +
                        QStringLiteral("|%1|%2").arg(QDir::toNativeSeparators(sFile), sErro),
                    fL(QStringLiteral("butOkOk")), QString());
        return false;
    }
    gGridSave = false;
    return true;
}

bool winMain::fFileWrit(QString sFile)
{
    return fFileWritSave(sFile,
                         melvoWrit::fWritText(fFileWritRows(griText, gRowsMaxi), objRowsNumb.valu, gSecoText));
}

bool winMain::fFileWritSrtx(QString sFile)
{
    return fFileWritSave(sFile, melvoWrit::fWritSrtx(fFileWritRows(griText, gRowsMaxi), gSecoText));
}

void winMain::fFileLogx()
{
    QString sText;
    for (const QString& sLine : melvoFlog::fFlogErroList(gFileErro))
        sText += sLine;
    const int iRows = griText ? griText->rowCount() : 0;
    const int iModi = qBound(0, gGridModi, 98);
    for (int iR = 0; iR < iRows - 1; ++iR)
    {
        const QString sMark = fFileCell(griText, iR, 0);
        if (sMark == QLatin1String("I"))
        {
            sText += melvoFlog::fFlogFlag(fFileRowsNumb(griText, iR), fFileCell(griText, iR, 3));
        }
        else if (sMark == QLatin1String("E"))
        {
            for (int k = 1; k <= iModi; ++k)
            {
                if (gEditTextRows[k] != iR)
                    continue;
                const int iColu = gSrtx ? gEditTextColu[k] : gEditTextColu[k] - 2;
                sText += melvoFlog::fFlogEdit(gEditTextLine[k], iColu, gEditTextOldx[k], gEditTextNewx[k]);
            }
        }
    }
    // Nothing to report leaves an older log of the same name as it was.
    if (sText.isEmpty() || !fFlogOpen())
        return;
    oFlog.write(sText.toUtf8());
    oFlog.close();
}

bool winMain::fFlogOpen()
{
    if (oFlog.isOpen())
        return true;
    // A subtitle file named like "talk.log" would be overwritten by its own log.
    if (gFile.isEmpty() || melvoFlog::fFlogSame(gFile))
        return false;
    oFlog.setFileName(melvoFlog::fFlogName(gFile));
    return oFlog.open(QIODevice::WriteOnly | QIODevice::Text);
}

void winMain::fFileInfoDial()
{
    if (!gGridShow || (gAuto && gPlay))
        return;
    if (gInfoDial)
    {
        if (diaInfo)
            diaInfo->close();
        gInfoDial = false;
        return;
    }
    int iHeig = 324;
    int iLefx = 1;
    int iTopy = 1;
    if (diaGrid)
    {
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
    diaInfo = new diaInfoSkin(winWind ? winWind : this, fraMenu, fL(QStringLiteral("diaInfo")), 534, iHeig, iLefx,
                              iTopy);
    connect(diaInfo, &diaInfoSkin::sClosed, this, &winMain::fFileInfoClos);
    // Whoever destroys the frame, the pointers must not outlive it.
    connect(diaInfo, &QObject::destroyed, this, [this, oSkin = static_cast<QObject*>(diaInfo)](QObject*) {
        if (static_cast<QObject*>(diaInfo) == oSkin)
        {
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
        if (pInse || iRows >= griInfo->rowCount())
        {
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
        if (pGoto)
        {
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
    fInfoRows(fL(QStringLiteral("widInfoEnco")), gFileEnco ? QStringLiteral("ANSI") : QStringLiteral("UTF8"), false,
              false, 0);
    fInfoRows(fL(QStringLiteral("widInfoCols")), QString::number(objRowsNumb.valu), false, false, 0);
    fInfoRows(fL(QStringLiteral("widInfoRows")), QString::number(gRowsMaxi - 1), false, false, 0);
    if (gSrtx)
        fInfoRows(fL(QStringLiteral("GridLastItem")), gSrtxStop.left(8), true, false, 0);
    const QList<int> lWide = melvoInfo::fInfoWideList(gFileMaxiLine);
    for (int iW : lWide)
    {
        // A file without any text line has no widest line to go to.
        const bool bWide = gFileMaxiLeng[iW] > 0;
        const QString sWide =
            bWide ? melvoInfo::fInfoWide(gFileMaxiRows[iW], gFileMaxiColo[iW], gFileMaxiLeng[iW], gFileMaxiChar[iW])
                  : QString();
        fInfoRows(iW == 0 ? fL(QStringLiteral("widInfoLine")) : QString(), sWide, false, bWide, 0);
    }
    if (!gFileErro.isEmpty())
    {
        const QStringList lErro = gFileErro.split(QLatin1Char('|'));
        for (int iE = 1; iE < lErro.size(); ++iE)
            fInfoRows(iE == 1 ? fL(QStringLiteral("widInfoProb")) : QString(), lErro.at(iE), true, true,
                      iE == 1 ? 2 : 1);
    }
    diaInfo->show();
    diaInfo->raise();
    diaInfo->setFocus();
}

void winMain::fFileInfoClos()
{
    gInfoDial = false;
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
