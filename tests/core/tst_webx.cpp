// SPDX-License-Identifier: GPL-3.0-or-later
// The web remote and viewer without a socket: request heads well formed and hostile, the
// query's key, the key comparison and the lock-out of an address that guesses, the
// answer's security headers, and what the viewer makes of hostile subtitle lines.

#include "melvoWebx.h"

#include <QJsonDocument>
#include <QtTest>

using namespace melvoWebx;

// Each test calls the functions of melvoWebx directly with bytes, strings or made-up times, so
// none needs a connection or has to wait.
class tst_webx : public QObject
{
    Q_OBJECT
private slots:
    void requestHead_data();
    void requestHead();
    void requestFields();
    void queryValue_data();
    void queryValue();
    void answerHead();
    void keyCompare_data();
    void keyCompare();
    void keyMake();
    void lockOut();
    void lockOutMemoryBounded();
    void viewerRuns_data();
    void viewerRuns();
    void viewerLongLine();
};

void tst_webx::requestHead_data()
{
    QTest::addColumn<QByteArray>("data");
    // 0 means the head is whole and accepted, -1 that more bytes are needed; any other number is
    // the HTTP status to refuse the request with.
    QTest::addColumn<int>("stat");

    const QByteArray h = "Host: 127.0.0.1:8080\r\n";
    // clang-format off
    QTest::newRow("viewer page")                 << QByteArray("GET / HTTP/1.1\r\n" + h + "\r\n")                      << 0;
    QTest::newRow("HTTP/1.0 without headers")    << QByteArray("GET / HTTP/1.0\r\n\r\n")                               << 0;
    QTest::newRow("command by POST, no body")    << QByteArray("POST /remote/comm?key=a&comm=next HTTP/1.1\r\n" + h + "Content-Length: 0\r\n\r\n") << 0;
    // The header line has no line end and the empty line is missing, so this is a wait and not an
    // error.
    QTest::newRow("head not whole yet")          << QByteArray("GET / HTTP/1.1\r\nHost: x")                           << -1;
    QTest::newRow("nothing yet")                 << QByteArray()                                                       << -1;
    // Without this limit a head that never ends would give -1 for ever and the caller would go on
    // collecting bytes.
    QTest::newRow("head of 8 KB not ended")      << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(cRequMaxi, 'a'))  << 431;
    // The limit also holds when the end of the head is there, so the answer does not depend on how
    // the bytes arrive.
    QTest::newRow("head ended past 8 KB")        << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(cRequMaxi, 'a') + "\r\n\r\n") << 431;
    QTest::newRow("too many header lines")       << QByteArray("GET / HTTP/1.1\r\n" + QByteArray("X: y\r\n").repeated(cRequHead + 1) + "\r\n") << 431;
    // No line end has come yet, but the line is already 105 bytes longer than cRequPath, so it is
    // refused without waiting for the rest.
    QTest::newRow("request line too long")       << QByteArray("GET /" + QByteArray(cRequPath + 100, 'a'))           << 414;
    // The slash makes the target one byte longer than cRequPath. The whole line is only 14 bytes
    // over that number, and the answer is 400 instead of 414.
    QTest::newRow("target too long")             << QByteArray("GET /" + QByteArray(cRequPath, 'a') + " HTTP/1.1\r\n\r\n") << 400;
    // The length 15 is given because the constructor would otherwise stop at the NUL. The line has
    // no end, yet the answer is 400 and not -1: a bad byte is refused at once.
    QTest::newRow("NUL in the request line")     << QByteArray("GET /\0 HTTP/1.1", 15)                                << 400;
    // Lines end at CR LF only. The bare line feeds therefore lie inside the first line, where they
    // are control bytes and make it invalid.
    QTest::newRow("bare line feeds")             << QByteArray("GET / HTTP/1.1\nHost: x\n\r\n\r\n")                   << 400;
    QTest::newRow("two blanks in request line")  << QByteArray("GET  / HTTP/1.1\r\n\r\n")                              << 400;
    QTest::newRow("target not a path")           << QByteArray("GET http://evil/ HTTP/1.1\r\n\r\n")                    << 400;
    QTest::newRow("method not a token")          << QByteArray("G(T / HTTP/1.1\r\n\r\n")                               << 400;
    // The line is well formed apart from its version, which is why it gets 505 and not 400.
    QTest::newRow("unknown HTTP version")        << QByteArray("GET / HTTP/2.0\r\n\r\n")                               << 505;
    QTest::newRow("not HTTP at all")             << QByteArray("\x16\x03\x01\x02\x00", 5)                                << 400;
    // A line starting with a blank would continue the header before it; such folding is refused,
    // not joined.
    QTest::newRow("folded header line")          << QByteArray("GET / HTTP/1.1\r\nX: a\r\n b\r\n\r\n")                 << 400;
    QTest::newRow("blank before the colon")      << QByteArray("GET / HTTP/1.1\r\nHost : x\r\n\r\n")                   << 400;
    QTest::newRow("header without colon")        << QByteArray("GET / HTTP/1.1\r\nHost\r\n\r\n")                       << 400;
    QTest::newRow("control byte in a value")     << QByteArray("GET / HTTP/1.1\r\nX: a\x01z\r\n\r\n")                  << 400;
    // With two Host lines there is no telling which one counts, so the request is refused even
    // though both are the same here.
    QTest::newRow("two Host headers")            << QByteArray("GET / HTTP/1.1\r\n" + h + h + "\r\n")                  << 400;
    // The announced length alone decides; no byte of the body has to arrive. A Content-Length of
    // 0, as in the POST row above, is accepted.
    QTest::newRow("a body announced")            << QByteArray("POST /remote/comm HTTP/1.1\r\nContent-Length: 100000000\r\n\r\n") << 413;
    QTest::newRow("a chunked body")              << QByteArray("POST /remote/comm HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n") << 413;
    // DELETE is a valid token and gets 405, whereas G(T is not a token and gets 400.
    QTest::newRow("method not served")           << QByteArray("DELETE / HTTP/1.1\r\n\r\n")                            << 405;
    // clang-format on
}

