// SPDX-License-Identifier: GPL-3.0-or-later
// The OSC senders' list and the address table: any text as the list, any bytes as a path
// and its type tags. Every address or range the list reads lets in its own address, and
// only a path of the table with its own arguments is a command.

#include "fuzz_comm.h"
#include "melvoOscx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    const QByteArray bData = fFuzzByte(pData, iSize);
    const melvoOscx::From oFrom = melvoOscx::fFromPars(QString::fromUtf8(bData));
    for (const melvoOscx::Rang& r : oFrom.lRang) {
        MELVO_FUZZ_CHECK(r.iBits >= 0 && r.iBits <= 128);
        MELVO_FUZZ_CHECK(melvoOscx::fFromTake(oFrom, r.oAddr));
    }
    MELVO_FUZZ_CHECK(!melvoOscx::fFromTake(melvoOscx::From(), QString::fromUtf8(bData)));
    const qsizetype iCut = bData.indexOf(',');
    const QByteArray bPath = iCut < 0 ? bData : bData.left(iCut);
    const QByteArray bType = iCut < 0 ? QByteArray() : bData.mid(iCut + 1);
    const melvoOscx::Call c = melvoOscx::fOscxCall(bPath, bType, 7);
    if (c.eDrop == melvoOscx::Drop::Take)
        MELVO_FUZZ_CHECK(melvoOscx::fOscxPath(c.eComm) == bPath &&
                         bType == (c.eComm == melvoOscx::Comm::Rows ? QByteArray("i") : QByteArray()));
    else
        MELVO_FUZZ_CHECK(c.eComm == melvoOscx::Comm::None);
    return 0;
}
