// SPDX-License-Identifier: GPL-3.0-or-later
// The subtitle display: the stacking of the lines and the centre rule, the moves, the
// heights and width from the fonts, the drawn pictures of the lines, the show toggle,
// the sample texts, and the line style commands of the settings window.

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
QImage fImag(QLabel* pLabe)
{
    return pLabe->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

bool fLit(QRgb pRgb)
{
    return qGray(pRgb) > 128;
}

// First and last rows, and mean y of the left and right halves, of the lit pixels.
struct oInk
{
    int top = -1;
    int bot = -1;
    int left = -1;
    int righ = -1;
    double meanL = 0;
    double meanR = 0;
    int count = 0;
};

oInk fInk(const QImage& pImag)
{
    oInk o;
    double dSumL = 0, dSumR = 0;
    int iNumL = 0, iNumR = 0;
    for (int y = 0; y < pImag.height(); ++y)
        for (int x = 0; x < pImag.width(); ++x) {
            if (!fLit(pImag.pixel(x, y)))
                continue;
            if (o.top < 0)
                o.top = y;
            o.bot = y;
            if (o.left < 0 || x < o.left)
                o.left = x;
            if (x > o.righ)
                o.righ = x;
            ++o.count;
            if (x < pImag.width() / 2) {
                dSumL += y;
                ++iNumL;
            } else {
                dSumR += y;
                ++iNumR;
            }
        }
    o.meanL = iNumL ? dSumL / iNumL : 0;
    o.meanR = iNumR ? dSumR / iNumR : 0;
    return o;
}

const QString sLong = QStringLiteral("Line 1 - Line 1 - Line 1 - Line 1 - Line 1");
} // namespace

using melvoTestKit::objTestAnsw;
using melvoTestKit::objTestModa;

class tst_display : public QObject
{
    Q_OBJECT

    std::unique_ptr<winMain> w;

    // Without a configuration file the first layout anchors the centre; lay out once
    // so that later changes keep the centre where it is.
    void fSettle() { w->fRowsAdapt(); }

private slots:
    void init();
    void cleanup();

    void defaultsLayout();
    void stacking_data();
    void stacking();
    void hiddenLineRestored();
    void moves_data();
    void moves();
    void centreMarker();
    void fontHeights_data();
    void fontHeights();
    void widthWithoutFile();
    void widthTooWide();
    void widthOfHugeLine();

    void drawOutlineRim();
    void drawOutlineCopiesMatch_data();
    void drawOutlineCopiesMatch();
    void drawRotation_data();
    void drawRotation();
    void drawTurnedWhole_data();
    void drawTurnedWhole();
    void drawTurnedWholeAtEdges();
    void drawLevelUnchanged();
    void drawTurnedAheadSame();
    void drawVertical_data();
    void drawVertical();
    void drawEmptyBand_data();
    void drawEmptyBand();
    void drawHiddenLine();
    void drawCacheSamePixels();
    void drawCacheInvalidation_data();
    void drawCacheInvalidation();
    void stepDrawsDisplayFirst();

    void showToggle_data();
    void showToggle();
    void sampleTexts_data();
    void sampleTexts();

    void alignSlots_data();
    void alignSlots();
    void rightAlignLine2Only();
    void colourResults_data();
    void colourResults();
    void pickerToggle();
    void pickerOlderClosedSafely();
    void outlineThickness();
    void shedSpins_data();
    void shedSpins();
    void shedVisibility();
};

void tst_display::init()
{
    w = std::make_unique<winMain>();
    QVERIFY(w->fraRows);
    QVERIFY(w->texRow1 && w->texRow2 && w->texRow3 && w->texRow4);
}

void tst_display::cleanup()
{
    w.reset();
}

void tst_display::defaultsLayout()
{
    QCOMPARE(w->objRow1.y, 0);
    QCOMPARE(w->objRow2.y, 30);
    QCOMPARE(w->objRow3.y, 60);
    QCOMPARE(w->objRow4.y, 90);
    QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1278, 120));
    QCOMPARE(w->texRow3->geometry(), QRect(0, 60, 1278, 30));
    fSettle();
    QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1278, 120));
    QCOMPARE(w->fraRows->iX + w->gRowsHcen, 640);
    QCOMPARE(w->gRowsVcen, 60);
}

// How each change re-stacks the lines, and where the frame's corner goes so that the
// centre stays put (the frame starts settled at y = 300).
void tst_display::stacking_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("y");
    QTest::addColumn<int>("heig");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("numb");
    // clang-format off
    QTest::newRow("hide line 4: 90 high, top 15 lower") << "hide4"   << QList<int>{0, 30, 60, 90} << 90  << 315 << 3;
    QTest::newRow("hide line 2: lines 3 and 4 move up") << "hide2"   << QList<int>{0, 30, 30, 60} << 90  << 315 << 4;
    QTest::newRow("one line left")                      << "numb1"   << QList<int>{0, 30, 30, 30} << 30  << 345 << 1;
    QTest::newRow("spacing -10 overlaps")               << "spac-10" << QList<int>{0, 20, 40, 60} << 90  << 315 << 4;
    QTest::newRow("spacing 20 spares line 4")           << "spac20"  << QList<int>{0, 50, 100, 150} << 180 << 270 << 4;
    QTest::newRow("height 50 for every line")           << "dimV50"  << QList<int>{0, 50, 100, 150} << 200 << 260 << 4;
    // clang-format on
}

void tst_display::stacking()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, y);
    QFETCH(int, heig);
    QFETCH(int, top);
    QFETCH(int, numb);
    fSettle();
    w->fraRows->iY = 300;
    w->fRowsFram();
    if (change == QLatin1String("hide4")) {
        w->objRowsNumb.valu = 3;
        w->fRowsNumb();
    } else if (change == QLatin1String("hide2")) {
        w->objRow2.show = false;
        w->fRowsNumbAdap();
    } else if (change == QLatin1String("numb1")) {
        w->objRowsNumb.valu = 1;
        w->fRowsNumb();
    } else if (change == QLatin1String("spac-10"))
        w->fRowsSpac(-10);
    else if (change == QLatin1String("spac20"))
        w->fRowsSpac(20);
    else if (change == QLatin1String("dimV50"))
        w->fRowsDimV(50);
    QCOMPARE((QList<int>{w->objRow1.y, w->objRow2.y, w->objRow3.y, w->objRow4.y}), y);
    QCOMPARE(w->fraRows->iH, heig);
    QCOMPARE(w->fraRows->geometry(), QRect(1, top, 1278, heig));
    QCOMPARE(w->objRowsNumb.valu, numb);
    QCOMPARE(w->objRow4.spac, 0);
    QCOMPARE(w->texRow4->y(), w->objRow4.y);
}

