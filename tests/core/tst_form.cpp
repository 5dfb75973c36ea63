// SPDX-License-Identifier: GPL-3.0-or-later
// Line forming: spacing, punctuation and the style tags carried from line to line.

#include "melvoEnco.h"
#include "melvoForm.h"
#include "melvoSrtx.h"

#include <QtTest>

#include <random>

namespace {
// Checks how a subtitle line is formed: spacing is tidied, and bold, italic and underline left
// open on one line are closed there and opened again on the next. A Carry object holds the open
// styles and is changed by each forming call, so the order of the calls matters. The reading tests
// split plain text at backslashes into up to four parts, formed one after another with the same
// carry. The last test runs the quick and the full way of forming side by side over data files and
// generated lines, and compares text, styles and reported problems.
melvoForm::Carry fCarr(const QString& s)
{
    return {s.contains(QLatin1Char('b')), s.contains(QLatin1Char('i')), s.contains(QLatin1Char('u'))};
}

// The letters come out in the fixed order b, i, u, so expected values in the tables must be
// written that way: "bi", never "ib".
QString fCarrText(const melvoForm::Carry& c)
{
    return QString(c.bB ? "b" : "") + (c.bI ? "i" : "") + (c.bU ? "u" : "");
}
} // namespace

class tst_form : public QObject
{
    Q_OBJECT
private slots:
    void fLineForm_data();
    void fLineForm();
    void fCarrOverLines();
    void fCarrOverFiles();
    void fTextClean_data();
    void fTextClean();
    void fTextChar();
    void fTextRead_data();
    void fTextRead();
    void fTextReadStop();
    void fTextReadStat();
    void fFastPath_data();
    void fFastPath();
};

void tst_form::fLineForm_data()
{
    QTest::addColumn<QString>("sLine");
    QTest::addColumn<QString>("sCarr"); // styles open before the line
    QTest::addColumn<QString>("sForm");
    QTest::addColumn<QString>("sAfte"); // styles open after it

    // clang-format off
    QTest::newRow("surrounding white space")      << " \t word \n"             << ""    << "word"                   << "";
    QTest::newRow("tab becomes a space")          << "a\tb"                     << ""    << "a b"                    << "";
    QTest::newRow("two tabs become one space")    << "a\t\tb"                   << ""    << "a b"                    << "";
    // Pairs of spaces are replaced in a single pass, not until none is left. Three spaces are one
    // pair and one over, which leaves two; five are two pairs and one over, which leaves three.
    QTest::newRow("three spaces leave two")       << "a   b"                    << ""    << "a  b"                   << "";
    QTest::newRow("five spaces leave three")      << "a     b"                  << ""    << "a   b"                  << "";
    // The pair shrinks to one space first, and the space before the mark is then dropped. With
    // three spaces, two are left after the first step and one of them stays, as the next row
    // shows.
    QTest::newRow("two spaces before !")          << "Hello  !"                 << ""    << "Hello!"                 << "";
    QTest::newRow("three spaces before !")        << "Hello   !"                << ""    << "Hello !"                << "";
    QTest::newRow("spaces inside parentheses")    << "( word )"                 << ""    << "(word)"                 << "";
    QTest::newRow("brackets and braces")          << "[ a ] { b }"              << ""    << "[a] {b}"                << "";
    QTest::newRow("space before . : , ?")         << "a . b : c , d ?"          << ""    << "a. b: c, d?"            << "";
    QTest::newRow("guillemets keep their spaces") << QString::fromUtf8("« Bonjour ! »") << "" << QString::fromUtf8("« Bonjour! »") << "";
    // Doubled angle brackets are reduced before the tags are looked at, so "<<b>>" counts as an
    // opening bold tag and gets its closing tag.
    QTest::newRow("doubled brackets open bold")   << "<<b>>text"                << ""    << "<b>text</b>"            << "b";
    QTest::newRow("open italic sets the carry")   << "<i>one"                   << ""    << "<i>one</i>"             << "i";
    QTest::newRow("carried italic wraps")         << "two"                      << "i"   << "<i>two</i>"             << "i";
    QTest::newRow("close italic ends the carry")  << "three</i>"                << "i"   << "<i>three</i>"           << "";
    // A line with a tag of its own is not wrapped in the other carried styles. Bold is missing
    // from the text here but stays in the carry, so later lines can be bold again.
    QTest::newRow("new tag suspends other carry") << "<i>x"                     << "b"   << "<i>x</i>"               << "bi";
    QTest::newRow("empty part in carried italic") << ""                         << "i"   << "<i></i>"                << "i";
    // The carried bold is opened in front and the new bold closed at the end, which gives two
    // empty pairs around a bare x. The carry remains bold because the last tag opened it.
    QTest::newRow("close before open untouched")  << "</b>x<b>"                 << "b"   << "<b></b>x<b></b>"        << "b";
    // The same text with nothing carried is left as it is, and no style is open afterwards.
    QTest::newRow("both tags, no carry")          << "</b>x<b>"                 << ""    << "</b>x<b>"               << "";
    QTest::newRow("upper-case tag not balanced")  << "<I>x"                     << ""    << "<I>x"                   << "";
    // The nesting is fixed: bold innermost, then italic, with underline outermost.
    QTest::newRow("three carried styles")         << "x"                        << "biu" << "<u><i><b>x</b></i></u>" << "biu";
    // The closing tag gets its opening partner, and bold leaves the carry. Italic is not written
    // on this line but stays open for the next one.
    QTest::newRow("closing bold keeps italic")    << "x</b>"                    << "bi"  << "<b>x</b>"               << "i";
    // clang-format on
}

