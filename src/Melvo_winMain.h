// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_WINMAIN_H
#define MELVO_WINMAIN_H

// The one main-window object of Melvo: every piece of state, a pointer to every widget,
// and every operation. The methods are spread over one source file per subsystem:
// Melvo_winMain_shell.cpp (start-up, menu bar, keys), _display.cpp (the display frame and
// its lines), _output.cpp (the audience output and its preview), _cue.cpp (hold, panic, the
// next-up and notice strips), _playback.cpp (the clock, the live sync), _ltcx.cpp (the
// timecode time source), _files.cpp (opening, reading, writing), _form.cpp (the WebVTT,
// SSA/ASS, EBU STL and DCP XML files), _journal.cpp (the show journal, resuming), _grid.cpp
// (the grid, editing, saving), _settings.cpp (configuration, settings window), _texts.cpp
// (language, help), _widt.cpp (line widths), _oscx.cpp and _webx.cpp (show control by OSC,
// the web viewer and remote), _lang2.cpp (the second language). The logic that needs no
// widget lives in src/core.
//
// Members are public: the window is driven by its own signals, timers and keys, and
// the tests drive and inspect it through the same members.

#include "melvoConf.h"
#include "melvoCuex.h"
#include "melvoFile.h"
#include "melvoFlog.h"
#include "melvoGrid.h"
#include "melvoJour.h"
#include "melvoLan2.h"
#include "melvoLtcx.h"
#include "melvoOscx.h"
#include "melvoRoom.h"
#include "melvoSync.h"
#include "melvoWrit.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QCache>
#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QJsonArray>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class QLabel;
class objLoadPump;
class QAudioSource;
class QIODevice;
class QPushButton;
class QToolButton;
class QTabWidget;
class QRadioButton;
class QCheckBox;
class QSpinBox;
class QTableWidget;
class QFrame;
class QDialog;
class QKeyEvent;
class QEvent;
class QMimeData;
class QFontMetrics;
class QTextDocument;
class QThreadPool;
class QImage;
class objWidtMeas;

class rowSkin;
class rowSpil;
class menuSkin;
class diaSkin;
class grpSkin;
class diaFileSkin;
class diaInfoSkin;
class diaColoSkin;
class diaFontSkin;
class diaGridSkin;
class diaGridC;
class butToolC;
class butToolX;
class butSpin;
class FaderWidget;
class outpSkin;
class prevSkin;
class holdSkin;
class nextSkin;
class notiSkin;
class QComboBox;
class QScreen;
class QLineEdit;
class objOscxRecv;
class objWebxServ;
namespace melvoForm {
struct Carry;
struct Subt;
} // namespace melvoForm
namespace melvoEnco {
class Text;
} // namespace melvoEnco

// A bounded integer setting.
struct objMinMax
{
    int mini = 0;
    int maxi = 0;
    int val0 = 0;
    int valu = 0;
};

// The screen geometry in pixels.
struct objScreens
{
    int widt = 0;
    int heig = 0;
    int midW = 0;
    int midH = 0;
    int basW = 0;
};

// One display line.
struct objRows
{
    bool show = false;
    QString text;
    QFont font;
    QColor colB;
    QColor colF;
    QColor colO;
    int x = 0;
    int y = 0;
    int widt = 0;
    int heig = 0;
    int spac = 0;
    int rota = 0;
    int savH = 0;
    int savS = 0;
    int hori = 0;
    int vert = 0;
    int outl = 0;
};

// What one configuration key addresses in the window (winMain::fConfFiel): an integer, a
// boolean, a colour or one part of a font. inte2 and bVal2 take the same value when the
// key is read (a line's saved height or spacing; the menu bar's binding); the writer
// writes the first. All empty: the frame it belongs to is not built.
struct objConfFiel
{
    enum class Part { None, Fami, Size, Weig, Ital };
    int* inte = nullptr;
    int* inte2 = nullptr;
    bool* bVal = nullptr;
    bool* bVal2 = nullptr;
    QColor* colo = nullptr;
    QFont* font = nullptr;
    Part part = Part::None;
    QString* text = nullptr;
};

// Makes a row of the grid the current one (which displays it) and keeps it in the middle.
void fAutoGridCent(diaGridC* pGrid, int iRows);

class winMain : public QWidget
{
    Q_OBJECT

public:
    winMain();
    ~winMain() override;

    // ------------------------------------------------------------------
    // State (start-up defaults are set by the constructor)
    // ------------------------------------------------------------------
    objMinMax objRowsNumb;
    objMinMax objRowsWidt;
    objMinMax objRowsHeig;
    objMinMax objRowsSpac;
    objMinMax objRowsRota;
    objMinMax objRowsOutl;

    objScreens objWind;

    objRows objRow0;
    objRows objRow1;
    objRows objRow2;
    objRows objRow3;
    objRows objRow4;

    bool gWork = false;
    bool gManu = false;
    bool gAuto = false;
    bool gSrtx = false;
    bool gSett = false;
    bool gSettShow = false;
    bool gGridShow = false;
    bool gConf = false;
    bool gPlay = false;
    bool gInit = false;
    bool gShow = false;
    bool gShowButt = false;
    int gRows = 0;
    int gRowsMaxi = 0;
    int gPuls = 100;
    int gAcce = 0;
    int gJump = 0;
    int gJumpBase = 200;
    int gShed = 0;
    bool gSecoText = false;
    bool gSecoItal = false;
    int gRowsHcen = 0;
    int gRowsVcen = 0;
    int gRowsHcenPrev = 0;
    int gRowsVcenPrev = 0;
    QFont gRowsFont;
    QString gRowsColo = QStringLiteral("#ffffff");
    QString gRowsBack = QStringLiteral("#000000");
    QColor gOutlColo = QColor(0x7f, 0x7f, 0x7f);
    QString gWindBack = QStringLiteral("#000000");
    QString gSystFontFami;
    QString gVers = QStringLiteral(MELVO_VERSION);
    QString gConfFile = QStringLiteral("./Melvo.cfg");
    QString gFile;
    bool gFileEnco = true;
    QString gFileErro;
    QString gSrtxStop;
    int gFileMaxiChar[9] = {};
    int gFileMaxiColo[9] = {};
    int gFileMaxiGrid[9] = {};
    int gFileMaxiLeng[9] = {};
    int gFileMaxiLine[9] = {};
    int gFileMaxiRows[9] = {};
    int gFileMaxiColu[4] = {};
    int gEditTextRows[99] = {};
    int gEditTextColu[99] = {};
    int gEditTextLine[99] = {};
    QString gEditTextOldx[99];
    QString gEditTextNewx[99];
    bool gGridEdit = true;
    bool gGridEditSave = false;
    bool gGridSave = false;
    int gGridModi = 0;
    int gGridModiSave = 0;                   // the oldest entries of the edit record that are in a saved file
    QList<melvoGrid::objEditFlog> gEditFlog; // every edit since the file was opened, for the log
    int gGridRowsHeig = 18;
    QFont gGridFont;
    bool gGridColoDark = true;
    QString gGridBack = QStringLiteral("#222222");
    QString gGridColo = QStringLiteral("#ffffff");
    QString gGriCStyl = QStringLiteral("background-color:#222222;color:#ffffff;selection-background-color:#0055aa;"
                                       "selection-color:#ffffff;border:none;");
    QColor gErroBack = QColor(0xff, 0x00, 0x00);
    QColor gErroColo = QColor(0xff, 0xff, 0xff);
    int gLang = 0;
    QStringList gLangCode;
    QStringList gLangText;
    int gSettWidt = 0;
    int gSettHeig = 0;
    QString gClokStyl;
    QString gTimeStyl;
    QString gPulsStyl;
    QString gExplStyl;
    QString gExplDisa = QStringLiteral("color:#555555;border:none;");
    QString gSpinStyl = QStringLiteral("height:24px;border:1px solid #777777;background-color:#eeeeee;color:#000000;");
    bool gExitDial = false;
    bool gFileDial = false;
    bool gInfoDial = false;
    bool gHelpDial = false;
    bool gColoDial = false;
    bool gBackDial = false;
    bool gOutlDial = false;
    bool gFontDial = false;
    bool gWindDial = false;
    bool gGridDial = false;
    // Settings of the machine rather than of a show: the factory reset that runs before every
    // load leaves them, and a per-file configuration never sets them.
    // The output's screen by name ("0": the one surface; a number: an older file's index),
    // kept as chosen whether that screen is there or not (melvoRoom).
    QString gOutpScre = QStringLiteral("0");
    bool gSrtxKeep = false; // a critical SubRip problem skips the broken block instead of stopping
    int gTimeSour = 0;      // the playback clock: 0 its own, 1 linear timecode on an audio input
    QString gTimeDevi;      // that input's name as the audio layer lists it; empty: the default
    // A show's setting: the clock reads the timecode less this many milliseconds.
    int gTimeOffs = 0;
    // The second language's place, a show's setting: 0 below the first's lines in the one
    // frame, 1 on a screen of its own (gLan2Scre, the machine's: a screen's name).
    int gLan2Plac = 0;
    QString gLan2Scre;

