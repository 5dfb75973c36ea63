// SPDX-License-Identifier: GPL-3.0-or-later
// The skinned widget kit: placement, the question box, dragging, key forwarding,
// the pickers and the icon buttons and spin box.

#include "Melvo_cueSkin.h"
#include "Melvo_diaButt.h"
#include "Melvo_diaSkin.h"
#include "Melvo_outSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// One received key press, copied field by field, because the QKeyEvent it comes from belongs to
// the sender and is gone once delivery ends.
struct keyNote
{
    int key = 0;
    Qt::KeyboardModifiers modi;
    QString text;
    int count = 0;
    bool repe = false;
};

// Stands in for the full-screen surface: records every key press that reaches it.
class keyRecv : public QWidget
{
public:
    // Kept in order of arrival. Tests compare the size as well as the entries, so a key delivered
    // twice fails just as a lost one does.
    QList<keyNote> keys;
    // Counts the mouse presses that no child kept. Qt hands an unaccepted press on to the parent
    // widget, so this tells whether a frame or a disabled button let it through.
    int iPres = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append({event->key(), event->modifiers(), event->text(), event->count(), event->isAutoRepeat()});
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        ++iPres;
        event->accept();
    }
};

// Delivers a single key press straight to pTarg, whatever has the focus, and returns after all
// handlers have run. No release follows; a test that needs one sends it itself. Qt offers an
// unaccepted press to the parents in turn, which is the road the forwarding tests rely on.
void fSendKey(QWidget* pTarg, int pKey, Qt::KeyboardModifiers pModi, const QString& pText = QString(),
              bool pRepe = false)
{
    QKeyEvent iEven(QEvent::KeyPress, pKey, pModi, pText, pRepe, 1);
    QCoreApplication::sendEvent(pTarg, &iEven);
}

// Delivers one mouse event straight to pTarg. The local and global points are taken as given and
// need not agree: several drag tests keep pLoca fixed and steer the frame by pGlob alone.
void fSendMous(QWidget* pTarg, QEvent::Type pType, QPoint pLoca, QPoint pGlob)
{
    // A mouse event reports the buttons as they are after it, so a release of the only button
    // leaves none held, while a press or a drag move has the left one down.
    const Qt::MouseButtons iHeld = pType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent iEven(pType, QPointF(pLoca), QPointF(pGlob), Qt::LeftButton, iHeld, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarg, &iEven);
}