void tst_form::fLineForm()
{
    QFETCH(QString, sLine);
    QFETCH(QString, sCarr);
    QFETCH(QString, sForm);
    QFETCH(QString, sAfte);
    melvoForm::Carry oCarr = fCarr(sCarr);
    // The call changes oCarr, so the styles after the line can be compared only once it has
    // returned.
    QCOMPARE(melvoForm::fLineForm(sLine, oCarr), sForm);
    QCOMPARE(fCarrText(oCarr), sAfte);
}

void tst_form::fCarrOverLines()
{
    melvoForm::Carry oCarr;
    const QStringList lLine{"<i>first", "second", "third</i>", "fourth"};
    const QStringList lForm{"<i>first</i>", "<i>second</i>", "<i>third</i>", "fourth"};
    // The third line still shows italic, but its closing tag has already emptied the carry when
    // the line is done.
    const QStringList lCarr{"i", "i", "", ""};
    for (int i = 0; i < lLine.size(); ++i) {
        QCOMPARE(melvoForm::fLineForm(lLine.at(i), oCarr), lForm.at(i));
        QCOMPARE(fCarrText(oCarr), lCarr.at(i));
    }
}

void tst_form::fCarrOverFiles()
{
    // The carry is one object for the whole run: the first file ends inside bold and the
    // next file's first lines are bold until one closes it.
    melvoForm::Carry oCarr;
    // The formed text is not needed here; the call is made for the bold it leaves in the carry.
    melvoForm::fLineForm(QStringLiteral("end of file one <b>bold"), oCarr);
    QCOMPARE(melvoForm::fLineForm(QStringLiteral("file two"), oCarr), QStringLiteral("<b>file two</b>"));
    QCOMPARE(melvoForm::fLineForm(QStringLiteral("closes</b>"), oCarr), QStringLiteral("<b>closes</b>"));
    QCOMPARE(melvoForm::fLineForm(QStringLiteral("plain"), oCarr), QStringLiteral("plain"));
}

void tst_form::fTextClean_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("sClea");
    // Just the six lower-case style tags are taken out. An unknown tag such as "<font x>" is
    // treated as text and stays, while white space at both ends goes.
    QTest::newRow("tags and spaces go, cue stays") << "  a <i>word</i> <font x>  "
                                                   << "a word <font x>";
    QTest::newRow("all six tags") << "<b><i><u>x</u></i></b>"
                                  << "x";
    QTest::newRow("upper case kept") << "<B>x</B>"
                                     << "<B>x</B>";
}

void tst_form::fTextClean()
{
    QFETCH(QString, sText);
    QFETCH(QString, sClea);
    QCOMPARE(melvoForm::fTextClean(sText), sClea);
}