    QFile oConf;
    QFile oFile;
    QFile oFlog;

    // The playback clock and the times of the row last examined, in milliseconds from
    // 00:00:00,000 (a SubRip file may run past 24 hours).
    qint64 timAuto = 0;
    qint64 timStar = 0;
    qint64 timStop = 0;
    QTimer* tmrClok = nullptr;
    QTimer* tmrAuto = nullptr;
    QPointer<FaderWidget> faderWidget;

    // ------------------------------------------------------------------
    // Application shell: start-up, the full-screen surface, the menu bar and
    // wall clock, the keyboard commands (Melvo_winMain_shell.cpp)
    // ------------------------------------------------------------------
    QWidget* winWind = nullptr;
    QLabel* labLogo = nullptr;

    menuSkin* fraMenu = nullptr;
    butToolC* butExit = nullptr;
    butToolC* butHelp = nullptr;
    butToolC* butFile = nullptr;
    butToolC* butSett = nullptr;
    butToolC* butRoll = nullptr;
    butToolC* butProjUpup = nullptr;
    butToolC* butProjDown = nullptr;
    butToolC* butProjPlay = nullptr;
    butToolC* butProjDece = nullptr;
    butToolC* butProjAcce = nullptr;
    butToolC* butProjBack = nullptr;
    butToolC* butProjJump = nullptr;
    QLabel* labClok = nullptr;
    QLabel* labTime = nullptr;
    QLabel* texPuls = nullptr;
    QLabel* labPuls = nullptr;
    QLabel* texJump = nullptr;
    QLabel* labJump = nullptr;

    void fApplInit();
    void fWindCrea();
    void fWindStyle();
    void fWindClear();
    void fWindLogo();
    void fWindLogoFade();
    void fWindLogoHide();
    void fMenuCrea();
    void fMenuAdapt(int m);
    void keyPressEvent(QKeyEvent* event) override;
    // A subtitle file dropped on the surface opens as if chosen in the picker.
    bool eventFilter(QObject* pObje, QEvent* pEven) override;
    bool fFileDropEven(QEvent* pEven);
    QString gArgsFile; // the file given on the command line, opened when the logo goes
    // The window manager's close (its button, Alt+F4, a session ending) is the quit command.
    void closeEvent(QCloseEvent* event) override;
    int gMenuTick = 0; // wall-clock ticks since start-up: the logo fades at 1 and goes at 3
    QTime gMenuTime;   // when valid, the time of day the wall clock shows (set by tests)
    QTime fMenuTime() const;
    // The screen colour picker: the shared diaColo may meanwhile hold another picker.
    QPointer<QFrame> gWindBackPick;

public slots:
    void fMenuClok();
    void fWindBack();
    void fWindBackDial();
    void fWindBackGet(QColor pColo);
    void fWindBackClos();
    void fWindTask();

public:
    // ------------------------------------------------------------------
    // Subtitle display: the frame, the line layout, the drawing and the line
    // style commands (Melvo_winMain_display.cpp)
    // ------------------------------------------------------------------
    rowSkin* fraRows = nullptr;
    QLabel* texRow1 = nullptr;
    QLabel* texRow2 = nullptr;
    QLabel* texRow3 = nullptr;
    QLabel* texRow4 = nullptr;
    QToolButton* butRowsCent = nullptr;
    rowSpil* spiRows = nullptr; // over the lines: what turned lines draw beyond their bands
    rowSpil* spiRims = nullptr; // and beyond the frame's top and bottom edges