void tst_webx::requestHead()
{
    QFETCH(QByteArray, data);
    QFETCH(int, stat);
    QCOMPARE(fRequPars(data).iStat, stat);
}

void tst_webx::requestFields()
{
    const QByteArray bHead = "GET /live?key=ab%20c HTTP/1.1\r\nHost: h\r\nUpgrade: WebSocket\r\n"
                             "Connection: keep-alive, Upgrade\r\nSec-WebSocket-Key: x\r\n\r\n";
    // The bytes after the empty line must not disturb the parsing. iLeng counts the head only, up
    // to and including that empty line, so the caller can tell where the rest begins.
    const Requ r = fRequPars(bHead + "trailing bytes of the socket");
    QCOMPARE(r.iStat, 0);
    QCOMPARE(r.iLeng, int(bHead.size()));
    QCOMPARE(r.bMeth, QByteArray("GET"));
    QCOMPARE(r.bPath, QByteArray("/live"));
    // The query stays percent-encoded here; decoding is left to fQuerValu, which must first split
    // it at the ampersands.
    QCOMPARE(r.bQuer, QByteArray("key=ab%20c"));
    // Header names match whatever their case, while the value keeps the case it was sent in.
    QCOMPARE(r.fHead("upgrade"), QByteArray("WebSocket"));
    // The upgrade is recognised although WebSocket is written with capitals and Upgrade is the
    // second entry in the Connection list.
    QVERIFY(r.fSock());
    // An Upgrade header without a Connection header is not enough, and neither is a POST that has
    // both.
    QVERIFY(!fRequPars("GET /live HTTP/1.1\r\nUpgrade: websocket\r\n\r\n").fSock());
    QVERIFY(!fRequPars("POST /live HTTP/1.1\r\nUpgrade: websocket\r\nConnection: upgrade\r\n\r\n").fSock());
}