void tst_form::fTextChar()
{
    // Characters are counted as code points: the emoji takes two QChars but counts once, so four
    // units give 3. The literal is split before the "b" because b is a hex digit and would
    // otherwise be read as part of the escape.
    QCOMPARE(melvoForm::fTextChar(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                    "b")),
             3);
    QCOMPARE(melvoForm::fTextChar(QString(QChar(0xDC00))), 1); // a broken pair still counts
    QCOMPARE(melvoForm::fTextChar(QString()), 0);
}

namespace {
// The rows the plain-text reader gives, each as its four lines joined by "|"; iStop: the
// file line at which the reading is asked to stop.
QStringList fTextRows(const QStringList& lLine, melvoForm::TextResu& oResu, int iStop = 0)
{
    // The callback is asked with line numbers that start at 1, so the default of 0 never matches
    // and the reading runs to its end. Every call starts from an empty carry.
    oResu =
        melvoForm::fTextRead(melvoEnco::Text(lLine), melvoForm::Carry(), [iStop](int iRows) { return iRows == iStop; });
    QStringList lRows;
    for (const melvoForm::Subt& oSubt : oResu.lSubt)
        lRows.append(
            QStringList{oSubt.sText[0], oSubt.sText[1], oSubt.sText[2], oSubt.sText[3]}.join(QLatin1Char('|')));
    return lRows;
}
} // namespace

void tst_form::fTextRead_data()
{
    QTest::addColumn<QStringList>("lLine");
    QTest::addColumn<QStringList>("lRows");
    // The largest number of parts found on a line, counted before the cut to four.
    QTest::addColumn<int>("iPart");
    // clang-format off
    QTest::newRow("one backslash, two lines")      << QStringList{"one\\two"}         << QStringList{"one|two||"}          << 2;
    // Two backslashes in a row leave an empty part between them, which keeps its place: "two"
    // lands on the third line, not the second.
    QTest::newRow("two backslashes, empty middle") << QStringList{"one\\\\two"}     << QStringList{"one||two|"}          << 3;
    QTest::newRow("empty line, empty subtitle")    << QStringList{""}                 << QStringList{"|||"}                << 1;
    // The fifth part is dropped from the subtitle, but iPart still says 5, so a caller can tell
    // that text was left out.
    QTest::newRow("five parts, four kept")         << QStringList{"a\\b\\c\\d\\e"}  << QStringList{"a|b|c|d"}            << 5;
    QTest::newRow("no lines")                      << QStringList{}                   << QStringList{}                     << 0;
    // Each part is formed by itself: "<i>a" is closed, the part after the backslash is italic
    // again, and so is the next file line. The widest line has two parts, hence 2.
    QTest::newRow("parts formed, carry goes on")   << QStringList{" <i>a \\ b", "c"}  << QStringList{"<i>a</i>|<i>b</i>||", "<i>c</i>|||"} << 2;
    QTest::newRow("carried italic, empty part")    << QStringList{"<i>a", ""}         << QStringList{"<i>a</i>|||", "<i></i>|||"} << 1;
    // clang-format on
}

void tst_form::fTextRead()
{
    QFETCH(QStringList, lLine);
    QFETCH(QStringList, lRows);
    QFETCH(int, iPart);
    melvoForm::TextResu oResu;
    // This call fills oResu, so it has to come before the two checks on it.
    QCOMPARE(fTextRows(lLine, oResu), lRows);
    QCOMPARE(oResu.iPart, iPart);
    QCOMPARE(oResu.bStop, false);
}

void tst_form::fTextReadStop()
{
    // Asked to stop before a line: that line and the ones after it stay out.
    melvoForm::TextResu oResu;
    QCOMPARE(fTextRows({"a", "b\\c", "d"}, oResu, 2), QStringList{"a|||"});
    QCOMPARE(oResu.bStop, true);
}

