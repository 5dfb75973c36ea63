// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell at 1280 x 1024: the full-screen surface and its style, the menu
// bar in its three layouts, the wall clock with the logo fade, the taskbar option, and
// the keyboard command table driven on a live window.

#include "Melvo_diaButt.h"
#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_fadShow.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"
#include "melvoStyl.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Test data columns keep their values in a QVariant, so addColumn and QFETCH need the modifier
// flags known as a metatype.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {
// The start state of a keyTable row. SetuIdle leaves the table unfilled; SetuAuto and SetuPlay
// fill it in the timed mode, the other three in the plain one. SetuStep, SetuPlay and SetuEdit
// then get extra steps in keyTable, so a new value needs its branch there as well.
enum Setu {
    SetuIdle, // no file
    SetuManu, // a plain-text file, nothing shown yet
    SetuStep, // a plain-text file after three steps: subtitle 2 was shown, now blanked
    SetuAuto, // a SubRip file, clock paused
    SetuPlay, // a SubRip file, clock running
    SetuEdit  // a plain-text file with one edit recorded on row 2, line 2
};
}
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace that holds the enum.
Q_DECLARE_METATYPE(Setu)

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

// QtTest runs each private slot as a test, and a slot named with _data feeds rows to the slot of
// the same name. Each test that needs the shell builds its own through fWindMake, so no state
// passes from one row to the next. The key tests work by difference: fStat takes a snapshot before
// and after the key event and fStatDiff turns the two into a short string, so an unwanted side
// effect fails a row just as a missing effect does.
class tst_shell : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<winMain> fWindMake();
    void fTablFill(winMain& w, bool pAuto);
    QMap<QString, int> fStat(winMain& w);
    QString fStatDiff(const QMap<QString, int>& a, const QMap<QString, int>& b);
private slots:
    void surface();
    void menuBar_data();
    void menuBar();
    void clockAndLogo();
    void logoGoneEarly();
    void faderSteps();
    void taskbar();
    void screenColour();
    void keyTable_data();
    void keyTable();
    void keysFromFocus_data();
    void keysFromFocus();
    void windowCloseAsksToQuit();
    void terminationEndsInOrder_data();
    void terminationEndsInOrder();
};

// The caller owns the window. A null result means it was not exposed in time, so callers check it
// with QVERIFY before they touch any member.
std::unique_ptr<winMain> tst_shell::fWindMake()
{
    auto w = std::make_unique<winMain>();
    w->show();
    // The wait runs the event loop until the window is really on screen; geometry and visibility
    // read before that could still be provisional.
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

// Three subtitles, as a reader leaves the table, in the timed mode or the plain one.
void tst_shell::fTablFill(winMain& w, bool pAuto)
{
    // The order is time in, time out, text. The times do not overlap, with a second of gap between
    // neighbours.
    const QList<QStringList> lSubs{
        {QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000"), QStringLiteral("one")},
        {QStringLiteral("00:00:03,000"), QStringLiteral("00:00:04,000"), QStringLiteral("two")},
        {QStringLiteral("00:00:05,000"), QStringLiteral("00:00:06,000"), QStringLiteral("three")}};
    // QVERIFY returns only from this helper. On a failure the calling test is marked as failed but
    // still runs on with whatever the grid then holds.
    QVERIFY(melvoTestKit::fGridFill(w, lSubs, pAuto));
}

// Flattens the state a key may change into integers, with flags as 0 or 1. A member that is not
// listed here can change without any key test noticing, so a new command needs its state added to
// this map.
QMap<QString, int> tst_shell::fStat(winMain& w)
{
    QMap<QString, int> m;
    m[QStringLiteral("acce")] = w.gAcce;
    m[QStringLiteral("x")] = w.fraRows->x();
    m[QStringLiteral("y")] = w.fraRows->y();
    // isHidden looks at the frame's own hide flag, so the answer does not depend on whether its
    // parent window is on screen.
    m[QStringLiteral("show")] = w.fraRows->isHidden() ? 0 : 1;
    m[QStringLiteral("rows")] = w.gRows;
    // Without a grid the row counts as -1, the value Qt also gives for a table with no current
    // cell.
    m[QStringLiteral("curr")] = w.griText ? w.griText->currentRow() : -1;
    m[QStringLiteral("shw")] = w.gShow;
    m[QStringLiteral("butt")] = w.gShowButt;
    m[QStringLiteral("play")] = w.gPlay;
    m[QStringLiteral("jump")] = w.gJump;
    m[QStringLiteral("modi")] = w.gGridModi;
    m[QStringLiteral("help")] = w.gHelpDial;
    m[QStringLiteral("file")] = w.gFileDial;
    m[QStringLiteral("exit")] = w.gExitDial;
    m[QStringLiteral("sett")] = w.gSettShow;
    m[QStringLiteral("hold")] = w.bHoldOutp;
    m[QStringLiteral("pani")] = w.bPaniOutp;
    m[QStringLiteral("info")] = w.gInfoDial;
    // This is 1 when column 0 of the current row holds text. The checks run from left to right and
    // stop at the first failure, so a missing grid, a row of -1 or a cell without an item gives 0
    // instead of a crash.
    m[QStringLiteral("mark")] =
        (w.griText && w.griText->currentRow() >= 0 && w.griText->item(w.griText->currentRow(), 0) &&
         !w.griText->item(w.griText->currentRow(), 0)->text().isEmpty());
    return m;
}

// Lists the changed values as name:before>after, joined by spaces, and gives an empty string when
// nothing changed. QMap iterates in key order, so expected strings must be alphabetical: "curr:0>1
// rows:0>1 shw:1>0" matches, the same parts in another order do not. Only the keys of a are
// visited; one absent from b would read as 0.
QString tst_shell::fStatDiff(const QMap<QString, int>& a, const QMap<QString, int>& b)
{
    QStringList s;
    for (auto i = a.cbegin(); i != a.cend(); ++i)
        if (b.value(i.key()) != i.value())
            s << i.key() + QLatin1Char(':') + QString::number(i.value()) + QLatin1Char('>') +
                     QString::number(b.value(i.key()));
    return s.join(QLatin1Char(' '));
}

void tst_shell::surface()
{
    auto w = fWindMake();
    QVERIFY(w);
    QCOMPARE(w->geometry(), QRect(0, 0, 1280, 1024));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->winWind);
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1280, 1024));
    QVERIFY(w->winWind->isVisible());
    QCOMPARE(w->objWind.widt, 1280);
    QCOMPARE(w->objWind.heig, 1024);
    // The centre is half of each side: 1280 / 2 = 640 and 1024 / 2 = 512.
    QCOMPARE(w->objWind.midW, 640);
    QCOMPARE(w->objWind.midH, 512);
    // The base width is the screen width less 2, and it is also the upper limit of the display
    // frame's width two lines below.
    QCOMPARE(w->objWind.basW, 1278);
    QCOMPARE(w->objRowsWidt.mini, 100);
    QCOMPARE(w->objRowsWidt.maxi, 1278);
    QCOMPARE(w->objRowsHeig.valu, 30);
    QCOMPARE(w->objRowsRota.mini, -50);
    // The style sheets are built from the interface font family.
    const QString sFami = QApplication::font().family();
    // Expected values are built from the family the application really uses, so the test does not
    // depend on the fonts installed.
    QCOMPARE(w->gSystFontFami, sFami);
    QCOMPARE(w->gRowsFont.pointSize(), 22);
    // legacyWeight uses the old scale on which normal is 50; in Qt 6 weight() would give 400 for
    // the same font.
    QCOMPARE(w->gRowsFont.legacyWeight(), 50);
    QCOMPARE(w->gGridFont.pointSize(), 9);
    QCOMPARE(w->gClokStyl, QStringLiteral("font:normal 11px ") + sFami +
                               QStringLiteral(";background-color:#000000;color:#555555;border:1px solid #000000;"
                                              "border-radius:3px;"));
    QCOMPARE(qApp->styleSheet(), melvoStyl::fStylAppl(sFami, QStringLiteral("#222222")));
    // The playback tick must not be a coarse timer, and it ticks the playback clock.
    QCOMPARE(w->tmrAuto->timerType(), Qt::PreciseTimer);
    // Playback waits for a start command, while the wall clock ticks from the beginning. Tests
    // that count clock ticks therefore stop tmrClok first.
    QVERIFY(!w->tmrAuto->isActive());
    QVERIFY(w->tmrClok->isActive());
    QCOMPARE(w->tmrClok->interval(), 1000);

    // A screen colour shows on the surface; the reset paints it black again.
    w->fWindBackGet(QColor(0x12, 0x34, 0x56));
    QCOMPARE(w->gWindBack, QStringLiteral("#123456"));
    QCOMPARE(w->winWind->styleSheet(), QStringLiteral("background-color:#123456;color:#ffffff;border:none;"));
    w->fWindClear();
    QCOMPARE(w->winWind->styleSheet(), QStringLiteral("background-color:#000000;color:#ffffff;border:none;"));
    // The reset repaints the surface only. The chosen colour stays stored in gWindBack.
    QCOMPARE(w->gWindBack, QStringLiteral("#123456"));
}