// A picker frame has at least its nominal size, holds its dialog whole (buttons included)
// and sits centred just above the menu bar at the bottom of the screen.
void fPickWhole(QFrame* pFram, QDialog* pDial, QSize pNomi)
{
    // A failed check here leaves this helper but not the test that called it: the test is marked
    // as failed and still runs on.
    QVERIFY2(pFram->width() >= pNomi.width() && pFram->height() >= pNomi.height(), "smaller than nominal");
    // For a frame of 505 x 395 the dialog takes 503 x 364 at (1, 30), which leaves one pixel of
    // frame free at the left, the right and the bottom.
    QVERIFY2(QRect(QPoint(0, 0), pFram->size()).contains(pDial->geometry()), "dialog sticks out of the frame");
    // The dialog fills the frame below its title line: no empty strip beside it.
    QCOMPARE(pDial->geometry(), QRect(1, 30, pFram->width() - 2, pFram->height() - 31));
    // 983 is the top of the bar as init() places it, so callers must not have moved it. A 505 x
    // 395 frame stands at x = (1280 - 505) / 2 = 387 and y = 983 - 395 = 588.
    QCOMPARE(pFram->pos(), QPoint((1280 - pFram->width()) / 2, 983 - pFram->height()));
    // Only direct children are searched. Qt's own file dialog contains tool buttons as well, and a
    // search through all levels could return one of those instead of the frame's close button.
    auto* butClos = pFram->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(butClos);
    QCOMPARE(butClos->geometry(), QRect(pFram->width() - 22, 7, 16, 16));
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts with a fresh
// surface, a bar at the bottom and a move counter at zero. Widgets that tests create with new are
// children of a surface or of one of its frames and are deleted with it, which is why the tests
// don't delete them.
class tst_skin : public QObject
{
    Q_OBJECT

private:
    // The surface under test, owned by this object: made in init() and deleted in cleanup(),
    // together with all its children.
    keyRecv* winRecv = nullptr;
    // A plain QFrame in the place of the menu bar, since most tests need only its geometry. It is
    // a child of winRecv and lives just as long, so it may be used only between init() and
    // cleanup().
    QFrame* fraMenu = nullptr;

    // Only the height on the screen varies. x = 527 centres the 226 wide bar, (1280 - 226) / 2,
    // and with pTopy = 983 the bar covers rows 983 to 1022 of the 1024.
    void fMenuPlac(int pTopy) { fraMenu->setGeometry(527, pTopy, 226, 40); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calcPosX();
    void calcPosY_data();
    void calcPosY();

    void messLines_data();
    void messLines();
    void messAnswer_data();
    void messAnswer();
    void messLook();

    void keysForwarded_data();
    void keysForwarded();
    void keysEscapeCloses_data();
    void keysEscapeCloses();
    void keysSpinBox_data();
    void keysSpinBox();
    void spinEditsValue();
    void keysReachMainWindow_data();
    void keysReachMainWindow();

    void dragDialogEverySecondMove();
    void dragDialogClamps_data();
    void dragDialogClamps();
    void dragRowsEveryMove();
    void dragMenuOnlyWhenUnbound();
    void standingFrames_data();
    void standingFrames();
    void dragInfoResize_data();
    void dragInfoResize();
    void dragInfoEdgeOverTable();

    void frameGeometry();
    void pickerColour();
    void pickerFont();
    void pickerFile();
    void pickerFileResultAfterPopup();

    void buttonSizes_data();
    void buttonSizes();
    void buttonToolTip();
    void buttonKeys_data();
    void buttonKeys();
    void buttonDisabledLetsPressThrough();
    void buttonAutoRepeat();
};

void tst_skin::initTestCase()
{
    const QRect iDesk = QGuiApplication::primaryScreen()->geometry();
    // Expected positions throughout are worked out for a 1280 x 1024 screen. When initTestCase()
    // fails, Qt Test runs none of the test functions, so a wrong screen gives one clear failure
    // instead of dozens of odd ones.
    QCOMPARE(iDesk.size(), QSize(1280, 1024));
}

void tst_skin::init()
{
    winRecv = new keyRecv;
    // Without a window frame the surface's own coordinates are meant to equal the global ones, as
    // it starts at (0, 0). The tests use the two side by side.
    winRecv->setWindowFlags(Qt::FramelessWindowHint);
    winRecv->setGeometry(0, 0, 1280, 1024);
    fraMenu = new QFrame(winRecv);
    fMenuPlac(983);
    // The bar was created before this call and so becomes visible with its parent. A child made
    // later stays hidden until it is shown itself, which is why many tests call show().
    winRecv->show();
    QVERIFY(QTest::qWaitForWindowExposed(winRecv));
    // The counter is static and so outlives the dialogs. An odd count left by an earlier test
    // would swap the moves that diaSkin skips with those it follows, and the drag tests would fail
    // depending on their order.
    diaSkin::iMoveCoun = 0;
}

void tst_skin::cleanup()
{
    delete winRecv;
    winRecv = nullptr;
    // Objects given to deleteLater() are destroyed only when this event is handled. Handling it
    // here keeps leftovers of one test from living on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

void tst_skin::calcPosX()
{
    // Half of what the width leaves free: (1280 - 534) / 2 = 373. An odd rest is rounded down,
    // (1280 - 643) / 2 = 318.5 giving 318, and a full-width window starts at 0.
    QCOMPARE(fCalcPosX(534), 373);
    QCOMPARE(fCalcPosX(643), 318);
    QCOMPARE(fCalcPosX(1280), 0);
}

void tst_skin::calcPosY_data()
{
    QTest::addColumn<int>("menuTop");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    // clang-format off
    QTest::newRow("menu at top: dialog starts below it")      << 0   << 300 << 40;
    // Above a bar in the lower half the dialog's top is the bar's top less the height: 983 - 300 =
    // 683.
    QTest::newRow("menu at bottom: dialog ends above it")     << 983 << 300 << 683;
    // 512 is half of the 1024 rows and still counts as the upper half, so the dialog goes below
    // the bar at 512 + 40 = 552. One row further it jumps above it, to 513 - 300 = 213.
    QTest::newRow("menu top on the middle counts as upper")   << 512 << 300 << 552;
    QTest::newRow("menu top one past the middle is lower")    << 513 << 300 << 213;
    // clang-format on
}

void tst_skin::calcPosY()
{
    QFETCH(int, menuTop);
    QFETCH(int, height);
    QFETCH(int, expected);
    fMenuPlac(menuTop);
    QCOMPARE(fCalcPosY(height, fraMenu), expected);
    const int iY = fCalcPosY(height, fraMenu);
    // QRect::bottom() is the last row inside the rectangle, not the one after it. A bar of 40 rows
    // at 0 has bottom() 39, so the first free row is bottom() + 1 = 40.
    const QRect iMenu = fraMenu->frameGeometry();
    // Never overlapping the bar: either the window's bottom touches its top or its top its bottom.
    QVERIFY(iY + height == iMenu.top() || iY == iMenu.bottom() + 1);
}

// ---------------------------------------------------------------------------
// The question box
// ---------------------------------------------------------------------------

void tst_skin::messLines_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("one line gets a trailing space") << "Saved."                 << "Saved. ";
    // The message is cut at each bar sign, every part is trimmed, the first part gets a space at
    // its end and the parts are joined with line breaks.
    QTest::newRow("parts are trimmed")              << "  Sure? | really  "     << "Sure? \nreally";
    // The empty middle part becomes an empty line, so a caller can set lines apart with two bar
    // signs in a row.
    QTest::newRow("empty parts are kept")           << "a||c"                   << "a \n\nc";
    // Five lines are the limit: the sixth part is dropped without a sign, so callers must not put
    // anything vital there.
    QTest::newRow("six parts show five lines")      << "1|2|3|4|5|6"            << "1 \n2\n3\n4\n5";
    // An empty message still yields one empty part, and that part gets the trailing space.
    QTest::newRow("empty message")                  << ""                       << " ";
    QTest::newRow("markup is shown as typed")       << "File <b>x</b>.srt|gone" << "File <b>x</b>.srt \ngone";
    // clang-format on
}

void tst_skin::messLines()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Set through the pointer given to fModaDo. Without this check a box that never came up would
    // leave the test comparing start values.
    bool bSeen = false;
    QString sText;
    // Starts at a value other than the expected one, so the comparison with PlainText can't
    // succeed unless the callback has read the box.
    Qt::TextFormat iForm = Qt::AutoText;
    // The callback must be handed over before fMess is called, because fMess gives back control
    // only after the box is answered. The callback reads the box while it stands and then answers
    // it.
    melvoTestKit::fModaDo(
        [&](QMessageBox* box) {
            sText = box->text();
            iForm = box->textFormat();
            // Answers the box and so lets fMess return. A callback that only looked would leave
            // the test waiting.
            QTest::keyClick(box, Qt::Key_Return);
        },
        &bSeen);
    messSkin iMess;
    // The empty last text asks for a box with a single button.
    iMess.fMess(winRecv, fraMenu, message, QStringLiteral("OK"), QString());
    QVERIFY(bSeen);
    QCOMPARE(sText, shown);
    QCOMPARE(iForm, Qt::PlainText);
}

void tst_skin::messAnswer_data()
{
    // With two buttons only a click on the first one answers yes: the second is the default, so
    // Return as well as Escape give no. With one button there is nothing to refuse, and each way
    // of closing the box answers true.
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answer");
    // clang-format off
    QTest::newRow("two buttons, Return answers no")       << "No" << "return" << false;
    QTest::newRow("two buttons, Escape answers no")       << "No" << "escape" << false;
    QTest::newRow("two buttons, click first is yes")      << "No" << "first"  << true;
    QTest::newRow("two buttons, click second is no")      << "No" << "second" << false;
    QTest::newRow("one button, Return answers it")        << ""   << "return" << true;
    QTest::newRow("one button, Escape answers it")        << ""   << "escape" << true;
    QTest::newRow("one button, click answers it")         << ""   << "first"  << true;
    // clang-format on
}

void tst_skin::messAnswer()
{
    QFETCH(QString, second);
    QFETCH(QString, action);
    QFETCH(bool, answer);
    bool bSeen = false;
    // Starts at -1, a count no list can have, so a callback that did not run can't be mistaken for
    // an empty box.
    int iButt = -1;
    QString sDefa;
    melvoTestKit::fModaDo(
        [&](QMessageBox* box) {
            const QList<QAbstractButton*> butt = box->buttons();
            iButt = butt.size();
            // A box may have no default button. The empty text then makes the later comparison
            // fail cleanly instead of crashing on a null pointer.
            sDefa = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (action == QLatin1String("return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (action == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else {
                // The button is looked up by its text, so the test doesn't depend on the order in
                // which the box lists its buttons.
                const QString sWant = action == QLatin1String("first") ? QStringLiteral("Yes") : second;
                for (QAbstractButton* b : butt)
                    if (b->text() == sWant)
                        b->click();
            }
        },
        &bSeen);
    messSkin iMess;
    const bool bAnsw = iMess.fMess(winRecv, fraMenu, QStringLiteral("Close the file?"), QStringLiteral("Yes"), second);
    QVERIFY(bSeen);
    QCOMPARE(iButt, second.isEmpty() ? 1 : 2);
    QCOMPARE(sDefa, second.isEmpty() ? QStringLiteral("Yes") : second);
    QCOMPARE(bAnsw, answer);
}

void tst_skin::messLook()
{
    bool bSeen = false;
    QRect iGeom;
    Qt::WindowType iType = Qt::Widget;
    QString sStyl;
    // Like the other start values here, this one differs from what is expected later. An untitled
    // box must yield an empty string, and an empty start value would have hidden a callback that
    // never ran.
    QString sTitl = QStringLiteral("unset");
    QMessageBox::Icon iIcon = QMessageBox::Information;
    bool bActi = false;
    melvoTestKit::fModaDo(
        [&](QMessageBox* box) {
            // Everything is read while the box is on the screen. Its geometry in particular is
            // settled only then, as the size depends on the text and the style.
            iGeom = box->frameGeometry();
            iType = box->windowType();
            sStyl = box->styleSheet();
            sTitl = box->windowTitle();
            iIcon = box->icon();
            // The operator answers by keyboard: the untitled box must take the keyboard.
            bActi = QTest::qWaitFor([box]() { return QApplication::activeWindow() == box; }, 2000);
            QTest::keyClick(box, Qt::Key_Escape);
        },
        &bSeen);
    messSkin iMess;
    // The menu bar sits at the bottom: the box must end just above it, centred.
    iMess.fMess(winRecv, fraMenu, QStringLiteral("Line one|Line two"), QStringLiteral("Yes"), QStringLiteral("No"));
    QVERIFY(bSeen);
    // Windows of this type don't usually take the keyboard, so the check of bActi that follows is
    // a condition of its own and not a consequence of the box being shown.
    QCOMPARE(iType, Qt::ToolTip);
    QVERIFY(bActi);
    QCOMPARE(iIcon, QMessageBox::NoIcon);
    QVERIFY(sTitl.isEmpty());
    QVERIFY2(sStyl.contains(QLatin1String("background-color:#32cd32;color:#000000;")), qPrintable(sStyl));
    QCOMPARE(iGeom.x(), (1280 - iGeom.width()) / 2);
    // The last row of the box plus one must be the first row of the bar, 983: they touch without a
    // gap or an overlap.
    QCOMPARE(iGeom.bottom() + 1, 983);
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

void tst_skin::keysForwarded_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    const int iNone = int(Qt::NoModifier);
    const int iShif = int(Qt::ShiftModifier);
    const int iCtrl = int(Qt::ControlModifier);
    const int iPad = int(Qt::KeypadModifier);
    // clang-format off
    const QStringList sWidg = {"rows", "menu", "dialog", "colour", "colour inner", "font", "file", "info"};
    // Crosses eight targets with five keys, 40 rows in all. A new frame type needs its name here
    // and a branch in keysForwarded().
    for (const QString& w : sWidg)
    {
        QTest::newRow(qPrintable(w + ": Down"))            << w << int(Qt::Key_Down)     << iNone << "";
        QTest::newRow(qPrintable(w + ": Shift+Page Down")) << w << int(Qt::Key_PageDown) << iShif << "";
        // The text is the control character that goes with Ctrl+O, number 15, as O is the
        // fifteenth letter. The expected text is empty in every row, so the rows that carry one
        // show that it is not handed on.
        QTest::newRow(qPrintable(w + ": Control+O"))       << w << int(Qt::Key_O)        << iCtrl << "\x0f";
        QTest::newRow(qPrintable(w + ": letter n"))        << w << int(Qt::Key_N)        << iNone << "n";
        QTest::newRow(qPrintable(w + ": keypad 8"))        << w << int(Qt::Key_8)        << iPad  << "8";
    }
    // clang-format on
}

void tst_skin::keysForwarded()
{
    QFETCH(QString, widget);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QWidget* wTarg = nullptr;
    // The names must match those in the data function: the last branch takes every name not listed
    // before it and builds a diaInfoSkin. In the "colour inner" row the key goes to the colour
    // dialog inside the picker, so the frame has to deal with the keys of its child too.
    if (widget == QLatin1String("rows"))
        wTarg = new rowSkin(winRecv, 1278, 120);
    else if (widget == QLatin1String("menu"))
        wTarg = new menuSkin(winRecv, 226, 40, -1, -1);
    else if (widget == QLatin1String("dialog"))
        wTarg = new diaSkin(winRecv, fraMenu, QStringLiteral("Settings"), 400, 300, -1, -1);
    else if (widget == QLatin1String("colour"))
        wTarg = new diaColoSkin(winRecv, fraMenu, QStringLiteral("Colour"), QStringLiteral("#ff0000"));
    else if (widget == QLatin1String("colour inner"))
        wTarg = (new diaColoSkin(winRecv, fraMenu, QStringLiteral("Colour"), QStringLiteral("#ff0000")))->diaColo;
    else if (widget == QLatin1String("font"))
        wTarg = new diaFontSkin(winRecv, fraMenu, QStringLiteral("Font"), QApplication::font());
    else if (widget == QLatin1String("file"))
        wTarg = new diaFileSkin(winRecv, fraMenu, QStringLiteral("Open"), QStringLiteral("Folder"),
                                QStringLiteral("File"), QStringLiteral("Type"));
    else
        wTarg = new diaInfoSkin(winRecv, fraMenu, QStringLiteral("File info"), 534, 300, -1, -1);
    QVERIFY(wTarg);

    // Sent as an auto-repeat and, in some rows, with text. The surface must receive neither, which
    // shows that the frames send a newly built press and don't just let the original climb.
    fSendKey(wTarg, key, Qt::KeyboardModifiers(modifiers), text, true);
    // Exactly once: a forwarder that leaves the original unaccepted delivers it twice.
    QCOMPARE(winRecv->keys.size(), 1);
    const keyNote iNote = winRecv->keys.at(0);
    QCOMPARE(iNote.key, key);
    QCOMPARE(int(iNote.modi), modifiers);
    QCOMPARE(iNote.text, QString());
    QCOMPARE(iNote.count, 1);
    QCOMPARE(iNote.repe, false);
}

void tst_skin::keysEscapeCloses_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("colour frame") << "colour";
    QTest::newRow("colour dialog inside") << "colour inner";
    QTest::newRow("font frame") << "font";
    QTest::newRow("file frame") << "file";
    QTest::newRow("file dialog inside") << "file inner";
    QTest::newRow("info") << "info";
}

void tst_skin::keysEscapeCloses()
{
    QFETCH(QString, widget);
    QFrame* fraDial = nullptr;
    // Null means that Escape goes to the frame itself. Only the "inner" rows set it, to the Qt
    // dialog inside the picker.
    QWidget* wTarg = nullptr;
    if (widget == QLatin1String("dialog")) {
        auto* d = new diaSkin(winRecv, fraMenu, QStringLiteral("Settings"), 400, 300, -1, -1);
        // diaSkin starts hidden and has to be shown by its owner, while the three pickers show
        // themselves on creation. The isVisible() check below covers both kinds.
        d->show();
        fraDial = d;
    } else if (widget.startsWith(QLatin1String("colour"))) {
        auto* d = new diaColoSkin(winRecv, fraMenu, QStringLiteral("Colour"), QStringLiteral("#00ff00"));
        fraDial = d;
        wTarg = widget.endsWith(QLatin1String("inner")) ? static_cast<QWidget*>(d->diaColo) : nullptr;
    } else if (widget == QLatin1String("font"))
        fraDial = new diaFontSkin(winRecv, fraMenu, QStringLiteral("Font"), QApplication::font());
    else if (widget.startsWith(QLatin1String("file"))) {
        auto* d = new diaFileSkin(winRecv, fraMenu, QStringLiteral("Open"), QStringLiteral("Folder"),
                                  QStringLiteral("File"), QStringLiteral("Type"));
        fraDial = d;
        wTarg = widget.endsWith(QLatin1String("inner")) ? static_cast<QWidget*>(d->diaFile) : nullptr;
    } else {
        auto* d = new diaInfoSkin(winRecv, fraMenu, QStringLiteral("File info"), 534, 300, -1, -1);
        d->show();
        fraDial = d;
    }
    QVERIFY(fraDial->isVisible());
    // fraDial is only a QFrame here, a class without an sClosed signal, so the signal is looked up
    // by name at run time. The spy must exist before the key is sent, or it would miss the signal.
    QSignalSpy spyClos(fraDial, SIGNAL(sClosed()));
    // A QPointer turns null when its object is destroyed, which lets the end of the test tell a
    // deleted frame from a hidden one.
    QPointer<QFrame> pDial(fraDial);
    fSendKey(wTarg ? wTarg : fraDial, Qt::Key_Escape, Qt::NoModifier);
    QCOMPARE(spyClos.count(), 1);
    QVERIFY(winRecv->keys.isEmpty());
    // deleteLater() takes effect only when its event is handled. Without this call the file picker
    // would still exist and the null check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The other frames are only hidden and remain valid objects, so their owners can show them
    // again.
    if (widget.startsWith(QLatin1String("file")))
        QVERIFY(pDial.isNull()); // the file picker is built anew at every opening
    else
        QVERIFY(!pDial->isVisible());
}

void tst_skin::keysSpinBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // clang-format off
    QTest::newRow("Up")            << int(Qt::Key_Up)       << int(Qt::NoModifier);
    QTest::newRow("Down")          << int(Qt::Key_Down)     << int(Qt::NoModifier);
    QTest::newRow("Page Up")       << int(Qt::Key_PageUp)   << int(Qt::NoModifier);
    QTest::newRow("Page Down")     << int(Qt::Key_PageDown) << int(Qt::NoModifier);
    QTest::newRow("Return")        << int(Qt::Key_Return)   << int(Qt::NoModifier);
    QTest::newRow("Space")         << int(Qt::Key_Space)    << int(Qt::NoModifier);
    QTest::newRow("Control+Z")     << int(Qt::Key_Z)        << int(Qt::ControlModifier);
    QTest::newRow("Shift+Home")    << int(Qt::Key_Home)     << int(Qt::ShiftModifier);
    // clang-format on
}