void tst_form::fTextReadStat()
{
    // Each part carries the styles after its forming (what a refusal there goes back to)
    // and its line number.
    const melvoForm::TextResu oResu =
        melvoForm::fTextRead(melvoEnco::Text(QStringList{"plain", "a  b \\ \\<u>open\\x", ""}), melvoForm::Carry());
    QCOMPARE(oResu.lSubt.size(), size_t(3));
    const melvoForm::Subt& oFirs = oResu.lSubt[0];
    QCOMPARE(oFirs.sText[0], QStringLiteral("plain"));
    QCOMPARE(oFirs.iMeas, 1);
    QCOMPARE(oFirs.iLine, 1);
    QCOMPARE(oFirs.iRows, 1);
    QCOMPARE(oFirs.oCarr[0].bU, false);
    const melvoForm::Subt& oSeco = oResu.lSubt[1];
    QCOMPARE(oSeco.iMeas, 4);
    QCOMPARE(oSeco.iLine, 2);
    QCOMPARE(oSeco.iRows, 2);
    const QStringList lText{"a b", "", "<u>open</u>", "<u>x</u>"};
    // Underline opens in the third part, so the carry stored with the first two parts must still
    // be clear. One carry shared by the whole subtitle would show underline on all four.
    const bool bUndr[4] = {false, false, true, true};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(oSeco.sText[k], lText.at(k));
        QCOMPARE(oSeco.oCarr[k].bU, bUndr[k]);
    }
    // The empty last line is formed while underline is still open, so it becomes an empty pair of
    // tags, not an empty text.
    QCOMPARE(oResu.lSubt[2].sText[0], QStringLiteral("<u></u>"));
    QCOMPARE(oResu.oCarr.bU, true);
    QCOMPARE(oResu.iPart, 4);
}

namespace {
// Lines built from the pieces the forming reacts to, and from characters past Latin-1.
QStringList fFastGene(unsigned iSeed, int iCoun)
{
    // Some pieces are halves of tags, such as "<", "b>" and "</", so tags also arise where pieces
    // meet. Others are controls, unassigned code points, a combining mark or wide spaces, which
    // the text check and the tidying must treat alike on both roads.
    static const QStringList lPiec{"a",      "word",    " ",      "  ",     "\t",         ".",      ":",      ",",
                                   "!",      "?",       "(",      ")",      "[",          "]",      "{",      "}",
                                   "<",      ">",       "<<",     ">>",     "<b>",        "</b>",   "<i>",    "</i>",
                                   "<u>",    "</u>",    "<B>",    "\\",     "/",          "\u00A0", "\u00E9", "\u0085",
                                   "\u2003", "\u3000",  "\u0301", "\u0378", "\U0001F600", "\u05D0", "\x01",   "\x7F",
                                   "\u009F", "x\u00AD", "b>",     "i",      "u>",         "</"};
    // The standard fixes the numbers this generator gives for a seed, so a failing line comes back
    // on every run and platform. Plain remainders keep that true, while the library's
    // distributions may differ from one to another.
    std::mt19937 oGene(iSeed);
    QStringList lLine;
    for (int n = 0; n < iCoun; ++n) {
        QString sLine;
        // From 0 to 13 pieces, so empty lines are among those tested.
        const int iPiec = int(oGene() % 14);
        for (int k = 0; k < iPiec; ++k)
            sLine += lPiec.at(int(oGene() % unsigned(lPiec.size())));
        lLine.append(sLine);
    }
    return lLine;
}
// The text check as it reads a line: its code points as QString::toUcs4 gives them, the
// first that is a control, unassigned or a surrogate found by its category.
QString fVeriUcs4(const QString& sForm)
{
    const QList<uint> lCode = sForm.toUcs4();
    qsizetype iBadx = 0;
    // iBadx is the position counted from 1, so 0 can mean none found, and the first hit ends the
    // loop. Lines over 99 code points are not searched.
    for (qsizetype i = 0; lCode.size() <= 99 && i < lCode.size() && !iBadx; ++i) {
        const QChar::Category e = QChar::category(char32_t(lCode.at(i)));
        if (e == QChar::Other_Control || e == QChar::Other_NotAssigned || e == QChar::Other_Surrogate)
            iBadx = i + 1;
    }
    // Length goes first: a line that is too long and also holds a control character gets the
    // length problem alone.
    if (lCode.size() > 99)
        return melvoSrtx::fErroEntr(2, 3, QStringLiteral(u"Text line \u00B7 line length > 99 char."));
    if (iBadx)
        return melvoSrtx::fErroEntr(2, 3,
                                    QStringLiteral(u"Text line \u00B7 non-printable character (at %1)").arg(iBadx));
    return QString();
}
} // namespace

