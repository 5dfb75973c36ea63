#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

void winMain::fLangFileRead()
{
    // MELVO_PENDING
}

QString winMain::fL(QString sI)
{
    // MELVO_PENDING
    return {};
}

QString winMain::fHelpFileRead()
{
    // MELVO_PENDING
    return {};
}

void winMain::fLAll()
{
    // MELVO_PENDING
}

void winMain::fHelpDial()
{
    // MELVO_PENDING
}

void winMain::fHelpDialClos()
{
    // MELVO_PENDING
}