// The spin box passes the key to its group frame; from there it climbs to the dialog
// frame, which hands it to the surface. The value must not move.
void tst_skin::keysSpinBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto* diaSett = new diaSkin(winRecv, fraMenu, QStringLiteral("Settings"), 680, 420, -1, -1);
    auto* grpRows = new grpSkin(diaSett, 10, 40, 200, 60);
    // The box runs from 20 to 100 and starts at 30, so a step of one or ten in either direction
    // would be visible and not be stopped by a limit.
    auto* spiRows = new butSpin(grpRows, 10, 10, 20, 100, 1, 30);
    diaSett->show();
    // Created after the box has its start value, so that setting it isn't counted as a change.
    QSignalSpy spyValu(spiRows, &QSpinBox::valueChanged);
    fSendKey(spiRows, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spiRows->value(), 30);
    QCOMPARE(spyValu.count(), 0);
    QCOMPARE(winRecv->keys.size(), 1);
    QCOMPARE(winRecv->keys.at(0).key, key);
    QCOMPARE(int(winRecv->keys.at(0).modi), modifiers);
}

void tst_skin::spinEditsValue()
{
    auto* grpRows = new grpSkin(winRecv, 10, 40, 200, 60);
    auto* spiRows = new butSpin(grpRows, 10, 10, -100, 200, 1, 0);
    QCOMPARE(spiRows->pos(), QPoint(10, 10));
    QCOMPARE(spiRows->minimum(), -100);
    QCOMPARE(spiRows->maximum(), 200);
    spiRows->setFocus();
    // Selects the 0 the box starts with, so that the first typed character replaces it.
    spiRows->selectAll();
    QTest::keyClicks(spiRows, QStringLiteral("-5"));
    QCOMPARE(spiRows->value(), -5);
    // Leaves only the minus sign, and the 7 then makes -7. Left puts the cursor before the 7, the
    // 1 makes -17 with the cursor behind it, and Delete takes the 7 away again, leaving -1.
    QTest::keyClick(spiRows, Qt::Key_Backspace);
    QTest::keyClicks(spiRows, QStringLiteral("7"));
    QCOMPARE(spiRows->value(), -7);
    QTest::keyClick(spiRows, Qt::Key_Left);
    QTest::keyClicks(spiRows, QStringLiteral("1"));
    QCOMPARE(spiRows->value(), -17);
    QTest::keyClick(spiRows, Qt::Key_Delete);
    QCOMPARE(spiRows->value(), -1);
    // The editing keys used so far must stay in the box; none of them may also reach the surface,
    // where it could trigger something else.
    QVERIFY(winRecv->keys.isEmpty());
    QTest::keyClick(spiRows, Qt::Key_Home); // passed on, not a cursor move
    QCOMPARE(spiRows->value(), -1);
    QCOMPARE(winRecv->keys.size(), 1);
    QCOMPARE(winRecv->keys.at(0).key, int(Qt::Key_Home));
}

