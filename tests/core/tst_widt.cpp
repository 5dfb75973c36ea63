// SPDX-License-Identifier: GPL-3.0-or-later
// A formed line as the display draws it: the styles of its runs, tags dropped, entities
// as their characters, blanks collapsed; the drawn character count; which scripts may be
// estimated from character advances.

#include "melvoWidt.h"

#include <QtTest>

namespace {
// Runs written as "style:text" joined by "|"; style is a combination of b, i, u or -.
QString fRuns(const melvoWidt::Draw& oDraw)
{
    // An empty run list joins to an empty string, which is what the cue line row expects. The
    // separator is not escaped, so a row whose text held a | of its own could not be told from two
    // runs.
    QStringList lRuns;
    for (const melvoWidt::Run& oRun : oDraw.lRuns) {
        // The letters are added in the fixed order b, i, u, whatever order the tags were opened
        // in, so a run that is Bold and Ital reads "bi". The dash stands for a run with none of
        // the three bits set.
        QString sStyl;
        if (oRun.iStyl & melvoWidt::Bold)
            sStyl += QLatin1Char('b');
        if (oRun.iStyl & melvoWidt::Ital)
            sStyl += QLatin1Char('i');
        if (oRun.iStyl & melvoWidt::Unde)
            sStyl += QLatin1Char('u');
        lRuns << (sStyl.isEmpty() ? QStringLiteral("-") : sStyl) + QLatin1Char(':') + oRun.sText;
    }
    return lRuns.join(QLatin1Char('|'));
}
} // namespace

// QtTest pairs each test slot with the slot of the same name plus _data and runs it once per row.
// The pairing goes by name alone, so both must be renamed together.
class tst_widt : public QObject
{
    Q_OBJECT
private slots:
    void fWidtDraw_data();
    void fWidtDraw();
    void fWidtBase();
    void fWidtChar_data();
    void fWidtChar();
    void fWidtSafe_data();
    void fWidtSafe();
    void fWidtHigh();
};

void tst_widt::fWidtDraw_data()
{
    // The column names and types must match the QFETCH lines in fWidtDraw(), or the fetch stops
    // the test at run time.
    QTest::addColumn<QString>("sForm");
    QTest::addColumn<QString>("sRuns");
    // Where bExac is false, fWidtDraw() never compares the sRuns text of that row, so a change
    // there goes unnoticed.
    QTest::addColumn<bool>("bExac");
    // clang-format off
    QTest::newRow("plain")                 << "An ordinary line"                      << "-:An ordinary line"              << true;
    QTest::newRow("italic line")           << "<i>all italic</i>"                     << "i:all italic"                    << true;
    QTest::newRow("styles inside")         << "a <b>bold</b> and <u>under</u>"        << "-:a |b:bold|-: and |u:under"     << true;
    // y sits inside both tags and carries both styles; once both are closed, z is back to no
    // style.
    QTest::newRow("nested styles")         << "<b>x<i>y</i></b>z"                     << "b:x|bi:y|-:z"                    << true;
    QTest::newRow("upper-case tags")       << "<B>x</B>y"                             << "b:x|-:y"                         << true;
    QTest::newRow("entities")              << "Fish &amp; chips &lt;3&gt; &quot;"     << "-:Fish & chips <3> \""           << true;
    QTest::newRow("numeric entities")      << "&#233;t&#xE9;"                         << QString::fromUtf8("-:\xc3\xa9t\xc3\xa9") << true;
    // The literal is split before b because b is a hex digit and would otherwise be read as part
    // of the \xa0 escape. Both no-break spaces stay, unlike the ordinary blanks further down.
    QTest::newRow("no-break space kept")   << "a&nbsp;&nbsp;b"                        << QString::fromUtf8("-:a\xc2\xa0\xc2\xa0""b") << true;
    QTest::newRow("coloured")              << "<font color=#ff0000>red</font> words"  << "-:red words"                     << true;
    QTest::newRow("coloured, quoted")      << "<font color=\"red\">red</font>"        << "-:red"                           << true;
    QTest::newRow("cue line not drawn")    << "<music playing>"                       << ""                                << true;
    // Dropping the tag leaves a blank on each side of it, and the two collapse into one.
    QTest::newRow("cue inside a line")     << "Hello <note> there"                    << "-:Hello there"                   << true;
    QTest::newRow("blanks collapse")       << "a  b \t c"                             << "-:a b c"                         << true;
    // The blank before the tag wins and stays in the unstyled run; the one that opens the italic
    // run is dropped.
    QTest::newRow("blank across a tag")    << "a <i> b</i>"                           << "-:a |i:b"                        << true;
    // With no blank before the tag there is nothing to collapse, so the blank stays in the italic
    // run.
    QTest::newRow("blank where it began")  << "a<i> b</i>"                            << "-:a|i: b"                        << true;
    // U+3000 and U+2003 count as blanks here and come out together as one ordinary space.
    QTest::newRow("wide spaces collapse")  << QString::fromUtf8("a\xe3\x80\x80\xe2\x80\x83""b") << "-:a b"                << true;
    QTest::newRow("blank before a close")  << "x </i>"                                << "-:x "                            << true;
    // A colour alone keeps the result exact, but a size, a face or a layout tag does not, even
    // though the text is still given out.
    QTest::newRow("sized font")            << "<font size=7>big</font>"               << "-:big"                           << false;
    QTest::newRow("face and colour")       << "<font color=red face=Mono>x</font>"    << "-:x"                             << false;
    QTest::newRow("layout tag")            << "<big>big</big>"                        << "-:big"                           << false;
    QTest::newRow("line break")            << "one<br>two"                            << "-:onetwo"                        << false;
    QTest::newRow("unknown entity")        << "&bogus; x"                             << "-:&bogus; x"                     << false;
    QTest::newRow("lone angle")            << "1 < 2"                                 << "-:1 "                            << false;
    // clang-format on
}