void tst_display::hiddenLineRestored()
{
    fSettle();
    w->objRowsNumb.valu = 3;
    w->fRowsNumb();
    QVERIFY(w->texRow4->isHidden());
    QCOMPARE(w->objRow4.heig, 0);
    QCOMPARE(w->fraRows->geometry(), QRect(1, 16, 1278, 90));

    w->objRowsNumb.valu = 4;
    w->fRowsNumb();
    QVERIFY(!w->texRow4->isHidden());
    QCOMPARE(w->objRow4.heig, 30);
    QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1278, 120));

    // A height given by the font while lines were hidden is kept when they show again.
    w->objRowsNumb.valu = 2;
    w->fRowsNumb();
    w->gShed = 0;
    QFont oFont = w->gRowsFont;
    oFont.setPointSize(40);
    w->fRowsFontGet(oFont);
    QCOMPARE(w->objRow1.heig, 61);
    w->objRowsNumb.valu = 3;
    w->fRowsNumb();
    QCOMPARE((QList<int>{w->objRow1.heig, w->objRow2.heig, w->objRow3.heig}), (QList<int>{61, 61, 61}));
}

void tst_display::moves_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The frame is 1000 x 120 on the 1280 x 1024 screen: x runs 1..279, y 1..903.
    // clang-format off
    QTest::newRow("up at 1 refused")            << "fRowsLocU"     << QPoint(50, 1)    << QPoint(50, 1);
    QTest::newRow("up by 1")                    << "fRowsLocU"     << QPoint(50, 2)    << QPoint(50, 1);
    QTest::newRow("fast up from 3 to 1")        << "fRowsLocUFast" << QPoint(50, 3)    << QPoint(50, 1);
    QTest::newRow("fast up from 40")            << "fRowsLocUFast" << QPoint(50, 40)   << QPoint(50, 35);
    QTest::newRow("left at 1 refused")          << "fRowsLocL"     << QPoint(1, 50)    << QPoint(1, 50);
    QTest::newRow("fast left from 4 to 1")      << "fRowsLocLFast" << QPoint(4, 50)    << QPoint(1, 50);
    QTest::newRow("right at the edge refused")  << "fRowsLocR"     << QPoint(279, 50)  << QPoint(279, 50);
    QTest::newRow("right by 1")                 << "fRowsLocR"     << QPoint(100, 50)  << QPoint(101, 50);
    QTest::newRow("fast right clamped")         << "fRowsLocRFast" << QPoint(276, 50)  << QPoint(279, 50);
    QTest::newRow("down at the edge refused")   << "fRowsLocD"     << QPoint(50, 903)  << QPoint(50, 903);
    QTest::newRow("down by 1")                  << "fRowsLocD"     << QPoint(50, 500)  << QPoint(50, 501);
    QTest::newRow("fast down clamped")          << "fRowsLocDFast" << QPoint(50, 900)  << QPoint(50, 903);
    QTest::newRow("fast down")                  << "fRowsLocDFast" << QPoint(50, 500)  << QPoint(50, 505);
    // clang-format on
}

void tst_display::moves()
{
    QFETCH(QString, slot);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    w->fRowsDimH(1000);
    w->fraRows->iX = from.x();
    w->fraRows->iY = from.y();
    w->fRowsFram();
    const QByteArray sSlot = slot.toLatin1();
    if (slot.endsWith(QLatin1String("Fast"))) {
        // The fast moves are reached from the key table, not as slots.
        if (slot == QLatin1String("fRowsLocUFast"))
            w->fRowsLocUFast();
        else if (slot == QLatin1String("fRowsLocLFast"))
            w->fRowsLocLFast();
        else if (slot == QLatin1String("fRowsLocRFast"))
            w->fRowsLocRFast();
        else
            w->fRowsLocDFast();
    } else
        QVERIFY(QMetaObject::invokeMethod(w.get(), sSlot.constData()));
    QCOMPARE(QPoint(w->fraRows->iX, w->fraRows->iY), to);
    QCOMPARE(w->fraRows->pos(), to);
}

void tst_display::centreMarker()
{
    fSettle();
    QVERIFY(w->butRowsCent->isHidden());
    w->fRowsLocC();
    QVERIFY(!w->butRowsCent->isHidden());
    QCOMPARE(w->butRowsCent->geometry(), QRect(639 - 8, 60 - 8, 16, 16));
    w->fRowsLocC();
    QVERIFY(w->butRowsCent->isHidden());
    w->fRowsLocC();
    w->fRowsDimV(40);
    QVERIFY(w->butRowsCent->isHidden());
}

void tst_display::fontHeights_data()
{
    QTest::addColumn<int>("shed");
    QTest::addColumn<int>("poin");
    QTest::addColumn<int>("used");
    QTest::addColumn<QList<int>>("heig");
    // clang-format off
    QTest::newRow("22 pt gives 33")               << 0 << 22 << 22 << QList<int>{33, 33, 33, 33};
    QTest::newRow("40 pt gives 61")               << 0 << 40 << 40 << QList<int>{61, 61, 61, 61};
    QTest::newRow("70 pt gives 107, cut to 100")  << 0 << 70 << 70 << QList<int>{100, 100, 100, 100};
    QTest::newRow("6 pt gives 8 pt and 12 px")    << 0 << 6  << 8  << QList<int>{12, 12, 12, 12};
    QTest::newRow("6 pt on line 2 only")          << 2 << 6  << 8  << QList<int>{30, 12, 30, 30};
    QTest::newRow("40 pt on line 4 only")         << 4 << 40 << 40 << QList<int>{30, 30, 30, 61};
    // clang-format on
}

void tst_display::fontHeights()
{
    QFETCH(int, shed);
    QFETCH(int, poin);
    QFETCH(int, used);
    QFETCH(QList<int>, heig);
    fSettle();
    QFont oFont = w->gRowsFont;
    oFont.setPointSize(poin);
    const QFont oOrig = w->objRow1.font;
    w->gShed = shed;
    w->fRowsFontGet(oFont);
    QCOMPARE((QList<int>{w->objRow1.heig, w->objRow2.heig, w->objRow3.heig, w->objRow4.heig}), heig);
    QCOMPARE(w->gRowsFont.pointSize(), used);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(w->fRowsLine(i).font.pointSize(), (shed == 0 || shed == i) ? used : oOrig.pointSize());
    QCOMPARE(w->fraRows->iH, heig[0] + heig[1] + heig[2] + heig[3]);
    QCOMPARE(w->texRow2->height(), heig[1]);
}

void tst_display::widthWithoutFile()
{
    w->fraRows->iX = 101;
    w->fRowsWidtCalc();
    QCOMPARE(w->fraRows->iW, 1280 - 101 - 1);
    QCOMPARE(w->objRow3.widt, 1178);
}

