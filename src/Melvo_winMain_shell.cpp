// SPDX-License-Identifier: GPL-3.0-or-later
#include "Melvo_winMain.h"

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"

#include "Melvo_fadShow.h"
#include "melvoKeys.h"
#include "melvoScal.h"
#include "melvoStyl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QThreadPool>

#include <utility>

namespace {
QRect fScreGeom(bool pAvai)
{
    return fDeskGeom(pAvai);
}
} // namespace

winMain::winMain()
{
    Q_INIT_RESOURCE(melvo);

    gSystFontFami = QApplication::font().family();
    gRowsFont = QFont(gSystFontFami);
    gRowsFont.setPointSize(melvoScal::fScalHeig(22, fScreGeom(false).height(), 1));
    gRowsFont.setLegacyWeight(50);
    gRowsFont.setItalic(false);
    gGridFont = QFont(gSystFontFami);
    gGridFont.setPointSize(9);
    gGridFont.setLegacyWeight(50);
    gGridFont.setItalic(false);
    gClokStyl = QStringLiteral("font:normal 11px ") + gSystFontFami +
                QStringLiteral(";background-color:#000000;color:#555555;border:1px solid #000000;border-radius:3px;");
    gTimeStyl = QStringLiteral("font:normal 11px ") + gSystFontFami +
                QStringLiteral(";background-color:#000000;color:#ffffff;border:1px solid #000000;border-radius:3px;");
    gPulsStyl = QStringLiteral("font:normal 10px ") + gSystFontFami +
                QStringLiteral(";background-color:#000000;color:#ffffff;border:1px solid #000000;border-radius:3px;"
                               "height:20px;width:20px;");
    gExplStyl = QStringLiteral("font:normal 9px ") + gSystFontFami + QStringLiteral(";color:#555555;border:none;");

    tmrClok = new QTimer(this);
    tmrAuto = new QTimer(this);
    // The playback tick drives the subtitles against the film: a coarse timer would
    // let it wander by several milliseconds per tick.
    tmrAuto->setTimerType(Qt::PreciseTimer);
    tmrAuto->setInterval(gPuls);
    connect(tmrAuto, &QTimer::timeout, this, &winMain::fAutoClok);

    // Tips are shown by the window for every widget of the application (see eventFilter).
    qApp->installEventFilter(this);
    // The console opens on its own screen: the start-up file's output screen decides which.
    gOutpScre = fOutpMach(gConfFile);
    fDeskScre(fOutpCons());
    gRowsDpr = fDeskScre() ? fDeskScre()->devicePixelRatio() : 1.0;
    fApplInit();
    fWindStyle();
    fLangFileRead();
    fWindCrea();
    fMenuCrea();
    fRowsCrea();
    fRowsFramCent();
    fSettCrea();
    fGridCrea();
    fCueCrea();
    fWindLogo();
    fRowsInit();
    fRowsShow(1);
    fConfRead(true);
    fOutpInit();
}

winMain::~winMain()
{
    // The rendering ahead hands its lines to this window: it ends first.
    if (gRowsPool) {
        gRowsPool->clear();
        gRowsPool->waitForDone();
    }
    // The windows are destroyed after this body, when only the QWidget is left: the
    // information frame must no longer report its end to the window.
    if (diaInfo)
        disconnect(diaInfo, nullptr, this, nullptr);
    // The receiving thread ends before the window it calls.
    fOscxStop();
    fWebxStop();
    oJourWork.reset();
}

