// SPDX-License-Identifier: GPL-3.0-or-later
// Subtitle text on the display and in the grid, as the file gives it: rich text that
// loads nothing (no picture, no style sheet, no pipe), the tags the toolkit knows drawn as
// always, and lines of any length or tag depth drawn from what can be seen, the line
// itself kept whole.

#include "Melvo_diaGrid.h"
#include "Melvo_winMain.h"
#include "melvoSeen.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
QImage fImag(QLabel* pLabe)
{
    return pLabe->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// A line drawn as the display draws it (no outline, no rotation), with a plain document:
// what the display showed before it stopped loading resources.
QImage fRefe(const objRows& oL, int iW, int iH, const QString& sText)
{
    const int iSize = oL.font.pointSize() > 0 ? oL.font.pointSize() : oL.font.pixelSize();
    QString sHtml = QStringLiteral("<body bgcolor=transparent><style>p{");
    sHtml += QStringLiteral("color:%1;font-family:%2;font-size:%3px;").arg(oL.colF.name(), oL.font.family()).arg(iSize);
    if (oL.font.weight() > QFont::Normal)
        sHtml += QStringLiteral("font-weight:bold;");
    if (oL.font.italic())
        sHtml += QStringLiteral("font-style:italic;");
    if (oL.font.underline())
        sHtml += QStringLiteral("text-decoration:underline;");
    sHtml += QStringLiteral("}</style>");
    sHtml += oL.hori < 0 ? QStringLiteral("<p align=left>")
                         : (oL.hori == 0 ? QStringLiteral("<p align=center>") : QStringLiteral("<p align=right>"));
    sHtml += sText + QStringLiteral("</p>");
    QPixmap oPixm(iW, iH);
    oPixm.fill(oL.colB);
    QPainter oPain(&oPixm);
    oPain.setRenderHint(QPainter::TextAntialiasing);
    QTextDocument oDocu;
    oDocu.setDocumentMargin(0);
    oDocu.setPageSize(QSizeF(iW, iH));
    oDocu.setTextWidth(iW);
    oDocu.setHtml(sHtml);
    const qreal dDocH = oDocu.size().height();
    qreal dY = 0;
    if (oL.vert == 0)
        dY = (iH / 2) - dDocH / 2;
    else if (oL.vert < 0)
        dY = iH - dDocH;
    oPain.translate(0, dY);
    oDocu.drawContents(&oPain);
    oPain.end();
    return oPixm.toImage().convertToFormat(QImage::Format_RGB32);
}

int fCoun(const QImage& oImag, bool (*fTest)(QRgb))
{
    int n = 0;
    for (int y = 0; y < oImag.height(); ++y)
        for (int x = 0; x < oImag.width(); ++x)
            n += fTest(oImag.pixel(x, y)) ? 1 : 0;
    return n;
}

bool fRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool fLit(QRgb c)
{
    return qGray(c) > 128;
}

// Tells whether anyone opened a pipe for reading while it watched, and lets that reader
// go on (it opens the other end, which it closes at once).
struct objPipeWatc
{
    QByteArray bPath;
    std::atomic<bool> bOpen{false};
    std::atomic<bool> bStop{false};
    std::thread oThre;
    explicit objPipeWatc(const QString& sPath) : bPath(QFile::encodeName(sPath))
    {
        oThre = std::thread([this] {
            while (!bStop) {
                const int iFile = ::open(bPath.constData(), O_WRONLY | O_NONBLOCK);
                if (iFile >= 0) {
                    bOpen = true;
                    ::close(iFile);
                }
                ::usleep(2000);
            }
        });
    }
    ~objPipeWatc()
    {
        bStop = true;
        oThre.join();
    }
};

QString fWords(qsizetype iSize)
{
    static const QString sWord = QStringLiteral("subtitle line words ");
    QString s;
    s.reserve(iSize);
    while (s.size() < iSize)
        s += sWord;
    s.truncate(iSize);
    return s;
}
} // namespace