// A line wider than the font engine's fixed-point range (about 33 million pixels) still
// measures as too wide, not as a wrapped-around width: as wide as what is drawn of it,
// the first 4096 characters.
void tst_display::widthOfHugeLine()
{
    w->griText->setRowCount(3);
    w->griText->setColumnCount(7);
    w->griText->setItem(1, 3, new QTableWidgetItem(QString(2000000, QLatin1Char('W'))));
    w->gWork = true;
    w->gFileMaxiRows[0] = 1;
    w->gFileMaxiColo[0] = 3;
    auto oModa = std::make_unique<objTestModa>(QList<objTestAnsw>{}, objTestAnsw::Retu);
    w->fRowsWidtCalc();
    QString sSeen = oModa->lText.join(QLatin1Char('\n'));
    // 4096 letters W, each wider than 8 pixels.
    QVERIFY2(w->gFileMaxiLeng[0] > 4096 * 8, qPrintable(QString::number(w->gFileMaxiLeng[0])));
    QCOMPARE(w->fraRows->iW, 1278);
    QVERIFY2(sSeen.contains(w->fL(QStringLiteral("msgFontWideMess"))), qPrintable(sSeen));
}

void tst_display::widthTooWide()
{
    QVERIFY(w->griText);
    w->griText->setRowCount(3);
    w->griText->setColumnCount(7);
    w->griText->setItem(1, 3, new QTableWidgetItem(QString(200, QLatin1Char('W'))));
    w->gWork = true;
    w->gFileMaxiRows[0] = 1;
    w->gFileMaxiColo[0] = 3;
    auto oModa = std::make_unique<objTestModa>(QList<objTestAnsw>{}, objTestAnsw::Retu);
    w->fRowsWidtCalc();
    QString sSeen = oModa->lText.join(QLatin1Char('\n'));
    QVERIFY(w->gFileMaxiLeng[0] > 1700);
    QCOMPARE(w->fraRows->iW, 1278);
    QCOMPARE(w->objRow1.widt, 1278);
    QVERIFY(!w->fL(QStringLiteral("msgFontWideMess")).isEmpty());
    QVERIFY2(sSeen.contains(w->fL(QStringLiteral("msgFontWideMess"))), qPrintable(sSeen));

    // A narrow file: no message, the width follows the widest line.
    w->griText->item(1, 3)->setText(QStringLiteral("  Hello  "));
    oModa->lText.clear();
    w->fRowsWidtCalc();
    QCOMPARE(w->fraRows->iW, 100);
    QVERIFY(w->gFileMaxiLeng[0] > 0);
    QVERIFY(oModa->lText.isEmpty());
}

void tst_display::drawOutlineRim()
{
    fSettle();
    w->fRowsDimV(60);
    w->objRow1.text = QStringLiteral("HOLMES");
    w->objRow1.colO = QColor(0x7f, 0x7f, 0x7f);
    w->fRowsTextForm();
    const QImage oBase = fImag(w->texRow1);
    w->fRowsOutlThik(4);
    QCOMPARE(w->objRow3.outl, 4);
    QCOMPARE(w->objRowsOutl.valu, 4);
    const QImage oOutl = fImag(w->texRow1);
    QCOMPARE(oOutl.size(), oBase.size());

    int iRim = 0;
    int iFar = 0;
    for (int y = 0; y < oBase.height(); ++y)
        for (int x = 0; x < oBase.width(); ++x) {
            const QRgb c = oOutl.pixel(x, y);
            const bool bGrey =
                qAbs(qRed(c) - 0x7f) < 24 && qAbs(qGreen(c) - qRed(c)) < 6 && qAbs(qBlue(c) - qRed(c)) < 6;
            if (!bGrey || qGray(oBase.pixel(x, y)) > 16)
                continue;
            ++iRim;
            // The rim is about 2 px wide: every grey pixel lies near the letters.
            bool bNear = false;
            for (int dy = -3; dy <= 3 && !bNear; ++dy)
                for (int dx = -3; dx <= 3 && !bNear; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    bNear = oBase.valid(p) && qGray(oBase.pixel(p)) > 16;
                }
            if (!bNear)
                ++iFar;
        }
    QVERIFY2(iRim > 150, qPrintable(QStringLiteral("grey rim pixels: %1").arg(iRim)));
    QCOMPARE(iFar, 0);
    // The letters themselves stay white.
    QCOMPARE(fInk(oOutl).count > fInk(oBase).count / 2, true);

    w->fRowsOutlThik(0);
    QCOMPARE(fImag(w->texRow1), oBase);
}

// The stroked glyphs are drawn from copies; they must look like the outlined text
// document drawn in full.
void tst_display::drawOutlineCopiesMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outl");
    QTest::addColumn<int>("vert");
    QTest::addColumn<int>("widt");
    QTest::addColumn<int>("rota");
    // clang-format off
    QTest::newRow("outline 4, centred")          << sLong                                   << 4  << 0  << 1278 << 0;
    QTest::newRow("outline 1, odd width")        << sLong                                   << 1  << 0  << 1278 << 0;
    QTest::newRow("outline 9, bold and italic")  << "<b>Bold</b> and <i>italic</i> words"   << 9  << 1  << 1278 << 0;
    QTest::newRow("wrapped onto two lines")      << "Alpha Beta Gamma Delta Epsilon Zeta"   << 3  << -1 << 200  << 0;
    QTest::newRow("turned 5 degrees clockwise")  << sLong                                   << 4  << 0  << 1278 << 50;
    QTest::newRow("turned 3.3 degrees back")     << "<b>Bold</b> and <i>italic</i> words"   << 6  << 1  << 1278 << -33;
    // clang-format on
}

void tst_display::drawOutlineCopiesMatch()
{
    QFETCH(QString, text);
    QFETCH(int, outl);
    QFETCH(int, vert);
    QFETCH(int, widt);
    QFETCH(int, rota);
    fSettle();
    w->fRowsDimH(widt);
    w->fRowsDimV(70);
    w->fRowsRota(rota);
    w->objRow1.text = text;
    w->objRow1.vert = vert;
    w->objRow1.colO = QColor(0x7f, 0x7f, 0x7f);
    w->fRowsOutlThik(outl);
    const QImage oFast = fImag(w->texRow1);
    w->gRowsOutlExac = true;
    w->fRowsTextForm();
    const QImage oExac = fImag(w->texRow1);
    QCOMPARE(oFast.size(), oExac.size());
    int iInk = 0;
    int iDiff = 0;
    for (int y = 0; y < oExac.height(); ++y)
        for (int x = 0; x < oExac.width(); ++x) {
            const QRgb a = oExac.pixel(x, y);
            const QRgb b = oFast.pixel(x, y);
            if (qGray(a) > 16)
                ++iInk;
            if (qAbs(qRed(a) - qRed(b)) > 40 || qAbs(qGreen(a) - qGreen(b)) > 40 || qAbs(qBlue(a) - qBlue(b)) > 40)
                ++iDiff;
        }
    QVERIFY(iInk > 500);
    QVERIFY2(iDiff * 100 < iInk, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(iDiff).arg(iInk)));
}

void tst_display::drawRotation_data()
{
    QTest::addColumn<int>("rota");
    QTest::addColumn<int>("sign");
    // clang-format off
    QTest::newRow("50 turns clockwise")       << 50  << 1;
    QTest::newRow("-50 turns anticlockwise")  << -50 << -1;
    QTest::newRow("0 stays level")            << 0   << 0;
    // clang-format on
}