void tst_skin::keysReachMainWindow_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("spin box in a settings group") << "spin";
    QTest::newRow("display frame") << "rows";
    QTest::newRow("menu bar") << "menu";
    QTest::newRow("colour picker") << "colour";
}

// Through the real full-screen surface: it must pass what it does not use up to the window.
void tst_skin::keysReachMainWindow()
{
    QFETCH(QString, widget);
    // This window has its own surface and bar, so winRecv plays no part in this test. The frames
    // are parented to winWind, as their keys can reach the main window only through it.
    melvoTestKit::winKeys winMela;
    winMela.setGeometry(0, 0, 1280, 1024);
    winMela.show();
    QVERIFY(winMela.winWind);
    QVERIFY(winMela.fraMenu);
    QWidget* wTarg = nullptr;
    butSpin* spiRows = nullptr;
    if (widget == QLatin1String("spin")) {
        auto* diaSett = new diaSkin(winMela.winWind, winMela.fraMenu, QStringLiteral("Settings"), 680, 420, -1, -1);
        auto* grpRows = new grpSkin(diaSett, 10, 40, 200, 60);
        spiRows = new butSpin(grpRows, 10, 10, 20, 100, 1, 30);
        diaSett->show();
        wTarg = spiRows;
    } else if (widget == QLatin1String("rows"))
        wTarg = winMela.fraRows;
    else if (widget == QLatin1String("menu"))
        wTarg = winMela.fraMenu;
    else
        wTarg = new diaColoSkin(winMela.winWind, winMela.fraMenu, QStringLiteral("Colour"), QStringLiteral("#000000"));
    QVERIFY(wTarg);
    fSendKey(wTarg, Qt::Key_Up, Qt::NoModifier);
    // Comparing the whole list also catches a key delivered twice, once by the forwarder and once
    // by Qt's own climb through the parents.
    QCOMPARE(winMela.keys, QList<int>{int(Qt::Key_Up)});
    if (spiRows)
        QCOMPARE(spiRows->value(), 30);
}

// ---------------------------------------------------------------------------
// Dragging
// ---------------------------------------------------------------------------

void tst_skin::dragDialogEverySecondMove()
{
    auto* d = new diaSkin(winRecv, fraMenu, QStringLiteral("Settings"), 200, 100, 100, 100);
    d->show();
    // Frame and mouse positions at the press are the base for the whole drag. The local point
    // doesn't match the global one here, so the expected positions follow from global distances
    // only.
    fSendMous(d, QEvent::MouseButtonPress, QPoint(50, 50), QPoint(500, 500));
    // A press gives the dialog the focus within the surface, so the keys that follow go to it
    // first.
    QCOMPARE(winRecv->focusWidget(), d);
    // The first move after the press is skipped: diaSkin follows every second one only.
    fSendMous(d, QEvent::MouseMove, QPoint(40, 40), QPoint(490, 480));
    QCOMPARE(d->pos(), QPoint(100, 100));
    // The second move takes the whole way from the press, the skipped one is not lost.
    fSendMous(d, QEvent::MouseMove, QPoint(30, 30), QPoint(480, 460));
    // From the press at (500, 500) to (480, 460) is (-20, -40), which takes the frame from (100,
    // 100) to (80, 60).
    QCOMPARE(d->pos(), QPoint(80, 60));
    fSendMous(d, QEvent::MouseMove, QPoint(30, 30), QPoint(470, 460));
    QCOMPARE(d->pos(), QPoint(80, 60));
    // The distance is still taken from the press, not from the last move: (490, 470) is (-10, -30)
    // away, giving (90, 70).
    fSendMous(d, QEvent::MouseMove, QPoint(30, 30), QPoint(490, 470));
    QCOMPARE(d->pos(), QPoint(90, 70));
}

void tst_skin::dragDialogClamps_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");
    // Frame 200 x 100 at (100, 100), grabbed at global (500, 500).
    // clang-format off
    QTest::newRow("past the left edge")   << QPoint(300, 500)   << QPoint(1, 100);
    // 100 to the left would put the frame at x = 0, but one pixel stays free at each edge, so 1 is
    // the smallest position.
    QTest::newRow("onto the left edge")   << QPoint(400, 500)   << QPoint(1, 100);
    QTest::newRow("past the top edge")    << QPoint(500, 100)   << QPoint(100, 1);
    // The upper limit is 1279 less the width across and 1023 less the height down: 1079 for this
    // frame of 200, and 923 for its 100 rows.
    QTest::newRow("past the right edge")  << QPoint(2000, 500)  << QPoint(1279 - 200, 100);
    QTest::newRow("past the bottom edge") << QPoint(500, 2000)  << QPoint(100, 1023 - 100);
    QTest::newRow("inside")               << QPoint(501, 499)   << QPoint(101, 99);
    // clang-format on
}

void tst_skin::dragDialogClamps()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    auto* d = new diaSkin(winRecv, fraMenu, QStringLiteral("Settings"), 200, 100, 100, 100);
    d->show();
    auto* info = new diaInfoSkin(winRecv, fraMenu, QStringLiteral("Info"), 200, 200, 100, 100);
    info->show();
    fSendMous(d, QEvent::MouseButtonPress, QPoint(50, 50), QPoint(500, 500));
    // Sent twice because diaSkin skips the first move. Both go to the same point, so it is the
    // second that places the frame.
    fSendMous(d, QEvent::MouseMove, QPoint(50, 50), to);
    fSendMous(d, QEvent::MouseMove, QPoint(50, 50), to);
    QCOMPARE(d->pos(), expected);

    // The info frame moves on every event, with the same limits for its own size.
    fSendMous(info, QEvent::MouseButtonPress, QPoint(50, 50), QPoint(500, 500));
    fSendMous(info, QEvent::MouseMove, QPoint(50, 50), to);
    // The info frame is 200 high instead of 100, so its lower limit is 1023 - 200 = 823 and not
    // 923. In the other rows the expected position is the same for both frames.
    const QPoint iWant(qMin(expected.x(), 1279 - 200), qMin(expected.y(), 1023 - 200));
    QCOMPARE(info->pos(), iWant);
    // iX and iY must follow the real position, as they are the frame's own record of it.
    QCOMPARE(QPoint(info->iX, info->iY), iWant);
}

