// SPDX-License-Identifier: GPL-3.0-or-later
// Line widths as drawn: the measuring against the display's own drawing, the estimates
// against shaping on a table of scripts, the statistics against shaping every line, and
// the same statistics after loading and after a change of the grid font.

#include "Melvo_diaGrid.h"
#include "Melvo_diaSkin.h"
#include "Melvo_widtMeas.h"
#include "Melvo_winMain.h"
#include "gui/melvoTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {
void fWrit(const QString& sFile, const QByteArray& bByte)
{
    QFile oFile(sFile);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    QCOMPARE(oFile.write(bByte), bByte.size());
}

// The width the display's document gives a line of display line 1.
int fDocuWidt(winMain& w, const QString& sForm)
{
    QTextDocument oDocu;
    oDocu.setDocumentMargin(0);
    oDocu.setHtml(w.fRowsTextPref(w.objRow1) + sForm + QStringLiteral("</p>"));
    return int(std::ceil(oDocu.idealWidth() - 1e-6));
}

// The right edge of the ink of display line 1 drawn left-aligned: the first column
// from the right that holds a pixel other than the background.
int fDrawInkx(winMain& w, const QString& sForm)
{
    w.objRow1.text = sForm;
    w.objRow1.hori = -1;
    QLabel* wLabe = w.texRow1;
    wLabe->resize(4000, 60);
    w.fRowsTextDraw(1);
    const QImage oImag = wLabe->pixmap().toImage();
    const QRgb iBack = oImag.pixel(0, 0);
    for (int x = oImag.width() - 1; x >= 0; --x)
        for (int y = 0; y < oImag.height(); ++y)
            if (oImag.pixel(x, y) != iBack)
                return x + 1;
    return 0;
}

// All six lists and the column maxima, for comparing two runs of the statistics.
QList<int> fStat(const winMain& w)
{
    QList<int> lStat;
    for (int i = 0; i < 9; ++i)
        lStat << w.gFileMaxiLeng[i] << w.gFileMaxiGrid[i] << w.gFileMaxiChar[i] << w.gFileMaxiRows[i]
              << w.gFileMaxiColo[i] << w.gFileMaxiLine[i];
    for (int i = 0; i < 4; ++i)
        lStat << w.gFileMaxiColu[i];
    return lStat;
}

// The statistics as if every line of the table were shaped and offered.
QList<int> fStatShap(winMain& w)
{
    const std::unique_ptr<objWidtMeas> oMeas(w.fFileWidtMeas());
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    const int iBasW = w.objWind.basW;
    w.objWind.basW = std::numeric_limits<int>::max();
    for (int r = 0; r < w.griText->rowCount(); ++r)
        for (int c = 3; c <= 6; ++c) {
            const QString sForm = w.griText->item(r, c) ? w.griText->item(r, c)->text() : QString();
            if (sForm.isEmpty())
                continue;
            const int iL = c - 2;
            w.fFileTextMaxi(oMeas->fGridExac(sForm), oMeas->fRowsExac(sForm, iL), oMeas->fRowsChar(sForm, iL), r, r, c);
        }
    w.objWind.basW = iBasW;
    return fStat(w);
}

