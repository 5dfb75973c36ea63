// SPDX-License-Identifier: GPL-3.0-or-later
// The SSA/ASS reader.

#include "fuzz_cuex.h"
#include "melvoSsax.h"

// Passes the input to fFuzzCuex with a callback around the SSA/ASS reader, and returns its result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    return fFuzzCuex(pData, iSize, [](const QByteArray& bByte, const std::function<bool(int)>& fStop, bool bKeep) {
        // A new Carry for each call, so no style state passes from one reading to the next.
        return melvoSsax::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    });
}
