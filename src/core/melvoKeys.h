// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_KEYS_H
#define MELVO_KEYS_H

// The keyboard command table of the main window: which command a key press with its
// exact set of modifiers stands for. The window only carries the command out, so the
// whole table can be checked without a screen.

#include <Qt>

namespace melvoKeys {
enum Comm {
    CommNone, // not a command: the key goes on to the base handling
    CommCons, // swallowed on purpose (Return, Enter, Tab) so no widget acts on it
    CommNext,
    CommPrev,
    CommStar,
    CommJump,
    CommBack,
    CommAcce,
    CommDece,
    CommShow,
    CommLocU,
    CommLocD,
    CommLocL,
    CommLocR,
    CommLocUFast,
    CommLocDFast,
    CommLocLFast,
    CommLocRFast,
    CommHelp,
    CommSett,
    CommFile,
    CommExit,
    CommInfo,
    CommEdit,
    CommUndo,
    CommClea,
    CommMark,
    CommSync, // live sync: the subtitle on the display (or the next) starts now
    CommLoad, // the loaded file again, as changed on disk (after the notice)
    CommHold, // the audience output keeps its picture, or takes the current one again
    CommPani, // Escape: the open window closes; with none, the output goes black and the clock stops
    CommAckn, // the notices on the console are acknowledged
    CommSave, // the subtitle file is saved, as by the grid's save button
    CommLan2  // Ctrl+Shift+O: a second language file is opened, or the one open closed
};

// pAuto: a file with timecodes is loaded (Space and keypad 0 start or pause the clock
// instead of stepping). pGrid: the grid is shown (keypad / flags its current row).
Comm fKeysComm(int pKey, Qt::KeyboardModifiers pModi, bool pAuto, bool pGrid);
} // namespace melvoKeys

#endif