void tst_skin::dragRowsEveryMove()
{
    auto* fraRows = new rowSkin(winRecv, 1278, 120);
    QCOMPARE(fraRows->geometry(), QRect(1, 1, 1278, 120));
    QSignalSpy spyMove(fraRows, &rowSkin::sMoved);
    fSendMous(fraRows, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(11, 11));
    // Unlike diaSkin this frame follows the first move as well. The distance counts from the press
    // at y = 11: 31 is 20 further down, so the frame goes from 1 to 21, and 41 then puts it at 31.
    fSendMous(fraRows, QEvent::MouseMove, QPoint(10, 10), QPoint(11, 31));
    QCOMPARE(fraRows->pos(), QPoint(1, 21));
    fSendMous(fraRows, QEvent::MouseMove, QPoint(10, 10), QPoint(11, 41));
    QCOMPARE(fraRows->pos(), QPoint(1, 31));
    QCOMPARE(spyMove.count(), 2);
    QCOMPARE(QPoint(fraRows->iX, fraRows->iY), QPoint(1, 31));
    // Right and bottom limits use the frame's recorded size.
    fSendMous(fraRows, QEvent::MouseMove, QPoint(10, 10), QPoint(500, 2000));
    QCOMPARE(fraRows->pos(), QPoint(1, 1023 - 120));
    fSendMous(fraRows, QEvent::MouseMove, QPoint(10, 10), QPoint(-500, -2000));
    QCOMPARE(fraRows->pos(), QPoint(1, 1));
    // One signal for each of the four moves, including the two that ended at a limit.
    QCOMPARE(spyMove.count(), 4);
}

void tst_skin::dragMenuOnlyWhenUnbound()
{
    auto* fraBar = new menuSkin(winRecv, 226, 40, -1, -1);
    QCOMPARE(fraBar->geometry(), QRect(527, 983, 226, 40));
    QCOMPARE(fraBar->focusPolicy(), Qt::NoFocus);
    QSignalSpy spyMove(fraBar, &menuSkin::sMoved);
    fSendMous(fraBar, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(532, 988));
    // NoFocus only keeps Qt from giving the focus on a click or a tab. The bar's own handling of
    // the press still takes it.
    QCOMPARE(winRecv->focusWidget(), fraBar);
    // A new bar has bLink set, and as long as it is, a move neither shifts the bar nor emits
    // sMoved.
    fSendMous(fraBar, QEvent::MouseMove, QPoint(5, 5), QPoint(432, 888));
    QCOMPARE(fraBar->pos(), QPoint(527, 983));
    QCOMPARE(spyMove.count(), 0);

    fraBar->bLink = false;
    // A new press sets the base for the drag. The move then goes 100 to the left and 100 up, from
    // (527, 983) to (427, 883).
    fSendMous(fraBar, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(532, 988));
    fSendMous(fraBar, QEvent::MouseMove, QPoint(5, 5), QPoint(432, 888));
    QCOMPARE(fraBar->pos(), QPoint(427, 883));
    QCOMPARE(QPoint(fraBar->iX, fraBar->iY), QPoint(427, 883));
    fSendMous(fraBar, QEvent::MouseMove, QPoint(5, 5), QPoint(2000, 2000));
    // Even far beyond the corner the bar stops at (1053, 983), and this move too is reported with
    // sMoved.
    QCOMPARE(fraBar->pos(), QPoint(1279 - 226, 1023 - 40));
    QCOMPARE(spyMove.count(), 2);
}

void tst_skin::standingFrames_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("pressOnward"); // presses that go on to the surface
    QTest::newRow("output window") << "output" << 0;
    QTest::newRow("preview of the output") << "preview" << 0;
    // The next-up strip and the held picture let a press go through to the surface, while the
    // output window, the preview and the notice strip keep it.
    QTest::newRow("next-up strip") << "next" << 1;
    QTest::newRow("notice strip") << "notice" << 0;
    QTest::newRow("held picture on the output") << "hold" << 1;
}

// The frames that stand where the program puts them: Escape is a key of the show like
// every other key, handed on once; a drag moves none of them, and none takes the focus.
// The preview's drag is the display frame's on the output, at the output's scale; a
// click on the notice strip acknowledges it.
void tst_skin::standingFrames()
{
    QFETCH(QString, widget);
    QFETCH(int, pressOnward);
    framSkin* wFram = nullptr;
    // Set only in the preview row. A null pointer later means that there is no drag signal to
    // watch.
    prevSkin* wPrev = nullptr;
    // Takes the place of the display frame. The preview reports its drags as positions of this
    // frame, so its corner (100, 200) is the starting point of the values expected below.
    auto* fraDisp = new QWidget(winRecv);
    fraDisp->setGeometry(100, 200, 300, 60);
    if (widget == QLatin1String("output")) {
        wFram = new outpSkin(winRecv);
        wFram->setGeometry(0, 0, 640, 480);
    } else if (widget == QLatin1String("preview")) {
        QLabel* const wLabe[4] = {nullptr, nullptr, nullptr, nullptr};
        wFram = wPrev = new prevSkin(winRecv, fraDisp, wLabe);
        // Half size: one pixel of mouse movement on the preview stands for two on the output.
        wPrev->dScal = 0.5;
        wFram->setGeometry(50, 100, 152, 45);
    } else if (widget == QLatin1String("hold")) {
        wFram = new holdSkin(winRecv);
        wFram->setGeometry(100, 200, 300, 60);
    } else if (widget == QLatin1String("next")) {
        wFram = new nextSkin(winRecv);
        wFram->setGeometry(400, 900, 400, 20);
    } else {
        wFram = new notiSkin(winRecv);
        wFram->setGeometry(400, 800, 400, 60);
    }
    wFram->show();
    QVERIFY(QTest::qWaitForWindowExposed(wFram));
    QSignalSpy spyClos(wFram, SIGNAL(sClosed()));
    // Other frames close on Escape; these must hand it on and stay open. The spy on sClosed and
    // the check of isVisible() at the end of this block make sure of both.
    fSendKey(wFram, Qt::Key_Escape, Qt::NoModifier);
    // Sent with text and as a repeat, so the empty text and the cleared repeat flag at the
    // receiver show that a new event was made.
    fSendKey(wFram, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"), true);
    QCOMPARE(winRecv->keys.size(), 2);
    QCOMPARE(winRecv->keys.at(0).key, int(Qt::Key_Escape));
    QCOMPARE(winRecv->keys.at(1).key, int(Qt::Key_N));
    QCOMPARE(winRecv->keys.at(1).text, QString());
    QCOMPARE(winRecv->keys.at(1).repe, false);
    QCOMPARE(spyClos.count(), 0);
    QVERIFY(wFram->isVisible());

    const QPoint iCorn = wFram->pos();
    std::unique_ptr<QSignalSpy> spyDrag(wPrev ? new QSignalSpy(wPrev, &prevSkin::sDrag) : nullptr);
    // The cast gives null for every other kind of frame, and then neither the spy nor its check is
    // used.
    auto* wNoti = qobject_cast<notiSkin*>(wFram);
    std::unique_ptr<QSignalSpy> spyAckn(wNoti ? new QSignalSpy(wNoti, &notiSkin::sAcknow) : nullptr);
    // Taken from the real position of the frame, as this test runs for frames at different places.
    // Only the distance from this point matters for the drag.
    const QPoint iGlob = wFram->mapToGlobal(QPoint(5, 5));
    fSendMous(wFram, QEvent::MouseButtonPress, QPoint(5, 5), iGlob);
    fSendMous(wFram, QEvent::MouseMove, QPoint(5, 5), iGlob + QPoint(40, 30));
    fSendMous(wFram, QEvent::MouseMove, QPoint(5, 5), iGlob + QPoint(60, 50));
    QCOMPARE(wFram->pos(), iCorn);
    QCOMPARE(winRecv->iPres, pressOnward);
    QVERIFY(winRecv->focusWidget() != wFram);
    if (spyDrag) {
        QCOMPARE(spyDrag->count(), 2);
        // The move of (40, 30) is divided by the scale 0.5 and added to the display frame's
        // corner: 100 + 80 = 180 and 200 + 60 = 260. The next move, (60, 50) from the press, gives
        // 100 + 120 = 220 and 200 + 100 = 300.
        QCOMPARE(spyDrag->at(0), QVariantList({180, 260}));
        QCOMPARE(spyDrag->at(1), QVariantList({220, 300}));
    }
    // The press alone acknowledges the notice; the two moves after it must not do so again.
    if (spyAckn)
        QCOMPARE(spyAckn->count(), 1);
}

void tst_skin::dragInfoResize_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("moveBy");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    // Frame 534 x 300 at (300, 400); pressY is inside the frame.
    // clang-format off
    QTest::newRow("bottom edge down 20")            << 298 << 20   << 320 << 400;
    QTest::newRow("bottom edge down 50 stops at 324") << 298 << 50 << 324 << 400;
    QTest::newRow("bottom edge up 100")             << 298 << -100 << 200 << 400;
    QTest::newRow("bottom edge up 200 stops at 162") << 298 << -200 << 162 << 400;
    // A drag of the upper edge keeps the lower one at 400 + 300 = 700, so top and height change
    // together: 380 + 320, and at the limit 376 + 324. A limit on the height alone would let the
    // frame slide.
    QTest::newRow("top edge up 20")                 << 2   << -20  << 320 << 380;
    QTest::newRow("top edge up 80 stops at 324")    << 2   << -80  << 324 << 376;
    QTest::newRow("top edge down 100")              << 2   << 100  << 200 << 500;
    QTest::newRow("middle drags, no resize")        << 150 << 30   << 300 << 430;
    // clang-format on
}

