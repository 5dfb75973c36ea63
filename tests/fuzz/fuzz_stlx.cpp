// SPDX-License-Identifier: GPL-3.0-or-later
// The EBU STL reader: a binary layout, every field and count from the input.

#include "fuzz_cuex.h"
#include "melvoStlx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize)
{
    return fFuzzCuex(pData, iSize, [](const QByteArray& bByte, const std::function<bool(int)>& fStop, bool bKeep) {
        return melvoStlx::fReadAll(bByte, 0, melvoForm::Carry(), fStop, bKeep);
    });
}
