#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

void winMain::fManuInit()
{
    // MELVO_PENDING
}

void winMain::fAutoInit()
{
    // MELVO_PENDING
}

void winMain::fAutoPaus()
{
    // MELVO_PENDING
}

void winMain::fAutoStarInit()
{
    // MELVO_PENDING
}

void winMain::fAutoTimeInit()
{
    // MELVO_PENDING
}

QTime winMain::fAutoTimeConv(QString sT)
{
    // MELVO_PENDING
    return {};
}

void winMain::fAutoAcceShow()
{
    // MELVO_PENDING
}

void winMain::fAutoJumpBack()
{
    // MELVO_PENDING
}

void winMain::fAutoGridShow()
{
    // MELVO_PENDING
}

void winMain::fButtNext()
{
    // MELVO_PENDING
}

void winMain::fButtPrev()
{
    // MELVO_PENDING
}

void winMain::fAutoStar()
{
    // MELVO_PENDING
}

void winMain::fAutoClok()
{
    // MELVO_PENDING
}

void winMain::fAutoAcce()
{
    // MELVO_PENDING
}

void winMain::fAutoDece()
{
    // MELVO_PENDING
}

void winMain::fAutoJump()
{
    // MELVO_PENDING
}

void winMain::fAutoBack()
{
    // MELVO_PENDING
}

void winMain::fJumpBase(int iJ)
{
    // MELVO_PENDING
}