void tst_form::fFastPath_data()
{
    QTest::addColumn<QStringList>("lLine");
    const QDir oData(QStringLiteral(MELVO_TEST_DATA));
    // Every file in the data folder becomes one row, so a new sample is tested as soon as it is
    // put there.
    for (const QString& sName : oData.entryList(QDir::Files)) {
        QFile oFile(oData.filePath(sName));
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        const QByteArray bByte = oFile.readAll();
        QTest::newRow(qPrintable(sName)) << melvoEnco::fEncoLine(
            melvoEnco::fEncoDeco(bByte, melvoEnco::fEncoProb(bByte)));
    }
    for (unsigned iSeed = 1; iSeed <= 3; ++iSeed)
        QTest::newRow(qPrintable(QStringLiteral("generated %1").arg(iSeed))) << fFastGene(iSeed, 20000);
}

// The forming skips the tidying and the tag passes on lines whose scan finds nothing for
// them, and the text check skips the code-point pass on Latin-1 lines: on every line, as a
// whole and as plain-text parts, both roads give the same text, styles and problems.
void tst_form::fFastPath()
{
    QFETCH(QStringList, lLine);
    // Each road keeps its own carry through the whole row of data. If they ever part, the
    // difference shows at that line and is not hidden by a fresh start.
    melvoForm::Carry oFast, oFull;
    int iFast = 0;
    for (const QString& sLine : lLine) {
        QStringList lPart = melvoForm::fTextPart(sLine);
        // The whole line goes first and its parts follow, so a backslash is tried both as ordinary
        // text and as a divider.
        lPart.prepend(sLine);
        for (const QString& sPart : lPart) {
            melvoForm::Scan oScan;
            // The call also fills oScan, which says what was found in the line. The checks below
            // rely on these flags.
            const QString sForm = melvoForm::fLineForm(sPart, oFast, &oScan);
            QCOMPARE(sForm, melvoForm::fLineFormFull(sPart, oFull));
            QCOMPARE(fCarrText(oFast), fCarrText(oFull));
            QCOMPARE(melvoForm::fLineTidy(sPart), melvoForm::fLineTidyFull(sPart));
            // A line not marked wide must hold nothing past Latin-1, for on the strength of that
            // flag the text check skips its code-point pass.
            if (!oScan.bWide)
                for (const QChar c : sForm)
                    QVERIFY(c.unicode() < 0x100);
            QString sErroFast, sErroFull;
            // The first call hands over the scan's flag and the second leaves it out; both must
            // report the same problem.
            melvoSrtx::fVeriText(3, sForm, 2, sErroFast, oScan.bWide);
            melvoSrtx::fVeriText(3, sForm, 2, sErroFull);
            QCOMPARE(sErroFast, sErroFull);
            QCOMPARE(sErroFull, fVeriUcs4(sForm));
            // Surrogates cut from their other half, and lines about the length limit.
            const QString sCut = sForm + QChar(0xD83D) + QStringLiteral("x") + QChar(0xDE00) + sForm;
            QString sErroCut;
            melvoSrtx::fVeriText(3, sCut, 2, sErroCut);
            QCOMPARE(sErroCut, fVeriUcs4(sCut));
            // Counts texts for which none of the three flags is set. Whole lines and parts are
            // both counted, so one input line can add more than one.
            iFast += !oScan.bPair && !oScan.bTags && !oScan.bWide;
        }
    }
    if (QByteArray(QTest::currentDataTag()).startsWith("generated")) {
        // Both roads are taken many times over.
        QVERIFY(iFast > 1000);
        // The other bound: were nearly every text plain, the full passes would hardly be tried.
        QVERIFY(iFast < lLine.size());
    }
}

QTEST_APPLESS_MAIN(tst_form)
#include "tst_form.moc"