class tst_seen : public QObject
{
    Q_OBJECT
    std::unique_ptr<winMain> w;
    QTemporaryDir oDir;

    QImage fDraw(const QString& sText)
    {
        w->objRow1.text = sText;
        w->fRowsTextForm();
        return fImag(w->texRow1);
    }

private slots:
    void init();
    void cleanup();
    void loadsNothing_data();
    void loadsNothing();
    void knownTags_data();
    void knownTags();
    void longLine_data();
    void longLine();
    void deepNesting_data();
    void deepNesting();
    void gridCell();
};

void tst_seen::init()
{
    w = std::make_unique<winMain>();
    w->fRowsAdapt();
    QVERIFY(w->texRow1->width() > 1000);
    QVERIFY(w->texRow1->height() > 20);
}

void tst_seen::cleanup()
{
    w.reset();
}

void tst_seen::loadsNothing_data()
{
    QTest::addColumn<QString>("sText");
    // PICT: a red picture on the disk; STYL: a style sheet that makes text red; PIPE: a
    // pipe nobody writes to.
    QTest::newRow("picture") << "<img src=\"PICT\">seen";
    QTest::newRow("picture as a file URL") << "<img src=\"file://PICT\">seen";
    QTest::newRow("picture with a size") << "<img src=\"PICT\" width=\"200\" height=\"20\">seen";
    QTest::newRow("table background") << "<table background=\"PICT\"><tr><td>seen seen seen</td></tr></table>";
    QTest::newRow("style sheet") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"STYL\"/><span>seen</span>";
    QTest::newRow("pipe") << "<img src=\"PIPE\">seen";
}

// Nothing the text names is read: no red picture, no red from the style sheet, the pipe
// never opened; the text itself is drawn.
void tst_seen::loadsNothing()
{
    QFETCH(QString, sText);
    QImage oPict(300, 40, QImage::Format_RGB32);
    oPict.fill(QColor(255, 0, 0));
    const QString sPict = oDir.filePath(QStringLiteral("red.png"));
    QVERIFY(oPict.save(sPict));
    const QString sStyl = oDir.filePath(QStringLiteral("red.css"));
    {
        QFile oFile(sStyl);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write("p, span, td { color: #ff0000; background-color: #ff0000; }\n");
    }
    const QString sPipe = oDir.filePath(QStringLiteral("pict.fifo"));
    QFile::remove(sPipe);
    QCOMPARE(::mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
    sText.replace(QStringLiteral("PICT"), sPict)
        .replace(QStringLiteral("STYL"), sStyl)
        .replace(QStringLiteral("PIPE"), sPipe);

    objPipeWatc oWatc(sPipe);
    const QImage oImag = fDraw(sText);
    QVERIFY2(!oWatc.bOpen, "the pipe was opened");
    QCOMPARE(fCoun(oImag, fRed), 0);
    QVERIFY(fCoun(oImag, fLit) > 20);
    QCOMPARE(w->objRow1.text, sText);
}

void tst_seen::knownTags_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<int>("iVert");
    QTest::newRow("plain") << "Plain words" << 0;
    QTest::newRow("bold") << "<b>Bold</b> and not" << 0;
    QTest::newRow("italic") << "<i>Italic</i> and not" << 1;
    QTest::newRow("underline") << "<u>Under</u> and not" << -1;
    QTest::newRow("font colour") << "<font color=\"#00ff00\">Green</font> and white" << 0;
    QTest::newRow("span style") << "<span style=\"color:#ff00ff;font-size:30px\">Big pink</span>" << 0;
    QTest::newRow("strike, sub, sup") << "<s>gone</s> H<sub>2</sub>O x<sup>2</sup>" << 0;
    QTest::newRow("entities") << "A &amp; B &lt;C&gt; &eacute;t&eacute;" << 0;
    QTest::newRow("a cue between brackets") << "<cue text>" << 0;
    QTest::newRow("a line break") << "upper<br>lower" << 1;
    QTest::newRow("nested a few deep") << "<b><i><u><font color=\"#ffff00\">four deep</font></u></i></b>" << 0;
}