const char* const cScri[][2] = {
    {"Latin", "Caf\xc3\xa9 na\xc3\xafve \xc5\x93uvre, a longer line to be sure"},
    {"ligatures", "office affluent fjord waffle"},
    {"kerning", "AVATAR Tow LT VA Yo P. F, r."},
    {"Greek", "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac "
              "\xce\xba\xce\xb5\xce\xaf\xce\xbc\xce\xb5\xce\xbd\xce\xbf"},
    {"Cyrillic", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8\xd1\x80!"},
    {"CJK", "\xe4\xbd\xa0\xe5\xa5\xbd\xe3\x80\x82\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf"},
    {"Hangul", "\xec\x95\x88\xeb\x85\x95\xed\x95\x98\xec\x84\xb8\xec\x9a\x94"},
    {"punctuation", "\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x94 well\xe2\x80\xa6 \xe2\x82\xac 5"},
    {"combining", "e\xcc\x81te\xcc\x81 cafe\xcc\x81"},
    {"Hebrew", "\xd7\xa9\xd6\xb8\xd7\x81\xd7\x9c\xd7\x95\xd6\xb9\xd7\x9d"},
    {"Arabic", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85"},
    {"Devanagari", "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87 "
                   "\xe0\xa4\xa6\xe0\xa5\x81\xe0\xa4\xa8\xe0\xa4\xbf\xe0\xa4\xaf\xe0\xa4\xbe"},
    {"Thai", "\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5"},
    {"emoji", "\xf0\x9f\x98\x80\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd "
              "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"},
};
} // namespace

class tst_measure : public QObject
{
    Q_OBJECT
private slots:
    void measAsDrawn_data();
    void measAsDrawn();
    void measEstimate_data();
    void measEstimate();
    void measStatShaped();
    void measLoadGridFont_data();
    void measLoadGridFont();
    void measLineFontOrder();
};

void tst_measure::measAsDrawn_data()
{
    QTest::addColumn<QString>("sForm");
    QTest::addColumn<bool>("bBold");
    const QString sOrdi =
        QStringLiteral("This is an ordinary line of subtitle text, eighty-six characters long, as films have..");
    QCOMPARE(sOrdi.size(), 86);
    QTest::newRow("plain, 86 characters") << sOrdi << false;
    QTest::newRow("plain, bold font") << sOrdi << true;
    QTest::newRow("tagged") << QStringLiteral("<i>Italic</i> and <b>bold</b>, <u>under</u> <b><i>both</i></b>")
                            << false;
    QTest::newRow("tagged, bold font") << QStringLiteral("a <i>slanted</i> word") << true;
    QTest::newRow("entities") << QStringLiteral("Fish &amp; chips &lt;3&gt; caf&#233;&nbsp;&nbsp;now") << false;
    QTest::newRow("coloured") << QStringLiteral("<font color=#ffff00>A coloured line</font> of words here") << false;
    QTest::newRow("blanks collapse") << QStringLiteral("a  b   c <i> d</i>e<b> </b>f") << false;
    QTest::newRow("cue, not drawn") << QStringLiteral("<music playing softly>") << false;
    QTest::newRow("cue inside") << QStringLiteral("Hello <note> there") << false;
    QTest::newRow("sized font") << QStringLiteral("<font size=6>big</font> small") << false;
    QTest::newRow("line break") << QStringLiteral("the first half<br>and the second half, longer") << false;
    QTest::newRow("emoji") << QString::fromUtf8("\xf0\x9f\x98\x80").repeated(20) << false;
    QTest::newRow("Arabic") << QString::fromUtf8(cScri[10][1]) << false;
}

// In pixels: the width measured is the width of the display's document, and the ink
// the display draws ends there.
void tst_measure::measAsDrawn()
{
    QFETCH(QString, sForm);
    QFETCH(bool, bBold);
    winMain w;
    w.objRow1.font.setBold(bBold);
    const std::unique_ptr<objWidtMeas> oMeas(w.fFileWidtMeas());
    const int iMeas = oMeas->fRowsExac(sForm, 1);
    QCOMPARE(iMeas, fDocuWidt(w, sForm));
    const int iInkx = fDrawInkx(w, sForm);
    if (iMeas == 0) {
        QCOMPARE(iInkx, 0);
        return;
    }
    // Glyphs stand a little inside or outside their advance at the line's end.
    QVERIFY2(iInkx <= iMeas + 3 && iInkx >= iMeas - 8, qPrintable(QStringLiteral("%1 / %2").arg(iInkx).arg(iMeas)));
}

void tst_measure::measEstimate_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<int>("iPixe");
    QTest::addColumn<bool>("bBold");
    for (const auto& s : cScri) {
        QTest::addRow("%s, 22 px", s[0]) << QString::fromUtf8(s[1]) << 22 << false;
        QTest::addRow("%s, 40 px bold", s[0]) << QString::fromUtf8(s[1]) << 40 << true;
        QTest::addRow("%s, tagged", s[0])
            << QStringLiteral("<i>") + QString::fromUtf8(s[1]) + QStringLiteral("</i> <b>x</b>") << 30 << false;
    }
}

// Where the sum of advances is taken as a bound it is never below the shaped width, in
// the display's fonts as in the grid's; elsewhere the measuring shapes.
void tst_measure::measEstimate()
{
    QFETCH(QString, sText);
    QFETCH(int, iPixe);
    QFETCH(bool, bBold);
    winMain w;
    w.objRow2.font.setPointSize(iPixe);
    w.objRow2.font.setBold(bBold);
    w.gGridFont.setPointSize(iPixe / 2);
    const std::unique_ptr<objWidtMeas> oMeas(w.fFileWidtMeas());
    const int iExac = oMeas->fRowsExac(sText, 2);
    const int iHigh = oMeas->fRowsHigh(sText, 2);
    const melvoWidt::Draw oDraw = melvoWidt::fWidtDraw(sText);
    if (melvoWidt::fWidtSafe(melvoWidt::fWidtText(oDraw)))
        QVERIFY2(iHigh >= iExac, qPrintable(QStringLiteral("%1 < %2").arg(iHigh).arg(iExac)));
    else
        QCOMPARE(iHigh, -1);
    const int iGrdE = oMeas->fGridExac(sText);
    const int iGrdH = oMeas->fGridHigh(sText);
    if (melvoWidt::fWidtSafe(sText))
        QVERIFY2(iGrdH >= iGrdE, qPrintable(QStringLiteral("%1 < %2").arg(iGrdH).arg(iGrdE)));
    else
        QCOMPARE(iGrdH, -1);
}

