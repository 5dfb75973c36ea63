// SPDX-License-Identifier: GPL-3.0-or-later
// The DCP XML reader: Interop and SMPTE forms, no DTD read.

#include "fuzz_cuex.h"
#include "melvoDcpx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    return fFuzzCuex(pData, iSize, [](const QByteArray& bByte, const std::function<bool(int)>& fStop, bool bKeep) {
        return melvoDcpx::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    });
}
