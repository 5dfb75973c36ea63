// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoKeys.h"

namespace melvoKeys {
namespace {
Comm fKeysNone(int pKey, bool pAuto)
{
    switch (pKey) {
    case Qt::Key_Down: return CommNext;
    case Qt::Key_Up: return CommPrev;
    case Qt::Key_Space: return pAuto ? CommStar : CommNext;
    case Qt::Key_Right: return CommJump;
    case Qt::Key_Left: return CommBack;
    case Qt::Key_Plus:
    case Qt::Key_P: return CommAcce;
    case Qt::Key_Minus:
    case Qt::Key_M: return CommDece;
    case Qt::Key_N: return CommShow;
    case Qt::Key_PageUp: return CommLocU;
    case Qt::Key_PageDown: return CommLocD;
    case Qt::Key_Home: return CommLocL;
    case Qt::Key_End: return CommLocR;
    case Qt::Key_F1: return CommHelp;
    case Qt::Key_F5: return CommLoad;
    case Qt::Key_S: return CommSync;
    case Qt::Key_F: return CommHold;
    case Qt::Key_Escape: return CommPani;
    case Qt::Key_F2: return CommSave;
    default: return CommNone;
    }
}

Comm fKeysShif(int pKey)
{
    switch (pKey) {
    case Qt::Key_PageUp: return CommLocUFast;
    case Qt::Key_PageDown: return CommLocDFast;
    case Qt::Key_Home: return CommLocLFast;
    case Qt::Key_End: return CommLocRFast;
    case Qt::Key_Plus: return CommAcce;
    default: return CommNone;
    }
}

Comm fKeysCtrl(int pKey)
{
    switch (pKey) {
    case Qt::Key_S: return CommSett;
    case Qt::Key_O: return CommFile;
    case Qt::Key_Q: return CommExit;
    case Qt::Key_I: return CommInfo;
    case Qt::Key_E: return CommEdit;
    case Qt::Key_Z: return CommUndo;
    case Qt::Key_R: return CommClea;
    case Qt::Key_K: return CommAckn;
    case Qt::Key_Up: return CommLocU;
    case Qt::Key_Down: return CommLocD;
    case Qt::Key_Left: return CommLocL;
    case Qt::Key_Right: return CommLocR;
    default: return CommNone;
    }
}

// The numeric keypad gives digits with Num Lock on and navigation keys with it off:
// both mean the same command, so the operator never has to mind the lock.
Comm fKeysPads(int pKey, bool pAuto, bool pGrid)
{
    switch (pKey) {
    case Qt::Key_8:
    case Qt::Key_Up: return CommPrev;
    case Qt::Key_2:
    case Qt::Key_Down: return CommNext;
    case Qt::Key_0:
    case Qt::Key_Insert: return pAuto ? CommStar : CommNext;
    case Qt::Key_6:
    case Qt::Key_Right: return CommJump;
    case Qt::Key_4:
    case Qt::Key_Left: return CommBack;
    case Qt::Key_Plus: return CommAcce;
    case Qt::Key_Minus: return CommDece;
    // Layouts with a decimal comma send Comma from the same keypad key.
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Delete: return CommShow;
    case Qt::Key_9:
    case Qt::Key_PageUp: return CommLocU;
    case Qt::Key_3:
    case Qt::Key_PageDown: return CommLocD;
    case Qt::Key_7:
    case Qt::Key_Home: return CommLocL;
    case Qt::Key_1:
    case Qt::Key_End: return CommLocR;
    case Qt::Key_Slash: return pGrid ? CommMark : CommCons;
    case Qt::Key_Asterisk: return CommSync;
    // Keypad 5 is Clear with Num Lock off.
    case Qt::Key_5:
    case Qt::Key_Clear: return CommHold;
    default: return CommNone;
    }
}
} // namespace

Comm fKeysComm(int pKey, Qt::KeyboardModifiers pModi, bool pAuto, bool pGrid)
{
    // Return, Enter and Tab would otherwise press a focused button or move the focus
    // in the middle of a screening, whatever the modifiers.
    if (pKey == Qt::Key_Return || pKey == Qt::Key_Enter || pKey == Qt::Key_Tab || pKey == Qt::Key_Backtab)
        return CommCons;
    if (pModi == Qt::NoModifier)
        return fKeysNone(pKey, pAuto);
    if (pModi == Qt::ShiftModifier)
        return fKeysShif(pKey);
    if (pModi == Qt::ControlModifier)
        return fKeysCtrl(pKey);
    if (pModi == Qt::KeypadModifier)
        return fKeysPads(pKey, pAuto, pGrid);
    if (pModi == (Qt::ControlModifier | Qt::ShiftModifier))
        return pKey == Qt::Key_O ? CommLan2 : CommNone;
    return CommNone;
}
} // namespace melvoKeys
