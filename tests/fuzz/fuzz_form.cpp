// SPDX-License-Identifier: GPL-3.0-or-later
// Line forming and the style tags, on the lines of a file in file order, so that the
// carried styles go from one line to the next as they do while a file is read.

#include "fuzz_comm.h"
#include "melvoForm.h"

namespace {
// What the balancing of one style does to its carry flag, from the tidied line alone.
bool fFuzzCarr(const QString& sTidy, const char* pOpen, const char* pClos, bool bCarr, bool& bChan)
{
    const bool bOpen = sTidy.contains(QLatin1String(pOpen));
    const bool bClos = sTidy.contains(QLatin1String(pClos));
    if (bOpen != bClos)
        bChan = true;
    return bOpen && !bClos ? true : (bClos && !bOpen ? false : bCarr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    melvoForm::Carry oCarr;
    for (const QString& sLine : fFuzzLine(fFuzzByte(pData, iSize))) {
        const QString sTidy = melvoForm::fLineTidy(sLine);
        MELVO_FUZZ_CHECK(sTidy == sTidy.trimmed());
        MELVO_FUZZ_CHECK(!sTidy.contains(QLatin1Char('\t')));
        MELVO_FUZZ_CHECK(sTidy.size() <= sLine.trimmed().size());

        const melvoForm::Carry oBefo = oCarr;
        bool bChan = false;
        const bool bB = fFuzzCarr(sTidy, "<b>", "</b>", oBefo.bB, bChan);
        const bool bI = fFuzzCarr(sTidy, "<i>", "</i>", oBefo.bI, bChan);
        const bool bU = fFuzzCarr(sTidy, "<u>", "</u>", oBefo.bU, bChan);
        melvoForm::Carry oFull = oCarr;
        const QString sForm = melvoForm::fLineForm(sLine, oCarr);
        // The road that skips passes by the scan gives what every pass gives.
        MELVO_FUZZ_CHECK(sTidy == melvoForm::fLineTidyFull(sLine));
        MELVO_FUZZ_CHECK(sForm == melvoForm::fLineFormFull(sLine, oFull));
        MELVO_FUZZ_CHECK(oFull.bB == oCarr.bB && oFull.bI == oCarr.bI && oFull.bU == oCarr.bU);

        MELVO_FUZZ_CHECK(fFuzzBala(sForm));
        MELVO_FUZZ_CHECK(oCarr.bB == bB && oCarr.bI == bI && oCarr.bU == bU);
        // Balancing and carrying only add tags around the tidied text.
        MELVO_FUZZ_CHECK(sForm.contains(sTidy));
        if (!bChan) {
            QString sWrap = sTidy;
            if (oBefo.bB)
                sWrap = QStringLiteral("<b>") + sWrap + QStringLiteral("</b>");
            if (oBefo.bI)
                sWrap = QStringLiteral("<i>") + sWrap + QStringLiteral("</i>");
            if (oBefo.bU)
                sWrap = QStringLiteral("<u>") + sWrap + QStringLiteral("</u>");
            MELVO_FUZZ_CHECK(sForm == sWrap);
        } else {
            // A line that opens or closes a style gets only the tags it lacks: one per style at most.
            MELVO_FUZZ_CHECK(sForm.size() - sTidy.size() <= 3 * 4);
        }
        const int iChar = melvoForm::fTextChar(sForm);
        MELVO_FUZZ_CHECK(iChar <= sForm.size() && 2 * iChar >= sForm.size());
        const QString sClea = melvoForm::fTextClean(sForm);
        MELVO_FUZZ_CHECK(sClea.size() <= sForm.size());
    }
    return 0;
}
