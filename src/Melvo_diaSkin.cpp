#include "Melvo_diaSkin.h"

#include <QKeyEvent>
#include <QMouseEvent>

int fCalcPosX(int iWidt)
{
    // MELVO_PENDING
    return {};
}

int fCalcPosY(int iHeig, QFrame* parMen)
{
    // MELVO_PENDING
    return {};
}

QString fStylFram()
{
    // MELVO_PENDING
    return {};
}

QString fStylTitl()
{
    // MELVO_PENDING
    return {};
}

QString fStylButt()
{
    // MELVO_PENDING
    return {};
}

QString fStylClos()
{
    // MELVO_PENDING
    return {};
}

void fKeysForw(QWidget* pTarg, QKeyEvent* pEven)
{
    // MELVO_PENDING
}

rowSkin::rowSkin(QWidget* parent, int pWidt, int pHeig)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void rowSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void rowSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void rowSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

menuSkin::menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void menuSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void menuSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void menuSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

diaSkin::diaSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void diaSkin::fRePosi()
{
    // MELVO_PENDING
}

void diaSkin::fGridClos()
{
    // MELVO_PENDING
}

void diaSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

diaColoSkin::diaColoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pColo)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void diaColoSkin::fGridClos()
{
    // MELVO_PENDING
}

void diaColoSkin::fColorGet(QColor pColo)
{
    // MELVO_PENDING
}

void diaColoSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaColoSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaColoSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

diaFontSkin::diaFontSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QFont pFont)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void diaFontSkin::fGridClos()
{
    // MELVO_PENDING
}

void diaFontSkin::fFontGet(QFont pFont)
{
    // MELVO_PENDING
}

void diaFontSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaFontSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaFontSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

diaFileSkin::diaFileSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pFold, QString pFile, QString pType)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void diaFileSkin::fGridClos()
{
    // MELVO_PENDING
}

void diaFileSkin::fFileGet(QString pFile)
{
    // MELVO_PENDING
}

void diaFileSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaFileSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaFileSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

diaInfoSkin::diaInfoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void diaInfoSkin::fGridClos()
{
    // MELVO_PENDING
}

void diaInfoSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaInfoSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaInfoSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

grpSkin::grpSkin(QWidget* parent, int pLefx, int pTopy, int pWidt, int pHeig)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void grpSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

bool messSkin::fMess(QWidget* parent, QFrame* menu, QString sMess, QString sBut1, QString sBut2)
{
    // MELVO_PENDING
    return {};
}
