// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_STLX_H
#define MELVO_STLX_H

// The reader of EBU STL (.stl): a binary file of a 1024-byte GSI block and 128-byte TTI blocks.
// It gives what the SubRip reader gives (melvoSrtx::Resu), read from the bytes of a file.

#include "melvoCuex.h"

#include <QByteArray>

#include <functional>

namespace melvoStlx {
// fStop is told the file line (EBU STL: the block) each subtitle begins at and returns true
// to end the reading there; bKeep reads on past a critical problem to the next subtitle.
melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop = {}, bool bKeep = false,
                         const melvoCuex::Look& fLook = {});
} // namespace melvoStlx

#endif