void tst_skin::dragInfoResize()
{
    QFETCH(int, pressY);
    QFETCH(int, moveBy);
    QFETCH(int, height);
    QFETCH(int, top);
    auto* info = new diaInfoSkin(winRecv, fraMenu, QStringLiteral("File info"), 534, 300, 300, 400);
    // The table is the owner's and is tied to the frame only by being its child; nothing else
    // tells the frame to resize it.
    auto* griInfo = new QTableWidget(info);
    griInfo->setGeometry(2, 32, 530, 265);
    info->show();
    fSendMous(info, QEvent::MouseButtonPress, QPoint(100, pressY), QPoint(400, 400 + pressY));
    // One move is enough, as the info frame follows every move and skips none.
    fSendMous(info, QEvent::MouseMove, QPoint(100, pressY + moveBy), QPoint(400, 400 + pressY + moveBy));
    QCOMPARE(info->height(), height);
    QCOMPARE(info->iH, height);
    QCOMPARE(info->y(), top);
    QCOMPARE(info->width(), 534);
    // The grab strip covers the lowest five rows over the full width and has to move with the
    // edge, or the next drag could not start there.
    QCOMPARE(info->fraSizB->geometry(), QRect(0, height - 5, 534, 5));
    // After a resize the table gets the frame's height less 33, for example 320 - 33 = 287.
    // Without a resize it must keep its 265, which differs from 300 - 33 = 267 and so shows that
    // it was left alone.
    QCOMPARE(griInfo->height(), height == 300 ? 265 : height - 33);
}

// With the real mouse routing, through the grab strip and past the owner's table that
// reaches down to the lower edge.
void tst_skin::dragInfoEdgeOverTable()
{
    auto* info = new diaInfoSkin(winRecv, fraMenu, QStringLiteral("File info"), 534, 300, 300, 400);
    auto* griInfo = new QTableWidget(info);
    griInfo->setGeometry(2, 32, 530, 265);
    griInfo->setColumnCount(2);
    griInfo->setRowCount(16);
    griInfo->setColumnWidth(0, 220);
    griInfo->setColumnWidth(1, 300);
    // 16 rows of 18 make 288 pixels, more than the 265 of the table, so its rows reach down to its
    // lower edge.
    for (int i = 0; i < 16; ++i)
        griInfo->setRowHeight(i, 18);
    info->show();
    // Events sent to the window rather than to a widget let Qt find the widget under the mouse and
    // keep sending the moves to the one that was pressed. fSendMous goes past all of that.
    QWindow* winHand = winRecv->windowHandle();
    QVERIFY(winHand);
    // Row 296 of the frame lies in the table, which covers 32 to 296, and in the grab strip, which
    // covers 295 to 299. The drag works only if the strip lies on top, although the table was
    // created later.
    QTest::mousePress(winHand, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400 + 296));
    QTest::mouseMove(winHand, QPoint(500, 400 + 296 + 10));
    QTest::mouseRelease(winHand, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400 + 296 + 10));
    QCOMPARE(info->height(), 310);
    QCOMPARE(griInfo->height(), 310 - 33);
}

// ---------------------------------------------------------------------------
// Frames and pickers
// ---------------------------------------------------------------------------

void tst_skin::frameGeometry()
{
    // Below the bar when it is at the top, centred.
    fMenuPlac(0);
    // -1 for both coordinates asks for the computed place: x = (1280 - 600) / 2 = 340 and y just
    // below the bar, at 40.
    auto* d = new diaSkin(winRecv, fraMenu, QStringLiteral("Help"), 600, 300, -1, -1);
    QVERIFY(!d->isVisible());
    QCOMPARE(d->geometry(), QRect(340, 40, 600, 300));
    QCOMPARE(d->labTitl->text(), QStringLiteral("Help"));
    // Moved away and re-placed after the bar went to the bottom.
    d->move(5, 5);
    fMenuPlac(983);
    // Works out the place again from where the bar is now. It drops the position the dialog was
    // moved to and puts it above the bar, at 983 - 300 = 683.
    d->fRePosi();
    QCOMPARE(d->geometry(), QRect(340, 683, 600, 300));
    // Real coordinates are used as given, without regard to the bar.
    auto* fraExit = new diaSkin(winRecv, fraMenu, QStringLiteral("Quit"), 300, 200, 7, 9);
    QCOMPARE(fraExit->geometry(), QRect(7, 9, 300, 200));

    auto* grp = new grpSkin(winRecv, 10, 20, 300, 50);
    QCOMPARE(grp->geometry(), QRect(10, 20, 300, 50));
    // Group frames show themselves, unlike diaSkin, so a dialog's owner doesn't have to show each
    // of them.
    QVERIFY(grp->isVisible());
}

void tst_skin::pickerColour()
{
    auto* d = new diaColoSkin(winRecv, fraMenu, QStringLiteral("Screen colour"), QStringLiteral("#123456"));
    fPickWhole(d, d->diaColo, QSize(500, 380));
    QVERIFY(d->isVisible());
    QVERIFY(d->diaColo->testOption(QColorDialog::DontUseNativeDialog));
    QCOMPARE(d->diaColo->pos(), QPoint(1, 30));
    QCOMPARE(d->diaColo->currentColor(), QColor(0x12, 0x34, 0x56));
    QSignalSpy spyColo(d, &diaColoSkin::sColorGet);
    QSignalSpy spyClos(d, &diaColoSkin::sClosed);
    d->diaColo->setCurrentColor(QColor(0xff, 0x80, 0x00));
    // An accepted picker reports its result and hides, but doesn't emit sClosed. That signal is
    // left for closing without a result, so an owner connected to both hears just one of them.
    d->diaColo->accept();
    QCOMPARE(spyColo.count(), 1);
    QCOMPARE(spyColo.at(0).at(0).value<QColor>(), QColor(0xff, 0x80, 0x00));
    QCOMPARE(spyClos.count(), 0);
    QVERIFY(!d->isVisible());
}