    void fRowsCrea();
    void fRowsBase(int iR, int iY);
    void fRowsAdapt();
    void fRowsFram();
    void fRowsFramCent();
    void fRowsFramPosi();
    void fRowsLocUFast();
    void fRowsLocDFast();
    void fRowsLocLFast();
    void fRowsLocRFast();
    void fRowsLocMove(bool pHori, int pStep);
    void fRowsNumb();
    void fRowsNumbAdap();
    void fRowsChck();
    void fRowsHeigCalc();
    void fRowsWidtCalc();
    void fRowsFontChan();
    void fRowsInit();
    void fRowsTextForm();
    void fRowsTextDraw(int iR);
    QString fRowsTextSeen(const objRows& oL, int iW, int iH) const;
    void fRowsClear();
    void fRowsShow(int pShow);
    void fRowsHoriLeft();
    void fRowsHoriCent();
    void fRowsHoriRigh();
    void fRowsVertTopy();
    void fRowsVertCent();
    void fRowsVertBott();
    void fRowsColoDial();
    void fRowsBackDial();
    void fRowsFontDial();
    void fRowsAlig(bool pHori, int pValu);
    bool sShow = true; // the display frame is shown (fRowsShow)
    objRows& fRowsLine(int iR);
    QLabel* fRowsLabe(int iR);
    // The Advanced-tab controls of line iR (null until the settings window is built):
    enum eShedKind { eShedHeig, eShedSpac, eShedRota, eShedOutl };
    QSpinBox* fRowsSpin(int iKind, int iR);
    QRadioButton* fRowsRadi(int iR);
    void fRowsSpinSet(int iKind, int iR, int iV);
    bool fRowsAddr(int iR); // line iR is addressed by the last style command (gShed)
    // Each picker kind keeps its own picker: the shared diaColo only ever holds the
    // newest, which may already be gone when an older one is toggled closed.
    QPointer<QFrame> gRowsColoPick;
    QPointer<QFrame> gRowsBackPick;
    QPointer<QFrame> gRowsOutlPick;
    QPointer<QFrame> gRowsFontPick;
    void fRowsPickClos(QPointer<QFrame>& pPick);
    void fRowsPickFree(QPointer<QFrame>& pPick);
    void fRowsColoOpen(bool& pFlag, QPointer<QFrame>& pPick, const QString& sTitl, const QString& sColo,
                       void (winMain::*pClos)(), void (winMain::*pGet)(QColor));
    // Outlines through the outlined text document on every line, not the stroked-glyph
    // copies (for comparing the two).
    bool gRowsOutlExac = false;
    // Draws the display frame now and hands it to the X server, ahead of anything else
    // waiting to be painted: a subtitle change must not wait for the grid.
    void fRowsPain();
    // Rendered lines, kept by everything their pixels come from (at most 24 MB); the
    // audience display and any copy of it take their lines from here.
    QCache<QString, QPixmap> gRowsCach{24 * 1024};
    // What a turned line draws beyond its band, under the same key: a picture as wide as
    // the band, as much taller above and below as the turn reaches, transparent over the
    // band itself. A level line has none.
    QCache<QString, QPixmap> gRowsSpil{24 * 1024};
    // The thread that renders ahead, and the lines it has been given and not yet handed back.
    QThreadPool* gRowsPool = nullptr;
    QSet<QString> gRowsPend;
    qreal gRowsDpr = 1.0; // device pixels per pixel of the screen the display is on
    QString fRowsTextKeyx(const objRows& oL, int iW, int iH) const;
    QPixmap fRowsTextPixm(const objRows& oL, int iW, int iH, QPixmap* pSpil = nullptr);
    QPixmap fRowsTextRend(const objRows& oL, int iW, int iH, QPixmap* pSpil = nullptr);
    QString fRowsTextHtml(const objRows& oL, int iW, int iH) const;
    void fRowsTextWarm(int iRows);
    void fRowsTextWarmLine(int iRows, int iR);
    void fRowsTextTake(const QString& sKeyx, const QImage& oImag, const QImage& oSpil);
    void fRowsTextWarmNext();
    bool fRowsTextWarmBusy() const;
    // The audience output on a screen of its own (Melvo_winMain_output.cpp). objOutp is the
    // screen the display frame is on: objWind on the one surface, else the output's screen;
    // the frame's positions and limits are counted on it.
    objScreens objOutp;
    outpSkin* winOutp = nullptr; // the output window, made when an output screen is first used
    prevSkin* fraPrev = nullptr; // the operator's preview of the output
    QComboBox* cmbOutpScre = nullptr;
    QLabel* labOutpScre = nullptr;
    QCursor gRowsCurs; // the display frame's cursor on the one surface
    // The display frame's centre and width as the operator set them (a drag, the keys, the
    // settings, a configuration file), on a screen of scrW x scrH: kept through every file
    // opened and every change of screen until Melvo quits. Unset, the frame takes the
    // factory layout of the screen it is on.
    struct objOutpKeep
    {
        bool set = false;
        int x = 0; // the centre
        int y = 0;
        int w = 0;
        int scrW = 0;
        int scrH = 0;
    } gOutpKeep;
    bool gOutpWait = false;                         // the chosen screen is not there: the display waits on the console
    QRect gOutpConsGeom;                            // the console's screen, as the main window was last placed on it
    melvoRoom::objRoom fOutpRoom() const;           // the output's and the console's screens as they stand
    QScreen* fOutpScre() const;                     // the output's screen, or nullptr for the one surface
    QScreen* fOutpCons() const;                     // the console's screen
    void fOutpSetx();                               // the operator has placed the display frame
    void fOutpKeep();                               // the operator's place given back to the frame
    void fOutpLayo(int pOldW, int pOldH);           // the display laid out again for its new screen
    void fOutpConsPlac();                           // the console moved onto its screen
    static QString fOutpMach(const QString& sPath); // the output's screen stored in a start-up file
    void fOutpBoun(int pWidt, int pHeig);
    void fOutpInit();
    void fOutpList();
    static QString fScreCombSkin();
    void fOutpColo();
    QString fOutpStat() const; // the key of the preview's caption

public slots:
    void fRowsLocU();
    void fRowsLocD();
    void fRowsLocL();
    void fRowsLocR();
    void fRowsLocC();
    void fRowsDimH(int pH);
    void fRowsDimV(int pV);
    void fRowsSpac(int pS);
    void fRowsRota(int pR);
    void fShedHeig(int);
    void fShedSpac(int);
    void fShedRota(int);
    void fShedOutl(int);
    void fShedNumb();
    void fRowsShowSlot();
    void fRowsHoriLef0();
    void fRowsHoriLef1();
    void fRowsHoriLef2();
    void fRowsHoriLef3();
    void fRowsHoriLef4();
    void fRowsHoriCen0();
    void fRowsHoriCen1();
    void fRowsHoriCen2();
    void fRowsHoriCen3();
    void fRowsHoriCen4();
    void fRowsHoriRig0();
    void fRowsHoriRig1();
    void fRowsHoriRig2();
    void fRowsHoriRig3();
    void fRowsHoriRig4();
    void fRowsVertTop0();
    void fRowsVertTop1();
    void fRowsVertTop2();
    void fRowsVertTop3();
    void fRowsVertTop4();
    void fRowsVertCen0();
    void fRowsVertCen1();
    void fRowsVertCen2();
    void fRowsVertCen3();
    void fRowsVertCen4();
    void fRowsVertBot0();
    void fRowsVertBot1();
    void fRowsVertBot2();
    void fRowsVertBot3();
    void fRowsVertBot4();
    void fRowsColo();
    void fRowsCol1();
    void fRowsCol2();
    void fRowsCol3();
    void fRowsCol4();
    void fRowsBack();
    void fRowsBac1();
    void fRowsBac2();
    void fRowsBac3();
    void fRowsBac4();
    void fRowsOutl();
    void fRowsOut1();
    void fRowsOut2();
    void fRowsOut3();
    void fRowsOut4();
    void fRowsOutlDial();
    void fRowsFont();
    void fRowsFon1();
    void fRowsFon2();
    void fRowsFon3();
    void fRowsFon4();
    void fRowsColoGet(QColor pColo);
    void fRowsBackGet(QColor pColo);
    void fRowsOutlGet(QColor pColo);
    void fRowsFontGet(QFont pFont);
    void fRowsOutlThik(int pO);
    void fRowsSeco(int iChck);
    void fRowsItal(int iChck);
    void fColoDialClos();
    void fBackDialClos();
    void fOutlDialClos();
    void fFontDialClos();
    void fOutpPlac();
    void fOutpScreAdde(QScreen* pScre);
    void fOutpScreLate();
    void fOutpDrag(int pX, int pY);
    void fOutpPrev();
    void fOutpChan(int pIndx);

public:
    // ------------------------------------------------------------------
    // Cueing: the hold and the panic of the audience output, the next-up strip and the
    // strip of the program's own notices on the console (Melvo_winMain_cue.cpp)
    // ------------------------------------------------------------------
    // Held, the output keeps the picture it had while the console goes on (the preview
    // shows what would be on); in panic it is black until the display is shown again.
    bool bHoldOutp = false;
    bool bPaniOutp = false;
    holdSkin* fraHold = nullptr; // stands over the output while it is held or in panic
    nextSkin* fraNext = nullptr;
    notiSkin* fraNoti = nullptr;
    QTimer* tmrNext = nullptr;     // the countdown's updates while the clock runs
    QTimer* tmrNextNote = nullptr; // ends the passing note
    QString gNextNote;
    QPixmap gHoldPixm; // what the audience sees of the display frame while held
    QRect gHoldRect;   // where, on the output
    void fCueCrea();
    // Shows or hides the display frame itself: shown when the display is shown (sShow)
    // and neither held nor in panic.
    void fRowsVisi();
    // The held picture of the output, and the cover that keeps it there.
    void fHoldTake();
    void fHoldCove();
    void fNextPlac();
    void fNotiPlac();
    // The one open secondary window, which Escape closes, or nullptr.
    QWidget* fCueWind() const;
    bool fCueEsca();

public slots:
    void fHoldTogg();
    void fPaniKeys();
    void fNotiShow(const QString& sText);
    void fNotiAckn();
    void fNextNote(const QString& sText, int iMsec);
    void fNextShow();

public:
    // ------------------------------------------------------------------
    // Playback: manual stepping and timed playback (Melvo_winMain_playback.cpp)
    // ------------------------------------------------------------------
    void fManuInit();
    void fAutoInit();
    void fAutoPaus();
    void fAutoStarInit();
    void fAutoTimeInit(qint64 pNow = -1);
    qint64 fAutoTimeConv(QString sT);
    void fAutoAcceShow();
    void fAutoJumpBack();
    void fAutoGridShow();
    void fAutoRuns();
    // The playback clock follows the monotonic clock, not the tick count: tmrAutoElap
    // measures, gAutoLast is its reading (ns) at the previous tick, start or resume, and
    // gAutoRest the sub-millisecond part of the advance carried to the next tick.
    // gAutoTest >= 0 stands in for the monotonic clock (ns), so tests set the time.
    QElapsedTimer tmrAutoElap;
    qint64 gAutoLast = 0;
    qint64 gAutoRest = 0;
    qint64 gAutoTest = -1;
    int iJumpShow = 0;
    qint64 fAutoNano();
    // The moment of the key being handled (fAutoNano's clock), as the window system stamped
    // its press: a busy machine hands the key over late, and the clock starts, stops, changes
    // speed or takes a tap at the press, not at the hand-over. gKeysNano is -1 outside a key
    // or when the stamp is of no use (see melvoSync::fSyncKeys); fAutoKeys is then now.
    qint64 gKeysNano = -1;
    void fAutoKeysTake(const QKeyEvent* pEven);
    qint64 fAutoKeys();
    void fAutoElapStar();
    // The display changes at their own time, not on the tick: while the clock runs, the
    // single-shot tmrAutoNext is aimed at the next time in or time out of the playback
    // row. gAutoNext is the monotonic time (ns) it is aimed at, -1 when none.
    // gAutoExac false leaves the changes to the tick alone (to compare the two).
    QTimer* tmrAutoNext = nullptr;
    qint64 gAutoNext = -1;
    bool gAutoExac = true;
    qint64 fAutoClokNano(qint64 pNow);
    void fAutoClokFold(qint64 pNow = -1);
    bool fAutoNextDue(qint64 pClok, qint64* pNext = nullptr);
    void fAutoNextAim();
    // The part of the speed correction below 1 ms per tick that a live sync leaves:
    // the clock runs at (gPuls + gAcce + gAcceFrac) / gPuls times real time.
    double gAcceFrac = 0.0;
    double fAutoFact() const;
    void fAutoFactSet(double pFact);
    // The time source (Melvo_winMain_ltcx.cpp): while linear timecode on the audio input
    // is locked or freewheeling, the playback clock is the timecode less gTimeOffs; the keys
    // that move the clock do not apply. When it is lost, the clock stands where the
    // freewheel ended and Melvo's own clock takes the keys again.
    std::unique_ptr<melvoLtcx::oLtcxLock> gLtcxLock;
    QPointer<QAudioSource> audLtcx;
    QPointer<QIODevice> ioLtcx;
    QTimer* tmrLtcx = nullptr;
    QLabel* labLtcx = nullptr;
    int gLtcxJump = 0;
    int gLtcxLast = 0; // the state seen at the last look (melvoLtcx::eLtcxStat)
    QByteArray gLtcxByte;
    QAudioFormat gLtcxForm;
    void fLtcxOpen();
    // The two lines of a configuration open the input once, after both are read.
    bool gLtcxPend = false;
    void fLtcxOpenLate();
    void fLtcxClos();
    void fLtcxRead();
    void fLtcxFeed(const float* pData, qsizetype pCoun, qint64 pWall);
    void fLtcxFollow();
    void fLtcxSeek();
    void fLtcxShow();
    bool fLtcxDriv(qint64 pNow = -1);
    bool fLtcxKeys();
    QComboBox* cmbTimeSour = nullptr;
    QComboBox* cmbTimeDevi = nullptr;
    QSpinBox* spiTimeOffs = nullptr;
    QLabel* labTimeSour = nullptr;
    QLabel* labTimeDevi = nullptr;
    QLabel* labTimeOffs = nullptr;
    void fSettCreaTime();
    void fTimeList();
    void fTimeSourChan(int pIndx);
    void fTimeDeviChan(int pIndx);
    void fTimeOffsChan(int pValu);
    // Live sync: the taps taken since the clock last started ("this subtitle starts now").
    melvoSync::oSyncHist gSyncHist;
    int fAutoSyncRows();
    // What a tap changed, so that Ctrl+Z right after it puts the clock and the speed back:
    // the clock at the tap (ms, ns rest, at monotonic iLast), the speed, the playback row,
    // the current row and whether the display showed it, and the taps before it.
    struct oSyncUndo
    {
        bool bVali = false;
        qint64 iTime = 0;
        qint64 iRest = 0;
        qint64 iLast = 0;
        int iAcce = 0;
        double dFrac = 0.0;
        int iRows = 0;
        int iCurr = 0;
        bool bLine = false;
        melvoSync::oSyncHist oHist;
    };
    oSyncUndo gSyncUndo;
    bool fAutoSyncUndo();
    // The line the console shows after a tap ("Sync: 412, -1.48 s, x1.042"), and for how long.
    QString gAutoNote;
    void fAutoNote(const QString& sText, int iMsec);
    // The monotonic time (ns) of the last jump: presses within one tick of it count once.
    qint64 gJumpLast = -1;
    void fAutoJumpMove(int pJump);
    bool fAutoLine() const;

public slots:
    void fButtNext();
    void fButtPrev();
    void fAutoStar();
    void fAutoClok();
    void fAutoAcce();
    void fAutoDece();
    void fAutoJump();
    void fAutoBack();
    void fJumpBase(int iJ);
    void fAutoNext();
    void fAutoSync();

public:
    // ------------------------------------------------------------------
    // Subtitle files: opening, the readers, the widest lines, the writers, the
    // log and the file information window (Melvo_winMain_files.cpp)
    // ------------------------------------------------------------------
    QPointer<diaFileSkin> diaFile; // destroyed by itself when it closes
    diaInfoSkin* diaInfo = nullptr;
    QTableWidget* griInfo = nullptr;

