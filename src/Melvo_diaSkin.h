// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_DIASKIN_H
#define MELVO_DIASKIN_H

// The skinned frames of Melvo: the display frame, the menu bar, the dialog frames,
// the pickers, the group frame and the question box, with the placement and style
// functions every secondary window uses.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;
class QColorDialog;
class QFontDialog;
class QFileDialog;
class QMouseEvent;
class QKeyEvent;
class QShowEvent;
class QDialog;
class QScreen;
class QToolButton;
class QPainter;

// The console's screen (the operator's: never the audience output's while there is
// another). Every frame, picker and box is placed on it; positions inside the main
// window are counted from its corner.
void fDeskScre(QScreen* pScre);
QScreen* fDeskScre();
QRect fDeskGeom(bool pAvai = false);

int fCalcPosX(int iWidt);
int fCalcPosY(int iHeig, QFrame* parMen);
QString fStylFram();
QString fStylTitl();
QString fStylFile();
QString fStylButt();
QString fStylClos();

// Sends a copy of a key press (same key and modifiers, empty text) to the widget that
// handles the keyboard commands. Every widget that can hold the focus uses it.
void fKeysForw(QWidget* pTarg, QKeyEvent* pEven);

// What every skinned frame shares: borderless, dragged from anywhere on it and kept 1 pixel
// inside the screen (parWin's keys go on to the main window's key table), closed by Escape
// through the virtual fGridClos, which says so with sClosed. A frame given a move counter
// moves on every second move event only (the large pickers, so that a quick drag does not
// flood the screen with repaints); the counter is its class's, shared by its frames. A
// frame that hosts one of the toolkit's dialogs names it in diaHost: closing the frame
// closes the dialog first, without the dialog's own rejection calling back. The frames
// that differ override only their difference; pFlag makes a window of its own.
class framSkin : public QFrame
{
    Q_OBJECT
public:
    framSkin(QWidget* parent, QFrame* pMenu, int* pMoveCoun = nullptr, Qt::WindowFlags pFlag = {});
    QWidget* parWin = nullptr;
    QFrame* parMen = nullptr;
    int iCx = 0;
    int iCy = 0;
    int iPr = 0;
    int iPb = 0;
    int iPm = 0;
    // The corner and size kept by the frames that keep them (the display frame, the menu
    // bar, the grid and the file information frames).
    int iX = 0;
    int iY = 0;
    int iW = 0;
    int iH = 0;
    // The frames whose edges the operator pulls (the file information and grid frames):
    // the grab strips, their style, and the edges the last press grabbed. A press on such a
    // frame neither raises it nor takes the keyboard.
    QFrame* fraSizT = nullptr;
    QFrame* fraSizL = nullptr;
    QFrame* fraSizB = nullptr;
    QFrame* fraSizR = nullptr;
    bool bSizT = false;
    bool bSizL = false;
    bool bSizB = false;
    bool bSizR = false;
    QString sStylBord = QStringLiteral("border:none;background-color:transparent;");
    // A pull of the edge a press grabbed: the bottom one (pBott; else the top one) by pDelt
    // pixels of the mouse's way up, the left one (pLeft; else the right one) to the mouse's
    // global x pGx. The frames with grab strips resize so; the others have no edges.
    virtual void fGridSizeVert(bool pBott, int pDelt);
    virtual void fGridSizeHori(bool pLeft, int pGx);
signals:
    void sClosed();
    void sMoved(); // a frame that keeps its corner was dragged to a new one
public slots:
    virtual void fGridClos();

protected:
    // Escape closes the frame (false: it goes on to the key table as every other key).
    bool bEscaClos = true;
    // How the operator drags the frame: by its place, on every move event or, given a move
    // counter, on every second one (DragPlac); by the corner it keeps in iX/iY, on every
    // move event, saying so with sMoved (DragKept); not at all, the mouse going on as on
    // any widget (DragNone).
    enum Drag { DragPlac, DragKept, DragNone };
    Drag eDrag = DragPlac;
    // A press raises the frame and gives it the keyboard (false: it only starts a drag).
    bool bPresTake = true;
    // A frame that stands where the program puts it, named pName: not dragged, never
    // holding the keyboard, and Escape a key of the show as every other key.
    void fStanInit(const QString& pName);
    QDialog* diaHost = nullptr;
    // Stops listening to the hosted dialog and closes it and the frame, without a signal.
    void fHostDone();
    // A dialog frame's make-up: limits, place (-1: centred, above or below the menu bar),
    // style and fixed size, the title (given back) and the close button, which closes it.
    QLabel* fDialInit(const QString& pStyl, const QString& pTitl, int pWidt, int pHeig, int pLefx = -1, int pTopy = -1);
    // Hosts one of the toolkit's dialogs below the title line (its rejection closes the
    // frame), and shows it whole with the frame, which grows to hold it if it must.
    void fHostInit(QDialog* pDial);
    void fHostShow(QLabel* pTitl);
    // The mouse's place at a press, for the drag steps that follow.
    void fDragTake(QMouseEvent* event);
    // A grab strip of the frame's edge, in the cursor of the image pImag (pShap without it).
    QFrame* fEdgeMake(const QString& pImag, Qt::CursorShape pShap);
    // The drag of a frame with grab strips, pressed away from its edges, to the mouse's
    // global place pGlob: each such frame's own.
    virtual void fDragEdge(const QPoint& pGlob);
    // One drag step of a frame that keeps its corner in iX/iY: moved on every move event,
    // kept 1 pixel inside the left and top edges and inside the right and bottom limits.
    void fDragKept(QMouseEvent* event);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int* pMoveCoun = nullptr;
    QToolButton* butClos = nullptr;
};