void winMain::fApplInit()
{
    const QRect oGeom = fScreGeom(false);
    gOutpConsGeom = oGeom;
    objWind.widt = oGeom.width();
    objWind.heig = oGeom.height();
    objWind.midW = objWind.widt / 2;
    objWind.midH = objWind.heig / 2;
    objWind.basW = objWind.widt - 2;

    objRowsNumb = {1, 4, 4, 4};
    objRowsWidt = {100, objWind.basW, objWind.basW, objWind.basW};
    objRowsHeig = {20, 100, 30, 30};
    // The display starts on the operator's screen; fOutpBoun also takes the line-height
    // bounds, written for 1280 x 1024, in proportion to its height.
    objRowsHeig.valu = melvoScal::fScalHeig(30, objWind.heig, 1);
    fOutpBoun(objWind.widt, objWind.heig);
    objRowsSpac = {-10, 200, 0, 0};
    objRowsRota = {-50, 50, 0, 0};
    objRowsOutl = {0, 30, 0, 0};

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without a window manager nothing would size the window: set it outright, on the
    // console's screen.
    if (QScreen* oCons = fDeskScre())
        setScreen(oCons);
    setGeometry(oGeom.x(), oGeom.y(), objWind.widt, objWind.heig);
}

namespace {
// What QWidget::ensurePolished reaches from pWidg: the widget and its children, down to
// but without the windows of their own (a combo box's list).
void fPoliTree(QWidget* pWidg, QList<QWidget*>& lTree)
{
    lTree.append(pWidg);
    for (QObject* oChil : pWidg->children()) {
        if (oChil->isWidgetType() && !static_cast<QWidget*>(oChil)->isWindow())
            fPoliTree(static_cast<QWidget*>(oChil), lTree);
    }
}
} // namespace

// Every widget made asks for its polish by a posted event, which the event loop delivers
// before it paints anything: the hidden settings window's 150 controls would hold the
// first frame back by their style sheets and fonts. Their requests are taken back; the
// polish itself is only late, never left out (fPoliDone, or the window's show, which
// polishes what it shows).
void winMain::fPoliLate(QWidget* pWind)
{
    if (!pWind)
        return;
    QList<QWidget*> lTree;
    fPoliTree(pWind, lTree);
    for (QWidget* oWidg : std::as_const(lTree))
        QCoreApplication::removePostedEvents(oWidg, QEvent::PolishRequest);
    gPoliLate.append(pWind);
}

void winMain::fPoliDone()
{
    gPoliAsk = true;
    const QList<QPointer<QWidget>> lWind = std::exchange(gPoliLate, {});
    for (const QPointer<QWidget>& oWind : lWind) {
        if (!oWind)
            continue;
        QList<QWidget*> lTree;
        fPoliTree(oWind, lTree);
        for (QWidget* oWidg : std::as_const(lTree))
            oWidg->ensurePolished();
    }
}