    QString fFileLineForm(QString sLine);
    void fFileRead();
    void fFileEncoding(QString sFile);
    // The line count of a file, as the first reading of it counted them; a load now counts them
    // from the decoded text itself. Kept for tst_files, which checks the count on the fixtures.
    int fFileSize(QString sFile);
    bool fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC);
    void fFileReadSrtx();
    void fFileReadTime(objLoadPump& fPump,
                       const std::function<melvoSrtx::Resu(const std::function<bool(int)>&, bool)>& fRead);
    // The other timed formats (Melvo_winMain_form.cpp): WebVTT, SSA/ASS, EBU STL, DCP XML.
    // They read into the table as SubRip does; an edited one is saved as SubRip beside it.
    melvoCuex::Kind gFormKind = melvoCuex::None;
    void fFileReadForm();
    // The picker's filter: every kind of file the readers take.
    QString fFileFilt();
    bool fFormSave();
    // The second language (Melvo_winMain_lang2.cpp): a second file opened with Ctrl+Shift+O
    // through the same picker and readers, its problems in a log beside it; its subtitle of
    // the moment (by its own times, or by the first file's row by hand) drawn after the first
    // file's lines in the same frame, each in the style of the display line it takes, or on
    // a screen of its own (gLan2Plac 1); its rows in two read-only grid columns.
    QString gLan2File;
    melvoLan2::Track gLan2Trac;
    bool gLan2Dial = false;
    int gLan2Show = -1;   // its subtitle on the display (-1: none)
    QString gLan2Firs[4]; // the first file's lines on the display
    QPointer<diaFileSkin> diaLan2;
    void fLan2Dial();
    void fLan2DialRepo(QString sFile);
    bool fLan2Read(const QString& sFile);
    void fLan2Clos();
    int fLan2Find() const;
    void fLan2Stak(QString (&lText)[4]);
    void fLan2Draw(bool pAlwa);
    void fLan2Tick();
    // On a screen of its own (place 1): a window of its own there, black, with a display
    // frame of its own that takes the first frame's size, place in proportion, lines and
    // styles, shown, hidden, held and blacked out with the first. Its screen absent, its
    // lines go below the first's, and the operator is told.
    outpSkin* winLan2 = nullptr;
    rowSkin* fraLan2 = nullptr;
    QLabel* texLan2[4] = {nullptr, nullptr, nullptr, nullptr};
    rowSpil* spiLan2 = nullptr;      // what its turned lines draw beyond their bands
    rowSpil* spiLan2Rims = nullptr;  // and beyond its frame's edges
    holdSkin* fraLan2Hold = nullptr; // black over its window in panic
    bool gLan2Away = false;          // place 1 and its screen not there: told once until it comes
    int gLan2Base = 0;               // the display's lines before the second file took more
    int gLan2Rais = 0;               // the count it raised them to (0: not raised)
    QLabel* labLan2Plac = nullptr;
    QRadioButton* radLan2Belo = nullptr;
    QRadioButton* radLan2Ownx = nullptr;
    QLabel* labLan2Scre = nullptr;
    QComboBox* cmbLan2Scre = nullptr;
    bool fLan2Ownx() const;    // its lines are on its own screen now
    QString fLan2Want() const; // the screen it asks for (empty: none)
    void fLan2Plac();          // placed again: its screen came, went or was chosen
    void fLan2Numb();          // the display's lines as the second file's place needs them
    void fLan2Outp();          // its own screen's frame drawn as the first stands
    void fLan2PlacChan();      // the General page's place
    void fLan2ScreChan(int pIndx);
    void fLan2List();
    void fSettCreaLan2();
    void fLan2Grid();  // its rows in the grid's own columns (7, 8), row k beside the first's row k
    int gLan2Widt = 0; // its widest line on any display line, as drawn in the lines' fonts now
    void fLan2Meas();
    void fLan2Fits(); // below the first's, the frame as wide as its widest line too
    // Measuring (Melvo_winMain_widt.cpp): every width as the grid and the display draw
    // it, by one measuring object made from the current fonts.
    objWidtMeas* fFileWidtMeas();
    int fFileWidtLine(int iC, const QString& sForm, bool bAlon, QString& sDraw) const;
    // pHigh: the line's bound on its display line (objWidtMeas::fRowsHigh), pExac its exact
    // width there, pGrdH and pGrid its bound and exact width in the grid, each given by the
    // one and taken by the other when known already (cWidtNone: not known).
    static constexpr int cWidtNone = std::numeric_limits<int>::min();
    // The characters shaped at once between two calls of the load's pump.
    static constexpr qsizetype cWidtPartChar = 1 << 17;
    bool fFileWidtWide(objWidtMeas& oMeas, int iC, const QString& sForm, bool bAlon, int* pHigh = nullptr,
                       int* pExac = nullptr);
    bool fFileMaxiCell(objWidtMeas& oMeas, int iC, const QString& sForm, bool bAlon, int iRows, int iLine, bool bAsk,
                       int pHigh = cWidtNone, int pExac = cWidtNone, int pGrdH = cWidtNone, int pGrid = cWidtNone);
    // The four figures above for the lines of subtitles iFrom to iUpto - 1 of a load (lMeas:
    // four lines of four figures a subtitle, from subtitle iFrom): both bounds, and the exact
    // display width of the lines the too-wide rule asks for, shaped all at once. fPump is
    // told the file line reached; true: it stopped the load.
    bool fFileWidtPart(objWidtMeas& oMeas, const std::vector<melvoForm::Subt>& lSubt, size_t iFrom, size_t iUpto,
                       std::vector<int>& lMeas, const std::function<bool(int)>& fPump);
    // The exact widths the statistics, as they stand now, may ask for, of the lines of
    // subtitles iFrom to at most iUpto - 1 (lMeas from subtitle iBase), shaped all at once;
    // returns the subtitle after the last one done.
    size_t fFileWidtStat(objWidtMeas& oMeas, const std::vector<melvoForm::Subt>& lSubt, size_t iBase, size_t iFrom,
                         size_t iUpto, std::vector<int>& lMeas);
    // An edited cell measured as a loaded line is: its place in the statistics, the too-wide
    // question (false: the operator refused the line), and a display frame wide enough for it.
    bool fGridEditMeas(int iRows, int iC);
    void fFileMaxiTabl(int iFrom, int iUpto);
    // The fonts and options every width is measured with now, as one text: two equal texts
    // measure every line alike.
    QString fFileWidtKeyx() const;
    // Set by a load whose lines all went into the statistics as they were stored, to the
    // fonts they were measured in, until the load ends (fFileReadDone); empty otherwise.
    QString gFileMaxiFont;
    QString fRowsTextPref(const objRows& oL) const;
    void fFileReadInit(bool pSrtx);
    void fFileReadDone(int pLine);
    // What both readers do with the subtitles they read (see the files source).
    bool fFileRowsStore(std::vector<melvoForm::Subt>& lSubt, const QString& sErro,
                        const std::function<bool(int)>& fPump);
    void fFileRowsFill(const std::vector<melvoForm::Subt>& lSubt, size_t iFrom, size_t iUpto);
    void fFileTagsTake(const melvoForm::Carry& oCarr);
    // The style carry flags of fFileLineForm: bold, italic, underline. They live for the
    // whole run, across files.
    bool bB = false;
    bool bI = false;
    bool bU = false;
    // Time out (HHMMSSmmm) of the last well-formed timecode line, kept across files.
    int gSrtxPrev = 0;
    // 16 or 32 when the subtitle file is UTF-16 or UTF-32 (by its byte-order mark), else 0;
    // gFileEnco then is false.
    int gFileUnic = 0;
    // The lines of a subtitle file, decoded as fFileEncoding decided as they are read;
    // false when it cannot be opened (the operator has been told, and no file is left loaded).
    // The file is read while fPump keeps the screen alive, and its line count set as the bar's.
    bool fFileLoad(std::unique_ptr<melvoEnco::Text>& oText, objLoadPump& fPump);
    // Why a subtitle file was not read (only regular files of at most 64 MB are).
    // pMaxi: the limit the file was read with (a subtitle file's, unless told).
    QString fFileReadErro(const melvoFile::Read& oRead, qint64 pMaxi = melvoFile::cFileMaxi);
    // One of the program's own files could not be read: why, under its name.
    void fOwnxProb(const QString& sPath, const melvoFile::Read& oRead, melvoFile::Ownx eOwnx);
    QStringList gOwnxHeld; // the problems of those files still to be told once the window is up
    void fFileFail(QString sErro);
    void fFileDrop();
    class QProgressBar* fFileProg(int iMaxi);

    // The writers report whether the file was saved; on failure the target is untouched,
    // gGridSave stays set and the operator is told why.
    bool fFileWrit(QString sFile);
    bool fFileWritSrtx(QString sFile);
    void fFileLogx();
    bool fFileWritSave(QString sFile, QString sText);
    // Why a file was not written, under its name: sKeyx the message of a failed write; the
    // message of a name that is no regular file instead, whatever the writer.
    QString fFileWritMess(const QString& sKeyx, const QString& sPath, const QString& sErro, melvoWrit::Targ eTarg);
    // The two shapes of every notice: an OK-only box (on pPare, the main window by default),
    // and the text "message | path | system error" (the path in the system's separators; no
    // error part when sErro is empty).
    void fMessNote(const QString& sMess, QWidget* pPare = nullptr);
    QString fMessPath(const QString& sKeyx, const QString& sPath, const QString& sErro = QString());
    // The loaded subtitle file as it was read: a save asks before replacing a file that
    // another program has changed since.
    melvoFile::Stam gFileStam;
    bool gGridCanc = false; // the last save ended in the picker without a name
    // The log of the loaded file is written when the file is left (another file opened,
    // quitting, a termination signal) and rewritten after every flag and every edit.
    QString fFlogText();    // the lines of the log as they stand
    bool gFlogWrit = false; // this run has written the loaded file's log: keep it up to date
    bool gFlogProb = false; // a log that could not be written has been reported for this file
    // The operator declined to read on past a too-wide line (what a file that is not
    // subtitles asks at once): the file was never shown, and no log is written beside it.
    bool gFlogDecl = false;
    melvoFlog::objFlogKept oFlogKept; // the older log beside the loaded file, held from before the first rewrite

    bool fFileDialLeav();                             // may the loaded file be left? (the questions of the picker)
    static QString fFileDrop(const QMimeData* pData); // the one local file a drop carries, or empty
    bool fFileOpen(QString sFile);                    // opens a file as if chosen in the picker