// mode lists the fMenuAdapt calls in order, and the other columns describe the bar after the last
// one. The bar is centred, so x is (1280 - width) / 2 rounded down: 226 gives 527, 364 gives 458
// and 717 gives 281. Its y is 1024 - 41 = 983, which leaves one pixel under a bar 40 high.
void tst_shell::menuBar_data()
{
    QTest::addColumn<QList<int>>("mode");
    QTest::addColumn<QRect>("geom");
    QTest::addColumn<bool>("manu");
    QTest::addColumn<bool>("timd");

    QTest::newRow("at start") << QList<int>{} << QRect(527, 983, 226, 40) << false << false;
    QTest::newRow("timed") << QList<int>{2} << QRect(281, 983, 717, 40) << true << true;
    QTest::newRow("manual") << QList<int>{1} << QRect(458, 983, 364, 40) << true << false;
    // The rows with two calls prove that a switch hides the controls of the former layout and that
    // only the last known layout counts.
    QTest::newRow("timed then manual") << QList<int>{2, 1} << QRect(458, 983, 364, 40) << true << false;
    QTest::newRow("manual then timed") << QList<int>{1, 2} << QRect(281, 983, 717, 40) << true << true;
    // Neither 0 nor 3 is a layout, so the timed bar set by the first call has to survive both.
    QTest::newRow("unknown layout ignored") << QList<int>{2, 0, 3} << QRect(281, 983, 717, 40) << true << true;
}

