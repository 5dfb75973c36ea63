#include "Melvo_diaGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>

diaGridSkin::diaGridSkin(QWidget* parent, menuSkin* pMenu, QString pTitl, int pWidt, int pHeig)
    : QFrame(parent)
{
    // MELVO_PENDING
}

void diaGridSkin::fRePosi()
{
    // MELVO_PENDING
}

void diaGridSkin::fGridSizeInit(int pWidt, int pRows)
{
    // MELVO_PENDING
}

void diaGridSkin::fGridLink()
{
    // MELVO_PENDING
}

void diaGridSkin::fMenuMove()
{
    // MELVO_PENDING
}

void diaGridSkin::fWorkLang(QStringList pCode, QStringList pText)
{
    // MELVO_PENDING
}

QString diaGridSkin::fL(QString sI)
{
    // MELVO_PENDING
    return {};
}

void diaGridSkin::mousePressEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaGridSkin::mouseMoveEvent(QMouseEvent* event)
{
    // MELVO_PENDING
}

void diaGridSkin::moveEvent(QMoveEvent* event)
{
    // MELVO_PENDING
}

void diaGridSkin::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}

diaGridC::diaGridC(QWidget* parent)
    : QTableWidget(parent)
{
    // MELVO_PENDING
}

void diaGridC::fWorkLang(QStringList pCode, QStringList pText)
{
    // MELVO_PENDING
}

QString diaGridC::fL(QString sI)
{
    // MELVO_PENDING
    return {};
}

void diaGridC::fGridGoto()
{
    // MELVO_PENDING
}

void diaGridC::fGridFind()
{
    // MELVO_PENDING
}

void diaGridC::fGridFindLoop(QString sText, int iFrom)
{
    // MELVO_PENDING
}

void diaGridC::fGridMarkRows()
{
    // MELVO_PENDING
}

void diaGridC::fGridGotoLine()
{
    // MELVO_PENDING
}

void diaGridC::fGridGotoCanc()
{
    // MELVO_PENDING
}

void diaGridC::fGridFindWord()
{
    // MELVO_PENDING
}

void diaGridC::fGridFindCanc()
{
    // MELVO_PENDING
}

void diaGridC::keyPressEvent(QKeyEvent* event)
{
    // MELVO_PENDING
}
