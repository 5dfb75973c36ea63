#ifndef MELVO_DIAGRID_H
#define MELVO_DIAGRID_H

// The grid of all subtitles: the resizable frame diaGridSkin, bound to the menu bar or
// free, and the table diaGridC that stores the loaded file and holds its own keys,
// go-to, find and flags.

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QTableWidget>

class menuSkin;
class QLabel;
class QKeyEvent;
class QMouseEvent;
class QMoveEvent;

class diaGridSkin : public QFrame
{
    Q_OBJECT
public:
    diaGridSkin(QWidget* parent, menuSkin* pMenu, QString pTitl, int pWidt, int pHeig);
    int iX = 0;
    int iY = 0;
    int iW = 0;
    int iH = 0;
    bool bLink = true;
    int iWid3 = 0;
    int iWid4 = 0;
    int iWid5 = 0;
    int iWid6 = 0;
    int nColo = 0;
    menuSkin* parMen = nullptr;
    QStringList gLangCode;
    QStringList gLangText;
    void fRePosi();
    void fGridSizeInit(int pWidt, int pRows);
    void fGridLink();
    void fMenuMove();
    void fWorkLang(QStringList pCode, QStringList pText);
    QString fL(QString sI);
    // diaGridSkin: further declarations
signals:
    void sMoved();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class diaGridC : public QTableWidget
{
    Q_OBJECT
public:
    explicit diaGridC(QWidget* parent);
    QStringList gLangCode;
    QStringList gLangText;
    QString gFindText;
    int gFindFrom = 0;
    void fWorkLang(QStringList pCode, QStringList pText);
    QString fL(QString sI);
    void fGridGoto();
    void fGridFind();
    void fGridFindLoop(QString sText, int iFrom);
    void fGridMarkRows();
    // diaGridC: further declarations
public slots:
    void fGridGotoLine();
    void fGridGotoCanc();
    void fGridFindWord();
    void fGridFindCanc();
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
