// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVOROOM_H
#define MELVOROOM_H

// The room: which screen the audience output goes to and which one the console (menu
// bar, grid, dialogs, preview) lives on, from the screens present and the stored choice.
//
// The choice (OutpScre) is a screen's name as the system gives it; a number is an older
// file's index into the list of screens (0: the one surface). A named screen that is
// not there is waited for: the display stays on the console's screen until a screen of
// that name comes. The console never shares the output's screen while there is another:
// it is on the primary screen when the output is elsewhere, else on the first other one.
//
// A second language may have a screen of its own too (sSeco, by name as the output's):
// it gets it only while that screen is there and is neither the output's nor the last one
// left for the console; the console then keeps off it as it keeps off the output's.

#include <QString>
#include <QStringList>

namespace melvoRoom {

struct objRoom
{
    int outp = -1;     // index of the output's screen; -1: the display on the console's screen
    int cons = -1;     // index of the console's screen; -1: no screen at all
    bool wait = false; // the chosen screen is not there (yet)
    int seco = -1;     // index of the second language's screen; -1: none (drawn with the first)
};

// pName: the screens' names in the system's order; pPrim: the primary's index in it
// (out of range: the first); sStor: the stored choice; sSeco: the second language's
// (empty: none wanted).
objRoom fRoomPick(const QStringList& pName, int pPrim, const QString& sStor, const QString& sSeco = QString());

// True when the stored choice is an older file's index; its value in pIndx.
bool fRoomIndx(const QString& sStor, int* pIndx = nullptr);

// True when the stored choice is the one surface ("0", empty or a negative index).
bool fRoomSame(const QString& sStor);

// The choice as a file keeps it: spaces trimmed, a negative index the one surface.
QString fRoomTidy(const QString& sStor);

} // namespace melvoRoom

#endif