void tst_display::drawRotation()
{
    QFETCH(int, rota);
    QFETCH(int, sign);
    fSettle();
    w->fRowsDimV(100);
    w->objRow1.text = sLong;
    w->fRowsRota(rota);
    QCOMPARE(w->objRow4.rota, rota);
    QCOMPARE(w->objRowsRota.valu, rota);
    const QImage oImag = fImag(w->texRow1);
    const oInk o = fInk(oImag);
    QVERIFY(o.count > 0);
    // Clockwise on screen: the right half of the text goes down, the left half up.
    const double dDrop = o.meanR - o.meanL;
    if (sign > 0)
        QVERIFY2(dDrop > 8, qPrintable(QString::number(dDrop)));
    else if (sign < 0)
        QVERIFY2(dDrop < -8, qPrintable(QString::number(dDrop)));
    else
        QVERIFY2(qAbs(dDrop) < 3, qPrintable(QString::number(dDrop)));
    // The band does not turn: the corners keep the background.
    QCOMPARE(oImag.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(oImag.pixel(oImag.width() - 1, oImag.height() - 1), qRgb(0, 0, 0));
}

namespace {
// The display frame as the screen shows it: its lines, and over them what turned lines
// draw beyond their bands.
QImage fFram(winMain& w)
{
    return w.fraRows->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool fRed(QRgb pRgb)
{
    return qRed(pRgb) > 128 && qGreen(pRgb) < 80 && qBlue(pRgb) < 80;
}

int fRedCoun(const QImage& pImag, const QRect& pRect)
{
    int iCoun = 0;
    for (int y = pRect.top(); y <= pRect.bottom(); ++y)
        for (int x = pRect.left(); x <= pRect.right(); ++x)
            iCoun += fRed(pImag.pixel(x, y)) ? 1 : 0;
    return iCoun;
}
} // namespace

// A turned line of capitals is drawn whole: the end that rises has its letter tops above
// its band, drawn over the band above; the end that falls reaches into the band below; the
// band above keeps its own text.
void tst_display::drawTurnedWhole_data()
{
    QTest::addColumn<int>("rota");
    // clang-format off
    QTest::newRow("5 degrees clockwise: the left end rises")  << 50;
    QTest::newRow("5 degrees back: the right end rises")      << -50;
    // clang-format on
}

void tst_display::drawTurnedWhole()
{
    QFETCH(int, rota);
    fSettle();
    w->objRow1.text = QStringLiteral("ooo");
    w->objRow1.colF = QColor(255, 0, 0);
    w->objRow2.text = QString(40, QLatin1Char('H'));
    w->objRow3.text.clear();
    w->objRow4.text.clear();
    w->fRowsRota(rota);
    const QRect oBan1 = w->texRow1->geometry();
    const QRect oBan2 = w->texRow2->geometry();
    QCOMPARE(oBan1.bottom() + 1, oBan2.top());
    // The band alone cuts the capitals at its edge.
    QCOMPARE(fInk(fImag(w->texRow2)).top, 0);

    const QImage oFram = fFram(*w);
    const int iMidx = oFram.width() / 2;
    int iRiseTopy = oFram.height();
    int iFallBoty = -1;
    for (int y = 0; y < oFram.height(); ++y)
        for (int x = 0; x < oFram.width(); ++x) {
            if (!fLit(oFram.pixel(x, y)))
                continue;
            const bool bRise = rota > 0 ? x < iMidx : x >= iMidx;
            if (bRise)
                iRiseTopy = qMin(iRiseTopy, y);
            else
                iFallBoty = qMax(iFallBoty, y);
        }
    // The capitals 5 degrees up over half a frame of 1278 reach some 50 pixels above.
    QVERIFY2(iRiseTopy < oBan2.top() - 20, qPrintable(QString::number(iRiseTopy)));
    QVERIFY2(iFallBoty > oBan2.bottom() + 20, qPrintable(QString::number(iFallBoty)));
    // Where the line passes its centre it stays on its band: the band above shows its own
    // text there, every pixel of it as its picture has it.
    const QImage oLin1 = fImag(w->texRow1);
    const int iRedx = fRedCoun(oLin1, oLin1.rect());
    QVERIFY(iRedx > 20);
    QCOMPARE(fRedCoun(oFram, oBan1), iRedx);
}

// At the frame's top and bottom edges too: the first line's rising end above the frame,
// the last line's falling end below it, on the surface the frame stands on; the frame
// itself keeps its place and size, and a press there reaches what it reached before.
void tst_display::drawTurnedWholeAtEdges()
{
    fSettle();
    w->fraRows->iY = 300;
    w->fRowsFram();
    w->objRow1.text = QString(40, QLatin1Char('H'));
    w->objRow2.text.clear();
    w->objRow3.text.clear();
    w->objRow4.text = QString(40, QLatin1Char('H'));
    w->fRowsTextForm();
    QWidget* wSurf = w->fraRows->parentWidget();
    QVERIFY(wSurf);
    const QRect oFram = w->fraRows->geometry();
    const QRect oAbov(oFram.left(), oFram.top() - 40, oFram.width() / 2, 40);
    const QRect oBelo(oFram.center().x(), oFram.bottom() + 1, oFram.width() / 2, 40);
    const auto fLitCoun = [&](const QRect& pRect) { return fInk(wSurf->grab(pRect).toImage()).count; };
    const int iAbovLeve = fLitCoun(oAbov);
    const int iBeloLeve = fLitCoun(oBelo);
    QVERIFY(w->spiRims->isHidden());
    w->fRowsRota(50);
    QCOMPARE(w->fraRows->geometry(), oFram);
    QVERIFY(!w->spiRims->isHidden());
    QVERIFY(w->spiRims->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(wSurf->childAt(oFram.left() + 5, oFram.top() - 5), nullptr);
    QVERIFY2(fLitCoun(oAbov) > iAbovLeve + 50, qPrintable(QString::number(fLitCoun(oAbov))));
    QVERIFY2(fLitCoun(oBelo) > iBeloLeve + 50, qPrintable(QString::number(fLitCoun(oBelo))));
    // Hidden with the frame, and gone with the turn.
    w->fraRows->hide();
    QVERIFY(w->spiRims->isHidden());
    w->fraRows->show();
    QVERIFY(!w->spiRims->isHidden());
    w->fRowsRota(0);
    QVERIFY(w->spiRims->isHidden());
    QCOMPARE(fLitCoun(oAbov), iAbovLeve);
}

// Level lines draw nothing beyond their bands: the frame shows their pictures and nothing
// over them, the same pixels before a turn and after it is undone.
void tst_display::drawLevelUnchanged()
{
    fSettle();
    w->fRowsOutlThik(4);
    for (int i = 1; i <= 4; ++i)
        w->fRowsLine(i).text = QStringLiteral("HOLMES %1 \u00c9MILE").arg(i);
    w->objRow3.text = QStringLiteral("<i>HOLMES</i> <b>\u00c9MILE</b>");
    w->fRowsTextForm();
    QVERIFY(w->spiRows->isHidden());
    const QImage oBase = fFram(*w);
    QImage oLine(oBase.size(), QImage::Format_RGB32);
    oLine.fill(oBase.pixel(0, oBase.height() - 1));
    {
        QPainter oPain(&oLine);
        for (QLabel* wLabe : {w->texRow1, w->texRow2, w->texRow3, w->texRow4})
            oPain.drawPixmap(wLabe->pos(), wLabe->pixmap());
    }
    QCOMPARE(oBase, oLine);
    w->fRowsRota(50);
    QVERIFY(!w->spiRows->isHidden());
    QVERIFY(fFram(*w) != oBase);
    w->fRowsRota(0);
    QVERIFY(w->spiRows->isHidden());
    QCOMPARE(fFram(*w), oBase);
}

// A turned line rendered ahead, on the thread of its own, is kept with the same pixels,
// band and beyond, as the interface thread renders it.
void tst_display::drawTurnedAheadSame()
{
    QList<QStringList> lSubs;
    for (int iR = 1; iR <= 6; ++iR)
        lSubs.append({QString(), QString(), QStringLiteral("HHHHHHHHHHHHHHHHHHHH %1").arg(iR)});
    QVERIFY(melvoTestKit::fGridFill(*w, lSubs, false));
    w->fRowsOutlThik(4);
    w->fRowsRota(-50);
    w->gRowsCach.clear();
    w->gRowsSpil.clear();
    w->fButtNext();
    QVERIFY(w->gRowsPool);
    QVERIFY(w->gRowsPool->waitForDone(10000));
    QCoreApplication::processEvents();
    objRows oNext = w->objRow1;
    oNext.text = QStringLiteral("HHHHHHHHHHHHHHHHHHHH 2");
    const int iW = w->texRow1->width();
    const int iH = w->texRow1->height();
    const QString sKeyx = w->fRowsTextKeyx(oNext, iW, iH);
    QVERIFY(w->gRowsCach.contains(sKeyx));
    QVERIFY(w->gRowsSpil.contains(sKeyx));
    QPixmap oSpil;
    const QImage oBand = w->fRowsTextRend(oNext, iW, iH, &oSpil).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(w->gRowsCach.object(sKeyx)->toImage().convertToFormat(QImage::Format_ARGB32), oBand);
    QVERIFY(fInk(oSpil.toImage().convertToFormat(QImage::Format_RGB32)).count > 100);
    QCOMPARE(w->gRowsSpil.object(sKeyx)->toImage(), oSpil.toImage());
    // The step to it shows the kept pictures.
    while (w->objRow1.text != oNext.text && w->griText->currentRow() < 12)
        w->fButtNext();
    QCOMPARE(w->objRow1.text, oNext.text);
    QCOMPARE(w->spiRows->oPixm[0].cacheKey(), w->gRowsSpil.object(sKeyx)->cacheKey());
}

// A line drawn again comes from the cache: the very picture first rendered, the same
// pixels as a fresh render.
void tst_display::drawCacheSamePixels()
{
    fSettle();
    w->fRowsOutlThik(4);
    w->objRow1.text = sLong;
    w->fRowsTextForm();
    const QImage oFirs = fImag(w->texRow1);
    const QString sKeyx = w->fRowsTextKeyx(w->objRow1, w->texRow1->width(), w->texRow1->height());
    QVERIFY(w->gRowsCach.contains(sKeyx));
    w->objRow1.text = QStringLiteral("Another line");
    w->fRowsTextForm();
    QVERIFY(fImag(w->texRow1) != oFirs);
    w->objRow1.text = sLong;
    w->fRowsTextForm();
    QCOMPARE(w->texRow1->pixmap().cacheKey(), w->gRowsCach.object(sKeyx)->cacheKey());
    const QImage oFres = w->fRowsTextRend(w->objRow1, w->texRow1->width(), w->texRow1->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(fImag(w->texRow1), oFres);
    QCOMPARE(oFirs, oFres);
}

// Every change of what a line is drawn from gives other pixels, never the kept picture of
// before; undone, the kept picture of before comes back.
void tst_display::drawCacheInvalidation_data()
{
    QTest::addColumn<QString>("cause");
    for (const char* sCaus : {"text", "font", "bold", "text colour", "background colour", "outline colour", "outline",
                              "rotation", "height", "width", "alignment"})
        QTest::newRow(sCaus) << QString::fromLatin1(sCaus);
}
void tst_display::drawCacheInvalidation()
{
    QFETCH(QString, cause);
    fSettle();
    w->fRowsOutlThik(4);
    w->objRow1.text = QStringLiteral("Cached line");
    w->fRowsTextForm();
    const QImage oBefo = fImag(w->texRow1);
    const objRows oKeep = w->objRow1;
    const QSize oSize = w->texRow1->size();
    auto fChan = [this, &cause](bool bUndo) {
        objRows& oL = w->objRow1;
        if (cause == QLatin1String("text"))
            oL.text = bUndo ? QStringLiteral("Cached line") : QStringLiteral("Cached lime");
        else if (cause == QLatin1String("font"))
            oL.font.setPointSize(bUndo ? 22 : 26);
        else if (cause == QLatin1String("bold"))
            oL.font.setBold(!bUndo);
        else if (cause == QLatin1String("text colour"))
            oL.colF = bUndo ? QColor(0xff, 0xff, 0xff) : QColor(0xff, 0xff, 0x00);
        else if (cause == QLatin1String("background colour"))
            oL.colB = bUndo ? QColor(0, 0, 0) : QColor(0, 0, 0x80);
        else if (cause == QLatin1String("outline colour"))
            oL.colO = bUndo ? QColor(0x7f, 0x7f, 0x7f) : QColor(0xff, 0, 0);
        else if (cause == QLatin1String("outline"))
            w->fRowsOutlThik(bUndo ? 4 : 7);
        else if (cause == QLatin1String("rotation"))
            w->fRowsRota(bUndo ? 0 : 30);
        else if (cause == QLatin1String("height"))
            w->fRowsDimV(bUndo ? 30 : 44);
        else if (cause == QLatin1String("width"))
            w->fRowsDimH(bUndo ? 1278 : 900);
        else if (cause == QLatin1String("alignment"))
            oL.hori = bUndo ? 0 : -1;
        w->fRowsTextForm();
    };
    // The toolkit draws a glyph turned for the first time a little differently from later
    // times: go through the change once, so that both renders below are later ones.
    fChan(false);
    fChan(true);
    w->gRowsCach.clear();
    w->fRowsTextForm();
    QCOMPARE(fImag(w->texRow1), oBefo);
    fChan(false);
    const QImage oAfte = fImag(w->texRow1);
    QVERIFY2(oAfte != oBefo, qPrintable(cause));
    const QImage oFres = w->fRowsTextRend(w->objRow1, w->texRow1->width(), w->texRow1->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(oAfte, oFres);
    fChan(true);
    QCOMPARE(w->texRow1->size(), oSize);
    QCOMPARE(w->objRow1.font, oKeep.font);
    QCOMPARE(fImag(w->texRow1), oBefo);
}

// A step paints the display at once, before the grid: the grid's repaint waits for the
// event loop. The row after it is rendered meanwhile, so the next step only copies it.
void tst_display::stepDrawsDisplayFirst()
{
    struct oPain : QObject
    {
        int iCoun = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            iCoun += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    };
    QTableWidget* oGrid = w->griText;
    QVERIFY(oGrid);
    QList<QStringList> lSubs;
    for (int iR = 1; iR <= 40; ++iR)
        lSubs.append({QString(), QString(), QStringLiteral("Row %1").arg(iR)});
    QVERIFY(melvoTestKit::fGridFill(*w, lSubs, false));
    w->setGeometry(0, 0, 1280, 1024);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (int i = 0; i < 11; ++i) // Row 6 on the display
        w->fButtNext();
    QTest::qWait(50);
    QCOMPARE(w->objRow1.text, QStringLiteral("Row 6"));
    oPain oLine, oView;
    w->texRow1->installEventFilter(&oLine);
    oGrid->viewport()->installEventFilter(&oView);
    w->fButtNext(); // blank
    w->fButtNext(); // Row 7
    QCOMPARE(w->objRow1.text, QStringLiteral("Row 7"));
    QVERIFY(oLine.iCoun >= 2);
    QCOMPARE(oView.iCoun, 0);
    QTRY_VERIFY(oView.iCoun > 0);
    QVERIFY(oGrid->updatesEnabled());
    // Row 8 was rendered while the event loop ran: the next show copies that picture.
    objRows oNext = w->objRow1;
    oNext.text = QStringLiteral("Row 8");
    const QString sKeyx = w->fRowsTextKeyx(oNext, w->texRow1->width(), w->texRow1->height());
    QTRY_VERIFY(w->gRowsCach.contains(sKeyx));
    const qint64 iPixm = w->gRowsCach.object(sKeyx)->cacheKey();
    w->fButtNext();
    w->fButtNext();
    QCOMPARE(w->objRow1.text, QStringLiteral("Row 8"));
    QCOMPARE(w->texRow1->pixmap().cacheKey(), iPixm);

    // Ahead, off the interface thread: while it handles nothing (here it waits for the
    // rendering thread), the rows around the step are rendered all the same, and one turn
    // of the event loop takes their pictures.
    QTRY_VERIFY(!w->fRowsTextWarmBusy());
    w->gRowsCach.clear();
    w->fButtNext(); // blank
    w->fButtNext(); // Row 9, and the rows around it handed on
    QCOMPARE(w->objRow1.text, QStringLiteral("Row 9"));
    QVERIFY(w->fRowsTextWarmBusy());
    QVERIFY(w->gRowsPool->waitForDone(10000));
    QCoreApplication::processEvents();
    for (const QString& sRows : {QStringLiteral("Row 8"), QStringLiteral("Row 10")}) {
        oNext.text = sRows;
        QVERIFY2(w->gRowsCach.contains(w->fRowsTextKeyx(oNext, w->texRow1->width(), w->texRow1->height())),
                 qPrintable(sRows));
    }
    QVERIFY(!w->fRowsTextWarmBusy());
}

void tst_display::drawVertical_data()
{
    QTest::addColumn<int>("vert");
    QTest::addColumn<int>("widt");
    QTest::addColumn<int>("heig");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    // clang-format off
    QTest::newRow("top")                    << 1  << 1278 << 100 << "Line 1" << "top";
    QTest::newRow("centre")                 << 0  << 1278 << 100 << "Line 1" << "middle";
    QTest::newRow("bottom")                 << -1 << 1278 << 100 << "Line 1" << "bottom";
    QTest::newRow("wrapped text, bottom")   << -1 << 150  << 30  << "Alpha Beta Gamma Delta" << "bottom";
    // clang-format on
}

void tst_display::drawVertical()
{
    QFETCH(int, vert);
    QFETCH(int, widt);
    QFETCH(int, heig);
    QFETCH(QString, text);
    QFETCH(QString, where);
    fSettle();
    w->fRowsDimH(widt);
    w->fRowsDimV(heig);
    w->objRow1.text = text;
    w->objRow1.vert = vert;
    w->fRowsTextForm();
    const QImage oImag = fImag(w->texRow1);
    QCOMPARE(oImag.size(), QSize(widt, heig));
    const oInk o = fInk(oImag);
    QVERIFY(o.count > 0);
    const QString sAt = QStringLiteral("ink rows %1..%2 of %3").arg(o.top).arg(o.bot).arg(heig);
    if (where == QLatin1String("top"))
        QVERIFY2(o.top < 12 && o.bot < heig / 2, qPrintable(sAt));
    else if (where == QLatin1String("bottom"))
        QVERIFY2(o.bot >= heig - 8 && o.top > heig / 3 - 10, qPrintable(sAt));
    else
        QVERIFY2(o.top > 25 && o.bot < heig - 25, qPrintable(sAt));
}

void tst_display::drawEmptyBand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("empty");
    // clang-format off
    QTest::newRow("a note between angle brackets") << "<door slams>"     << true;
    QTest::newRow("an empty text")                 << ""                 << true;
    QTest::newRow("the same words as text")        << "door slams"       << false;
    QTest::newRow("italic tag shows its text")     << "<i>door slams</i>" << false;
    // clang-format on
}

void tst_display::drawEmptyBand()
{
    QFETCH(QString, text);
    QFETCH(bool, empty);
    w->objRow2.text = text;
    w->objRow2.colB = QColor(0x20, 0x30, 0x40);
    w->fRowsTextForm();
    const QImage oImag = fImag(w->texRow2);
    QCOMPARE(oImag.size(), QSize(1278, 30));
    int iOther = 0;
    for (int y = 0; y < oImag.height(); ++y)
        for (int x = 0; x < oImag.width(); ++x)
            if (oImag.pixel(x, y) != qRgb(0x20, 0x30, 0x40))
                ++iOther;
    QCOMPARE(iOther == 0, empty);
}

void tst_display::drawHiddenLine()
{
    w->objRow3.text = QStringLiteral("hidden");
    w->objRowsNumb.valu = 2;
    w->fRowsNumb();
    QCOMPARE(w->texRow3->height(), 0);
    QVERIFY(w->texRow3->pixmap().isNull());
    QVERIFY(!w->texRow1->pixmap().isNull());
}

void tst_display::showToggle_data()
{
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<bool>("shown");
    // clang-format off
    QTest::newRow("0 hides")                   << QList<int>{0}      << false;
    QTest::newRow("0 then -1 shows")           << QList<int>{0, -1}  << true;
    QTest::newRow("-1 once hides")             << QList<int>{-1}     << false;
    QTest::newRow("-1 twice returns")          << QList<int>{-1, -1} << true;
    QTest::newRow("1 after 0 shows")           << QList<int>{0, 1}   << true;
    QTest::newRow("1 twice stays shown")       << QList<int>{1, 1}   << true;
    // clang-format on
}

void tst_display::showToggle()
{
    QFETCH(QList<int>, calls);
    QFETCH(bool, shown);
    QVERIFY(!w->fraRows->isHidden());
    w->objRow1.text = QStringLiteral("kept");
    for (int iC : calls)
        w->fRowsShow(iC);
    QCOMPARE(!w->fraRows->isHidden(), shown);
    QCOMPARE(w->sShow, shown);
    QCOMPARE(w->objRow1.text, QStringLiteral("kept"));
    w->fRowsShowSlot();
    QCOMPARE(!w->fraRows->isHidden(), !shown);
}

void tst_display::sampleTexts_data()
{
    QTest::addColumn<bool>("sett");
    QTest::addColumn<bool>("seco");
    QTest::addColumn<bool>("ital");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // clang-format off
    QTest::newRow("settings closed: empty")   << false << false << false << ""                << "";
    QTest::newRow("settings open")            << true  << false << false << "Line 1 - Line 1" << "Line 2 - Line 2";
    QTest::newRow("text on bottom lines")     << true  << true  << false << "Line 1 - Line 1" << "Line 2 / Line 1";
    QTest::newRow("line 2 in italics")        << true  << false << true  << "Line 1 - Line 1" << "<i>Line 2 - Line 2</i>";
    QTest::newRow("both options")             << true  << true  << true  << "Line 1 - Line 1" << "<i>Line 2 / Line 1</i>";
    // clang-format on
}

void tst_display::sampleTexts()
{
    QFETCH(bool, sett);
    QFETCH(bool, seco);
    QFETCH(bool, ital);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    w->objRow1.text = QStringLiteral("old");
    w->objRow2.text = QStringLiteral("old");
    w->fRowsShow(0);
    w->gSettShow = sett;
    // The line-2 options redisplay at once: no file is loaded, so the sample texts.
    w->fRowsSeco(seco ? 2 : 0);
    w->fRowsItal(ital ? 2 : 0);
    QCOMPARE(w->gSecoText, seco);
    QCOMPARE(w->gSecoItal, ital);
    QCOMPARE(w->objRow1.text, line1);
    QCOMPARE(w->objRow2.text, line2);
    QCOMPARE(w->objRow4.text, sett ? QStringLiteral("Line 4 - Line 4") : QString());
    QVERIFY(!w->fraRows->isHidden());

    // With a file loaded the lines belong to the subtitle: nothing changes.
    w->gGridShow = true;
    w->objRow1.text = QStringLiteral("subtitle");
    w->fRowsInit();
    QCOMPARE(w->objRow1.text, QStringLiteral("subtitle"));
}

// Every alignment slot changes its own field on its own lines, and nothing else.
void tst_display::alignSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("hori");
    QTest::addColumn<int>("valu");
    QTest::addColumn<int>("line");
    struct
    {
        const char* kind;
        bool hori;
        int valu;
    } const oKind[] = {{"HoriLef", true, -1}, {"HoriCen", true, 0},  {"HoriRig", true, 1},
                       {"VertTop", false, 1}, {"VertCen", false, 0}, {"VertBot", false, -1}};
    for (const auto& k : oKind)
        for (int iL = 0; iL <= 4; ++iL) {
            const QString sSlot = QStringLiteral("fRows%1%2").arg(QLatin1String(k.kind)).arg(iL);
            QTest::newRow(qPrintable(sSlot)) << sSlot << k.hori << k.valu << iL;
        }
}

void tst_display::alignSlots()
{
    QFETCH(QString, slot);
    QFETCH(bool, hori);
    QFETCH(int, valu);
    QFETCH(int, line);
    for (int i = 1; i <= 4; ++i) {
        w->fRowsLine(i).hori = 7;
        w->fRowsLine(i).vert = 7;
    }
    QVERIFY(QMetaObject::invokeMethod(w.get(), slot.toLatin1().constData()));
    QCOMPARE(w->gShed, line);
    for (int i = 1; i <= 4; ++i) {
        const objRows& o = w->fRowsLine(i);
        const bool bAddr = line == 0 || line == i;
        QCOMPARE(hori ? o.hori : o.vert, bAddr ? valu : 7);
        QCOMPARE(hori ? o.vert : o.hori, 7);
    }
}

void tst_display::rightAlignLine2Only()
{
    for (int i = 1; i <= 4; ++i)
        w->fRowsLine(i).text = QStringLiteral("Line");
    w->fRowsHoriRig2();
    QCOMPARE((QList<int>{w->objRow1.hori, w->objRow2.hori, w->objRow3.hori, w->objRow4.hori}),
             (QList<int>{0, 1, 0, 0}));
    const oInk o1 = fInk(fImag(w->texRow1));
    const oInk o2 = fInk(fImag(w->texRow2));
    QVERIFY2(o2.left > 1100, qPrintable(QString::number(o2.left)));
    QVERIFY2(o1.left > 500 && o1.righ < 780, qPrintable(QStringLiteral("%1..%2").arg(o1.left).arg(o1.righ)));
    w->fRowsHoriRig0();
    QCOMPARE((QList<int>{w->objRow1.hori, w->objRow2.hori, w->objRow3.hori, w->objRow4.hori}),
             (QList<int>{1, 1, 1, 1}));
    QVERIFY(fInk(fImag(w->texRow1)).left > 1100);
}

void tst_display::colourResults_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    // kind 0 text colour, 1 background, 2 outline
    // clang-format off
    QTest::newRow("text colour, line 3")   << "fRowsCol3" << 0 << 3;
    QTest::newRow("text colour, all")      << "fRowsColo" << 0 << 0;
    QTest::newRow("background, line 1")    << "fRowsBac1" << 1 << 1;
    QTest::newRow("background, all")       << "fRowsBack" << 1 << 0;
    QTest::newRow("outline, line 4")       << "fRowsOut4" << 2 << 4;
    QTest::newRow("outline, all")          << "fRowsOutl" << 2 << 0;
    // clang-format on
}

void tst_display::colourResults()
{
    QFETCH(QString, slot);
    QFETCH(int, kind);
    QFETCH(int, line);
    const QColor oNew(0x12, 0xab, 0x34);
    objRows oOld[5];
    for (int i = 1; i <= 4; ++i)
        oOld[i] = w->fRowsLine(i);
    QVERIFY(QMetaObject::invokeMethod(w.get(), slot.toLatin1().constData()));
    const bool* bFlag = kind == 0 ? &w->gColoDial : kind == 1 ? &w->gBackDial : &w->gOutlDial;
    QVERIFY(*bFlag);
    QVERIFY(w->diaColo);
    if (kind == 0)
        w->fRowsColoGet(oNew);
    else if (kind == 1)
        w->fRowsBackGet(oNew);
    else
        w->fRowsOutlGet(oNew);
    QVERIFY(!*bFlag);
    for (int i = 1; i <= 4; ++i) {
        const objRows& o = w->fRowsLine(i);
        const bool bAddr = line == 0 || line == i;
        QCOMPARE(o.colF, kind == 0 && bAddr ? oNew : oOld[i].colF);
        QCOMPARE(o.colB, kind == 1 && bAddr ? oNew : oOld[i].colB);
        QCOMPARE(o.colO, kind == 2 && bAddr ? oNew : oOld[i].colO);
    }
    // The all-lines value follows the last choice, even for one line: the next
    // all-lines picker starts from it.
    if (kind == 0)
        QCOMPARE(w->gRowsColo, oNew.name());
    else if (kind == 1)
        QCOMPARE(w->gRowsBack, oNew.name());
    else
        QCOMPARE(w->gOutlColo, oNew);
    if (kind == 1 && line == 1)
        QCOMPARE(QColor(fImag(w->texRow1).pixel(0, 0)), oNew);
}

void tst_display::pickerToggle()
{
    w->fRowsColo();
    QVERIFY(w->gColoDial);
    QPointer<QFrame> oPick = w->gRowsColoPick;
    QVERIFY(oPick);
    QCOMPARE(oPick.data(), static_cast<QFrame*>(w->diaColo));
    w->fRowsColo();
    QVERIFY(!w->gColoDial);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oPick);
    // The shared pointer must not be left on the released picker: the screen colour
    // command looks at it next.
    QCOMPARE(w->diaColo, static_cast<diaColoSkin*>(nullptr));
    w->fWindBackDial();
    QVERIFY(w->gWindDial);
    QVERIFY(w->diaColo && !w->diaColo->isHidden());
    w->fWindBackDial();

    // A picker that gave its colour is hidden; the next opening of its kind lets it go.
    w->fRowsCol3();
    QPointer<QFrame> oUsed = w->gRowsColoPick;
    w->diaColo->fColorGet(QColor(Qt::yellow));
    QVERIFY(!w->gColoDial);
    w->fRowsCol3();
    QVERIFY(w->gRowsColoPick && w->gRowsColoPick != oUsed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oUsed);
    w->fRowsCol3();

    w->fRowsFon2();
    QVERIFY(w->gFontDial);
    QVERIFY(w->gRowsFontPick);
    w->fFontDialClos();
    QVERIFY(!w->gFontDial);
    w->fRowsFon2();
    QVERIFY(w->gFontDial);
    w->fRowsFon2();
    QVERIFY(!w->gFontDial);
}

// Two colour pickers at once: the shared pointer holds the newer one only, and that
// one may be gone when the older command toggles its own picker closed.
void tst_display::pickerOlderClosedSafely()
{
    w->fRowsColo();
    QPointer<QFrame> oText = w->gRowsColoPick;
    w->fRowsBack();
    QPointer<QFrame> oBack = w->gRowsBackPick;
    QVERIFY(oText && oBack && oText != oBack);
    w->fRowsBackGet(QColor(Qt::red));
    delete oBack.data();
    w->fRowsColo();
    QVERIFY(!w->gColoDial);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oText);
}