void tst_widt::fWidtDraw()
{
    QFETCH(QString, sForm);
    QFETCH(QString, sRuns);
    QFETCH(bool, bExac);
    const melvoWidt::Draw oDraw = melvoWidt::fWidtDraw(sForm);
    QCOMPARE(oDraw.bExac, bExac);
    if (bExac)
        QCOMPARE(fRuns(oDraw), sRuns);
}

// The display line's own font style is the base of every run; a tag adds to it.
void tst_widt::fWidtBase()
{
    // The text outside the tag gets Bold with no tag of its own, and the italic part gets both
    // bits, so the base is added to and not replaced.
    const melvoWidt::Draw oDraw = melvoWidt::fWidtDraw(u"a <i>b</i>", melvoWidt::Bold);
    QCOMPARE(fRuns(oDraw), QStringLiteral("b:a |bi:b"));
}

void tst_widt::fWidtChar_data()
{
    QTest::addColumn<QString>("sForm");
    QTest::addColumn<int>("iChar");
    // One character beyond U+FFFF, which QString holds as two code units. Twenty of them have a
    // size() of 40, so a count taken from size() would fail the first row.
    const QString sSmil = QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("20 emoji are 20 characters") << sSmil.repeated(20) << 20;
    QTest::newRow("tags are not characters") << QStringLiteral("<i>Caf\u00e9</i>") << 4;
    // The source has 9 characters, but &amp; is drawn as one, which leaves 5.
    QTest::newRow("an entity is one character") << QStringLiteral("a &amp; b") << 5;
    QTest::newRow("coloured") << QStringLiteral("<font color=#00ff00>green</font>") << 5;
    QTest::newRow("collapsed blanks") << QStringLiteral("a    b") << 3;
}

void tst_widt::fWidtChar()
{
    QFETCH(QString, sForm);
    QFETCH(int, iChar);
    QCOMPARE(melvoWidt::fWidtChar(melvoWidt::fWidtDraw(sForm)), iChar);
}

// The rule that decides which text may be estimated; the estimates themselves are
// checked against shaping in the gui measuring test on the same scripts.
void tst_widt::fWidtSafe_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<bool>("bSafe");
    // clang-format off
    QTest::newRow("Latin")              << QString::fromUtf8("Caf\xc3\xa9 na\xc3\xafve, \xc5\x93uvre")  << true;
    // Letters that a font may join or move closer together are still accepted, so this rule goes
    // by script and not by letter pairs.
    QTest::newRow("ligatures")          << "office affluent fjord"                                      << true;
    QTest::newRow("kerning pairs")      << "AVATAR Tow LT"                                              << true;
    QTest::newRow("Greek")              << QString::fromUtf8("\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac") << true;
    QTest::newRow("Cyrillic")           << QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82") << true;
    QTest::newRow("punctuation")        << QString::fromUtf8("\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x94 \xe2\x80\xa6") << true;
    QTest::newRow("CJK")                << QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd\xe3\x80\x82\xe3\x81\x93\xe3\x82\x93") << true;
    QTest::newRow("Hangul syllables")   << QString::fromUtf8("\xec\x95\x88\xeb\x85\x95") << true;
    // The accent is a code point of its own after the e. The Latin row has é as a single code
    // point and is accepted.
    QTest::newRow("combining accent")   << QString::fromUtf8("e\xcc\x81")                  << false;
    QTest::newRow("Hebrew")             << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") << false;
    QTest::newRow("Arabic")             << QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7") << false;
    QTest::newRow("Devanagari")         << QString::fromUtf8("\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87") << false;
    QTest::newRow("Thai")               << QString::fromUtf8("\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5") << false;
    QTest::newRow("emoji")              << QString::fromUtf8("\xf0\x9f\x98\x80")           << false;
    QTest::newRow("zero-width joiner")  << QString::fromUtf8("a\xe2\x80\x8d""b")           << false;
    // U+2764 followed by U+FE0F, which only selects how the character before it is drawn.
    QTest::newRow("variation selector") << QString::fromUtf8("\xe2\x9d\xa4\xef\xb8\x8f")   << false;
    QTest::newRow("control character")  << QString::fromUtf8("a\x01")                      << false;
    // clang-format on
}

void tst_widt::fWidtSafe()
{
    QFETCH(QString, sText);
    QFETCH(bool, bSafe);
    QCOMPARE(melvoWidt::fWidtSafe(sText), bSafe);
}

// The bound is above the sum, by more on a longer line, and never wraps round.
void tst_widt::fWidtHigh()
{
    // Even an empty line needs some room, so the bound for 0 is at least 2.
    QVERIFY(melvoWidt::fWidtHigh(0) >= 2);
    // The fraction must not simply be cut off or rounded up: 100.5 giving 101 would fail.
    QVERIFY(melvoWidt::fWidtHigh(100.5) > 101);
    // At 1000 the margin is at least 20, ten times the least margin asked for at 0.
    QVERIFY(melvoWidt::fWidtHigh(1000) >= 1020);
    // The sum is far beyond a 32-bit int, so the result has to stop at the largest int instead of
    // turning negative.
    QCOMPARE(melvoWidt::fWidtHigh(1e12), 2147483647);
}

// No application object is created, so tests in this class cannot rely on an event loop or on
// fonts.
QTEST_APPLESS_MAIN(tst_widt)
#include "tst_widt.moc"