void tst_shell::menuBar()
{
    QFETCH(QList<int>, mode);
    QFETCH(QRect, geom);
    QFETCH(bool, manu);
    QFETCH(bool, timd);

    auto w = fWindMake();
    QVERIFY(w);
    for (int m : mode)
        w->fMenuAdapt(m);
    QCOMPARE(w->fraMenu->geometry(), geom);
    QCOMPARE(w->fraMenu->iX, geom.x());
    QCOMPARE(w->fraMenu->iW, geom.width());

    const int iW = geom.width();
    // The group on the right is measured from the bar's right edge, so one set of offsets serves
    // all three widths. In the narrowest bar, 226 wide, the exit button sits at 186 and the clock
    // at 6.
    QCOMPARE(w->butExit->pos(), QPoint(iW - 40, 6));
    QCOMPARE(w->butHelp->pos(), QPoint(iW - 80, 6));
    QCOMPARE(w->butFile->pos(), QPoint(iW - 120, 6));
    QCOMPARE(w->butSett->pos(), QPoint(iW - 160, 6));
    QCOMPARE(w->labClok->geometry(), QRect(iW - 220, 10, 54, 20));
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile. QVERIFY2 prints the object name, as the line number alone would not tell
    // which widget is hidden.
    for (QWidget* o :
         {static_cast<QWidget*>(w->butExit), static_cast<QWidget*>(w->butHelp), static_cast<QWidget*>(w->butFile),
          static_cast<QWidget*>(w->butSett), static_cast<QWidget*>(w->labClok)})
        QVERIFY2(o->isVisible(), qPrintable(o->objectName()));
    // The roll and step buttons belong to both file layouts, so they are hidden only in the bar at
    // start.
    for (QWidget* o : {static_cast<QWidget*>(w->butRoll), static_cast<QWidget*>(w->butProjUpup),
                       static_cast<QWidget*>(w->butProjDown)})
        QCOMPARE(o->isVisible(), manu);
    for (QWidget* o :
         {static_cast<QWidget*>(w->labTime), static_cast<QWidget*>(w->butProjPlay),
          static_cast<QWidget*>(w->butProjDece), static_cast<QWidget*>(w->texPuls), static_cast<QWidget*>(w->labPuls),
          static_cast<QWidget*>(w->butProjAcce), static_cast<QWidget*>(w->butProjBack),
          static_cast<QWidget*>(w->texJump), static_cast<QWidget*>(w->labJump), static_cast<QWidget*>(w->butProjJump)})
        QCOMPARE(o->isVisible(), timd);
    if (manu) {
        // These controls are placed from the left edge and so keep their positions when the bar
        // grows from 364 to 717.
        QCOMPARE(w->butRoll->pos(), QPoint(5, 3));
        QCOMPARE(w->butProjUpup->pos(), QPoint(60, 3));
        QCOMPARE(w->butProjDown->pos(), QPoint(100, 3));
    }
    if (timd) {
        QCOMPARE(w->labTime->geometry(), QRect(142, 10, 54, 20));
        QCOMPARE(w->butProjPlay->pos(), QPoint(206, 3));
        QCOMPARE(w->labPuls->geometry(), QRect(320, 16, 26, 20));
        // The clock of the timed bar starts at 717 - 220 = 497. A jump button at 454 can thus be
        // at most 43 pixels wide before the overlap check below fails.
        QCOMPARE(w->butProjJump->pos(), QPoint(454, 3));
        // The right-hand group must not overlap the playback controls.
        QVERIFY(w->butProjJump->geometry().right() < w->labClok->x());
    }
    // Holding the step buttons repeats the step; play and the jumps fire once per click.
    QVERIFY(w->butProjDown->autoRepeat());
    QVERIFY(w->butProjAcce->autoRepeat());
    QVERIFY(!w->butProjPlay->autoRepeat());
    QVERIFY(!w->butProjJump->autoRepeat());
}

// Plays the start sequence tick by tick through direct fMenuClok calls: the first tick lays a
// fader over the logo, the second leaves the logo in place and the third hides it.
void tst_shell::clockAndLogo()
{
    auto w = fWindMake();
    QVERIFY(w);
    // With the timer stopped, only the calls below count as ticks. A timeout during the
    // QTRY_VERIFY wait would otherwise add one.
    w->tmrClok->stop();
    // This also proves that no tick ran before the timer was stopped.
    QCOMPARE(w->labClok->text(), QStringLiteral("00:00:00"));
    QVERIFY(w->labLogo->isVisible());
    const QSize oLogo = QPixmap(QStringLiteral(":/Imag/Melvo_logo.png")).size();
    // A resource that fails to load gives an empty pixmap, and the centring check would then
    // compare against a meaningless size.
    QVERIFY(!oLogo.isEmpty());
    QCOMPARE(w->labLogo->geometry(), QRect(QPoint((1280 - oLogo.width()) / 2, (1024 - oLogo.height()) / 2), oLogo));
    QVERIFY(!w->faderWidget);

    // A fixed time in gMenuTime makes the label predictable, whatever the real hour is.
    w->gMenuTime = QTime(21, 5, 9);
    w->fMenuClok();
    QCOMPARE(w->labClok->text(), QStringLiteral("21:05:09"));
    QVERIFY(w->faderWidget);
    // As a child of the logo label, the fader covers just the logo and disappears from view
    // together with it.
    QCOMPARE(w->faderWidget->parentWidget(), w->labLogo);
    QVERIFY(w->faderWidget->isVisible());
    QVERIFY(w->labLogo->isVisible());

    w->gMenuTime = QTime(21, 5, 10);
    w->fMenuClok();
    QCOMPARE(w->labClok->text(), QStringLiteral("21:05:10"));
    QVERIFY(w->labLogo->isVisible());

    w->fMenuClok();
    QVERIFY(!w->labLogo->isVisible());
    // The fader may be released only once the event loop runs, so the check polls for it instead
    // of reading the pointer once.
    QTRY_VERIFY(!w->faderWidget);

    // Later ticks keep the clock going and never bring the logo or a fader back.
    w->gMenuTime = QTime(23, 59, 59);
    for (int i = 0; i < 5; ++i)
        w->fMenuClok();
    QCOMPARE(w->labClok->text(), QStringLiteral("23:59:59"));
    QVERIFY(!w->labLogo->isVisible());
    QVERIFY(!w->faderWidget);
}

