// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_SSAX_H
#define MELVO_SSAX_H

// The reader of SubStation Alpha and Advanced SubStation (.ssa, .ass): the Dialogue lines of the [Events] section, with
// the styles of [V4 Styles] or [V4+ Styles]. It gives what the SubRip reader gives (melvoSrtx::Resu), read from the
// bytes of a file.

#include "melvoCuex.h"

#include <QByteArray>

#include <functional>

namespace melvoSsax {
// fStop is told the file line (EBU STL: the block) each subtitle begins at and returns true
// to end the reading there; bKeep reads on past a critical problem to the next subtitle.
melvoSrtx::Resu fReadAll(const QByteArray& bByte, int iPrev, melvoForm::Carry oCarr,
                         const std::function<bool(int)>& fStop = {}, bool bKeep = false,
                         const melvoCuex::Look& fLook = {});
} // namespace melvoSsax

#endif