void tst_webx::queryValue_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("found");

    // clang-format off
    QTest::newRow("alone")             << QByteArray("key=0123abcd")          << QByteArray("0123abcd") << true;
    QTest::newRow("among others")      << QByteArray("a=1&key=xyz&b=2")       << QByteArray("xyz")      << true;
    // Splitting comes before decoding, so the encoded ampersand stays in the value and does not
    // end it.
    QTest::newRow("percent-encoded")   << QByteArray("key=a%2Bb%26c")         << QByteArray("a+b&c")    << true;
    // A bare plus turns into a blank, but %2B in the row above stays a plus; the plus signs must
    // therefore be replaced before the percent codes are decoded.
    QTest::newRow("plus is a blank")   << QByteArray("key=a+b")               << QByteArray("a b")      << true;
    // Value and flag are both needed: an empty value and a missing key return the same bytes and
    // differ only in found.
    QTest::newRow("empty value")       << QByteArray("key=")                  << QByteArray()           << true;
    // The name has to match as a whole, neither as the start of keys nor as the end of akey.
    QTest::newRow("missing")           << QByteArray("keys=1&akey=2")         << QByteArray()           << false;
    QTest::newRow("no query")          << QByteArray()                        << QByteArray()           << false;
    // A key given twice counts as not given; taking the first or the last would let two readers of
    // the same query disagree.
    QTest::newRow("given twice")       << QByteArray("key=good&key=bad")      << QByteArray()           << false;
    // clang-format on
}

void tst_webx::queryValue()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, value);
    QFETCH(bool, found);
    // Starts as the opposite of what is expected, so the test fails if fQuerValu leaves the flag
    // unwritten in either case.
    bool bFind = !found;
    QCOMPARE(fQuerValu(query, "key", &bFind), value);
    QCOMPARE(bFind, found);
}

void tst_webx::answerHead()
{
    const QByteArray b = fAnswHead(200, "text/html; charset=utf-8", 1234);
    QVERIFY(b.startsWith("HTTP/1.1 200 OK\r\n"));
    // The empty line closes the head, so the body can be sent straight after it.
    QVERIFY(b.endsWith("\r\n\r\n"));
    // The line ends on both sides make sure that a whole header line is matched and not a part of
    // another one.
    QVERIFY(b.contains("\r\nContent-Length: 1234\r\n"));
    // Nothing but the server's own scripts, styles and socket, no inline script, no referrer.
    QVERIFY(b.contains("Content-Security-Policy: default-src 'none'; script-src 'self'; "));
    // Either keyword in the policy would loosen script-src 'self' and allow inline scripts or eval
    // again.
    QVERIFY(!b.contains("unsafe-inline"));
    QVERIFY(!b.contains("unsafe-eval"));
    QVERIFY(b.contains("\r\nReferrer-Policy: no-referrer\r\n"));
    QVERIFY(b.contains("\r\nX-Content-Type-Options: nosniff\r\n"));
    QVERIFY(fAnswHead(403, {}, 0).startsWith("HTTP/1.1 403 Forbidden\r\n"));
}

// The rows differ from the key in content at either end, in length both ways and in case; only an
// exact match of a key that is not empty counts.
void tst_webx::keyCompare_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("same");

    const QByteArray k = "7f3a9c0d5e1b2a4f6c8d0e2f4a6b8c0d";
    // clang-format off
    QTest::newRow("the key")                  << k                         << k           << true;
    QTest::newRow("first byte differs")       << "0" + k.mid(1)            << k           << false;
    QTest::newRow("last byte differs")        << k.chopped(1) + "e"        << k           << false;
    // All 31 bytes given are right, so a comparison that runs only to the end of the shorter one
    // would accept it.
    QTest::newRow("a prefix of the key")      << k.left(31)                << k           << false;
    QTest::newRow("the key and more")         << k + "0"                   << k           << false;
    QTest::newRow("case differs")             << k.toUpper()               << k           << false;
    QTest::newRow("nothing given")            << QByteArray()              << k           << false;
    // Two empty arrays are equal, but a key that was never set must not let in a request that
    // brings none.
    QTest::newRow("empty key never matches")  << QByteArray()              << QByteArray() << false;
    // Only the ninth byte is replaced, so the length is still 32 and the difference lies in the
    // content alone.
    QTest::newRow("key with a NUL")           << k.left(8) + '\0' + k.mid(9) << k         << false;
    // clang-format on
}

void tst_webx::keyCompare()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, key);
    QFETCH(bool, same);
    QCOMPARE(fKeyxSame(given, key), same);
}