// The fade must not start for a logo that is already hidden. Three ticks are made because that is
// how many the normal sequence takes, so a late start of the fader would show as well.
void tst_shell::logoGoneEarly()
{
    auto w = fWindMake();
    QVERIFY(w);
    w->tmrClok->stop();
    w->fWindLogoHide(); // as the file dialog does before the first tick
    w->fMenuClok();
    QVERIFY(!w->labLogo->isVisible());
    QVERIFY(!w->faderWidget);
    w->fMenuClok();
    w->fMenuClok();
    QVERIFY(!w->labLogo->isVisible());
    QVERIFY(!w->faderWidget);
}

// Checks the arithmetic of the fade. 2000 ms at 50 ms a step makes 40 steps, and 255 / 40 is
// 6.375, but the opacity rises by whole steps of 6. It therefore takes 43 paints to reach 255: 42
// * 6 = 252 is still short, and one more step passes the limit.
void tst_shell::faderSteps()
{
    QLabel oPare;
    oPare.resize(40, 30);
    oPare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPare));
    // The fader deletes itself at the end. QPointer turns null when that happens, where a plain
    // pointer would be left dangling.
    QPointer<FaderWidget> f = new FaderWidget(&oPare);
    QCOMPARE(f->size(), QSize(40, 30));
    QCOMPARE(f->fadeColor(), oPare.palette().window().color());
    QCOMPARE(f->fadeDuration(), 2000);
    QCOMPARE(f->timer->interval(), 50);
    f->start();
    f->timer->stop(); // the test paints by hand
    QVERIFY(f->isVisible());
    // repaint paints at once, while update would only queue a paint, so each call is exactly one
    // step. The event loop must not run between start and the last count, since a paint from the
    // window system would add a step.
    f->repaint();
    QCOMPARE(f->currentAlpha, 6);
    for (int i = 2; i <= 42; ++i)
        f->repaint();
    QCOMPARE(f->currentAlpha, 252);
    QVERIFY(f->isVisible());
    f->repaint(); // 43rd step reaches full opacity and the fader closes itself
    // Closing may delete the object at once or later. Both are accepted here, and the next line
    // waits for the deletion.
    QVERIFY(!f || !f->isVisible());
    QTRY_VERIFY(!f);
}

void tst_shell::taskbar()
{
    auto w = fWindMake();
    QVERIFY(w);
    // The platform reports the height left over by its taskbar or panels. Without any, it equals
    // the full height and the last checks expect the full surface again.
    const int iAvai = QGuiApplication::primaryScreen()->availableGeometry().height();
    // Shrink the surface as a taskbar would, then give the whole screen back.
    w->objWind.heig = 900;
    // The shrunken bar follows the usual rule, 900 - 41 = 859. Both iY and the widget itself are
    // moved, so that the first fWindTask call has to restore the two of them.
    w->fraMenu->iY = 859;
    w->fraMenu->move(w->fraMenu->x(), 859);
    // The radio button may not exist yet, in which case the call runs without it. After that call
    // it is required, as the check further down shows.
    if (w->radTaskShow)
        w->radTaskShow->setChecked(false);
    w->fWindTask();
    QCOMPARE(w->objWind.heig, 1024);
    QCOMPARE(w->size(), QSize(1280, 1024));
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1280, 1024));
    QCOMPARE(w->fraMenu->geometry(), QRect(527, 983, 226, 40));
    QCOMPARE(w->fraMenu->iY, 983);

    QVERIFY(w->radTaskShow);
    w->radTaskShow->setChecked(true);
    w->fWindTask();
    QCOMPARE(w->objWind.heig, iAvai);
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1280, iAvai));
    QCOMPARE(w->fraMenu->geometry(), QRect(527, iAvai - 41, 226, 40));
}

// fWindBackDial works as a toggle, with gWindDial as its open flag. diaColo holds the picker
// opened last, whichever command opened it, so the pointer alone does not tell which picker
// belongs to the screen colour.
void tst_shell::screenColour()
{
    auto w = fWindMake();
    QVERIFY(w);
    w->fWindBackDial();
    QVERIFY(w->gWindDial);
    // The guarded pointer lets the test see later that this picker was really deleted and not just
    // hidden.
    QPointer<diaColoSkin> oPick = w->diaColo;
    QVERIFY(oPick);
    QVERIFY(oPick->isVisible());
    // The same command closes the open picker.
    w->fWindBackDial();
    QVERIFY(!w->gWindDial);
    QVERIFY(!oPick->isVisible());

    w->fWindBackDial();
    QVERIFY(w->gWindDial);
    // The comparison holds even if the memory of the first picker is reused, because oPick would
    // read as null by then.
    QVERIFY(w->diaColo && w->diaColo != oPick.data());
    QTRY_VERIFY(!oPick); // the hidden picker of the first opening is released
    // Handing over a colour stands for the user's choice: it has to apply the colour and also
    // clear the open flag.
    w->diaColo->fColorGet(QColor(0x20, 0x40, 0x60));
    QVERIFY(!w->gWindDial);
    QCOMPARE(w->gWindBack, QStringLiteral("#204060"));
    QCOMPARE(w->winWind->styleSheet(), QStringLiteral("background-color:#204060;color:#ffffff;border:none;"));

    // Closing without a choice keeps the colour and clears the flag.
    w->fWindBackDial();
    w->diaColo->fGridClos();
    QVERIFY(!w->gWindDial);
    QCOMPARE(w->gWindBack, QStringLiteral("#204060"));

    // A text colour picker opened over the screen colour picker: the screen colour
    // command closes its own picker, and leaves the other one to its own command.
    w->fWindBackDial();
    QPointer<diaColoSkin> oWind = w->diaColo;
    w->fRowsColo();
    // The text colour command has now replaced diaColo while the screen colour picker is still
    // open. Closing whatever diaColo points to would shut the wrong one.
    QPointer<diaColoSkin> oText = w->diaColo;
    QVERIFY(oWind && oText && oWind != oText);
    w->fWindBackDial();
    QVERIFY(!w->gWindDial);
    QVERIFY(!oWind || !oWind->isVisible());
    QVERIFY(oText && oText->isVisible());
    QVERIFY(w->gColoDial);
    w->fWindBackDial();
    QVERIFY(w->gWindDial);
    QVERIFY(oText && oText->isVisible());
    // The screen picker was reopened last, so diaColo points to it again and the colour goes to
    // the screen, not to the text.
    w->diaColo->fColorGet(QColor(0x10, 0x20, 0x30));
    QCOMPARE(w->gWindBack, QStringLiteral("#102030"));
    QVERIFY(oText && oText->isVisible());
}

