#ifndef MELVO_DIASKIN_H
#define MELVO_DIASKIN_H

// The skinned frames of Melvo: the display frame, the menu bar, the dialog frames,
// the pickers, the group frame and the question box, with the placement and style
// functions every secondary window uses.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QMessageBox>
#include <QString>

class QLabel;
class QPushButton;
class QColorDialog;
class QFontDialog;
class QFileDialog;
class QMouseEvent;
class QKeyEvent;
class QShowEvent;

int fCalcPosX(int iWidt);
int fCalcPosY(int iHeig, QFrame* parMen);
QString fStylFram();
QString fStylTitl();
QString fStylButt();
QString fStylClos();

// Sends a copy of a key press (same key and modifiers, empty text) to the widget that
// handles the keyboard commands. Every widget that can hold the focus uses it.
void fKeysForw(QWidget* pTarg, QKeyEvent* pEven);

// The display frame.
class rowSkin : public QFrame
{
    Q_OBJECT
public:
    rowSkin(QWidget* parent, int pWidt, int pHeig);
    int iX = 1;
    int iY = 1;
    int iW = 0;
    int iH = 0;
    QWidget* parWin = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The menu bar frame.
class menuSkin : public QFrame
{
    Q_OBJECT
public:
    menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy);
    int iX = 0;
    int iY = 0;
    int iW = 0;
    int iH = 0;
    bool bLink = true;
    QWidget* parWin = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The generic dialog frame: the owner adds its content and shows it.
class diaSkin : public QFrame
{
    Q_OBJECT
public:
    diaSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy);
    QLabel* labTitl = nullptr;
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
    int iPm = 0;
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    void fRePosi();
signals:
    void sClosed();
public slots:
    void fGridClos();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The colour picker frame.
class diaColoSkin : public QFrame
{
    Q_OBJECT
public:
    diaColoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pColo);
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
    int iPm = 0;
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    QColorDialog* diaColo = nullptr;
signals:
    void sClosed();
    void sColorGet(QColor);
public slots:
    void fGridClos();
    void fColorGet(QColor pColo);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The font picker frame.
class diaFontSkin : public QFrame
{
    Q_OBJECT
public:
    diaFontSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QFont pFont);
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
    int iPm = 0;
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    QFontDialog* diaFont = nullptr;
signals:
    void sClosed();
    void sFontGet(QFont);
public slots:
    void fGridClos();
    void fFontGet(QFont pFont);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The file picker frame.
class diaFileSkin : public QFrame
{
    Q_OBJECT
public:
    diaFileSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pFold, QString pFile, QString pType);
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
    int iPm = 0;
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    QFileDialog* diaFile = nullptr;
signals:
    void sClosed();
    void sFileGet(QString);
public slots:
    void fGridClos();
    void fFileGet(QString pFile);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The file information frame: fixed width, height resizable from its top and bottom edges.
class diaInfoSkin : public QFrame
{
    Q_OBJECT
public:
    diaInfoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy);
    QLabel* labTitl = nullptr;
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    int iX = 0;
    int iY = 0;
    int iW = 0;
    int iH = 0;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
    int iPm = 0;
    QFrame* fraSizT = nullptr;
    QFrame* fraSizB = nullptr;
    bool bSizT = false;
    bool bSizB = false;
    QString sStylBord = QStringLiteral("border:none;background-color:transparent;");
    static constexpr int iMinH = 162;
    static constexpr int iMaxH = 324;
    void fRePosi();
    void fGridSizeVert(bool pBott, int pDelt);
    void fGridSizeBord();
signals:
    void sClosed();
public slots:
    void fGridClos();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// A fixed-size group frame of the settings window.
class grpSkin : public QFrame
{
    Q_OBJECT
public:
    grpSkin(QWidget* parent, int pLefx, int pTopy, int pWidt, int pHeig);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The one question and notice box: modal, untitled, black on lime green.
class messSkin
{
public:
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    QMessageBox messBox;
    QPushButton* bY = nullptr;
    QPushButton* bN = nullptr;
    bool fMess(QWidget* parent, QFrame* menu, QString sMess, QString sBut1, QString sBut2);
};

#endif