public slots:
    void fFileDial();
    void fFileDialCanc();
    void fFileDialRepo(QString sRepo);
    void fFlogKeep(); // a flag changed: the log follows
    void fFileInfoDial();
    void fFileInfoClos();
    void fFileInfoGoto(int iR, int iC);
    // Reading SubRip files on past broken blocks (gSrtxKeep): the settings check box sets
    // it; gSrtxHalt tells that the last SubRip load stopped at a critical problem, which
    // the file information window then offers to read past once (gSrtxOnce) by its button.
    void fSrtxKeep(int iChck);
    void fFileInfoKeep();

public:
    bool gSrtxHalt = false;
    bool gSrtxOnce = false;
    QCheckBox* chkSrtxKeep = nullptr;
    QPushButton* butInfoKeep = nullptr;

    // ------------------------------------------------------------------
    // Subtitle grid: the table, the view, its frame, editing, go-to, find and
    // flags (Melvo_winMain_grid.cpp)
    // ------------------------------------------------------------------
    diaGridSkin* diaGrid = nullptr;
    diaGridC* griText = nullptr;
    butToolC* butGridInfo = nullptr;
    butToolC* butGridSave = nullptr;
    butToolC* butGridEdit = nullptr;
    butToolC* butGridUndo = nullptr;
    butToolC* butGridGoto = nullptr;
    butToolC* butGridFind = nullptr;
    butToolC* butGridClea = nullptr;
    butToolC* butGridLink = nullptr;
    QDialog* diaEdit = nullptr;
    QPushButton* butEditSave = nullptr;
    QPushButton* butEditCanc = nullptr;

    void fGridCrea();
    void fGridZero();
    void fGridItemSetx(QString text, int row, int column);
    void fGridInit();
    void fGridInitCols();
    void fGridInitRows();
    void fGridRows(int row);
    void fClearAll(bool);
    void fGridShow(bool);
    void fGridTitle();
    void fGridColo();
    void fGridFontSize();
    void fGridFocus();
    void fMenuMove();
    void fGridEditMemo(int, int, QString);
    bool fGridModi();
    void fGridSaveIcon();
    void fGridEditEnab();
    void fGridEditDisa();
    void fGridMarkRows(int row);
    // The grid font picker, apart from the shared one of the display lines, so that its
    // toggle closes its own picker only.
    QPointer<diaFontSkin> gGridFontPick;
    void fGridClearStep(bool pAll);
    QString fGridCellText(int pRow, int pColu);
    bool fGridRowsText(int row, QString (&lText)[4]);

