// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVOROWS_H
#define MELVOROWS_H

// Display-line arithmetic: line heights from the font size, the frame width from the
// widest subtitle line, the stacking of the four lines, the centre rule and the move
// clamps of the display frame. Integer pixels throughout; halves are integer divisions.

namespace melvoRows {

// Line height for a font of pPoin points: 2 p / 1.3, truncated, at most pMaxi. The
// display sets a font of p points as p pixels, and 2 / 1.3 leaves room for the
// ascent, descent and the outline.
int fHeigCalc(int pPoin, int pMaxi);

// Frame width from the width of the widest line as the display draws it: that width
// made even, at least pMini. A result above pMaxi is cut to pMaxi and *pWide is set.
int fWidtCalc(int pLeng, int pMini, int pMaxi, bool* pWide);

// Stacks four lines from the top of line 1: y(n+1) = y(n) + heig(n) + spac(n).
// pY[0] is kept; returns the frame height, the bottom of line 4.
int fStac(int pY[4], const int pHeig[4], const int pSpac[4]);

// Keeps the frame's centre when its size changes: the corner moves by the old centre
// less the new one, and never below 1.
int fKeep(int pPosi, int pCentPrev, int pCent);

// One step towards the top or left edge: refused at 1, clamped to 1.
int fMoveBack(int pPosi, int pStep);

// One step towards the right or bottom edge of a screen pScre long, for a frame pSize
// long: refused when the frame already reaches pScre - 1, clamped there.
int fMoveFore(int pPosi, int pSize, int pScre, int pStep);

} // namespace melvoRows

#endif