// A row gives the start state, one key event and the expected result in the format of fStatDiff,
// with "box:" and the class of a dialog added if one was raised. An empty diff is a real
// expectation: the key must change nothing that fStat records.
void tst_shell::keyTable_data()
{
    QTest::addColumn<Setu>("setu");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modi");
    QTest::addColumn<bool>("repe");
    QTest::addColumn<QString>("diff");
    QTest::addColumn<QString>("answ"); // key of the button that answers a question the key asks

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shif = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Keypad keys share their codes with the main keyboard and differ only by this flag. With Num
    // Lock off, the same physical key sends Insert instead of 0 or Down instead of 2, so both
    // codes are tested.
    const Qt::KeyboardModifiers pads = Qt::KeypadModifier;
    const Qt::KeyboardModifiers alts = Qt::AltModifier;
    const QString sNext = QStringLiteral("curr:0>1 rows:0>1 shw:1>0");
    // Neither curr nor rows appears here, so a step back from this state must stay on the same
    // row.
    const QString sPrev = QStringLiteral("butt:1>0 shw:0>1");
    // Starting the clock shows the first subtitle at once (its time in is the clock's
    // start); it is not a step, so the stepping state stays as it was.
    const QString sStar = QStringLiteral("curr:0>1 play:0>1 rows:0>1");

    // clang-format off
    QTest::newRow("+ faster")              << SetuIdle << int(Qt::Key_Plus)     << none << false << "acce:0>1" << "";
    QTest::newRow("P faster")              << SetuIdle << int(Qt::Key_P)        << none << false << "acce:0>1" << "";
    QTest::newRow("Shift + faster")        << SetuIdle << int(Qt::Key_Plus)     << shif << false << "acce:0>1" << "";
    QTest::newRow("keypad + faster")       << SetuIdle << int(Qt::Key_Plus)     << pads << false << "acce:0>1" << "";
    QTest::newRow("P held down repeats")   << SetuIdle << int(Qt::Key_P)        << none << true  << "acce:0>1" << "";
    QTest::newRow("- slower")              << SetuIdle << int(Qt::Key_Minus)    << none << false << "acce:0>-1" << "";
    QTest::newRow("M slower")              << SetuIdle << int(Qt::Key_M)        << none << false << "acce:0>-1" << "";
    QTest::newRow("keypad - slower")       << SetuIdle << int(Qt::Key_Minus)    << pads << false << "acce:0>-1" << "";
    QTest::newRow("N hides")               << SetuIdle << int(Qt::Key_N)        << none << false << "show:1>0" << "";
    QTest::newRow("keypad . hides")        << SetuIdle << int(Qt::Key_Period)   << pads << false << "show:1>0" << "";
    QTest::newRow("keypad Delete hides")   << SetuIdle << int(Qt::Key_Delete)   << pads << false << "show:1>0" << "";
    // The frame starts at 100, 100, set by keyTable, so one plain press moves it by one pixel to
    // 99 or 101.
    QTest::newRow("Page Up")               << SetuIdle << int(Qt::Key_PageUp)   << none << false << "y:100>99" << "";
    QTest::newRow("Page Down")             << SetuIdle << int(Qt::Key_PageDown) << none << false << "y:100>101" << "";
    QTest::newRow("Home")                  << SetuIdle << int(Qt::Key_Home)     << none << false << "x:100>99" << "";
    QTest::newRow("End")                   << SetuIdle << int(Qt::Key_End)      << none << false << "x:100>101" << "";
    // Shift makes the same move five pixels long: 100 becomes 95 or 105.
    QTest::newRow("Shift Page Up")         << SetuIdle << int(Qt::Key_PageUp)   << shif << false << "y:100>95" << "";
    QTest::newRow("Shift Page Down")       << SetuIdle << int(Qt::Key_PageDown) << shif << false << "y:100>105" << "";
    QTest::newRow("Shift Home")            << SetuIdle << int(Qt::Key_Home)     << shif << false << "x:100>95" << "";
    QTest::newRow("Shift End")             << SetuIdle << int(Qt::Key_End)      << shif << false << "x:100>105" << "";
    QTest::newRow("Ctrl Up")               << SetuIdle << int(Qt::Key_Up)       << ctrl << false << "y:100>99" << "";
    QTest::newRow("Ctrl Down")             << SetuIdle << int(Qt::Key_Down)     << ctrl << false << "y:100>101" << "";
    QTest::newRow("Ctrl Left")             << SetuIdle << int(Qt::Key_Left)     << ctrl << false << "x:100>99" << "";
    QTest::newRow("Ctrl Right")            << SetuIdle << int(Qt::Key_Right)    << ctrl << false << "x:100>101" << "";
    QTest::newRow("keypad 9")              << SetuIdle << int(Qt::Key_9)        << pads << false << "y:100>99" << "";
    QTest::newRow("keypad Page Down")      << SetuIdle << int(Qt::Key_PageDown) << pads << false << "y:100>101" << "";
    QTest::newRow("keypad 7")              << SetuIdle << int(Qt::Key_7)        << pads << false << "x:100>99" << "";
    QTest::newRow("keypad End")            << SetuIdle << int(Qt::Key_End)      << pads << false << "x:100>101" << "";
    // The jump keys act only while the clock runs. With a timed file on pause, the press must
    // leave gJump at 0.
    QTest::newRow("Right needs a clock")   << SetuAuto << int(Qt::Key_Right)    << none << false << "" << "";
    QTest::newRow("Right while playing")   << SetuPlay << int(Qt::Key_Right)    << none << false << "jump:0>200" << "";
    QTest::newRow("Left while playing")    << SetuPlay << int(Qt::Key_Left)     << none << false << "jump:0>-200" << "";
    QTest::newRow("keypad 6 playing")      << SetuPlay << int(Qt::Key_6)        << pads << false << "jump:0>200" << "";
    QTest::newRow("keypad Left playing")   << SetuPlay << int(Qt::Key_Left)     << pads << false << "jump:0>-200" << "";
    QTest::newRow("Space timed starts")    << SetuAuto << int(Qt::Key_Space)    << none << false << sStar << "";
    QTest::newRow("keypad 0 timed")        << SetuAuto << int(Qt::Key_0)        << pads << false << sStar << "";
    QTest::newRow("keypad Insert timed")   << SetuAuto << int(Qt::Key_Insert)   << pads << false << sStar << "";
    // Space is a toggle in the timed mode: the same key that starts a paused clock stops a running
    // one, and the row stays where it is.
    QTest::newRow("Space timed pauses")    << SetuPlay << int(Qt::Key_Space)    << none << false << "play:1>0" << "";
    QTest::newRow("Down steps")            << SetuManu << int(Qt::Key_Down)     << none << false << sNext << "";
    QTest::newRow("Down held repeats")     << SetuManu << int(Qt::Key_Down)     << none << true  << sNext << "";
    QTest::newRow("Space by hand steps")   << SetuManu << int(Qt::Key_Space)    << none << false << sNext << "";
    QTest::newRow("keypad 2 steps")        << SetuManu << int(Qt::Key_2)        << pads << false << sNext << "";
    QTest::newRow("keypad Down steps")     << SetuManu << int(Qt::Key_Down)     << pads << false << sNext << "";
    QTest::newRow("keypad 0 by hand")      << SetuManu << int(Qt::Key_0)        << pads << false << sNext << "";
    QTest::newRow("keypad Insert by hand") << SetuManu << int(Qt::Key_Insert)   << pads << false << sNext << "";
    QTest::newRow("Up steps back")         << SetuStep << int(Qt::Key_Up)       << none << false << sPrev << "";
    QTest::newRow("keypad 8 steps back")   << SetuStep << int(Qt::Key_8)        << pads << false << sPrev << "";
    QTest::newRow("keypad Up steps back")  << SetuStep << int(Qt::Key_Up)       << pads << false << sPrev << "";
    QTest::newRow("F1 help")               << SetuIdle << int(Qt::Key_F1)       << none << false << "help:0>1" << "";
    QTest::newRow("F1 not while playing")  << SetuPlay << int(Qt::Key_F1)       << none << false << "" << "";
    QTest::newRow("Ctrl O open")           << SetuIdle << int(Qt::Key_O)        << ctrl << false << "file:0>1" << "";
    QTest::newRow("Ctrl Q quit")           << SetuIdle << int(Qt::Key_Q)        << ctrl << false << "exit:0>1" << "";
    QTest::newRow("Ctrl S settings")       << SetuManu << int(Qt::Key_S)        << ctrl << false << "sett:0>1" << "";
    QTest::newRow("Ctrl S before a file")  << SetuIdle << int(Qt::Key_S)        << ctrl << false << "" << "";
    QTest::newRow("Ctrl I file info")      << SetuManu << int(Qt::Key_I)        << ctrl << false << "info:0>1" << "";
    // The last column is a text key, which keyTable passes through fL to get the caption of the
    // button to press. Yes returns from row 2 to row 0; the next entry gives the other answer and
    // must leave the row alone.
    QTest::newRow("Ctrl R back to start")  << SetuStep << int(Qt::Key_R)        << ctrl << false << "curr:2>0 box:QMessageBox" << "butYeYe";
    QTest::newRow("Ctrl R answered no")    << SetuStep << int(Qt::Key_R)        << ctrl << false << "box:QMessageBox" << "butNoNo";
    // The edit dialog is dismissed with Escape, so it shows up as a box while the table stays
    // unchanged.
    QTest::newRow("Ctrl E edits the cell") << SetuStep << int(Qt::Key_E)        << ctrl << false << "box:QDialog" << "";
    // Row 0 is the leading row, so a message box comes up in place of the edit dialog.
    QTest::newRow("Ctrl E on leading row") << SetuManu << int(Qt::Key_E)        << ctrl << false << "box:QMessageBox" << "";
    QTest::newRow("Ctrl Z undoes")         << SetuEdit << int(Qt::Key_Z)        << ctrl << false << "modi:1>0" << "";
    QTest::newRow("Shift Z nothing")       << SetuEdit << int(Qt::Key_Z)        << shif << false << "" << "";
    QTest::newRow("keypad / flags")        << SetuStep << int(Qt::Key_Slash)    << pads << false << "mark:0>1" << "";
    QTest::newRow("keypad / without grid") << SetuIdle << int(Qt::Key_Slash)    << pads << false << "" << "";
    // Modifiers must match exactly. A command on Ctrl does not fire when Shift is held too, and
    // the other "nothing" rows apply the same rule to Shift, Alt and Ctrl with the keypad.
    QTest::newRow("Ctrl Shift S nothing")  << SetuStep << int(Qt::Key_S)        << (ctrl | shif) << false << "" << "";
    QTest::newRow("Alt Return nothing")    << SetuStep << int(Qt::Key_Return)   << alts << false << "" << "";
    QTest::newRow("Shift M nothing")       << SetuIdle << int(Qt::Key_M)        << shif << false << "" << "";
    QTest::newRow("Shift N nothing")       << SetuIdle << int(Qt::Key_N)        << shif << false << "" << "";
    QTest::newRow("keypad 5 holds")        << SetuStep << int(Qt::Key_5)        << pads << false << "hold:0>1 show:1>0" << "";
    QTest::newRow("F holds")               << SetuStep << int(Qt::Key_F)        << none << false << "hold:0>1 show:1>0" << "";
    QTest::newRow("Shift F nothing")       << SetuStep << int(Qt::Key_F)        << shif << false << "" << "";
    // Panic while playing has to stop the clock as well as hide the frame; by hand there is no
    // clock to stop, so play is absent from the next row.
    QTest::newRow("Escape panic, playing") << SetuPlay << int(Qt::Key_Escape)   << none << false << "pani:0>1 play:1>0 show:1>0" << "";
    QTest::newRow("Escape panic, by hand") << SetuStep << int(Qt::Key_Escape)   << none << false << "pani:0>1 show:1>0" << "";
    QTest::newRow("keypad * nothing")      << SetuStep << int(Qt::Key_Asterisk) << pads << false << "" << "";
    QTest::newRow("Shift Down nothing")    << SetuManu << int(Qt::Key_Down)     << shif << false << "" << "";
    QTest::newRow("Alt Down nothing")      << SetuManu << int(Qt::Key_Down)     << alts << false << "" << "";
    QTest::newRow("Ctrl keypad 2 nothing") << SetuManu << int(Qt::Key_2)        << (ctrl | pads) << false << "" << "";
    QTest::newRow("Ctrl Space nothing")    << SetuAuto << int(Qt::Key_Space)    << ctrl << false << "" << "";
    QTest::newRow("Return nothing")        << SetuManu << int(Qt::Key_Return)   << none << false << "" << "";
    // clang-format on
}