void winMain::fWindCrea()
{
    winWind = new QWidget(this, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    winWind->setObjectName(QStringLiteral("winWind"));
    winWind->showFullScreen();
    setFixedSize(objWind.widt, objWind.heig);
    winWind->setGeometry(0, 0, objWind.widt, objWind.heig);
    winWind->setContentsMargins(0, 0, 0, 0);
    winWind->setAcceptDrops(true);
    winWind->installEventFilter(this);
    const QPixmap oCurs(QStringLiteral(":/Imag/Melvo_curV.png"));
    if (!oCurs.isNull())
        winWind->setCursor(QCursor(oCurs));
    // The black surface's sheet is set now, on a surface without children: set first by
    // the first file's clear, it would re-polish every widget of the program then.
    fWindClear();
}

// Setting a style sheet re-polishes every widget it reaches, even when the text is the
// one in force: each file opened would pay for it twice. Only a changed sheet is set.
void winMain::fWindStyle()
{
    const QString sStyl = melvoStyl::fStylAppl(gSystFontFami, gGridBack);
    if (qApp->styleSheet() != sStyl)
        qApp->setStyleSheet(sStyl);
}

void winMain::fWindClear()
{
    const QString sStyl = QStringLiteral("background-color:#000000;color:#ffffff;border:none;");
    if (winWind && winWind->styleSheet() != sStyl)
        winWind->setStyleSheet(sStyl);
    fOutpColo();
}

void winMain::fWindLogo()
{
    const QPixmap oLogo(QStringLiteral(":/Imag/Melvo_logo.png"));
    labLogo = new QLabel(winWind);
    labLogo->setObjectName(QStringLiteral("labLogo"));
    labLogo->setStyleSheet(QStringLiteral("background-color:#000000;"));
    labLogo->setPixmap(oLogo);
    labLogo->resize(oLogo.size());
    labLogo->move((objWind.widt - oLogo.width()) / 2, (objWind.heig - oLogo.height()) / 2);
    labLogo->show();
}

void winMain::fWindLogoFade()
{
    // Opening the file dialog in the first second removes the logo: nothing left to fade.
    if (!labLogo || labLogo->isHidden())
        return;
    if (faderWidget)
        faderWidget->close();
    faderWidget = new FaderWidget(labLogo);
    faderWidget->start();
}

void winMain::fWindLogoHide()
{
    if (labLogo)
        labLogo->hide();
    // A fader under a hidden label would never paint its last step and never end.
    if (faderWidget)
        faderWidget->close();
}

void winMain::fMenuCrea()
{
    fraMenu = new menuSkin(winWind, 226, 40, -1, -1);
    fraMenu->setObjectName(QStringLiteral("fraMenu"));
    connect(fraMenu, &menuSkin::sMoved, this, &winMain::fRowsStat);
    const int iW = 226;

    auto fButt = [this](const char* pName, const char* pSize, const char* pImag, bool pRepe, int pX, int pY) {
        const QString sName = QString::fromLatin1(pName);
        butToolC* oButt =
            new butToolC(fraMenu, QPixmap(QString::fromLatin1(pImag)), QString::fromLatin1(pSize) + fL(sName), pRepe);
        oButt->setObjectName(sName);
        oButt->move(pX, pY);
        return oButt;
    };
    auto fLabe = [this](const char* pName, const QString& pText, const QString& pStyl, int pX, int pY, int pW, int pH) {
        QLabel* oLabe = new QLabel(fraMenu);
        oLabe->setTextFormat(Qt::PlainText);
        oLabe->setText(pText);
        oLabe->setObjectName(QString::fromLatin1(pName));
        oLabe->setAlignment(Qt::AlignCenter);
        oLabe->setStyleSheet(pStyl);
        oLabe->setGeometry(pX, pY, pW, pH);
        return oLabe;
    };

    butExit = fButt("butExit", "M", ":/Imag/Melvo_exit.png", false, iW - 40, 6);
    connect(butExit, &QToolButton::clicked, this, &winMain::fWindExitDial);
    butHelp = fButt("butHelp", "M", ":/Imag/Melvo_help_enab.png", false, iW - 80, 6);
    connect(butHelp, &QToolButton::clicked, this, &winMain::fHelpDial);
    butFile = fButt("butFile", "M", ":/Imag/Melvo_file.png", false, iW - 120, 6);
    connect(butFile, &QToolButton::clicked, this, &winMain::fFileDial);
    butSett = fButt("butSett", "M", ":/Imag/Melvo_sett_disa.png", false, iW - 160, 6);
    connect(butSett, &QToolButton::clicked, this, &winMain::fSettShow);

    labClok = fLabe("labClok", QStringLiteral("00:00:00"), gClokStyl, iW - 220, 10, 54, 20);
    labClok->setToolTip(fL(QStringLiteral("labClok")));
    tmrClok->setInterval(1000);
    connect(tmrClok, &QTimer::timeout, this, &winMain::fMenuClok);
    tmrClok->start();

    butRoll = fButt("butRoll", "L", ":/Imag/Melvo_roll_open.png", false, 10, 3);
    connect(butRoll, &QToolButton::clicked, this, &winMain::fRowsShowSlot);
    labTime = fLabe("labTime", QStringLiteral("00:00:00"), gTimeStyl, 70, 10, 70, 20);
    labTime->setToolTip(fL(QStringLiteral("labTime")));
    butProjUpup = fButt("butProjUpup", "L", ":/Imag/Melvo_upup.png", true, 200, 3);
    connect(butProjUpup, &QToolButton::clicked, this, &winMain::fButtPrev);
    butProjDown = fButt("butProjDown", "L", ":/Imag/Melvo_down.png", true, 250, 3);
    connect(butProjDown, &QToolButton::clicked, this, &winMain::fButtNext);
    butProjPlay = fButt("butProjPlay", "R", ":/Imag/Melvo_play.png", false, 300, 3);
    connect(butProjPlay, &QToolButton::clicked, this, &winMain::fAutoStar);
    butProjDece = fButt("butProjDece", "L", ":/Imag/Melvo_dece.png", true, 380, 3);
    connect(butProjDece, &QToolButton::clicked, this, &winMain::fAutoDece);
    texPuls = fLabe("texPuls", QStringLiteral("Speed"), gExplStyl, 413, 1, 32, 15);
    texPuls->setContentsMargins(0, 0, 0, 0);
    texPuls->setAttribute(Qt::WA_TransparentForMouseEvents);
    labPuls = fLabe("labPuls", QString(), gPulsStyl, 416, 16, 26, 20);
    labPuls->setToolTip(fL(QStringLiteral("labPuls")));
    butProjAcce = fButt("butProjAcce", "L", ":/Imag/Melvo_acce.png", true, 441, 3);
    connect(butProjAcce, &QToolButton::clicked, this, &winMain::fAutoAcce);
    butProjBack = fButt("butProjBack", "L", ":/Imag/Melvo_jump_back.png", false, 491, 3);
    connect(butProjBack, &QToolButton::clicked, this, &winMain::fAutoBack);
    texJump = fLabe("texJump", QStringLiteral("Jump"), gExplStyl, 528, 1, 26, 15);
    texJump->setContentsMargins(0, 0, 0, 0);
    labJump = fLabe("labJump", QString(), gPulsStyl, 528, 16, 26, 20);
    butProjJump = fButt("butProjJump", "L", ":/Imag/Melvo_jump.png", false, 552, 3);
    connect(butProjJump, &QToolButton::clicked, this, &winMain::fAutoJump);

    // Until a file is loaded only the four buttons on the right and the clock are there.
    for (QWidget* oWidg :
         {static_cast<QWidget*>(butExit), static_cast<QWidget*>(butHelp), static_cast<QWidget*>(butFile),
          static_cast<QWidget*>(butSett), static_cast<QWidget*>(labClok)})
        oWidg->show();
    for (QWidget* oWidg :
         {static_cast<QWidget*>(butRoll), static_cast<QWidget*>(labTime), static_cast<QWidget*>(butProjUpup),
          static_cast<QWidget*>(butProjDown), static_cast<QWidget*>(butProjPlay), static_cast<QWidget*>(butProjDece),
          static_cast<QWidget*>(texPuls), static_cast<QWidget*>(labPuls), static_cast<QWidget*>(butProjAcce),
          static_cast<QWidget*>(butProjBack), static_cast<QWidget*>(texJump), static_cast<QWidget*>(labJump),
          static_cast<QWidget*>(butProjJump)})
        oWidg->hide();
}

void winMain::fMenuAdapt(int m)
{
    if (!fraMenu || (m != 1 && m != 2))
        return;
    const int iW = m == 1 ? 364 : 717;
    fraMenu->iW = iW;
    fraMenu->resize(iW, fraMenu->height());
    fraMenu->iX = (objWind.widt - iW) / 2;
    fraMenu->move(fraMenu->iX, fraMenu->iY);

    butExit->move(iW - 40, 6);
    butHelp->move(iW - 80, 6);
    butFile->move(iW - 120, 6);
    butSett->move(iW - 160, 6);
    labClok->setGeometry(iW - 220, 10, 54, 20);

    butRoll->move(5, 3);
    butProjUpup->move(60, 3);
    butProjDown->move(100, 3);
    butRoll->show();
    butProjUpup->show();
    butProjDown->show();

    QWidget* oAuto[] = {labTime,     butProjPlay, butProjDece, texPuls, labPuls,
                        butProjAcce, butProjBack, texJump,     labJump, butProjJump};
    if (m == 1) {
        for (QWidget* oWidg : oAuto)
            oWidg->hide();
    } else {
        labTime->setGeometry(142, 10, 54, 20);
        butProjPlay->move(206, 3);
        butProjDece->move(286, 3);
        // "Speed" is wider than its 26 px box in the 9 px caption font: the caption spreads
        // 3 px to each side around the same centre, above the faster button that it then
        // reaches into, and lets the mouse through to the buttons beside it.
        texPuls->setGeometry(317, 1, 32, 15);
        texPuls->raise();
        labPuls->setGeometry(320, 16, 26, 20);
        butProjAcce->move(345, 3);
        butProjBack->move(395, 3);
        texJump->setGeometry(429, 1, 26, 15);
        labJump->setGeometry(429, 16, 26, 20);
        butProjJump->move(454, 3);
        for (QWidget* oWidg : oAuto)
            oWidg->show();
    }
    fLtcxShow();
    fRowsStat();
}

bool winMain::eventFilter(QObject* pObje, QEvent* pEven)
{
    // The first frame is being painted: the hidden windows are polished once it is out.
    if (!gPoliAsk && pEven->type() == QEvent::Paint && !gPoliLate.isEmpty()) {
        gPoliAsk = true;
        QMetaObject::invokeMethod(this, &winMain::fPoliDone, Qt::QueuedConnection);
    }
    if (pObje == winWind && fFileDropEven(pEven))
        return true;
    if (pEven->type() == QEvent::KeyPress && diaSett && fSettKeys(pObje, static_cast<QKeyEvent*>(pEven)))
        return true;
    // Every tip in the application's own style (see fTipsShow).
    if (pEven->type() == QEvent::ToolTip && pObje->isWidgetType()) {
        auto* oWidg = static_cast<QWidget*>(pObje);
        if (!oWidg->toolTip().isEmpty()) {
            fTipsShow(oWidg, static_cast<QHelpEvent*>(pEven)->globalPos(), oWidg->toolTip());
            return true;
        }
    }
    return QWidget::eventFilter(pObje, pEven);
}

void winMain::keyPressEvent(QKeyEvent* event)
{
    using namespace melvoKeys;
    fAutoKeysTake(event);
    // The press's moment belongs to this key alone.
    const auto oKeys = qScopeGuard([this] { gKeysNano = -1; });
    if (gExitDial && fWindExitKeys(event))
        return;
    const Comm iComm = fKeysComm(event->key(), event->modifiers(), gAuto, gGridShow);
    // A tap is undone only by the command right after it.
    if (iComm != CommNone && iComm != CommCons && iComm != CommSync && iComm != CommUndo)
        gSyncUndo = {};
    switch (iComm) {
    case CommNone: QWidget::keyPressEvent(event); return;
    case CommCons: break;
    case CommNext: fButtNext(); break;
    case CommPrev: fButtPrev(); break;
    case CommStar: fAutoStar(); break;
    case CommJump: fAutoJump(); break;
    case CommBack: fAutoBack(); break;
    case CommAcce: fAutoAcce(); break;
    case CommDece: fAutoDece(); break;
    case CommShow: fRowsShow(-1); break;
    case CommLocU: fRowsLocU(); break;
    case CommLocD: fRowsLocD(); break;
    case CommLocL: fRowsLocL(); break;
    case CommLocR: fRowsLocR(); break;
    case CommLocUFast: fRowsLocUFast(); break;
    case CommLocDFast: fRowsLocDFast(); break;
    case CommLocLFast: fRowsLocLFast(); break;
    case CommLocRFast: fRowsLocRFast(); break;
    case CommHelp: fHelpDial(); break;
    case CommSett: fSettShow(); break;
    case CommFile: fFileDial(); break;
    case CommExit: fWindExitDial(); break;
    case CommInfo: fFileInfoDial(); break;
    case CommEdit: fGridEditButt(); break;
    case CommUndo:
        // Right after a tap, Ctrl+Z takes the tap back rather than the last grid edit.
        if (!fAutoSyncUndo())
            fGridUndo();
        break;
    case CommClea: fClearGrid(); break;
    case CommSync: fAutoSync(); break;
    case CommLoad: fJourLoad(); break;
    case CommMark:
        if (griText)
            fGridMarkRows(griText->currentRow());
        break;
    case CommHold: fHoldTogg(); break;
    case CommPani:
        if (!fCueEsca())
            fPaniKeys();
        break;
    case CommAckn: fNotiAckn(); break;
    case CommSave:
        if (gGridShow)
            fGridSave();
        break;
    case CommLan2: fLan2Dial(); break;
    }
    if (iComm != CommCons)
        fNextShow();
    event->accept();
}

void winMain::closeEvent(QCloseEvent* event)
{
    if (gExitDone) {
        event->accept();
        return;
    }
    // The operator decides in the quit dialog, as with Ctrl+Q; it opens once the window
    // manager's request has been answered.
    event->ignore();
    QTimer::singleShot(0, this, [this] {
        if (!gExitDial && !gExitDone)
            fWindExitDial();
    });
}

QTime winMain::fMenuTime() const
{
    return gMenuTime.isValid() ? gMenuTime : QTime::currentTime();
}

void winMain::fMenuClok()
{
    if (labClok)
        labClok->setText(fMenuTime().toString(QStringLiteral("hh:mm:ss")));
    // Only the first three ticks matter for the logo; stop counting there.
    if (gMenuTick >= 3)
        return;
    ++gMenuTick;
    if (gMenuTick == 1)
        fWindLogoFade();
    else if (gMenuTick == 3) {
        fWindLogoHide();
        fNextShow();
        // Once the logo has gone, after this tick, a show that did not end in order is
        // offered back, then the file of the command line opens: their questions are modal
        // boxes, and a box opened from within the tick would hold the clock's timer until
        // it is answered.
        QTimer::singleShot(0, this, [this] {
            fJourStar();
            if (!gArgsFile.isEmpty())
                fFileOpen(std::exchange(gArgsFile, QString()));
        });
    }
}

void winMain::fWindBack()
{
    if (winWind)
        winWind->setStyleSheet(QStringLiteral("background-color:") + gWindBack +
                               QStringLiteral(";color:#ffffff;border:none;"));
    fOutpColo();
}

void winMain::fWindBackDial()
{
    if (gWindDial) {
        fRowsPickClos(gWindBackPick);
        gWindDial = false;
        return;
    }
    gWindDial = true;
    // A picker closed earlier stays hidden under the surface: let it go.
    fRowsPickFree(gWindBackPick);
    diaColo = new diaColoSkin(winWind, fraMenu, fL(QStringLiteral("diaWindBack")), gWindBack);
    gWindBackPick = diaColo;
    connect(diaColo, &diaColoSkin::sClosed, this, &winMain::fWindBackClos);
    connect(diaColo, &diaColoSkin::sColorGet, this, &winMain::fWindBackGet);
}

void winMain::fWindBackGet(QColor pColo)
{
    gWindDial = false;
    gWindBack = pColo.name();
    fWindBack();
}

void winMain::fWindBackClos()
{
    gWindDial = false;
}

void winMain::fWindTask()
{
    objWind.heig = fScreGeom(false).height();
    if (radTaskShow && radTaskShow->isChecked())
        objWind.heig = fScreGeom(true).height();
    setFixedSize(objWind.widt, objWind.heig);
    if (winWind)
        winWind->setGeometry(0, 0, objWind.widt, objWind.heig);
    if (fraMenu) {
        fraMenu->iY = objWind.heig - fraMenu->iH - 1;
        fraMenu->move(fraMenu->x(), fraMenu->iY);
    }
    if (diaSett)
        diaSett->fRePosi();
    if (gGridShow && diaGrid)
        diaGrid->fRePosi();
}
