// SPDX-License-Identifier: GPL-3.0-or-later
// What the web server reads from anyone on the network: any bytes as a request head, as a
// query, as a key, as a subtitle line for the viewer. Nothing crashes, a head is taken
// only within its bounds, and nothing of a line stays markup.

#include "fuzz_comm.h"
#include "melvoWebx.h"

#include <algorithm>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QByteArray bData = fFuzzByte(pData, iSize);
    const melvoWebx::Requ r = melvoWebx::fRequPars(bData);
    static const int lStat[] = {-1, 0, 400, 405, 413, 414, 431, 505};
    MELVO_FUZZ_CHECK(std::find(std::begin(lStat), std::end(lStat), r.iStat) != std::end(lStat));
    if (r.iStat == 0) {
        MELVO_FUZZ_CHECK(r.iLeng > 0 && r.iLeng <= bData.size() && r.iLeng <= melvoWebx::cRequMaxi);
        MELVO_FUZZ_CHECK(r.bPath.startsWith('/') && r.bPath.size() <= melvoWebx::cRequPath);
        MELVO_FUZZ_CHECK(r.lHead.size() <= melvoWebx::cRequHead);
        MELVO_FUZZ_CHECK(r.bMeth == "GET" || r.bMeth == "HEAD" || r.bMeth == "POST");
        for (const auto& p : r.lHead)
            MELVO_FUZZ_CHECK(p.first == p.first.toLower() && !p.second.contains('\n') && !p.second.contains('\r'));
        bool bFind = false;
        melvoWebx::fQuerValu(r.bQuer, "key", &bFind);
    }
    // A key is the same only as itself.
    const qsizetype iHalf = bData.size() / 2;
    const QByteArray a = bData.left(iHalf), b = bData.mid(iHalf);
    MELVO_FUZZ_CHECK(melvoWebx::fKeyxSame(a, b) == (a == b && !b.isEmpty()));
    // The viewer's runs: plain text with a style, never empty, never two alike in a row.
    const QList<melvoWebx::Runs> lRuns = melvoWebx::fViewRuns(QString::fromUtf8(bData));
    for (qsizetype i = 0; i < lRuns.size(); ++i) {
        MELVO_FUZZ_CHECK(!lRuns[i].sText.isEmpty() && lRuns[i].iStyl >= 0 && lRuns[i].iStyl <= 7);
        MELVO_FUZZ_CHECK(i == 0 || lRuns[i].iStyl != lRuns[i - 1].iStyl);
    }
    return 0;
}