// Builds the start state, takes a snapshot, sends one key event to the window and compares the
// difference. All preparation must come before the first snapshot, or its effects would be counted
// as the key's.
void tst_shell::keyTable()
{
    QFETCH(Setu, setu);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modi);
    QFETCH(bool, repe);
    QFETCH(QString, diff);
    QFETCH(QString, answ);

    auto w = fWindMake();
    QVERIFY(w);
    w->tmrClok->stop();
    // A narrower frame away from the edges, so that every move shows.
    w->fraRows->iW = 600;
    w->fraRows->iX = 100;
    w->fraRows->iY = 100;
    // Puts the three values on the widget. fStat reads x and y from the widget itself, so setting
    // the members alone would not move the starting point.
    w->fRowsFram();
    if (setu != SetuIdle) {
        QVERIFY(w->griText);
        fTablFill(*w, setu == SetuAuto || setu == SetuPlay);
    }
    if (setu == SetuStep) {
        for (int i = 0; i < 3; ++i)
            w->fButtNext();
        // Checking the state here makes a change in the stepping fail at its cause, not later as a
        // puzzling difference.
        QCOMPARE(w->griText->currentRow(), 2);
        QVERIFY(!w->gShow);
        // The operator's cell is the text: a plain-text file's time columns are hidden.
        w->griText->setCurrentCell(2, 3);
        // Moving the current cell must not disturb the stepping state, which the rows for stepping
        // back rely on.
        QVERIFY(!w->gShow);
    }
    if (setu == SetuEdit) {
        // The edit record is written by hand: the cell holds the new text, and slot 1 of each
        // array holds the place and both texts. Slots count from 1, in line with a gGridModi of 1,
        // and row 2, column 4 must agree in the cell and in the arrays, or the undo would go to
        // another cell.
        w->fGridItemSetx(QStringLiteral("new"), 2, 4);
        w->gGridModi = 1;
        w->gEditTextRows[1] = 2;
        w->gEditTextColu[1] = 4;
        w->gEditTextOldx[1] = QStringLiteral("old");
        w->gEditTextNewx[1] = QStringLiteral("new");
    }
    if (setu == SetuPlay) {
        w->fAutoStar();
        QVERIFY(w->gPlay);
        // gPlay stays set, so the keys still see a running show, but no tick can change the row
        // between the two snapshots.
        w->tmrAuto->stop(); // the clock is not under test here
    }
    const QMap<QString, int> oBefo = fStat(*w);
    // A question is answered with the given button, or with Escape; an unexpected one
    // shows in the difference instead of hanging the test.
    const objTestAnsw oAnsw = answ.isEmpty() ? objTestAnsw(objTestAnsw::Esca) : objTestAnsw(w->fL(answ));
    QString sDiff;
    {
        // This has to exist before the key is sent. A modal question blocks inside sendEvent, so
        // no later line could answer it. Escape also serves as the fallback for a question beyond
        // the listed answer.
        objTestModa oModa({oAnsw}, objTestAnsw::Esca);
        // The event is built directly because QTest::keyClick has no way to mark a press as an
        // auto-repeat.
        QKeyEvent oEven(QEvent::KeyPress, key, modi, QString(), repe);
        QApplication::sendEvent(w.get(), &oEven);
        sDiff = fStatDiff(oBefo, fStat(*w));
        // The class name follows the state changes, which gives strings such as "curr:2>0
        // box:QMessageBox".
        if (!oModa.lClas.isEmpty())
            sDiff += (sDiff.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("box:") + oModa.lClas.first();
    }
    QCOMPARE(sDiff, diff);
}