// Shaping only what can matter gives the statistics that shaping every line gives.
void tst_measure::measStatShaped()
{
    QByteArray bFile;
    QRandomGenerator oRand(7);
    const QStringList lWord{"a",
                            "word",
                            "longer",
                            "Wide",
                            "MMM",
                            "iii",
                            "<i>slant</i>",
                            "&amp;",
                            "caf\xc3\xa9",
                            "\xd0\x9c\xd0\xb8\xd1\x80",
                            "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",
                            "\xf0\x9f\x98\x80",
                            "<font color=#ff0000>red</font>"};
    for (int i = 0; i < 3000; ++i) {
        QStringList lPart;
        const int iPart = 1 + int(oRand.bounded(3));
        for (int p = 0; p < iPart; ++p) {
            QStringList lLine;
            const int iWord = int(oRand.bounded(14));
            for (int k = 0; k < iWord; ++k)
                lLine << lWord.at(int(oRand.bounded(lWord.size())));
            lPart << lLine.join(QLatin1Char(' '));
        }
        bFile += lPart.join(QLatin1Char('\\')).toUtf8() + '\n';
    }
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("many.txt"));
    fWrit(sFile, bFile);
    winMain w;
    melvoTestKit::objTestModa oMess;
    w.fFileDialRepo(sFile);
    QVERIFY(w.gGridShow);
    const QList<int> lLoad = fStat(w);
    QVERIFY(w.gFileMaxiLeng[8] > 0);
    QCOMPARE(lLoad, fStatShap(w));
}

void tst_measure::measLoadGridFont_data()
{
    QTest::addColumn<QString>("sLine");
    QTest::addColumn<int>("iChar");
    QTest::newRow("emoji line") << QString::fromUtf8("\xf0\x9f\x98\x80").repeated(20) << 20;
    // No more of a line than 4096 characters is ever drawn, and so measured.
    QTest::newRow("very long line") << QStringLiteral("long ").repeated(2000).trimmed() << 4096;
    QTest::newRow("plain line") << QStringLiteral("a plain line") << 12;
}

// One measuring: the line's entry has the same drawn width and character count after
// loading and after a change of the grid font; only its grid width follows the font.
void tst_measure::measLoadGridFont()
{
    QFETCH(QString, sLine);
    QFETCH(int, iChar);
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("one.txt"));
    fWrit(sFile, "short\n" + sLine.toUtf8() + "\n");
    winMain w;
    melvoTestKit::objTestModa oMess;
    w.fFileDialRepo(sFile);
    QVERIFY(w.gGridShow);
    auto fEntr = [&w]() {
        for (int i = 0; i < 9; ++i)
            if (w.gFileMaxiRows[i] == 2 && w.gFileMaxiColo[i] == 3)
                return i;
        return -1;
    };
    const std::unique_ptr<objWidtMeas> oMeas(w.fFileWidtMeas());
    int i = fEntr();
    QVERIFY(i >= 0);
    QCOMPARE(w.gFileMaxiChar[i], iChar);
    const int iLeng = w.gFileMaxiLeng[i];
    QCOMPARE(iLeng, oMeas->fRowsExac(sLine, 1));
    const QString sDraw = sLine.left(4096);
    QCOMPARE(w.gFileMaxiGrid[i], QFontMetrics(w.gGridFont).horizontalAdvance(sDraw));

    QFont oFont = w.gGridFont;
    oFont.setPointSize(14);
    w.fGridFontGet(oFont);
    QCOMPARE(w.gGridFont.pointSize(), 14);
    i = fEntr();
    QVERIFY(i >= 0);
    QCOMPARE(w.gFileMaxiChar[i], iChar);
    QCOMPARE(w.gFileMaxiLeng[i], iLeng);
    QCOMPARE(w.gFileMaxiGrid[i], QFontMetrics(oFont).horizontalAdvance(sDraw));
    QCOMPARE(w.gFileMaxiColu[0], QFontMetrics(oFont).horizontalAdvance(sDraw));
}

// A larger font on display line 2 makes its lines the widest: the list is measured
// again in each line's own font and stays in decreasing order.
void tst_measure::measLineFontOrder()
{
    QTemporaryDir oDir;
    const QString sFile = oDir.filePath(QStringLiteral("two.txt"));
    fWrit(sFile, "the much longer first line\\short\nfirst\\second line\nabc\\de\n");
    winMain w;
    melvoTestKit::objTestModa oMess;
    w.fFileDialRepo(sFile);
    QCOMPARE(w.gFileMaxiRows[0], 1);
    QCOMPARE(w.gFileMaxiColo[0], 3);
    w.objRow2.font.setPointSize(60);
    w.fRowsFontChan();
    QCOMPARE(w.gFileMaxiRows[0], 2);
    QCOMPARE(w.gFileMaxiColo[0], 4);
    for (int i = 1; i < 9 && w.gFileMaxiLeng[i] > 0; ++i)
        QVERIFY(w.gFileMaxiLeng[i] < w.gFileMaxiLeng[i - 1]);
    QCOMPARE(fStat(w), fStatShap(w));
    int iWidt = w.gFileMaxiLeng[0];
    iWidt = qMax(100, iWidt + iWidt % 2);
    QCOMPARE(w.fraRows->iW, iWidt);
}

QTEST_MAIN(tst_measure)
#include "tst_measure.moc"