void tst_skin::pickerFont()
{
    QFont iFont(QApplication::font().family(), 31);
    auto* d = new diaFontSkin(winRecv, fraMenu, QStringLiteral("Line font"), iFont);
    fPickWhole(d, d->diaFont, QSize(505, 395));
    // The dialog fits the frame's own size: the frame does not grow.
    QCOMPARE(d->size(), QSize(505, 395));
    QVERIFY(d->diaFont->testOption(QFontDialog::DontUseNativeDialog));
    QCOMPARE(d->diaFont->currentFont().pointSize(), 31);
    // A font in the frame's style sheet would pass down to the widgets of the font dialog and
    // override the fonts set there.
    QVERIFY(!d->styleSheet().contains(QLatin1String("font:")));
    QSignalSpy spyFont(d, &diaFontSkin::sFontGet);
    QSignalSpy spyClos(d, &diaFontSkin::sClosed);
    d->diaFont->accept();
    QCOMPARE(spyFont.count(), 1);
    QCOMPARE(spyFont.at(0).at(0).value<QFont>().pointSize(), 31);
    QCOMPARE(spyClos.count(), 0);
    QVERIFY(!d->isVisible());

    // A second picker takes the other way out: rejecting it must emit sClosed once and report no
    // font.
    auto* e = new diaFontSkin(winRecv, fraMenu, QStringLiteral("Line font"), iFont);
    QSignalSpy spyCanc(e, &diaFontSkin::sClosed);
    QSignalSpy spyNone(e, &diaFontSkin::sFontGet);
    e->diaFont->reject();
    QCOMPARE(spyCanc.count(), 1);
    QCOMPARE(spyNone.count(), 0);
}

void tst_skin::pickerFile()
{
    QTemporaryDir iDir;
    QVERIFY(iDir.isValid());
    const QString sPath = iDir.filePath(QStringLiteral("Film.srt"));
    QFile iFile(sPath);
    QVERIFY(iFile.open(QIODevice::WriteOnly));
    iFile.write("1\n00:00:01,000 --> 00:00:02,000\nHello\n");
    // Closes the file so that its content is written before the dialog looks at the folder.
    iFile.close();

    auto* d = new diaFileSkin(winRecv, fraMenu, QStringLiteral("Open subtitle file..."), QStringLiteral("Folder"),
                              QStringLiteral("File"), QStringLiteral("Type"));
    // Tells at the end whether the picker was really deleted and not just hidden; a plain pointer
    // could not show that.
    QPointer<diaFileSkin> pDial(d);
    fPickWhole(d, d->diaFile, QSize(643, 440));
    QFileDialog* f = d->diaFile;
    QVERIFY(f->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(f->nameFilters(), QStringList(QStringLiteral("Supported (*.srt *.txt)")));
    QCOMPARE(f->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(f->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(f->viewMode(), QFileDialog::Detail);
    QCOMPARE(f->labelText(QFileDialog::LookIn), QStringLiteral("Folder"));
    QCOMPARE(f->labelText(QFileDialog::FileName), QStringLiteral("File"));
    QCOMPARE(f->labelText(QFileDialog::FileType), QStringLiteral("Type"));
    QCOMPARE(f->pos(), QPoint(1, 30));

    // Names in capitals are offered too; other files are not.
    for (const char* sName : {"NOTES.TXT", "poster.png"}) {
        QFile iMore(iDir.filePath(QString::fromLatin1(sName)));
        // Opening for writing creates an empty file, which is enough here because only the names
        // are listed.
        QVERIFY(iMore.open(QIODevice::WriteOnly));
    }
    f->setDirectory(iDir.path());
    // Qt's own dialog keeps its listing in this model. Reading it shows what the filter lets
    // through without going over the view.
    auto* iModl = f->findChild<QFileSystemModel*>();
    QVERIFY(iModl);
    // Joins the listed names into one string. They are sorted first, so the comparison doesn't
    // depend on the order in which the model lists them.
    auto fShow = [&]() {
        QStringList sName;
        const QModelIndex iRoot = iModl->index(iDir.path());
        for (int i = 0; i < iModl->rowCount(iRoot); ++i)
            sName << iModl->index(i, 0, iRoot).data().toString();
        sName.sort();
        return sName.join(QLatin1Char(','));
    };
    // The model reads the folder in the background, so the list is checked again and again until
    // it fits. The picture must be missing from it and the name in capitals present.
    QTRY_COMPARE(fShow(), QStringLiteral("Film.srt,NOTES.TXT"));

    QSignalSpy spyFile(d, &diaFileSkin::sFileGet);
    QSignalSpy spyClos(d, &diaFileSkin::sClosed);
    f->selectFile(sPath);
    // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the call
    // through the base class still runs the file dialog's version.
    static_cast<QDialog*>(f)->accept();
    QVERIFY(!d->isVisible());
    // The frame is hidden at once, but the file name may be reported only when the event loop runs
    // again, so the signal is waited for.
    QTRY_COMPARE(spyFile.count(), 1);
    QCOMPARE(spyFile.at(0).at(0).toString(), sPath);
    QCOMPARE(spyClos.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pDial.isNull());
}

// The owner of the file picker reads the file and asks questions in modal boxes: by then
// the file-name completer's popup must be gone, or it keeps the keyboard from the box.
void tst_skin::pickerFileResultAfterPopup()
{
    QTemporaryDir iDir;
    QVERIFY(iDir.isValid());
    // Two names with the same beginning give the completer something to offer once "Film" is
    // typed.
    for (const char* sName : {"Film.srt", "Film2.srt"}) {
        QFile iFile(iDir.filePath(QString::fromLatin1(sName)));
        QVERIFY(iFile.open(QIODevice::WriteOnly));
    }
    auto* d = new diaFileSkin(winRecv, fraMenu, QStringLiteral("Open"), QStringLiteral("Folder"),
                              QStringLiteral("File"), QStringLiteral("Type"));
    d->diaFile->setDirectory(iDir.path());
    // The name Qt's own file dialog gives to its input line. It is an internal of Qt, so the check
    // for null below guards against it being absent.
    auto* iEdit = d->diaFile->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(iEdit);
    // Typing and the completer's popup need a window that is active, not merely visible.
    winRecv->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(winRecv));
    iEdit->setFocus();
    QString sGot;
    // A marker that is neither null nor ever followed. Only the slot can replace it, so a null at
    // the end proves that it ran and found no popup.
    QWidget* wPopu = reinterpret_cast<QWidget*>(1);
    connect(d, &diaFileSkin::sFileGet, this, [&](QString pFile) {
        sGot = pFile;
        // The popup is looked up at the very moment the signal arrives. A check after the wait
        // would come too late, since the popup might have closed in between.
        wPopu = QApplication::activePopupWidget();
    });
    // The completer works from the file-system model, which lists the folder on its own thread.
    auto* iModl = d->diaFile->findChild<QFileSystemModel*>();
    QVERIFY(iModl);
    QTRY_COMPARE(iModl->rowCount(iModl->index(iDir.path())), 2);
    QTest::keyClicks(iEdit, QStringLiteral("Film"));
    QTRY_VERIFY(QApplication::activePopupWidget());
    // While a popup is open the keyboard belongs to it, and the completer passes typed characters
    // on to the input line. With ".srt" added only Film.srt still fits, as Film2.srt has a 2 in
    // that place.
    QTest::keyClicks(QApplication::activePopupWidget(), QStringLiteral(".srt"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_COMPARE(sGot, iDir.filePath(QStringLiteral("Film.srt")));
    QCOMPARE(wPopu, nullptr);
}

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

void tst_skin::buttonSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QString>("tip");
    // clang-format off
    QTest::newRow("L") << "LPrevious [Up]" << QSize(35, 35) << QSize(32, 32) << "Previous [Up]";
    QTest::newRow("M") << "MOpen [Ctrl+O]" << QSize(28, 28) << QSize(25, 25) << "Open [Ctrl+O]";
    QTest::newRow("S") << "SInfo"          << QSize(17, 17) << QSize(14, 14) << "Info";
    QTest::newRow("R") << "RPlay [Space]"  << QSize(65, 35) << QSize(62, 32) << "Play [Space]";
    // clang-format on
}

void tst_skin::buttonSizes()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QSize, icon);
    QFETCH(QString, tip);
    QPixmap iPixm(32, 32);
    iPixm.fill(Qt::red);
    auto* b = new butToolC(winRecv, iPixm, text, false);
    QCOMPARE(b->size(), size);
    QCOMPARE(b->iconSize(), icon);
    QCOMPARE(b->text(), tip);
    QVERIFY(!b->autoRepeat());
    auto* r = new butToolC(winRecv, iPixm, text, true);
    QVERIFY(r->autoRepeat());
    // In milliseconds: a held button waits 200 before it starts to repeat and then clicks every
    // 50.
    QCOMPARE(r->autoRepeatInterval(), 50);
    QCOMPARE(r->autoRepeatDelay(), 200);

    // This button has one fixed size and repeats without being asked to, with the same timing.
    auto* x = new butToolX(winRecv);
    QCOMPARE(x->size(), QSize(17, 17));
    QCOMPARE(x->iconSize(), QSize(16, 16));
    QVERIFY(x->autoRepeat());
    QCOMPARE(x->autoRepeatInterval(), 50);
    QCOMPARE(x->autoRepeatDelay(), 200);
}

void tst_skin::buttonToolTip()
{
    auto* b = new butToolC(winRecv, QPixmap(), QStringLiteral("MOpen [Ctrl+O]"), false);
    b->move(600, 600);
    b->show();
    const QPoint iGlob = b->mapToGlobal(QPoint(5, 5));
    // Sending the help event directly saves the test from moving the mouse and waiting for the
    // hover delay.
    QHelpEvent iHelp(QEvent::ToolTip, QPoint(5, 5), iGlob);
    QVERIFY(QCoreApplication::sendEvent(b, &iHelp));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Open [Ctrl+O]"));
    QToolTip::hideText();

    auto* x = new butToolX(winRecv);
    // No size letter here: butToolX shows the text as it was set, from its first character on.
    x->setText(QStringLiteral("Move up"));
    x->move(700, 600);
    x->show();
    QHelpEvent iHelX(QEvent::ToolTip, QPoint(3, 3), x->mapToGlobal(QPoint(3, 3)));
    QVERIFY(QCoreApplication::sendEvent(x, &iHelX));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Move up"));
    QToolTip::hideText();
}

void tst_skin::buttonKeys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("focus");
    // The key code expected at the surface, or 0 if nothing may arrive there.
    QTest::addColumn<int>("passedOn");
    const int iNone = int(Qt::NoModifier);
    const int iShif = int(Qt::ShiftModifier);
    // focus: the button that has the focus afterwards (0 first, 1 second, 2 third); the
    // second one is focused before the key.
    // clang-format off
    for (const QString& k : {QStringLiteral("C"), QStringLiteral("X")})
    {
        // Return, Enter and Escape end at the button: they neither click it nor reach the surface.
        QTest::newRow(qPrintable(k + ": Return is swallowed"))       << k << int(Qt::Key_Return)   << iNone << 1 << 0;
        QTest::newRow(qPrintable(k + ": Enter is swallowed"))        << k << int(Qt::Key_Enter)    << iNone << 1 << 0;
        QTest::newRow(qPrintable(k + ": Escape is swallowed"))       << k << int(Qt::Key_Escape)   << iNone << 1 << 0;
        // Space is turned into another key on its way: the surface receives Down, or Up when Shift
        // is held, and the button isn't pressed by it.
        QTest::newRow(qPrintable(k + ": Space steps to the next"))   << k << int(Qt::Key_Space)    << iNone << 1 << int(Qt::Key_Down);
        QTest::newRow(qPrintable(k + ": Shift+Space steps back"))    << k << int(Qt::Key_Space)    << iShif << 1 << int(Qt::Key_Up);
        // A stock Qt button uses the arrow keys to move the focus to a neighbour. Here the focus
        // must stay and the key must go on.
        QTest::newRow(qPrintable(k + ": Down goes on"))              << k << int(Qt::Key_Down)     << iNone << 1 << int(Qt::Key_Down);
        QTest::newRow(qPrintable(k + ": Left goes on"))              << k << int(Qt::Key_Left)     << iNone << 1 << int(Qt::Key_Left);
        QTest::newRow(qPrintable(k + ": Page Down goes on"))         << k << int(Qt::Key_PageDown) << iNone << 1 << int(Qt::Key_PageDown);
    }
    // clang-format on
}

