// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "melvoDcpx.h"
#include "melvoEnco.h"
#include "melvoFile.h"
#include "melvoFlog.h"
#include "melvoSsax.h"
#include "melvoStlx.h"
#include "melvoVttx.h"
#include "melvoWrit.h"

#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

// ---- the second language: a second file, its subtitles after the first's in the frame ----

void winMain::fLan2Dial()
{
    if (gLan2Dial) {
        if (diaLan2) {
            diaLan2->disconnect(this);
            diaLan2->close();
        }
        gLan2Dial = false;
        return;
    }
    fWindLogoHide();
    if (!gLan2File.isEmpty()) {
        messSkin oMess;
        if (oMess.fMess(winWind, fraMenu,
                        fL(QStringLiteral("Lan2ClosMess")) + QStringLiteral("|%1").arg(QFileInfo(gLan2File).fileName()),
                        fL(QStringLiteral("butYeYe")), fL(QStringLiteral("butNoNo"))))
            fLan2Clos();
        return;
    }
    gLan2Dial = true;
    diaLan2 = new diaFileSkin(winWind, fraMenu, fL(QStringLiteral("diaLan2")), fL(QStringLiteral("diaFileFolder")),
                              fL(QStringLiteral("diaFileName")), fL(QStringLiteral("diaFileType")), fFileFilt());
    connect(diaLan2, &diaFileSkin::sFileGet, this, &winMain::fLan2DialRepo);
    connect(diaLan2, &diaFileSkin::sClosed, this, [this] {
        gLan2Dial = false;
        if (fraMenu)
            fraMenu->setFocus();
    });
}

void winMain::fLan2DialRepo(QString sFile)
{
    gLan2Dial = false;
    if (fraMenu)
        fraMenu->setFocus();
    if (sFile.isEmpty() || !fLan2Read(sFile))
        return;
    // Its lines come after the first's: the frame takes as many more as it has, up to four.
    if (gLan2Trac.iText > 0 && objRowsNumb.valu < 4) {
        objRowsNumb.valu = qMin(4, objRowsNumb.valu + gLan2Trac.iText);
        fRowsChck();
        fRowsNumb();
    }
    fLan2Draw(true);
}

bool winMain::fLan2Read(const QString& sFile)
{
    melvoFile::Read oRead = melvoFile::fFileRead(sFile);
    if (oRead.eKind != melvoFile::Good) {
        messSkin oMess;
        oMess.fMess(winWind, fraMenu,
                    fL(QStringLiteral("FileProbWarnMess")) + QStringLiteral("|%1|%2").arg(sFile, fFileReadErro(oRead)),
                    fL(QStringLiteral("butOkOk")), QString());
        return false;
    }
    const QByteArray bByte = std::move(oRead.bByte);
    const melvoCuex::Look fLook = [this](const QString& sKeyx) { return fL(sKeyx); };
    const melvoForm::Carry oCarr;
    melvoSrtx::Resu oResu;
    bool bTime = true;
    switch (melvoCuex::fKind(sFile)) {
    case melvoCuex::Vttx: oResu = melvoVttx::fReadAll(bByte, 0, oCarr, {}, gSrtxKeep, fLook); break;
    case melvoCuex::Ssax: oResu = melvoSsax::fReadAll(bByte, 0, oCarr, {}, gSrtxKeep, fLook); break;
    case melvoCuex::Stlx: oResu = melvoStlx::fReadAll(bByte, 0, oCarr, {}, gSrtxKeep, fLook); break;
    case melvoCuex::Dcpx: oResu = melvoDcpx::fReadAll(bByte, 0, oCarr, {}, gSrtxKeep, fLook); break;
    case melvoCuex::None: {
        const melvoEnco::Text oText(bByte, melvoEnco::fEncoProb(bByte));
        if (QFileInfo(sFile).suffix().toLower() == QLatin1String("srt")) {
            oResu = melvoSrtx::fReadAll(oText, 0, oCarr, {}, gSrtxKeep);
        } else {
            melvoForm::TextResu oText1 = melvoForm::fTextRead(oText, oCarr);
            oResu.lBloc = std::move(oText1.lSubt);
            bTime = false;
        }
        break;
    }
    }
    gLan2Trac.fTake(oResu.lBloc, bTime);
    gLan2File = sFile;
    gLan2Show = -1;
    // Its problems go to a log of its own, beside it, as the first file's go to its own.
    if (!oResu.sErro.isEmpty() && !melvoFlog::fFlogSame(sFile)) {
        QString sText;
        for (const QString& sLine : melvoFlog::fFlogErroList(oResu.sErro))
            sText += sLine;
        QString sErro;
        melvoWrit::fWritSave(melvoFlog::fFlogName(sFile), sText.toUtf8(), sErro);
    }
    if (!oResu.bOkay || oResu.iSkip > 0) {
        messSkin oMess;
        oMess.fMess(winWind, fraMenu,
                    fL(QStringLiteral("Lan2ProbMess")) +
                        QStringLiteral("|%1").arg(QDir::toNativeSeparators(melvoFlog::fFlogName(sFile))),
                    fL(QStringLiteral("butOkOk")), QString());
    }
    return true;
}

void winMain::fLan2Clos()
{
    gLan2File.clear();
    std::vector<melvoForm::Subt> lNone;
    gLan2Trac.fTake(lNone, false);
    gLan2Show = -1;
    fLan2Draw(true);
}

// The subtitle of the second file that goes with the display now: by the clock when timed,
// by the first file's row by hand.
int winMain::fLan2Find() const
{
    if (gLan2Trac.fEmpt())
        return -1;
    if (gAuto)
        return gLan2Trac.fFindTime(timAuto);
    return griText ? gLan2Trac.fFindRows(griText->currentRow()) : -1;
}

void winMain::fLan2Stak(QString (&lText)[4])
{
    for (int k = 0; k < 4; ++k)
        gLan2Firs[k] = lText[k];
    gLan2Show = fLan2Find();
    if (gLan2Show < 0)
        return;
    const melvoLan2::Row& oRow = gLan2Trac.fRows(gLan2Show);
    melvoLan2::fStak(lText, gLan2Firs, oRow.sText);
}

// Both languages on the display again, the first as it stands; pAlwa: also when the second's
// subtitle has not changed (a file opened or closed).
void winMain::fLan2Draw(bool pAlwa)
{
    const int iFind = fLan2Find();
    if (!pAlwa && iFind == gLan2Show)
        return;
    QString lText[4];
    bool bBlan = true;
    for (int k = 0; k < 4; ++k) {
        lText[k] = gLan2Firs[k];
        bBlan = bBlan && lText[k].isEmpty();
    }
    // By hand a blank is a blank of both.
    if (!gAuto && bBlan)
        return;
    fLan2Stak(lText);
    const int iNumb = objRowsNumb.valu;
    objRow1.text = lText[0];
    objRow2.text = iNumb > 1 ? lText[1] : QString();
    objRow3.text = iNumb > 2 ? lText[2] : QString();
    objRow4.text = iNumb > 3 ? lText[3] : QString();
    fRowsTextForm();
    fRowsPain();
}

// Timed: the second file's subtitles come and go by its own times, between the first's too.
void winMain::fLan2Tick()
{
    if (!gLan2Trac.fEmpt() && gAuto)
        fLan2Draw(false);
}