void tst_display::outlineThickness()
{
    w->fRowsOutlThik(6);
    QCOMPARE((QList<int>{w->objRow1.outl, w->objRow2.outl, w->objRow3.outl, w->objRow4.outl}),
             (QList<int>{6, 6, 6, 6}));
    QCOMPARE(w->objRowsOutl.valu, 6);
    w->fRowsOutlThik(0);
    QCOMPARE(w->objRow2.outl, 0);
}

// Each per-line spin box of the Advanced tab changes its own line only.
void tst_display::shedSpins_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("valu");
    const char* const sKind[] = {"height", "spacing", "rotation", "outline"};
    const int iValu[] = {44, 7, -30, 5};
    for (int k = 0; k < 4; ++k)
        for (int iL = 1; iL <= 4; ++iL) {
            if (k == winMain::eShedSpac && iL == 4)
                continue; // line 4 has no spacing
            QTest::newRow(qPrintable(QStringLiteral("%1 of line %2").arg(QLatin1String(sKind[k])).arg(iL)))
                << k << iL << iValu[k];
        }
}

void tst_display::shedSpins()
{
    QFETCH(int, kind);
    QFETCH(int, line);
    QFETCH(int, valu);
    QSpinBox* wSpin = w->fRowsSpin(kind, line);
    QVERIFY(wSpin);
    objRows oOld[5];
    for (int i = 1; i <= 4; ++i)
        oOld[i] = w->fRowsLine(i);
    w->fRowsSpinSet(kind, line, valu);
    QCOMPARE(wSpin->value(), valu);
    if (kind == winMain::eShedHeig)
        w->fShedHeig(valu);
    else if (kind == winMain::eShedSpac)
        w->fShedSpac(valu);
    else if (kind == winMain::eShedRota)
        w->fShedRota(valu);
    else
        w->fShedOutl(valu);
    for (int i = 1; i <= 4; ++i) {
        const objRows& o = w->fRowsLine(i);
        const int iField[4] = {o.heig, o.spac, o.rota, o.outl};
        const int iOld[4] = {oOld[i].heig, oOld[i].spac, oOld[i].rota, oOld[i].outl};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(iField[k], (k == kind && i == line) ? valu : iOld[k]);
    }
    if (kind == winMain::eShedHeig || kind == winMain::eShedSpac)
        QCOMPARE(w->fraRows->iH, 120 + valu - (kind == winMain::eShedHeig ? 30 : 0));
}

