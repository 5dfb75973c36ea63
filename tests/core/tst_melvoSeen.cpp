// SPDX-License-Identifier: GPL-3.0-or-later
// What the display lays out of a subtitle line: the text cut to what a box can show, tags
// nested past what any subtitle needs left out with their closing tags.

#include "melvoSeen.h"

#include <QtTest>

// Feeds subtitle lines, box sizes and table cells to the melvoSeen functions and compares the
// results with worked-out answers. Qt Test runs a slot once for each row of the slot of the same
// name ending in _data, so a new case is one more row, with its values in the order of the
// columns. fSeenCell has no table, because its inputs are too long to write out and are built in
// the test itself.
class tst_melvoSeen : public QObject
{
    Q_OBJECT
private slots:
    void fSeenText_data();
    void fSeenText();
    void fSeenChar_data();
    void fSeenChar();
    void fSeenCell();
};

void tst_melvoSeen::fSeenText_data()
{
    QTest::addColumn<QString>("sText");
    QTest::addColumn<int>("iChar");
    QTest::addColumn<int>("iDeep");
    QTest::addColumn<QString>("sSeen");
    const QString sB3 = QStringLiteral("<b>").repeated(3);
    const QString sC3 = QStringLiteral("</b>").repeated(3);
    // clang-format off
    QTest::newRow("plain, within")            << "Hello there"                    << 100 << 16 << "Hello there";
    QTest::newRow("tags, within")             << "<i>Hi</i> <font color=red>x</font>" << 100 << 16 << "<i>Hi</i> <font color=red>x</font>";
    QTest::newRow("plain, cut")               << "abcdefghij"                     << 4   << 16 << "abcd";
    // The kept tag takes one of the four places however long it is, which leaves three for abc.
    // The closing tag lies past the cut and is not added back.
    QTest::newRow("a kept tag counts one")    << "<b>abcdef</b>"                  << 4   << 16 << "<b>abc";
    QTest::newRow("entity counts its length") << "&amp;bc"                        << 3   << 16 << "&am";
    QTest::newRow("two deep of three")        << sB3 + "x" + sC3                  << 100 << 2  << "<b><b>x</b></b>";
    // The result costs 4: one for each kept tag and two for xy. Had the four tags left out been
    // counted as well, the total would be 8 and the limit of 6 would cut the text.
    QTest::newRow("deep ones cost nothing")   << sB3 + "xy" + sC3                 << 6   << 1  << "<b>xy</b>";
    // The u is third and is left out. The closing b also ends the i and u opened inside it, so the
    // later closing u has no partner and stays, like any stray one.
    QTest::newRow("closing closes inner")     << "<b><i><u>x</b>y</u>"            << 100 << 2  << "<b><i>x</b>y</u>";
    QTest::newRow("stray closing kept")       << "x</b></i>y"                     << 100 << 16 << "x</b></i>y";
    QTest::newRow("void tags nest nothing")   << "<b><br><img src=a><hr/>x</b>"   << 100 << 1  << "<b><br><img src=a><hr/>x</b>";
    QTest::newRow("self-closed tag")          << "<b><span/>x</b>"                << 100 << 1  << "<b><span/>x</b>";
    QTest::newRow("cue left unclosed")        << "<cue>a<cue>b<cue>c"             << 100 << 2  << "<cue>a<cue>bc";
    QTest::newRow("comment kept")             << "a<!-- <b> -->b"                 << 100 << 0  << "a<!-- <b> -->b";
    QTest::newRow("tag to the end")           << "a<b c=d"                        << 100 << 16 << "a<b c=d";
    QTest::newRow("upper-case names")         << "<B><I>x</i></b>y"               << 100 << 1  << "<B>x</b>y";
    QTest::newRow("long tag left out")        << "a<font face=\"" + QString(1100, 'f') + "\">b</font>c" << 100 << 16 << "abc";
    // The emoji is two UTF-16 units, so a cut at 3 would fall between them. The literal is split
    // before cd because C++ would otherwise read those letters as part of the hex escape.
    QTest::newRow("no half character")        << QString::fromUtf8("ab\xF0\x9F\x98\x80" "cd") << 3 << 16 << "ab";
    QTest::newRow("nothing")                  << ""                               << 10  << 16 << "";
    // clang-format on
}

void tst_melvoSeen::fSeenText()
{
    QFETCH(QString, sText);
    QFETCH(int, iChar);
    QFETCH(int, iDeep);
    QFETCH(QString, sSeen);
    QCOMPARE(melvoSeen::fSeenText(sText, iChar, iDeep), sSeen);
}

void tst_melvoSeen::fSeenChar_data()
{
    QTest::addColumn<int>("iWidt");
    QTest::addColumn<int>("iHeig");
    QTest::addColumn<int>("iPixe");
    QTest::addColumn<qsizetype>("iChar");
    // clang-format off
    QTest::newRow("display line, 22 px")  << 1278 << 30  << 22 << qsizetype(3 * 641 + 64);
    QTest::newRow("narrow, 40 px")        << 100  << 61  << 40 << qsizetype(3 * 22 + 64);
    QTest::newRow("tiny font: the cap")   << 1278 << 100 << 4  << melvoSeen::cSeenMaxi;
    QTest::newRow("hidden line")          << 0    << 0   << 22 << qsizetype(2 * 2 + 64);
    // clang-format on
}

void tst_melvoSeen::fSeenChar()
{
    QFETCH(int, iWidt);
    QFETCH(int, iHeig);
    QFETCH(int, iPixe);
    QFETCH(qsizetype, iChar);
    QCOMPARE(melvoSeen::fSeenChar(iWidt, iHeig, iPixe), iChar);
}

// A 10 MB line: what is kept is bounded and is the start of the line; the same for ten
// thousand nested tags.
void tst_melvoSeen::fSeenCell()
{
    const QString sLong(10 * 1024 * 1024, QLatin1Char('w'));
    QCOMPARE(melvoSeen::fSeenCell(sLong, 300), sLong.left(300));
    QCOMPARE(melvoSeen::fSeenCell(QStringLiteral("short"), 300), QStringLiteral("short"));
    QCOMPARE(melvoSeen::fSeenCell(QString::fromUtf8("a\xF0\x9F\x98\x80"), 2), QStringLiteral("a"));
    const QString sSeen = melvoSeen::fSeenText(sLong, melvoSeen::cSeenMaxi);
    QCOMPARE(sSeen, sLong.left(melvoSeen::cSeenMaxi));
    // The tags are never closed, so the depth keeps growing. The x still appears because the
    // openings beyond cSeenDeep use up none of the length.
    const QString sDeep = QStringLiteral("<font>").repeated(10000) + QStringLiteral("x");
    QCOMPARE(melvoSeen::fSeenText(sDeep, melvoSeen::cSeenMaxi),
             QStringLiteral("<font>").repeated(melvoSeen::cSeenDeep) + QStringLiteral("x"));
}

QTEST_APPLESS_MAIN(tst_melvoSeen)
#include "tst_melvoSeen.moc"
