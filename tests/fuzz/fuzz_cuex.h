// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_FUZZ_CUEX_H
#define MELVO_FUZZ_CUEX_H

// What the fuzz targets of the WebVTT, SSA/ASS, EBU STL and DCP XML readers check on every
// reading: the problem text in the SubRip layout with one STOPPED entry exactly when a
// critical problem ended the reading, rows the table can take (times HH:MM:SS,mmm, at most
// four lines, each on one line and with balanced tags), and the stop asked by the operator.

#include "fuzz_comm.h"
#include "melvoCuex.h"

#include <QRegularExpression>

#include <functional>

using fuzzRead = std::function<melvoSrtx::Resu(const QByteArray&, const std::function<bool(int)>&, bool)>;

inline void fFuzzCuexResu(const melvoSrtx::Resu& oResu, bool bKeep)
{
    const QString& sErro = oResu.sErro;
    MELVO_FUZZ_CHECK(sErro.isEmpty() || sErro.startsWith(QLatin1Char('|')));
    static const QRegularExpression rEntr(QStringLiteral("^(\\d+) \\(file line (\\d+)\\) - (.+)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QStringList lEntr = sErro.split(QLatin1Char('|'));
    int iStop = 0, iSkip = 0;
    for (qsizetype i = 1; i < lEntr.size(); ++i) {
        const QRegularExpressionMatch m = rEntr.match(lEntr.at(i));
        MELVO_FUZZ_CHECK(m.hasMatch());
        MELVO_FUZZ_CHECK(m.captured(2).toInt() >= 1);
        if (m.captured(3) == QLatin1String("STOPPED BEFORE END OF FILE")) {
            ++iStop;
            MELVO_FUZZ_CHECK(i == lEntr.size() - 1);
        }
        if (m.captured(3).startsWith(QLatin1String("SKIPPED TO ")))
            ++iSkip;
    }
    if (!oResu.bStop) {
        MELVO_FUZZ_CHECK(iStop == (oResu.bOkay ? 0 : 1));
        MELVO_FUZZ_CHECK(!bKeep || (oResu.bOkay && iSkip == oResu.iSkip));
        MELVO_FUZZ_CHECK(oResu.sStop == (oResu.lBloc.empty() ? QString() : oResu.lBloc.back().sTout));
    } else {
        MELVO_FUZZ_CHECK(oResu.sStop.isEmpty());
    }
    static const QRegularExpression rTime(QStringLiteral("^\\d\\d:[0-5]\\d:[0-5]\\d,\\d\\d\\d$"));
    int iText = 0;
    qsizetype iErro = 0;
    for (const melvoSrtx::Block& b : oResu.lBloc) {
        MELVO_FUZZ_CHECK(rTime.match(b.sTinx).hasMatch() && rTime.match(b.sTout).hasMatch());
        MELVO_FUZZ_CHECK(b.iErro >= iErro && b.iErro <= sErro.size());
        iErro = b.iErro;
        MELVO_FUZZ_CHECK(b.iMeas >= 0 && b.iMeas <= 4 && b.iLine >= 1 && b.iRows >= 1);
        for (int k = 0; k < 4; ++k) {
            MELVO_FUZZ_CHECK(b.sText[k].isEmpty() == (k >= b.iMeas));
            MELVO_FUZZ_CHECK(fFuzzBala(b.sText[k]) && fFuzzLineEnds(b.sText[k]));
        }
        iText = qMax(iText, b.iMeas);
    }
    MELVO_FUZZ_CHECK(oResu.iText == iText);
}

// Reads the input as it comes, reading on past problems, and stopped by the operator at a
// subtitle the input chooses.
inline int fFuzzCuex(const uint8_t* pData, size_t iSize, const fuzzRead& fRead)
{
    const QByteArray bByte = fFuzzByte(pData, iSize);
    const melvoSrtx::Resu oStop = fRead(bByte, {}, false);
    fFuzzCuexResu(oStop, false);
    const melvoSrtx::Resu oKeep = fRead(bByte, {}, true);
    fFuzzCuexResu(oKeep, true);
    // Without a critical problem reading on changes nothing; with one it finds every
    // subtitle that stopping finds.
    if (oStop.bOkay)
        MELVO_FUZZ_CHECK(oKeep.sErro == oStop.sErro && oKeep.lBloc.size() == oStop.lBloc.size());
    else
        MELVO_FUZZ_CHECK(oKeep.lBloc.size() >= oStop.lBloc.size());
    const int iWhen = iSize > 0 ? int(pData[0] % 5) + 1 : 1;
    int iCall = 0;
    int iLast = 0;
    const melvoSrtx::Resu oHalt = fRead(
        bByte,
        [&](int iRows) {
            MELVO_FUZZ_CHECK(iRows >= 1);
            iLast = iRows;
            return ++iCall == iWhen;
        },
        false);
    fFuzzCuexResu(oHalt, false);
    if (oHalt.bStop)
        MELVO_FUZZ_CHECK(iCall == iWhen && oHalt.lBloc.size() <= size_t(iWhen));
    return 0;
}

#endif
