// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-text reader: one subtitle per line, its lines separated by backslashes, each
// given with the state of the reading after each of its lines.

#include "fuzz_comm.h"
#include "melvoForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QByteArray bByte = fFuzzByte(pData, iSize);
    const QStringList lLine = fFuzzLine(bByte);
    int iProg = 0;
    // Stands for the operator stopping the load, at a line the input chooses.
    const int iStop = iSize > 0 && pData[0] == 'S' ? int(iSize % 97) + 1 : 0;
    const melvoForm::TextResu oResu = melvoForm::fTextRead(*fFuzzText(bByte), melvoForm::Carry(), [&](int iRows) {
        MELVO_FUZZ_CHECK(iRows == iProg + 1 && iRows <= lLine.size());
        iProg = iRows;
        return iRows == iStop;
    });
    MELVO_FUZZ_CHECK(oResu.bStop == (iStop > 0 && iStop <= lLine.size()));
    // One subtitle per line read, in file order, up to the stop line.
    const qsizetype iRead = oResu.bStop ? iStop - 1 : lLine.size();
    MELVO_FUZZ_CHECK(qsizetype(oResu.lSubt.size()) == iRead);
    // The carried styles go on from part to part: forming the parts again, in order, from
    // the state each subtitle gives after its previous part, gives the same lines.
    melvoForm::Carry oCarr;
    qsizetype iPart = 0;
    for (qsizetype i = 0; i < iRead; ++i) {
        const melvoForm::Subt& oSubt = oResu.lSubt[size_t(i)];
        const QStringList lPart = melvoForm::fTextPart(lLine.at(i));
        iPart = qMax(iPart, lPart.size());
        MELVO_FUZZ_CHECK(oSubt.iLine == i + 1 && oSubt.iRows == i + 1);
        MELVO_FUZZ_CHECK(oSubt.iMeas == qMin<qsizetype>(lPart.size(), 4));
        MELVO_FUZZ_CHECK(oSubt.sTinx.isEmpty() && oSubt.sTout.isEmpty() && oSubt.iErro == 0);
        for (int k = 0; k < 4; ++k) {
            const QString& sForm = oSubt.sText[k];
            MELVO_FUZZ_CHECK(k < lPart.size() || sForm.isEmpty());
            MELVO_FUZZ_CHECK(fFuzzBala(sForm) && fFuzzLineEnds(sForm));
            MELVO_FUZZ_CHECK(!sForm.contains(QLatin1Char('\\')));
            if (k >= oSubt.iMeas)
                continue;
            MELVO_FUZZ_CHECK(melvoForm::fLineForm(lPart.at(k), oCarr) == sForm);
            const melvoForm::Carry& oStat = oSubt.oCarr[k];
            MELVO_FUZZ_CHECK(oStat.bB == oCarr.bB && oStat.bI == oCarr.bI && oStat.bU == oCarr.bU);
        }
    }
    MELVO_FUZZ_CHECK(oResu.oCarr.bB == oCarr.bB && oResu.oCarr.bI == oCarr.bI && oResu.oCarr.bU == oCarr.bU);
    if (!oResu.bStop)
        MELVO_FUZZ_CHECK(oResu.iPart == iPart);
    return 0;
}