void tst_shell::keysFromFocus_data()
{
    QTest::addColumn<QString>("widg");
    QTest::newRow("display frame") << QStringLiteral("fraRows");
    QTest::newRow("menu bar") << QStringLiteral("fraMenu");
    QTest::newRow("grid table") << QStringLiteral("griText");
    QTest::newRow("menu button given the focus") << QStringLiteral("butExit");
    QTest::newRow("focus left by a closed quit dialog") << QStringLiteral("afterDialog");
}

// The commands work whatever holds the focus: the widgets pass on the keys they do not keep.
void tst_shell::keysFromFocus()
{
    QFETCH(QString, widg);
    auto w = fWindMake();
    QVERIFY(w);
    w->tmrClok->stop();
    fTablFill(*w, false);
    // The last case has no widget yet; it is looked up further down, once the dialog has closed.
    QWidget* oWidg = widg == QLatin1String("fraRows")   ? static_cast<QWidget*>(w->fraRows)
                     : widg == QLatin1String("fraMenu") ? static_cast<QWidget*>(w->fraMenu)
                     : widg == QLatin1String("griText") ? static_cast<QWidget*>(w->griText)
                     : widg == QLatin1String("butExit") ? static_cast<QWidget*>(w->butExit)
                                                        : nullptr;
    if (widg == QLatin1String("butExit"))
        w->butExit->setFocus();
    if (widg == QLatin1String("afterDialog")) {
        // Opening and closing a dialog hands the focus to the next widget that takes it.
        w->activateWindow();
        // The first call opens the quit dialog and the second one closes it, as the command is a
        // toggle.
        w->fWindExitDial();
        w->fWindExitDial();
        QCOMPARE(w->gExitDial, false);
        // If the platform did not make the window active, no widget holds the focus, and the key
        // then goes to the window itself.
        oWidg = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
    }
    QVERIFY(oWidg);
    const QMap<QString, int> oBefo = fStat(*w);
    QKeyEvent oEven(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers straight to the given widget, whether or not it has the focus. A key that
    // the widget ignores travels up through its parents, and that is the path under test.
    QApplication::sendEvent(oWidg, &oEven);
    QCOMPARE(fStatDiff(oBefo, fStat(*w)), QStringLiteral("curr:0>1 rows:0>1 shw:1>0"));
    // A second key shows that the first one did not leave the widget in a state where it swallows
    // input.
    QKeyEvent oAcce(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
    QApplication::sendEvent(oWidg, &oAcce);
    QCOMPARE(w->gAcce, 1);
}

// A close request from outside (the window manager) is the quit command: the window stays,
// the quit dialog opens (once, however often the request comes), and only a confirmed quit
// lets the window close.
void tst_shell::windowCloseAsksToQuit()
{
    auto w = fWindMake();
    QVERIFY(w);
    // close returns false when the window refuses the close event, which is how the request
    // becomes a question.
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    // The dialog may open only after the close event has returned, so the flag is polled.
    QTRY_VERIFY(w->gExitDial);
    QVERIFY(w->diaExit && w->diaExit->isVisible());
    QVERIFY(!w->close());
    // The quit command is a toggle, so a repeated request that simply called it would close the
    // dialog. The pause gives a delayed call time to run before the state is checked again.
    QTest::qWait(50);
    QVERIFY(w->gExitDial);
    QVERIFY(w->diaExit && w->diaExit->isVisible());
    // Stands for the confirmed quit. It sets gExitDone, after which the window accepts the same
    // request it refused twice.
    w->fWindExit();
    QVERIFY(w->gExitDone);
    QVERIFY(w->close());
}

// A termination signal writes the log and ends without a question, even when the log
// cannot be written; the settings are not saved.
void tst_shell::terminationEndsInOrder_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("log written") << true;
    QTest::newRow("log cannot be written") << false;
}

// Puts the shell in an awkward state, with a logged error and the quit dialog open, and ends it
// through fWindTerm. Both rows must finish the same way; only the content of the log is checked in
// one of them alone.
void tst_shell::terminationEndsInOrder()
{
    QFETCH(bool, writable);
    // Declared before the window so that it is destroyed after it; the folder with the log lasts
    // as long as the window does.
    QTemporaryDir oDir;
    auto w = fWindMake();
    QVERIFY(w);
    fTablFill(*w, true);
    w->gFile = oDir.filePath(QStringLiteral("show.srt"));
    // An entry starts with a bar and the row number. The log is expected to turn "|2 - Line is too
    // wide" into "[Error] Row 2 - Line is too wide" and a line break.
    w->gFileErro = QStringLiteral("|2 - Line is too wide");
    // A directory that already bears the log's name makes opening the file fail even for a user
    // whom file permissions would not stop.
    if (!writable)
        QVERIFY(QDir(oDir.path()).mkdir(QStringLiteral("show.log")));
    w->fWindExitDial();
    QVERIFY(w->radExitSavP);
    // The option is ticked on purpose: only then does the missing settings file at the end prove
    // that termination skips the saving.
    w->radExitSavP->setChecked(true);
    w->fWindTerm();
    QVERIFY(w->gExitDone);
    // No question may be left open, because nobody would be there to answer it.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QFile oFlog(oDir.filePath(QStringLiteral("show.log")));
    if (writable) {
        QVERIFY(oFlog.open(QIODevice::ReadOnly));
        QCOMPARE(oFlog.readAll(), QByteArray("[Error] Row 2 - Line is too wide\n"));
    }
    // The path is relative to the working directory, which must hold no such file before the test
    // starts.
    QVERIFY(!QFile::exists(QStringLiteral("./Melvo.cfg")));
    QVERIFY(w->close());
}

// Supplies a main function with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