public slots:
    void fGridChan(int, int, int, int);
    void fGridClic(int, int);
    void fClearGrid();
    void fGridColoTogg();
    void fGridFontDial();
    void fGridFontClos();
    void fGridFontGet(QFont pFont);
    void fGridEdit(int, int);
    void fGridEditButt();
    void fGridEditSave();
    void fGridEditCanc();
    void fGridUndo();
    bool fGridSave();
    void fGridGoto();
    void fGridFind();
    void fGridLink();

public:
    // ------------------------------------------------------------------
    // Settings and configuration: the reader and writer, per-file settings and
    // quitting, the settings window and its Advanced tab (Melvo_winMain_settings.cpp)
    // ------------------------------------------------------------------
    diaSkin* diaExit = nullptr;
    QPushButton* butExitExit = nullptr;
    QPushButton* butExitCanc = nullptr;
    QRadioButton* radExitSavF = nullptr;
    QRadioButton* radExitSavN = nullptr;
    QRadioButton* radExitSavP = nullptr;

    diaSkin* diaSett = nullptr;
    QTabWidget* tabSett = nullptr;
    QWidget* tabRows = nullptr;
    QWidget* tabGene = nullptr;
    QWidget* tabShed = nullptr;
    QWidget* tabSave = nullptr;
    QWidget* tabNetx = nullptr; // the remotes: OSC, the web remote and viewer
    grpSkin* grpTextAliH = nullptr;
    grpSkin* grpTextAliV = nullptr;
    // settings window and Advanced tab widgets: declared here by their owner
    // Display page
    QLabel* texRowsFram = nullptr;
    QLabel* texRowsLoca = nullptr;
    QLabel* texRowsDime = nullptr;
    QLabel* labRowsDimH = nullptr;
    QLabel* labRowsDimV = nullptr;
    QLabel* texRowsSpac = nullptr;
    QLabel* texRowsBack = nullptr;
    QLabel* labWindBack = nullptr;
    QLabel* texRowsText = nullptr;
    QLabel* labTextFont = nullptr;
    QLabel* labRowsOutl = nullptr;
    QLabel* texRowsRota = nullptr;
    QLabel* labTextAliH = nullptr;
    QLabel* labTextAliV = nullptr;
    QLabel* labSettLin1 = nullptr;
    butToolX* butLocaUpup = nullptr;
    butToolX* butLocaLeft = nullptr;
    butToolX* butLocaCent = nullptr;
    butToolX* butLocaRigh = nullptr;
    butToolX* butLocaDown = nullptr;
    butToolX* butHoriLeft = nullptr;
    butToolX* butHoriCent = nullptr;
    butToolX* butHoriRigh = nullptr;
    butToolX* butVertTopy = nullptr;
    butToolX* butVertCent = nullptr;
    butToolX* butVertBott = nullptr;
    QPushButton* butFont = nullptr;
    QPushButton* butTextColo = nullptr;
    QPushButton* butTextBack = nullptr;
    QPushButton* butRowsOutl = nullptr;
    QPushButton* butWindBack = nullptr;
    butSpin* spiRowsDimH = nullptr;
    butSpin* spiRowsDimV = nullptr;
    butSpin* spiRowsSpac = nullptr;
    butSpin* spiRowsRota = nullptr;
    butSpin* spiRowsOutl = nullptr;
    // General page
    QLabel* labSettLin2 = nullptr;
    QLabel* labGridFont = nullptr;
    QLabel* labGridColo = nullptr;
    QLabel* labWorkLang = nullptr;
    QLabel* labTaskShow = nullptr;
    QLabel* labJumpBase = nullptr;
    QPushButton* butGridFont = nullptr;
    QRadioButton* radGridDark = nullptr;
    QRadioButton* radGridWhit = nullptr;
    QRadioButton* radLangEngl = nullptr;
    QRadioButton* radLangOthe = nullptr;
    QRadioButton* radTaskShow = nullptr;
    QRadioButton* radTaskHide = nullptr;
    QSpinBox* spiJumpBase = nullptr;
    QCheckBox* chkSecoText = nullptr;
    QCheckBox* chkSecoItal = nullptr;
    // Save page
    QLabel* labSettLin4 = nullptr;
    QRadioButton* radSaveExiP = nullptr;
    QRadioButton* radSaveExiF = nullptr;
    QPushButton* butSettBase = nullptr;
    // Advanced tab: read-outs
    QLabel* labRowsLoca = nullptr;
    QLabel* labRowsSize = nullptr;
    QLabel* labRowsCent = nullptr;
    QLabel* labMenuSize = nullptr;
    QLabel* labMenuLoca = nullptr;
    QLabel* labScreSize = nullptr;
    QLabel* labGridSize = nullptr;
    QLabel* labGridCol3 = nullptr;
    QLabel* labGridCol4 = nullptr;
    QLabel* labGridCol5 = nullptr;
    QLabel* labGridCol6 = nullptr;
    // Advanced tab: row captions, column titles and separators
    QLabel* labShedShow = nullptr;
    QLabel* labShedText = nullptr;
    QLabel* labShedBack = nullptr;
    QLabel* labShedHeig = nullptr;
    QLabel* labShedSpac = nullptr;
    QLabel* labShedRota = nullptr;
    QLabel* labShedHori = nullptr;
    QLabel* labShedVert = nullptr;
    QLabel* labShedOutl = nullptr;
    QLabel* labShedTit0 = nullptr;
    QLabel* labShedTit1 = nullptr;
    QLabel* labShedTit2 = nullptr;
    QLabel* labShedTit3 = nullptr;
    QLabel* labShedTit4 = nullptr;
    QLabel* labShedLin0 = nullptr;
    QLabel* labShedLin1 = nullptr;
    QLabel* labShedLin2 = nullptr;
    QLabel* labShedLin3 = nullptr;
    QLabel* labShedLin4 = nullptr;
    // Advanced tab: controls; index 0 is "All lines", 1..4 the display lines
    QRadioButton* radShedSho1 = nullptr;
    QRadioButton* radShedSho2 = nullptr;
    QRadioButton* radShedSho3 = nullptr;
    QRadioButton* radShedSho4 = nullptr;
    QPushButton* butShedFon0 = nullptr;
    QPushButton* butShedFon1 = nullptr;
    QPushButton* butShedFon2 = nullptr;
    QPushButton* butShedFon3 = nullptr;
    QPushButton* butShedFon4 = nullptr;
    QPushButton* butShedFor0 = nullptr;
    QPushButton* butShedFor1 = nullptr;
    QPushButton* butShedFor2 = nullptr;
    QPushButton* butShedFor3 = nullptr;
    QPushButton* butShedFor4 = nullptr;
    QPushButton* butShedBac0 = nullptr;
    QPushButton* butShedBac1 = nullptr;
    QPushButton* butShedBac2 = nullptr;
    QPushButton* butShedBac3 = nullptr;
    QPushButton* butShedBac4 = nullptr;
    QPushButton* butShedOut0 = nullptr;
    QPushButton* butShedOut1 = nullptr;
    QPushButton* butShedOut2 = nullptr;
    QPushButton* butShedOut3 = nullptr;
    QPushButton* butShedOut4 = nullptr;
    butToolX* butShedHoL0 = nullptr;
    butToolX* butShedHoL1 = nullptr;
    butToolX* butShedHoL2 = nullptr;
    butToolX* butShedHoL3 = nullptr;
    butToolX* butShedHoL4 = nullptr;
    butToolX* butShedHoC0 = nullptr;
    butToolX* butShedHoC1 = nullptr;
    butToolX* butShedHoC2 = nullptr;
    butToolX* butShedHoC3 = nullptr;
    butToolX* butShedHoC4 = nullptr;
    butToolX* butShedHoR0 = nullptr;
    butToolX* butShedHoR1 = nullptr;
    butToolX* butShedHoR2 = nullptr;
    butToolX* butShedHoR3 = nullptr;
    butToolX* butShedHoR4 = nullptr;
    butToolX* butShedVeT0 = nullptr;
    butToolX* butShedVeT1 = nullptr;
    butToolX* butShedVeT2 = nullptr;
    butToolX* butShedVeT3 = nullptr;
    butToolX* butShedVeT4 = nullptr;
    butToolX* butShedVeC0 = nullptr;
    butToolX* butShedVeC1 = nullptr;
    butToolX* butShedVeC2 = nullptr;
    butToolX* butShedVeC3 = nullptr;
    butToolX* butShedVeC4 = nullptr;
    butToolX* butShedVeB0 = nullptr;
    butToolX* butShedVeB1 = nullptr;
    butToolX* butShedVeB2 = nullptr;
    butToolX* butShedVeB3 = nullptr;
    butToolX* butShedVeB4 = nullptr;
    QSpinBox* spiShedHei0 = nullptr;
    QSpinBox* spiShedHei1 = nullptr;
    QSpinBox* spiShedHei2 = nullptr;
    QSpinBox* spiShedHei3 = nullptr;
    QSpinBox* spiShedHei4 = nullptr;
    QSpinBox* spiShedSpa0 = nullptr;
    QSpinBox* spiShedSpa1 = nullptr;
    QSpinBox* spiShedSpa2 = nullptr;
    QSpinBox* spiShedSpa3 = nullptr;
    QSpinBox* spiShedRot0 = nullptr;
    QSpinBox* spiShedRot1 = nullptr;
    QSpinBox* spiShedRot2 = nullptr;
    QSpinBox* spiShedRot3 = nullptr;
    QSpinBox* spiShedRot4 = nullptr;
    QSpinBox* spiShedOut0 = nullptr;
    QSpinBox* spiShedOut1 = nullptr;
    QSpinBox* spiShedOut2 = nullptr;
    QSpinBox* spiShedOut3 = nullptr;
    QSpinBox* spiShedOut4 = nullptr;

    // pMach: the start-up file, the one that also sets the machine's settings (gOutpScre, gSrtxKeep).
    void fConfRead(bool pMach = false);
    void fConfAppl(QList<QPair<QString, QString>> pairs, bool pMach); // settings read, applied
    void fConfConf(QString sVari, QString sValu);
    void fConfWrit(int pT);
    bool fFileConf();
    void fSettCrea();
    // The hidden windows made at the start are polished right after the first frame, not
    // before it: the polish their controls asked for is taken back (fPoliLate) and done
    // in one go (fPoliDone) once anything has been painted, or by a window's own show.
    void fPoliLate(QWidget* pWind);
    void fPoliDone();
    QList<QPointer<QWidget>> gPoliLate;
    bool gPoliAsk = false; // fPoliDone is on its way
    void fSettCreaShed();
    void fSettCreaSave();
    void fSettEnab();
    void fSettBase();
    bool gExitDone = false;                           // fWindExit has ended the program's event loop
    objRows* fConfRows(int iL);                       // display line 1..4, or nullptr
    QString fConfValu(int iK);                        // value the writer emits for key iK of the key table
    objConfFiel fConfFiel(const melvoConf::Key& key); // what the key addresses, for reader and writer
    // The weight each font was last given by a configuration file, with the font's weight
    // it became: written back as read while the font keeps that weight.
    QHash<const QFont*, std::pair<int, QFont::Weight>> gConfWeig;
    int fConfWeigShow(const QFont& pFont) const;
    melvoConf::Rang fConfRang(melvoConf::Boun pBoun); // the window's range of a check of the key table
    void fConfScre();                                 // the frames read, brought whole onto the screen
    void fConfDone();                                 // the display laid out after the keys were read
    void fConfKeep(const melvoConf::Fram& oMenu, const melvoConf::Fram& oGrid); // frames fitted off the lines
    QString fConfPathFile();       // per-file configuration path of the loaded file
    bool fConfSame(QString sPath); // sPath is the loaded subtitle file itself
    void fConfProb(QString sPath, QString sErro, melvoWrit::Targ eTarg = melvoWrit::TargRegu);
    bool gConfNoti = false; // a configuration that cannot be written is told by the notice strip
    bool gConfFail = false; // the last fConfWrit could not write its file
    void fSettCreaRows();
    void fSettCreaGene();
    bool fWindExitKeys(QKeyEvent* pEven);
    // The settings window by keyboard: its pages, the controls of a page, the screen list.
    bool fSettKeys(QObject* pObje, QKeyEvent* pEven);
    QList<QWidget*> fSettCont() const;
    void fSettFocu(QWidget* pWidg);
    QPointer<class QFocusFrame> gSettFocu;

