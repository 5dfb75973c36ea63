#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "Melvo_fadShow.h"

#include <QKeyEvent>

winMain::winMain()
{
    // MELVO_PENDING
}

winMain::~winMain() = default;

void winMain::fApplInit()
{
    // MELVO_PENDING
}

void winMain::fWindCrea()
{
    // MELVO_PENDING
}

void winMain::fWindStyle()
{
    // MELVO_PENDING
}

void winMain::fWindClear()
{
    // MELVO_PENDING
}

void winMain::fWindLogo()
{
    // MELVO_PENDING
}

void winMain::fWindLogoFade()
{
    // MELVO_PENDING
}

void winMain::fWindLogoHide()
{
    // MELVO_PENDING
}

void winMain::fMenuCrea()
{
    // MELVO_PENDING
}

void winMain::fMenuAdapt(int m)
{
    // MELVO_PENDING
}

void winMain::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

void winMain::fMenuClok()
{
    // MELVO_PENDING
}

void winMain::fWindBack()
{
    // MELVO_PENDING
}

void winMain::fWindBackDial()
{
    // MELVO_PENDING
}

void winMain::fWindBackGet(QColor pColo)
{
    // MELVO_PENDING
}

void winMain::fWindBackClos()
{
    // MELVO_PENDING
}

void winMain::fWindTask()
{
    // MELVO_PENDING
}
