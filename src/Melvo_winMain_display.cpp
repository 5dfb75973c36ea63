#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

void winMain::fRowsCrea()
{
    // MELVO_PENDING
}

void winMain::fRowsBase(int iR, int iY)
{
    // MELVO_PENDING
}

void winMain::fRowsAdapt()
{
    // MELVO_PENDING
}

void winMain::fRowsFram()
{
    // MELVO_PENDING
}

void winMain::fRowsFramCent()
{
    // MELVO_PENDING
}

void winMain::fRowsFramPosi()
{
    // MELVO_PENDING
}

void winMain::fRowsLocUFast()
{
    // MELVO_PENDING
}

void winMain::fRowsLocDFast()
{
    // MELVO_PENDING
}

void winMain::fRowsLocLFast()
{
    // MELVO_PENDING
}

void winMain::fRowsLocRFast()
{
    // MELVO_PENDING
}

void winMain::fRowsNumb()
{
    // MELVO_PENDING
}

void winMain::fRowsNumbAdap()
{
    // MELVO_PENDING
}

void winMain::fRowsChck()
{
    // MELVO_PENDING
}

void winMain::fRowsHeigCalc()
{
    // MELVO_PENDING
}

void winMain::fRowsWidtCalc()
{
    // MELVO_PENDING
}

void winMain::fRowsFontChan()
{
    // MELVO_PENDING
}

void winMain::fRowsInit()
{
    // MELVO_PENDING
}

void winMain::fRowsTextForm()
{
    // MELVO_PENDING
}

void winMain::fRowsTextDraw(int iR)
{
    // MELVO_PENDING
}

void winMain::fRowsClear()
{
    // MELVO_PENDING
}

void winMain::fRowsShow(int pShow)
{
    // MELVO_PENDING
}

void winMain::fRowsHoriLeft()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriCent()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriRigh()
{
    // MELVO_PENDING
}

void winMain::fRowsVertTopy()
{
    // MELVO_PENDING
}

void winMain::fRowsVertCent()
{
    // MELVO_PENDING
}

void winMain::fRowsVertBott()
{
    // MELVO_PENDING
}

void winMain::fRowsColoDial()
{
    // MELVO_PENDING
}

void winMain::fRowsBackDial()
{
    // MELVO_PENDING
}

void winMain::fRowsFontDial()
{
    // MELVO_PENDING
}

void winMain::fRowsLocU()
{
    // MELVO_PENDING
}

void winMain::fRowsLocD()
{
    // MELVO_PENDING
}

void winMain::fRowsLocL()
{
    // MELVO_PENDING
}

void winMain::fRowsLocR()
{
    // MELVO_PENDING
}

void winMain::fRowsLocC()
{
    // MELVO_PENDING
}

void winMain::fRowsDimH(int pH)
{
    // MELVO_PENDING
}

void winMain::fRowsDimV(int pV)
{
    // MELVO_PENDING
}

void winMain::fRowsSpac(int pS)
{
    // MELVO_PENDING
}

void winMain::fRowsRota(int pR)
{
    // MELVO_PENDING
}

void winMain::fShedHeig(int p0)
{
    // MELVO_PENDING
}

void winMain::fShedSpac(int p0)
{
    // MELVO_PENDING
}

void winMain::fShedRota(int p0)
{
    // MELVO_PENDING
}

void winMain::fShedOutl(int p0)
{
    // MELVO_PENDING
}

void winMain::fShedNumb()
{
    // MELVO_PENDING
}

void winMain::fRowsShowSlot()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriLef0()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriLef1()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriLef2()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriLef3()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriLef4()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriCen0()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriCen1()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriCen2()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriCen3()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriCen4()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriRig0()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriRig1()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriRig2()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriRig3()
{
    // MELVO_PENDING
}

void winMain::fRowsHoriRig4()
{
    // MELVO_PENDING
}

void winMain::fRowsVertTop0()
{
    // MELVO_PENDING
}

void winMain::fRowsVertTop1()
{
    // MELVO_PENDING
}

void winMain::fRowsVertTop2()
{
    // MELVO_PENDING
}

void winMain::fRowsVertTop3()
{
    // MELVO_PENDING
}

void winMain::fRowsVertTop4()
{
    // MELVO_PENDING
}

void winMain::fRowsVertCen0()
{
    // MELVO_PENDING
}

void winMain::fRowsVertCen1()
{
    // MELVO_PENDING
}

void winMain::fRowsVertCen2()
{
    // MELVO_PENDING
}

void winMain::fRowsVertCen3()
{
    // MELVO_PENDING
}

void winMain::fRowsVertCen4()
{
    // MELVO_PENDING
}

void winMain::fRowsVertBot0()
{
    // MELVO_PENDING
}

void winMain::fRowsVertBot1()
{
    // MELVO_PENDING
}

void winMain::fRowsVertBot2()
{
    // MELVO_PENDING
}

void winMain::fRowsVertBot3()
{
    // MELVO_PENDING
}

void winMain::fRowsVertBot4()
{
    // MELVO_PENDING
}

void winMain::fRowsColo()
{
    // MELVO_PENDING
}

void winMain::fRowsCol1()
{
    // MELVO_PENDING
}

void winMain::fRowsCol2()
{
    // MELVO_PENDING
}

void winMain::fRowsCol3()
{
    // MELVO_PENDING
}

void winMain::fRowsCol4()
{
    // MELVO_PENDING
}

void winMain::fRowsBack()
{
    // MELVO_PENDING
}

void winMain::fRowsBac1()
{
    // MELVO_PENDING
}

void winMain::fRowsBac2()
{
    // MELVO_PENDING
}

void winMain::fRowsBac3()
{
    // MELVO_PENDING
}

void winMain::fRowsBac4()
{
    // MELVO_PENDING
}

void winMain::fRowsOutl()
{
    // MELVO_PENDING
}

void winMain::fRowsOut1()
{
    // MELVO_PENDING
}

void winMain::fRowsOut2()
{
    // MELVO_PENDING
}

void winMain::fRowsOut3()
{
    // MELVO_PENDING
}

void winMain::fRowsOut4()
{
    // MELVO_PENDING
}

void winMain::fRowsOutlDial()
{
    // MELVO_PENDING
}

void winMain::fRowsFont()
{
    // MELVO_PENDING
}

void winMain::fRowsFon1()
{
    // MELVO_PENDING
}

void winMain::fRowsFon2()
{
    // MELVO_PENDING
}

void winMain::fRowsFon3()
{
    // MELVO_PENDING
}

void winMain::fRowsFon4()
{
    // MELVO_PENDING
}

void winMain::fRowsColoGet(QColor pColo)
{
    // MELVO_PENDING
}

void winMain::fRowsBackGet(QColor pColo)
{
    // MELVO_PENDING
}

void winMain::fRowsOutlGet(QColor pColo)
{
    // MELVO_PENDING
}

void winMain::fRowsFontGet(QFont pFont)
{
    // MELVO_PENDING
}

void winMain::fRowsOutlThik(int pO)
{
    // MELVO_PENDING
}

void winMain::fRowsSeco(int iChck)
{
    // MELVO_PENDING
}

void winMain::fRowsItal(int iChck)
{
    // MELVO_PENDING
}

void winMain::fColoDialClos()
{
    // MELVO_PENDING
}

void winMain::fBackDialClos()
{
    // MELVO_PENDING
}

void winMain::fOutlDialClos()
{
    // MELVO_PENDING
}

void winMain::fFontDialClos()
{
    // MELVO_PENDING
}
