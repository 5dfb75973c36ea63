// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_loadPump.h"

#include "melvoDcpx.h"
#include "melvoEnco.h"
#include "melvoFile.h"
#include "melvoLang.h"
#include "melvoSsax.h"
#include "melvoStlx.h"
#include "melvoVttx.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTableWidget>

// ---- the timed formats besides SubRip: WebVTT, SSA/ASS, EBU STL, DCP XML ----

void winMain::fFileReadForm()
{
    if (!griText)
        return;
    oFile.setFileName(gFile);
    std::unique_ptr<QProgressBar> pProg(fFileProg(1));
    objLoadPump fPump(pProg.get());
    // Read on the reading's thread, as the SubRip reader's file is.
    const QString sFile = gFile;
    melvoFile::Read oRead;
    {
        const QScopedValueRollback<bool> oBusy(gFileBusy, true);
        fPump.fWork([&](const std::function<bool(int)>&) {
            oRead = melvoFile::fFileRead(sFile);
            return true;
        });
    }
    if (oRead.eKind != melvoFile::Good) {
        fPump.fHide();
        fFileFail(fFileReadErro(oRead));
        return;
    }
    // The file information says the encoding the text was read in: SSA/ASS by the probe of
    // SubRip files, WebVTT always UTF-8; EBU STL and DCP XML name theirs in the file.
    gFileEnco = false;
    gFileUnic = 0;
    if (gFormKind == melvoCuex::Ssax) {
        const melvoEnco::Enco eEnco = melvoEnco::fEncoProb(oRead.bByte);
        gFileEnco = eEnco == melvoEnco::Ansi;
        gFileUnic = melvoEnco::fEncoUnic(eEnco);
    }
    const QByteArray bByte = std::move(oRead.bByte);
    // The bar counts blocks in EBU STL, lines in the others.
    fPump.fRang(gFormKind == melvoCuex::Stlx ? int(qMin(bByte.size() / 128 + 1, qsizetype(1) << 30))
                                             : int(qMin(bByte.count('\n') + 1, qsizetype(1) << 30)));
    // The texts the readers name their problems by, from a copy of the language's table:
    // the reading's thread touches nothing of the window.
    const melvoCuex::Look fLook = [lCode = gLangCode, lText = gLangText](const QString& sKeyx) {
        return melvoLang::fLangFind(lCode, lText, sKeyx);
    };
    const melvoForm::Carry oCarr{bB, bI, bU};
    const melvoCuex::Kind eKind = gFormKind;
    const int iPrev = gSrtxPrev;
    fFileReadTime(fPump, [&](const std::function<bool(int)>& fStop, bool bKeep) {
        switch (eKind) {
        case melvoCuex::Vttx: return melvoVttx::fReadAll(bByte, iPrev, oCarr, fStop, bKeep, fLook);
        case melvoCuex::Ssax: return melvoSsax::fReadAll(bByte, iPrev, oCarr, fStop, bKeep, fLook);
        case melvoCuex::Stlx: return melvoStlx::fReadAll(bByte, iPrev, oCarr, fStop, bKeep, fLook);
        case melvoCuex::Dcpx:
        case melvoCuex::None: break;
        }
        return melvoDcpx::fReadAll(bByte, iPrev, oCarr, fStop, bKeep, fLook);
    });
}

// The file of another kind stays as it came: the edits go to a SubRip file beside it, under
// a name of its own, and the operator is told where.
bool winMain::fFormSave()
{
    const QString sName = melvoCuex::fSaveName(gFile);
    if (gFile.isEmpty() || QFileInfo(sName) == QFileInfo(gFile))
        return false;
    const bool bDone = fFileWritSrtx(sName);
    fGridSaveIcon();
    if (bDone) {
        fMessNote(fMessPath(QStringLiteral("msgFormSaveDone"), sName));
    }
    if (griText)
        griText->setFocus();
    return bDone;
}
