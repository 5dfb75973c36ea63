#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

// ---- opening a file and the readers ----

QString winMain::fFileLineForm(QString sLine)
{
    // MELVO_PENDING
    return {};
}

QString winMain::fGridTextClean(QString sText)
{
    // MELVO_PENDING
    return {};
}

void winMain::fFileRead()
{
    // MELVO_PENDING
}

void winMain::fFileEncoding(QString sFile)
{
    // MELVO_PENDING
}

int winMain::fFileSize(QString sFile)
{
    // MELVO_PENDING
    return {};
}

bool winMain::fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC)
{
    // MELVO_PENDING
    return {};
}

void winMain::fFileReadSrtx()
{
    // MELVO_PENDING
}

int winMain::fFileSrtxVeriNumb(int iRows, QString sText, int iLine)
{
    // MELVO_PENDING
    return {};
}

bool winMain::fFileSrtxVeriHour(int iRows, QString sText, int iLine)
{
    // MELVO_PENDING
    return {};
}

bool winMain::fFileSrtxVeriText(int iRows, QString sText, int iLine)
{
    // MELVO_PENDING
    return {};
}

bool winMain::fFileSrtxVeriBlan(int iRows, QString sText, int iLine)
{
    // MELVO_PENDING
    return {};
}

void winMain::fFileDial()
{
    // MELVO_PENDING
}

void winMain::fFileDialCanc()
{
    // MELVO_PENDING
}

void winMain::fFileDialRepo(QString sRepo)
{
    // MELVO_PENDING
}

// ---- writers, log and file information ----

void winMain::fFileWrit(QString sFile)
{
    // MELVO_PENDING
}

void winMain::fFileWritSrtx(QString sFile)
{
    // MELVO_PENDING
}

void winMain::fFileLogx()
{
    // MELVO_PENDING
}

bool winMain::fFlogOpen()
{
    // MELVO_PENDING
    return {};
}

void winMain::fFileInfoDial()
{
    // MELVO_PENDING
}

void winMain::fFileInfoClos()
{
    // MELVO_PENDING
}

void winMain::fFileInfoGoto(int iR, int iC)
{
    // MELVO_PENDING
}

