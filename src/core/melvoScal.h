// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVOSCAL_H
#define MELVOSCAL_H

// The layout in proportion to the screen. The factory values and the built-in defaults
// are written for a screen of 1280 x 1024: on any other screen their positions and sizes
// are taken by the screen's width and height, the widths that span the screen less 2
// pixels keep doing so, frames centred on 1280 x 1024 stay centred, and font sizes and
// line heights follow the height. On 1280 x 1024 every value comes back unchanged.
// A configuration the operator saved is not passed through here: it was made on their
// screen.

#include <QList>
#include <QPair>
#include <QString>

namespace melvoScal {

constexpr int iScalBasW = 1280;
constexpr int iScalBasH = 1024;

// A size or position along the height (line height, spacing, font size, y), at least
// pMini.
int fScalHeig(int pValu, int pScreH, int pMini = 0);

// A width along the width of the screen: a width of the base screen less 2 becomes the
// screen's width less 2.
int fScalWidt(int pValu, int pScreW);

// The left edge of a frame pWidt wide at pLefx on the base screen, for the frame now
// pWidtNew wide on a screen pScreW wide: its centre keeps its place in proportion. At
// least 1.
int fScalCent(int pLefx, int pWidt, int pWidtNew, int pScreW);

// The top edge in the same way along the height.
int fScalMidd(int pTopy, int pHeig, int pHeigNew, int pScreH);

// The key/value pairs of the factory configuration, for an operator's screen of
// pWindW x pWindH (menu bar, grid) and a display screen of pRowsW x pRowsH (display
// frame and lines). Keys that hold no position or size pass as they are.
QList<QPair<QString, QString>> fScalConf(const QList<QPair<QString, QString>>& lPair, int pWindW, int pWindH,
                                         int pRowsW, int pRowsH);

} // namespace melvoScal

#endif
