#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

void winMain::fGridCrea()
{
    // MELVO_PENDING
}

void winMain::fGridZero()
{
    // MELVO_PENDING
}

void winMain::fGridItemSetx(QString text, int row, int column)
{
    // MELVO_PENDING
}

void winMain::fGridInit()
{
    // MELVO_PENDING
}

void winMain::fGridInitCols()
{
    // MELVO_PENDING
}

void winMain::fGridInitRows()
{
    // MELVO_PENDING
}

void winMain::fGridRows(int row)
{
    // MELVO_PENDING
}

void winMain::fClearAll(bool p0)
{
    // MELVO_PENDING
}

void winMain::fGridShow(bool p0)
{
    // MELVO_PENDING
}

void winMain::fGridTitle()
{
    // MELVO_PENDING
}

void winMain::fGridColo()
{
    // MELVO_PENDING
}

void winMain::fGridFontSize()
{
    // MELVO_PENDING
}

void winMain::fGridFocus()
{
    // MELVO_PENDING
}

void winMain::fMenuMove()
{
    // MELVO_PENDING
}

void winMain::fGridEditMemo(int p0, int p1, QString p2)
{
    // MELVO_PENDING
}

void winMain::fGridModi()
{
    // MELVO_PENDING
}

void winMain::fGridSaveIcon()
{
    // MELVO_PENDING
}

void winMain::fGridEditEnab()
{
    // MELVO_PENDING
}

void winMain::fGridEditDisa()
{
    // MELVO_PENDING
}

void winMain::fGridMarkRows(int row)
{
    // MELVO_PENDING
}

void winMain::fGridChan(int p0, int p1, int p2, int p3)
{
    // MELVO_PENDING
}

void winMain::fGridClic(int p0, int p1)
{
    // MELVO_PENDING
}

void winMain::fClearGrid()
{
    // MELVO_PENDING
}

void winMain::fGridColoTogg()
{
    // MELVO_PENDING
}

void winMain::fGridFontDial()
{
    // MELVO_PENDING
}

void winMain::fGridFontClos()
{
    // MELVO_PENDING
}

void winMain::fGridFontGet(QFont pFont)
{
    // MELVO_PENDING
}

void winMain::fGridEdit(int p0, int p1)
{
    // MELVO_PENDING
}

void winMain::fGridEditButt()
{
    // MELVO_PENDING
}

void winMain::fGridEditSave()
{
    // MELVO_PENDING
}

void winMain::fGridEditCanc()
{
    // MELVO_PENDING
}

void winMain::fGridUndo()
{
    // MELVO_PENDING
}

void winMain::fGridSave()
{
    // MELVO_PENDING
}

void winMain::fGridGoto()
{
    // MELVO_PENDING
}

void winMain::fGridFind()
{
    // MELVO_PENDING
}

void winMain::fGridLink()
{
    // MELVO_PENDING
}
