// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_DIAGRID_H
#define MELVO_DIAGRID_H

// The grid of all subtitles: the resizable frame diaGridSkin, bound to the menu bar or
// free, and the table diaGridC that stores the loaded file and holds its own keys,
// go-to, find and flags.

#include "Melvo_diaSkin.h"

#include <QFrame>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTableWidget>

class menuSkin;
class QDialog;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMouseEvent;
class QMoveEvent;

class diaGridSkin : public framSkin
{
    Q_OBJECT
public:
    diaGridSkin(QWidget* parent, menuSkin* pMenu, QString pTitl, int pWidt, int pHeig);
    QLabel* labTitl = nullptr;
    bool bLink = true;
    int nColo = 0;
    int iWid3 = 0;
    int iWid4 = 0;
    int iWid5 = 0;
    int iWid6 = 0;
    double dPou3 = 0.0;
    double dPou4 = 0.0;
    double dPou5 = 0.0;
    double dPou6 = 0.0;
    // The menu bar the frame is bound to (parMen, as the frames keep it).
    menuSkin* fMenu() const;
    QString sPf;
    QStringList gLangCode;
    QStringList gLangText;
    void fRePosi();
    void fGridSizeInit(int pWidt, int pRows);
    void fGridSizeVert(bool pBott, int pD) override;
    void fGridSizeHori(bool pLeft, int pGx) override;
    void fGridSizeBord();
    void fGridLink();
    void fMenuMove();
    void fWorkLang(QStringList pCode, QStringList pText);
    QString fL(QString sI);
    int fGridMenuTopy();
    void fGridButtMove();
    void fGridColsScal();
    QTableWidget* fGridTabl();
    int iWidtMaxi = 0;
    // The title: the file name, elided in the middle when the title bar is too narrow,
    // then the rest (subtitle count, widest row, last time), which is never cut.
    QString sTitlName;
    QString sTitlRest;
    void fGridTitl(const QString& pName, const QString& pRest);
    void fGridTitlElid();
    // The side of the grid a bound menu bar sits on: below it (true) or above it. Taken
    // when the grid is placed against the menu bar, bound, or dragged; a change of size
    // keeps it, so a bound grid that grows never throws its menu bar to the other side.
    bool bMenuBelo = false;
    // The position a frame of this size may take: whole on the screen with a pixel's margin
    // at the left and top, and, bound, with room for its menu bar above and below.
    QPoint fGridKeep(int pX, int pY) const;

protected:
    void fDragEdge(const QPoint& pGlob) override;
    void moveEvent(QMoveEvent* event) override;
    // Every change of size, whoever makes it (the frame's own edges, the content, a
    // configuration read), lays out the title, the table, the edges and the buttons anew
    // and keeps the frame whole on the screen.
    void resizeEvent(QResizeEvent* event) override;
};

// The grid's row labels: every row is labelled by its index, which the header draws from
// the index itself rather than from an item per row (a long file has hundreds of thousands
// of rows). A row given a header item of its own shows that item, as in any table.
class diaGridHead : public QHeaderView
{
public:
    explicit diaGridHead(QTableWidget* pTabl);
    // The label row pIndx shows, as it is drawn.
    QString fHeadText(int pIndx) const;
    // A header of a fixed width has that width for its hint: the table asks for the hint at
    // every layout, and measuring labels (two hundred of them) would change nothing.
    QSize sizeHint() const override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* pOpti, int pIndx) const override;
};

// A cell of the grid that has text: the item holds its text itself instead of in the list
// of role values every table item keeps (one allocation and one value less per cell; a long
// file has hundreds of thousands of cells). Reads and writes of the text (the display and
// edit roles) act on it as on any item; any other role (a mark's icon) goes to that list.
class diaGridItem : public QTableWidgetItem
{
public:
    explicit diaGridItem(const QString& pText);
    QVariant data(int pRole) const override;
    void setData(int pRole, const QVariant& pValu) override;
    QTableWidgetItem* clone() const override;

private:
    QString sText;
};

// The label of row pRows of a grid: its header item's text, or its index (see diaGridHead).
// The writers, the log and the edit records number the rows by it.
QString fGridRowsLabl(const QTableWidget* pGrid, int pRows);

class diaGridC : public QTableWidget
{
    Q_OBJECT
public:
    diaGridC(diaGridSkin* pEnt, QWidget* pWin, QFrame* pMen);
    diaGridSkin* parEnt = nullptr;
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    QStringList gLangCode;
    QStringList gLangText;
    bool gGridGoto = false;
    bool gGridFind = false;
    QString gFindText;
    int gFindFrom = 0;
    QDialog* diaGoto = nullptr;
    QDialog* diaFind = nullptr;
    QLineEdit* ediGoto = nullptr;
    QLineEdit* ediFind = nullptr;
    void fWorkLang(QStringList pCode, QStringList pText);
    QString fL(QString sI);
    void fGridGoto();
    void fGridGotoRows(int iRows); // row iRows of the file (1..) becomes current, when there is one
    void fGridFind();
    void fGridFindLoop(QString sText, int iFrom);
    void fGridMarkRows();
    void fGridMarkTogg(int pRow);
    // The font of every cell: one for the whole table, not one per item. The frame's
    // style sheet sets the widget's own font, so the cells take this one as they are drawn.
    QFont gCellFont;
    void fCellFont(const QFont& pFont);
    QDialog* fGridDialCrea(int pWidt, int pEdit, QString sEdit, QString sLabl, QString sSave, QString sCanc,
                           QLineEdit*& pLine);
public slots:
    void fGridGotoLine();
    void fGridGotoCanc();
    void fGridFindWord();
    void fGridFindCanc();
signals:
    void sMarkTogg(); // a row's flag was set or taken off

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* pOpti) const override;
};

#endif