public slots:
    void fSettShow();
    void fRowsStat();
    void fSettClos();
    void fSettBaseDial();
    void fSettSaveGlob();
    void fSettSaveFile();
    void fWindExitDial();
    void fWindExitClos();
    void fWindExitCanc();
    void fWindExit();
    // A termination signal: the log is written and the program ends in order; nobody was
    // asked, so no settings are saved.
    void fWindTerm();

public:
    // ------------------------------------------------------------------
    // Show control by OSC (Melvo_winMain_oscx.cpp), the web remote and the live viewer
    // (Melvo_winMain_webx.cpp). Settings of the machine; each server is off while its
    // port is 0, and then nothing of this part runs.
    // ------------------------------------------------------------------
    int gOscxPort = 0;
    QString gOscxFrom = QStringLiteral("127.0.0.1");
    int gWebxPort = 0;
    QString gWebxBind = QStringLiteral("127.0.0.1");
    QString gWebxKeyx;            // the remote key the operator set; empty: a new one at each start
    QByteArray gWebxLive;         // the key in force (the set one, or the one made at this start)
    bool gFileBusy = false;       // a file is being read: nothing else may run meanwhile
    objOscxRecv* oOscx = nullptr; // the receiving thread and its sockets, while OSC is on
    objWebxServ* oWebx = nullptr; // the web server, while it is on, on the thread thrWebx
    class QThread* thrWebx = nullptr;
    QTimer* tmrWebxPost = nullptr; // a change of the output goes to the pages soon after it is drawn
    QTimer* tmrWebxTick = nullptr;
    QByteArray gWebxLastView; // what was last sent to the viewers, and to the remotes
    QByteArray gWebxLastRemo;
    QJsonArray gWebxHold;                          // the lines last sent while the output was not held
    QByteArray fWebxView(const QJsonArray& pRows); // what the viewers show, as their message
    QByteArray fWebxRemo(const QJsonArray& pRows); // the remotes: also the next subtitle and the countdown
    void fWebxPush();                              // the pages get what the output shows, when it changed
    QString gOscxErro;                             // why OSC is not listening, for the settings page
    QString gWebxErro;
    // A command of a remote (OSC, the web remote): the same operation as its key, under
    // the same conditions. Refused (false) while the window cannot take a key either: a
    // question box is open or a file is being read.
    bool fRemoComm(melvoOscx::Comm pComm, int pRows = 0);
    bool fRemoBusy() const;
    // Go to row pRows and show it, as the go-to of the grid does.
    void fGridGotoRows(int pRows);
    // What the output shows: "shown", "hidden" (N), "held", "panic".
    QString fRemoOutp() const;
    void fOscxSett(); // a setting changed: the server starts, stops or restarts (soon)
    void fOscxStar();
    void fOscxStop();
    void fOscxTake(melvoOscx::Comm pComm, int pRows, const QByteArray& pFrom);
    QString fOscxCoun(); // what came in, counted
    void fWebxSett();
    void fWebxStar();
    void fWebxStop();
    // The output may have changed: the viewers and remotes follow (soon, after the pixels).
    void fWebxLive();
    QString fWebxAddr() const;     // the remote's address with its key, empty while off
    QTimer* tmrNetxSett = nullptr; // coalesces the settings read into one restart
    QTimer* tmrNetxStat = nullptr; // the settings page's counters
    // General page: the servers' settings and state.
    QLabel* labOscxPort = nullptr;
    QSpinBox* spiOscxPort = nullptr;
    QLabel* labOscxFrom = nullptr;
    QLineEdit* ediOscxFrom = nullptr;
    QLabel* texOscxStat = nullptr;
    QLabel* labWebxPort = nullptr;
    QSpinBox* spiWebxPort = nullptr;
    QLabel* labWebxBind = nullptr;
    QLineEdit* ediWebxBind = nullptr;
    QLabel* texWebxAddr = nullptr;
    QLabel* texWebxQrco = nullptr;
    void fSettCreaNetx(QWidget* pPage);
    void fNetxStat(); // the read-outs of the settings page
    // Show journal: what a crash or a power cut would lose, kept in ./Melvo_Show.txt
    // while a file is loaded and offered back at the next start; the watch on the
    // loaded file (Melvo_winMain_journal.cpp)
    // ------------------------------------------------------------------
    bool gJourOnxx = false;    // this window keeps the journal (the program's does; a test's when it asks)
    QTimer* tmrJour = nullptr; // the write that ends a burst of changes
    QElapsedTimer tmrJourElap; // the pace of the writes
    qint64 gJourLast = -1;     // its reading (ms) at the last state handed to the writer
    qint64 gJourTest = -1;     // when >= 0, stands in for the wall clock (ms since the epoch)
    int gJourWrit = 0;         // states handed to the writer in this run
    // Writes on a thread of its own: the interface never waits for the disk.
    std::unique_ptr<melvoJour::objJourWork> oJourWork;
    melvoJour::objJourWork::Save gJourSave; // when set (a test's), the writer's save
    // The flagged rows as last read off the grid, read again only when its mark column has
    // changed since (the grid's model says so)
    QList<int> gJourFlag;
    bool gJourFlagDirt = true;
    int gJourFlagLast = -1; // the rows read
    QPointer<QObject> gJourFlagModl;
    QObject* oJourFlagCtxt = nullptr; // holds the connections to that model
    void fJourFlagWatc();
    bool gJourProb = false; // a journal that could not be written has been said, for this file
    bool gJourBusy = false; // a show is being put back: nothing is written meanwhile
    bool gJourDone = false; // the program ends in order: no journal any more
    qint64 gJourSize = -1;  // the loaded file on disk, as loaded or last saved over
    qint64 gJourModi = -1;
    QList<QPair<QString, QString>> gJourConf; // settings a resume gives the file instead of its own
    bool gJourConfTake = false;
    QString gFlogHead; // the log of a resumed show up to its resume line: its new lines follow
    class QFileSystemWatcher* oJourWatc = nullptr;
    bool gJourChan = false; // the loaded file changed on disk, and the operator has been told

    qint64 fJourWall();
    void fJourMark();               // the show changed: the journal follows (at most every 100 ms)
    melvoJour::objJour fJourStat(); // the show as it stands
    void fJourDrop();               // the program ends in order, or no show is left: no journal
    // A journal left behind is offered back, once: when the logo goes, or before the first
    // file is opened if that comes first. True when the show came back.
    bool fJourStar();
    bool gJourAskd = false;
    // Puts a show back: a resumed one (pResu, its log goes on after a resume line) or the
    // loaded file taken again as it is on disk now.
    bool fJourResu(const melvoJour::objJour& pJour, bool pResu);
    bool fJourConf();     // a resume's settings stand in for the file's own
    void fJourFileStat(); // the loaded file's size and time, as it is on disk now
    void fJourWatc();     // watches the loaded file and its folder
    void fJourLoad();     // takes the changed file's version, keeping the row and the clock
    void fJourNoti(const QString& sText);
    void fJourFail(const QString& sErro); // a write failed: said once for the file
    void fJourIdle();                     // waits for the writer to have written the show

public slots:
    void fJourWrit();
    void fJourFileChan();

public:
    // ------------------------------------------------------------------
    // Interface texts and help (Melvo_winMain_texts.cpp)
    // ------------------------------------------------------------------
    diaSkin* diaHelp = nullptr;
    class QTextEdit* texHelp = nullptr;

    void fLangFileRead();
    QString fL(QString sI);
    QString fHelpFileRead();
    static QString fLAllKeyx(const QString& pName); // the text key of a control, by its name

public slots:
    void fLAll();
    void fHelpDial();
    void fHelpDialClos();

public:
    // ------------------------------------------------------------------
    // Skinned widget kit pickers shared by all colour and font commands
    // ------------------------------------------------------------------
    diaColoSkin* diaColo = nullptr;
    diaFontSkin* diaFont = nullptr;
};

#endif