// The display frame: moved on every move event, its corner kept in iX/iY; a press neither
// raises it nor takes the keyboard; Escape is a key of the show.
class rowSkin : public framSkin
{
    Q_OBJECT
public:
    rowSkin(QWidget* parent, int pWidt, int pHeig);
};

// Over the display frame's lines: what a turned line draws beyond its own band, above every
// band and line of the frame. It takes no mouse press: the frame below it does.
class rowSpil : public QWidget
{
    Q_OBJECT
public:
    explicit rowSpil(QWidget* parent);
    // Line i's picture beyond its band (transparent over the band itself), and its corner.
    QPixmap oPixm[4];
    QPointF oPosi[4];
    bool fSpilAny() const;
    void fSpilPain(QPainter& oPain) const;
    // Line i's picture beyond its band oBand (in the frame's coordinates): it reaches as far
    // above the band as below.
    void fSpilLine(int i, const QPixmap& oSpil, const QRect& oBand);
    // Shown while it draws anything, and the rims pRims with the same pictures.
    void fSpilShow(rowSpil* pRims);
    // The frame's rims: beside the frame pFram in its parent, right above it, as wide, as
    // much higher and lower as the pictures reach beyond its top and bottom edges, drawing
    // only there; it follows the frame (moved, resized, shown, hidden, given a new parent).
    void fRimsOver(QWidget* pFram);
    void fRimsSync();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* pObje, QEvent* pEven) override;

private:
    QPointer<QWidget> fraOver;
    int iRimT = 0; // rows above the frame's top
    bool bSync = false;
};

// The menu bar frame, moved as the display frame is; bound to the grid frame, it moves only
// with it.
class menuSkin : public framSkin
{
    Q_OBJECT
public:
    menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy);
    bool bLink = true;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The generic dialog frame: the owner adds its content and shows it.
class diaSkin : public framSkin
{
    Q_OBJECT
public:
    diaSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy);
    QLabel* labTitl = nullptr;
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    void fRePosi();
};

// The colour picker frame.
class diaColoSkin : public framSkin
{
    Q_OBJECT
public:
    diaColoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pColo);
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    QColorDialog* diaColo = nullptr;
signals:
    void sColorGet(QColor);
public slots:
    void fColorGet(QColor pColo);
};

// The font picker frame.
class diaFontSkin : public framSkin
{
    Q_OBJECT
public:
    diaFontSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QFont pFont);
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    QFontDialog* diaFont = nullptr;
signals:
    void sFontGet(QFont);
public slots:
    void fFontGet(QFont pFont);
};

// The file picker frame.
class diaFileSkin : public framSkin
{
    Q_OBJECT
public:
    // pFilt: the name filter of the files offered (its caption and patterns).
    diaFileSkin(QWidget* parent, QFrame* pMenu, QString pTitl, QString pFold, QString pFile, QString pType,
                QString pFilt = QStringLiteral("Supported (*.srt *.txt)"));
    // Counts move events across all frames of the class: only every second one moves.
    static int iMoveCoun;
    QFileDialog* diaFile = nullptr;
    // The widget the file chosen is shown in: once a file is chosen, the frame (whose
    // dialog writes its settings to disk on the way out) goes after the next paint of this
    // widget, so the operator sees the file first; at once when it is not shown.
    QPointer<QWidget> wShow;
signals:
    void sFileGet(QString);
public slots:
    void fFileGet(QString pFile);

protected:
    // The name field keeps every key it edits with; the window commands (Ctrl+O among
    // them, which closes the picker again) go on to the main window.
    bool eventFilter(QObject* pObje, QEvent* pEven) override;

private:
    static constexpr int cGoneWait = 2000; // ms
    void fFileGone();
};

// The file information frame: fixed width, height resizable from its top and bottom edges.
class diaInfoSkin : public framSkin
{
    Q_OBJECT
public:
    diaInfoSkin(QWidget* parent, QFrame* pMenu, QString pTitl, int pWidt, int pHeig, int pLefx, int pTopy);
    QLabel* labTitl = nullptr;
    static constexpr int iMinH = 162;
    static constexpr int iMaxH = 324;
    void fRePosi();
    void fGridSizeVert(bool pBott, int pDelt) override;
    void fGridSizeBord();

protected:
    void fDragEdge(const QPoint& pGlob) override;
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
    // pYesx: Return answers with the first button (the second stays the Escape answer).
    bool fMess(QWidget* parent, QFrame* menu, QString sMess, QString sBut1, QString sBut2, bool pYesx = false);
    // True while the playback clock runs: no box beeps over a screening.
    static inline bool bHush = false;
};

#endif
