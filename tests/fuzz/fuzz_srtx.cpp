// SPDX-License-Identifier: GPL-3.0-or-later
// The SubRip reader and its validator: the block reader over the lines of a file, the
// problem text it builds, and the rows it stores.

#include "fuzz_comm.h"
#include "melvoForm.h"
#include "melvoSrtx.h"

#include <QRegularExpression>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QByteArray bByte = fFuzzByte(pData, iSize);
    const QStringList lLine = fFuzzLine(bByte);
    int iProg = 0;
    // Stands for the operator stopping the load, at a line the input chooses.
    const int iStopRows = iSize > 0 && pData[0] == 'S' ? int(iSize % 97) + 1 : 0;
    const melvoSrtx::Resu oResu = melvoSrtx::fReadAll(*fFuzzText(bByte), 0, melvoForm::Carry(), [&](int iRows) {
        MELVO_FUZZ_CHECK(iRows == iProg + 1 && iRows <= lLine.size());
        iProg = iRows;
        return iRows == iStopRows;
    });
    // The same lines split at once give the same reading.
    const melvoSrtx::Resu oWhol = melvoSrtx::fReadAll(melvoEnco::Text(lLine), 0, melvoForm::Carry(),
                                                      [&](int iRows) { return iRows == iStopRows; });
    MELVO_FUZZ_CHECK(oWhol.sErro == oResu.sErro && oWhol.lBloc.size() == oResu.lBloc.size() &&
                     oWhol.bOkay == oResu.bOkay && oWhol.bStop == oResu.bStop && oWhol.sStop == oResu.sStop &&
                     oWhol.iPrev == oResu.iPrev && oWhol.iText == oResu.iText);
    for (size_t i = 0; i < oWhol.lBloc.size(); ++i) {
        const melvoSrtx::Block &a = oWhol.lBloc[i], &b = oResu.lBloc[i];
        MELVO_FUZZ_CHECK(a.sTinx == b.sTinx && a.sTout == b.sTout && a.iLine == b.iLine && a.iRows == b.iRows &&
                         a.iErro == b.iErro && a.iPrev == b.iPrev);
        for (int k = 0; k < 4; ++k)
            MELVO_FUZZ_CHECK(a.sText[k] == b.sText[k]);
    }
    const std::vector<melvoSrtx::Block>& lRows = oResu.lBloc;
    const QString& sErro = oResu.sErro;
    const int iPrev = oResu.iPrev;
    if (oResu.bStop) {
        // Nothing past the stop line: every block was complete before it, no closing time.
        MELVO_FUZZ_CHECK(iProg == iStopRows && oResu.sStop.isEmpty());
        for (const melvoSrtx::Block& oBloc : lRows)
            MELVO_FUZZ_CHECK(oBloc.iRows <= iStopRows);
        return 0;
    }
    MELVO_FUZZ_CHECK(!oResu.bStop);
    MELVO_FUZZ_CHECK(oResu.iText >= 0 && oResu.iText <= 4);
    MELVO_FUZZ_CHECK(iPrev >= 0);

    // Every problem entry is "|<subtitle> (file line <n>) - <detail>", n a line of the file,
    // in file order; a critical problem is followed by the STOPPED entry, and it ends the list.
    MELVO_FUZZ_CHECK(sErro.isEmpty() || sErro.startsWith(QLatin1Char('|')));
    static const QRegularExpression rEntr(QStringLiteral("^(\\d+) \\(file line (\\d+)\\) - (.+)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QStringList lEntr = sErro.split(QLatin1Char('|'));
    int iLastRows = 0, iStop = 0;
    for (qsizetype i = 1; i < lEntr.size(); ++i) {
        const QRegularExpressionMatch m = rEntr.match(lEntr.at(i));
        MELVO_FUZZ_CHECK(m.hasMatch());
        bool bOkay = false;
        const int iRows = m.captured(2).toInt(&bOkay);
        MELVO_FUZZ_CHECK(bOkay && iRows >= qMax(1, iLastRows) && iRows <= lLine.size());
        iLastRows = iRows;
        if (m.captured(3) == QLatin1String("STOPPED BEFORE END OF FILE")) {
            ++iStop;
            MELVO_FUZZ_CHECK(i == lEntr.size() - 1);
        }
    }
    MELVO_FUZZ_CHECK(iStop == (oResu.bOkay ? 0 : 1));

    // One row per block read; a block's text lines fill its slots from the first one, at
    // most four, each non-empty, balanced and on one line.
    int iText = 0;
    qsizetype iErro = 0;
    int iRows = 0;
    for (const melvoSrtx::Block& oBloc : lRows) {
        MELVO_FUZZ_CHECK(oBloc.iErro >= iErro && oBloc.iRows >= iRows);
        iErro = oBloc.iErro;
        iRows = oBloc.iRows;
        MELVO_FUZZ_CHECK(oBloc.iLine >= 0);
        // The state at its storing: a line of the file, a part of the problem text.
        MELVO_FUZZ_CHECK(oBloc.iRows >= 1 && oBloc.iRows <= iProg && oBloc.iErro <= sErro.size());
        MELVO_FUZZ_CHECK(oBloc.iPrev >= 0);
        MELVO_FUZZ_CHECK(oBloc.sTinx.size() <= 29 && oBloc.sTout.size() <= 29);
        int iFill = 0;
        for (int k = 0; k < 4; ++k) {
            if (oBloc.sText[k].isEmpty())
                continue;
            MELVO_FUZZ_CHECK(iFill == k);
            ++iFill;
            MELVO_FUZZ_CHECK(fFuzzBala(oBloc.sText[k]) && fFuzzLineEnds(oBloc.sText[k]));
        }
        MELVO_FUZZ_CHECK(oBloc.iMeas == iFill);
        iText = qMax(iText, iFill);
    }
    MELVO_FUZZ_CHECK(oResu.iText == iText);

    // Each block begins at a number line of its own, so there are never more rows than lines
    // that begin with a digit; a reading without a critical problem reads every line and
    // ends with the last block pending, whose time out the playback stops at.
    const qsizetype iNumb = std::count_if(lLine.begin(), lLine.end(), [](const QString& s) {
        const QString t = s.trimmed();
        return !t.isEmpty() && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
    });
    MELVO_FUZZ_CHECK(qsizetype(lRows.size()) <= iNumb);
    MELVO_FUZZ_CHECK(oResu.sStop.isEmpty() || (!lRows.empty() && oResu.sStop == lRows.back().sTout));
    if (oResu.bOkay) {
        MELVO_FUZZ_CHECK(iProg == melvoSrtx::fLineLast(melvoEnco::Text(lLine)));
        MELVO_FUZZ_CHECK(lRows.empty() == (iProg == 0));
        if (!lRows.empty())
            MELVO_FUZZ_CHECK(oResu.sStop == lRows.back().sTout);
    }
    return 0;
}