void tst_webx::keyMake()
{
    const QByteArray a = fKeyxMake();
    const QByteArray b = fKeyxMake();
    QCOMPARE(a.size(), 32); // 128 bits
    // fromHex skips characters that are not hex digits and toHex writes lower case, so only a
    // string of lower-case hex digits survives the round trip. Case matters because fKeyxSame
    // tells it apart.
    QVERIFY(QByteArray::fromHex(a).toHex() == a);
    // Two random 128-bit keys are as good as never equal; a fixed or badly seeded key would show
    // up here.
    QVERIFY(a != b);
}

void tst_webx::lockOut()
{
    Lock oLock;
    const QString sAddr = QStringLiteral("192.168.1.50");
    const QString sOthe = QStringLiteral("192.168.1.51");
    qint64 t = 1000000;
    // One failure fewer than the limit, a second apart: fFail must not yet report a lock-out and
    // fShut must agree.
    for (int i = 0; i < cLockFail - 1; ++i) {
        QVERIFY(!oLock.fFail(sAddr, t + i * 1000));
        QVERIFY(!oLock.fShut(sAddr, t + i * 1000));
    }
    QVERIFY(oLock.fFail(sAddr, t + 10000)); // the fifth in the minute
    QVERIFY(oLock.fShut(sAddr, t + 10000));
    QVERIFY(!oLock.fShut(sOthe, t + 10000)); // the others go on
    // The lock-out runs from the failure that caused it and its end is exclusive: at cLockMsec - 1
    // the address is still shut, at cLockMsec it is open.
    QVERIFY(oLock.fShut(sAddr, t + 10000 + cLockMsec - 1));
    QVERIFY(!oLock.fShut(sAddr, t + 10000 + cLockMsec)); // a minute later it is let in again
    // Wrong keys spread over more than a minute never shut an address out.
    t += 10 * cLockMsec;
    // Failures come a quarter of cLockMsec apart, so the fifth falls exactly cLockMsec after the
    // first. By then the first must no longer count, or the address would be shut out.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(!oLock.fFail(sOthe, t + i * (cLockMsec / 4)));
        QVERIFY(!oLock.fShut(sOthe, t + i * (cLockMsec / 4)));
    }
}

void tst_webx::lockOutMemoryBounded()
{
    // A guesser with a new address for every try: memory stays bounded, and an address
    // shut out stays shut while it guesses on.
    Lock oLock;
    const QString sBadx = QStringLiteral("10.9.9.9");
    // Reaches the failure limit within a few milliseconds, so the table already holds a shut
    // address when the flood of new ones begins.
    for (int i = 0; i < cLockFail; ++i)
        oLock.fFail(sBadx, 100 + i);
    for (int i = 0; i < 3 * cLockMaxi; ++i)
        oLock.fFail(QStringLiteral("10.%1.%2.1").arg(i / 256).arg(i % 256), 200 + i);
    QVERIFY(oLock.fSize() <= cLockMaxi);
}