// Keys a focused button does not keep climb to its frame, which hands them to the surface.
void tst_skin::buttonKeys()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, focus);
    QFETCH(int, passedOn);
    auto* fraBar = new menuSkin(winRecv, 226, 40, -1, -1);
    QList<QToolButton*> butt;
    // Three in a row, with the middle one focused, so that there is a neighbour on either side to
    // which the focus could wrongly move.
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = nullptr;
        if (kind == QLatin1String("C"))
            b = new butToolC(fraBar, QPixmap(), QStringLiteral("MOpen [Ctrl+O]"), false);
        else
            b = new butToolX(fraBar);
        b->move(40 * i, 6);
        b->show();
        butt.append(b);
    }
    // The buttons take no focus by click or tab; a program may still give it to one.
    QCOMPARE(butt.at(1)->focusPolicy(), Qt::NoFocus);
    butt.at(1)->setFocus();
    QCOMPARE(winRecv->focusWidget(), butt.at(1));
    QSignalSpy spyClic(butt.at(1), &QToolButton::clicked);
    fSendKey(butt.at(1), key, Qt::KeyboardModifiers(modifiers), key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    // A click would come from the release of Space; send it too.
    QKeyEvent iRele(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(butt.at(1), &iRele);
    QCOMPARE(spyClic.count(), 0);
    QCOMPARE(winRecv->focusWidget(), butt.at(focus));
    if (passedOn == 0)
        QVERIFY(winRecv->keys.isEmpty());
    else {
        QCOMPARE(winRecv->keys.size(), 1);
        // Compares the key that arrived with the expected one, which for Space isn't the key that
        // was sent.
        QCOMPARE(winRecv->keys.at(0).key, passedOn);
    }
}

void tst_skin::buttonDisabledLetsPressThrough()
{
    auto* b = new butToolC(winRecv, QPixmap(), QStringLiteral("LNext [Down]"), false);
    b->move(100, 100);
    b->show();
    QSignalSpy spyClic(b, &QToolButton::clicked);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spyClic.count(), 1);
    // An enabled button keeps the press, so the surface counts none. Once it is disabled the same
    // click reaches the surface and no longer the button.
    QCOMPARE(winRecv->iPres, 0);
    b->setEnabled(false);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spyClic.count(), 1);
    QCOMPARE(winRecv->iPres, 1);
}

// The plain widget event road must leave the repeat timer working.
void tst_skin::buttonAutoRepeat()
{
    auto* butNext = new butToolC(winRecv, QPixmap(), QStringLiteral("LNext [Down]"), true);
    auto* butOpen = new butToolC(winRecv, QPixmap(), QStringLiteral("MOpen [Ctrl+O]"), false);
    butNext->move(100, 100);
    butOpen->move(200, 100);
    butNext->show();
    butOpen->show();
    QSignalSpy spyNext(butNext, &QToolButton::clicked);
    QSignalSpy spyOpen(butOpen, &QToolButton::clicked);
    // Both buttons are held down at once. The first has auto-repeat and the second does not, so
    // the second shows what a held button does without it.
    QTest::mousePress(butNext, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(butOpen, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // With a delay of 200 and an interval of 50 the third click is due after about 300
    // milliseconds. The long limit only leaves room for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(spyNext.count() >= 3, 5000);
    // Without auto-repeat a held button hasn't clicked yet. Its one click comes with the release
    // below.
    QCOMPARE(spyOpen.count(), 0);
    QTest::mouseRelease(butOpen, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(butNext, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spyOpen.count(), 1);
}

// Provides main() with a QApplication, which widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_skin)
#include "tst_skin.moc"
