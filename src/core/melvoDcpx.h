// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_DCPX_H
#define MELVO_DCPX_H

// The reader of the subtitle XML of digital cinema packages (.xml): the Interop form (DCSubtitle) and the SMPTE 428-7
// form (SubtitleReel). It gives what the SubRip reader gives (melvoSrtx::Resu), read from the bytes of a file.

#include "melvoCuex.h"

#include <QByteArray>

#include <functional>

namespace melvoDcpx {
// fStop is told the file line (EBU STL: the block) each subtitle begins at and returns true
// to end the reading there; bKeep reads on past a critical problem to the next subtitle.
melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop = {}, bool bKeep = false,
                         const melvoCuex::Look& fLook = {});
} // namespace melvoDcpx

#endif