// The tags the toolkit knows draw exactly as they did.
void tst_seen::knownTags()
{
    QFETCH(QString, sText);
    QFETCH(int, iVert);
    w->objRow1.vert = iVert;
    const QImage oImag = fDraw(sText);
    QCOMPARE(oImag, fRefe(w->objRow1, w->texRow1->width(), w->texRow1->height(), sText));
}

void tst_seen::longLine_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<bool>("bFull");
    // Short enough to draw whole for the comparison.
    QTest::newRow("20,000 characters of words") << fWords(20000) << true;
    QTest::newRow("20,000 characters, no blank") << QString(20000, QLatin1Char('m')) << true;
    QTest::newRow("tags all along") << QStringLiteral("<b>bold</b> <i>it</i> ").repeated(1500) << true;
    QTest::newRow("300,000 characters") << fWords(300000) << false;
    QTest::newRow("10 MB") << fWords(10 * 1024 * 1024) << false;
}

// A line longer than its label can show: what is laid out is bounded, the line itself is
// kept whole, and the top of the label (where the line starts) shows what the whole line
// shows there.
void tst_seen::longLine()
{
    QFETCH(QString, sText);
    QFETCH(bool, bFull);
    w->objRow1.vert = 1;
    const int iW = w->texRow1->width();
    const int iH = w->texRow1->height();
    const QImage oImag = fDraw(sText);
    const QString sSeen = w->fRowsTextSeen(w->objRow1, iW, iH);
    QVERIFY2(sSeen.size() <= melvoSeen::cSeenMaxi, qPrintable(QString::number(sSeen.size())));
    QVERIFY(sText.startsWith(sSeen));
    QCOMPARE(w->objRow1.text.size(), sText.size());
    QCOMPARE(oImag, fRefe(w->objRow1, iW, iH, bFull ? sText : sSeen));
    QVERIFY(fCoun(oImag, fLit) > 100);
}

void tst_seen::deepNesting_data()
{
    QTest::addColumn<int>("iDeep");
    QTest::newRow("17 deep") << 17;
    QTest::newRow("1,000 deep") << 1000;
    QTest::newRow("2,000 deep") << 2000;
}

// Tags nested past what any subtitle needs are flattened: the text inside is drawn as the
// same text one tag deep.
void tst_seen::deepNesting()
{
    QFETCH(int, iDeep);
    const QString sOpen = QStringLiteral("<font color=\"#00ff00\">");
    const QString sClos = QStringLiteral("</font>");
    const QString sText =
        sOpen.repeated(iDeep) + QStringLiteral("Deep inside") + sClos.repeated(iDeep) + QStringLiteral(" after");
    const QImage oImag = fDraw(sText);
    QCOMPARE(w->objRow1.text, sText);
    QCOMPARE(oImag, fRefe(w->objRow1, w->texRow1->width(), w->texRow1->height(),
                          sOpen + QStringLiteral("Deep inside") + sClos + QStringLiteral(" after")));
}

// A grid cell of a 10 MB line draws as the cell of its first characters; the cell keeps
// the whole line.
void tst_seen::gridCell()
{
    const QString sFile = oDir.filePath(QStringLiteral("two.txt"));
    {
        QFile oFile(sFile);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write("first\nsecond\n");
    }
    w->fFileDialRepo(sFile);
    QVERIFY(w->gGridShow);
    const QString sLong = fWords(10 * 1024 * 1024);
    w->griText->item(2, 3)->setText(sLong.left(2000));
    QApplication::processEvents();
    const QImage oShor = w->griText->viewport()->grab().toImage();
    w->griText->item(2, 3)->setText(sLong);
    QApplication::processEvents();
    const QImage oLong = w->griText->viewport()->grab().toImage();
    QCOMPARE(oLong, oShor);
    QCOMPARE(w->griText->item(2, 3)->text().size(), sLong.size());
}

QTEST_MAIN(tst_seen)
#include "tst_seen.moc"