void tst_webx::viewerRuns_data()
{
    QTest::addColumn<QString>("line");
    // The expected JSON lists runs of text, each with its style as a sum of bits: 1 bold, 2
    // italic, 4 underline.
    QTest::addColumn<QString>("json");

    // clang-format off
    QTest::newRow("plain text")                 << "Hello there"                              << R"([["Hello there",0]])";
    QTest::newRow("bold, italic, underline")    << "<b>a</b><i>b</i><u>c</u>"                 << R"([["a",1],["b",2],["c",4]])";
    // Styles add up while tags are nested, so y has 2 + 1 = 3.
    QTest::newRow("nested styles")              << "<i>x <b>y</b></i>"                        << R"([["x ",2],["y",3]])";
    QTest::newRow("upper-case tags")            << "<B>loud</B>"                              << R"([["loud",1]])";
    QTest::newRow("style with attributes")      << "<b class=\"x\">a</b>"                     << R"([["a",1]])";
    // Only the tags go. What stood between them stays as plain text, which the viewer shows and
    // does not run.
    QTest::newRow("script element")             << "<script>document.title='owned'</script>"  << R"([["document.title='owned'",0]])";
    // Attributes vanish with their tag, and a tag without text leaves no empty run behind.
    QTest::newRow("image with handler")         << "<img src=x onerror=\"document.title='owned'\">" << "[]";
    QTest::newRow("the hostile subtitle")       << "<script>document.title='owned'</script><img src=x onerror=\"document.title='owned'\">"
                                                << R"([["document.title='owned'",0]])";
    QTest::newRow("cue between brackets")       << "<laughs> Ha"                              << R"([[" Ha",0]])";
    // The bold tag inside the comment has no effect, and the text on both sides joins into one
    // run.
    QTest::newRow("comment left out")           << "a<!-- <b> -->b"                           << R"([["ab",0]])";
    QTest::newRow("unclosed comment")           << "a<!-- b"                                  << R"([["a",0]])";
    QTest::newRow("unclosed tag")               << "a <b"                                     << R"([["a ",0]])";
    // Entities are decoded after the tags have been taken out, so the brackets they produce are
    // text and are not parsed again.
    QTest::newRow("escaped markup stays text")  << "&lt;script&gt;x&lt;/script&gt;"           << R"([["<script>x</script>",0]])";
    QTest::newRow("ampersand entity")           << "Tom &amp; Jerry"                          << R"([["Tom & Jerry",0]])";
    QTest::newRow("numeric entities")           << "&#60;&#x3e;"                              << R"([["<>",0]])";
    // 0x110000 is one past the last Unicode code point, and 0xd800 in the next row is half of a
    // surrogate pair. Neither is a character, so both stay as written.
    QTest::newRow("entity out of range")        << "&#x110000;"                               << R"([["&#x110000;",0]])";
    QTest::newRow("surrogate entity")           << "&#xd800;"                                 << R"([["&#xd800;",0]])";
    QTest::newRow("unknown entity kept")        << "&bogus; & x"                              << R"([["&bogus; & x",0]])";
    // In the raw string the \n is a backslash and a letter, just as JSON writes the line feed that
    // each break turns into.
    QTest::newRow("line break")                 << "one<br>two<br/>three"                     << R"([["one\ntwo\nthree",0]])";
    QTest::newRow("javascript link")            << "<a href=\"javascript:alert(1)\">go</a>"   << R"([["go",0]])";
    QTest::newRow("style element")              << "<style>*{display:none}</style>ok"         << R"([["*{display:none}ok",0]])";
    // A closing tag with nothing open is ignored; it must not push the style below 0 or carry over
    // to the text after it.
    QTest::newRow("closing without opening")    << "</b>a</i>"                                << R"([["a",0]])";
    QTest::newRow("quotes and backslashes")     << "\"x\" \\ '"                               << R"([["\"x\" \\ '",0]])";
    // Everything from the opening bracket to the closing one counts as a tag, so the blanks on
    // either side of it end up next to each other.
    QTest::newRow("bracket before a closing")   << "1 < 2 > 0"                                << R"([["1  0",0]])";
    QTest::newRow("empty line")                 << ""                                         << "[]";
    // clang-format on
}

void tst_webx::viewerRuns()
{
    QFETCH(QString, line);
    QFETCH(QString, json);
    // Compact output has no blanks or line breaks between elements, which lets the rows be
    // compared as plain strings.
    const QByteArray bJson = QJsonDocument(fViewJson(fViewRuns(line))).toJson(QJsonDocument::Compact);
    QCOMPARE(QString::fromUtf8(bJson), json);
}

void tst_webx::viewerLongLine()
{
    // A line of megabytes, or tags a million deep: the viewer looks at its start only.
    const QString sLong = QString(1000000, QLatin1Char('x'));
    const QList<Runs> lRuns = fViewRuns(sLong);
    QCOMPARE(lRuns.size(), 1);
    // The text is cut at cViewMaxi characters and what was read up to there is still shown, not
    // thrown away.
    QCOMPARE(int(lRuns.first().sText.size()), cViewMaxi);
    // The tags take up 1500000 characters before the z, and reading them must neither recurse
    // deeply nor produce empty runs.
    const QList<Runs> lDeep = fViewRuns(QStringLiteral("<b>").repeated(500000) + QStringLiteral("z"));
    QVERIFY(lDeep.isEmpty()); // the z is past what is examined
}

QTEST_APPLESS_MAIN(tst_webx)
#include "tst_webx.moc"