void tst_display::shedVisibility()
{
    QRadioButton* wShow[5] = {nullptr, w->radShedSho1, w->radShedSho2, w->radShedSho3, w->radShedSho4};
    for (int i = 1; i <= 4; ++i)
        QVERIFY(wShow[i]);
    fSettle();
    w->fRowsSpac(5);
    wShow[2]->setChecked(false);
    w->fShedNumb();
    QVERIFY(w->texRow2->isHidden());
    QCOMPARE((QList<int>{w->objRow1.y, w->objRow2.y, w->objRow3.y, w->objRow4.y}), (QList<int>{0, 35, 35, 70}));
    QCOMPARE(w->objRowsNumb.valu, 4);
    QCOMPARE(w->objRow2.heig, 0);
    QCOMPARE(w->fRowsSpin(winMain::eShedSpac, 1)->value(), 5);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(wShow[i]->isChecked(), i != 2);

    // Back again: line 2 gets its height and spacing back.
    wShow[2]->setChecked(true);
    w->fShedNumb();
    QCOMPARE((QList<int>{w->objRow1.y, w->objRow2.y, w->objRow3.y, w->objRow4.y}), (QList<int>{0, 35, 70, 105}));
    QCOMPARE(w->fRowsSpin(winMain::eShedSpac, 2)->value(), 5);

    // After loading, the buttons follow the number of lines the file needs.
    w->objRowsNumb.valu = 2;
    w->fRowsChck();
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(wShow[i]->isChecked(), i <= 2);
}

QTEST_MAIN(tst_display)
#include "tst_display.moc"
