#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

void winMain::fConfRead()
{
    // MELVO_PENDING
}

void winMain::fConfConf(QString sVari, QString sValu)
{
    // MELVO_PENDING
}

void winMain::fConfWrit(int pT)
{
    // MELVO_PENDING
}

QString winMain::fConfWritLine(QString sText, QString sComm)
{
    // MELVO_PENDING
    return {};
}

bool winMain::fFileConf()
{
    // MELVO_PENDING
    return {};
}

void winMain::fSettCrea()
{
    // MELVO_PENDING
}

void winMain::fSettCreaShed()
{
    // MELVO_PENDING
}

void winMain::fSettCreaSave()
{
    // MELVO_PENDING
}

void winMain::fSettEnab()
{
    // MELVO_PENDING
}

void winMain::fSettBase()
{
    // MELVO_PENDING
}

void winMain::fSettShow()
{
    // MELVO_PENDING
}

void winMain::fSettClos()
{
    // MELVO_PENDING
}

void winMain::fSettBaseDial()
{
    // MELVO_PENDING
}

void winMain::fSettSaveGlob()
{
    // MELVO_PENDING
}

void winMain::fSettSaveFile()
{
    // MELVO_PENDING
}

void winMain::fWindExitDial()
{
    // MELVO_PENDING
}

void winMain::fWindExitClos()
{
    // MELVO_PENDING
}

void winMain::fWindExitCanc()
{
    // MELVO_PENDING
}

void winMain::fWindExit()
{
    // MELVO_PENDING
}

void winMain::fRowsStat()
{
    // MELVO_PENDING
}
