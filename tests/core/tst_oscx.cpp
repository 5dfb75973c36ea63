// SPDX-License-Identifier: GPL-3.0-or-later
// Show control by OSC: who is let in (addresses and ranges of IPv4 and IPv6, the mapped
// IPv4 of a dual-stack socket, entries that are neither), when the server may keep to the
// loopback, the address table with its argument types, and the flood limit.

#include "melvoOscx.h"

#include <QtTest>

using namespace melvoOscx;
// Comm and Drop are declared to Qt's type system so that the address table can have columns of
// them and QFETCH can read them back.
Q_DECLARE_METATYPE(melvoOscx::Comm)
Q_DECLARE_METATYPE(melvoOscx::Drop)

class tst_oscx : public QObject
{
    Q_OBJECT
private slots:
    void senderFilter_data();
    void senderFilter();
    void badEntries_data();
    void badEntries();
    void loopbackOnly_data();
    void loopbackOnly();
    void addressTable_data();
    void addressTable();
    void everyCommandHasItsPath();
    void floodLimit();
};

void tst_oscx::senderFilter_data()
{
    // The list is what a user would type in, and the sender is an address as text. Both go through
    // the real parser, so a row tests the reading of the list and the matching together.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("taken");

    // clang-format off
    QTest::newRow("factory list lets the machine in")   << "127.0.0.1"             << "127.0.0.1"          << true;
    QTest::newRow("factory list keeps 127.0.0.2 out")   << "127.0.0.1"             << "127.0.0.2"          << false;
    QTest::newRow("factory list keeps the network out") << "127.0.0.1"             << "192.168.1.20"       << false;
    // With no entries nothing matches, so an empty list shuts out even the machine itself. It does
    // not mean that there is no filter.
    QTest::newRow("empty list lets nobody in")          << ""                      << "127.0.0.1"          << false;
    QTest::newRow("second entry of the list")           << "10.0.0.5, 192.168.1.20" << "192.168.1.20"      << true;
    QTest::newRow("blanks around the commas")           << " 10.0.0.5 ,  10.0.0.6 " << "10.0.0.6"          << true;
    QTest::newRow("IPv4 /24 holds its last address")    << "192.168.1.0/24"        << "192.168.1.255"      << true;
    QTest::newRow("IPv4 /24 ends at the next block")    << "192.168.1.0/24"        << "192.168.2.0"        << false;
    QTest::newRow("IPv4 /23 across two blocks")         << "192.168.0.0/23"        << "192.168.1.77"       << true;
    // /25 fixes the top bit of the last octet at 0, so 127 is the last address inside and 128 the
    // first outside. This row and the next test both sides of that edge.
    QTest::newRow("IPv4 /25 upper half out")            << "10.1.2.0/25"           << "10.1.2.128"         << false;
    QTest::newRow("IPv4 /25 lower half in")             << "10.1.2.0/25"           << "10.1.2.127"         << true;
    // Only the first 8 bits are compared, so the 7 at the end of the entry plays no part and the
    // range is all of 10.x.x.x.
    QTest::newRow("host bits of the range ignored")     << "10.0.0.7/8"            << "10.200.3.4"         << true;
    QTest::newRow("IPv4 /0 lets every IPv4 in")         << "0.0.0.0/0"             << "203.0.113.9"        << true;
    // A prefix of 0 compares no bits at all, so the address family has to be checked as well, or
    // this entry would let every IPv6 sender in.
    QTest::newRow("IPv4 /0 lets no IPv6 in")            << "0.0.0.0/0"             << "2001:db8::1"        << false;
    QTest::newRow("IPv4 /32 is the address alone")      << "10.0.0.1/32"           << "10.0.0.2"           << false;
    QTest::newRow("mapped IPv4 sender matches IPv4")    << "127.0.0.1"             << "::ffff:127.0.0.1"   << true;
    QTest::newRow("mapped IPv4 sender outside range")   << "10.0.0.0/8"            << "::ffff:11.0.0.1"    << false;
    QTest::newRow("IPv6 loopback")                      << "::1"                   << "::1"                << true;
    QTest::newRow("IPv6 loopback is not IPv4's")        << "::1"                   << "127.0.0.1"          << false;
    // Addresses are compared by value and not as text: the shortened zeros and the case of the
    // letters differ here.
    QTest::newRow("IPv6 written another way")           << "2001:db8:0:0::5"       << "2001:DB8::5"        << true;
    QTest::newRow("IPv6 /64 holds its hosts")           << "fd00:1:2:3::/64"       << "fd00:1:2:3:aa:bb:cc:dd" << true;
    QTest::newRow("IPv6 /64 ends at the next")          << "fd00:1:2:3::/64"       << "fd00:1:2:4::1"      << false;
    // The first bytes fc and fd differ only in their eighth bit, which /7 does not compare.
    QTest::newRow("IPv6 /7 unique local")               << "fc00::/7"              << "fdff::1"            << true;
    // The part after the percent sign names the local network interface and is no part of the
    // address bits, so it must not stop the match.
    QTest::newRow("IPv6 zone of a link-local sender")   << "fe80::/10"             << "fe80::1%eth0"       << true;
    // A sender has to be a numeric address. Names are not resolved, so localhost does not become
    // 127.0.0.1.
    QTest::newRow("sender that is a name is no sender") << "127.0.0.1"             << "localhost"          << false;
    QTest::newRow("sender that is empty")               << "127.0.0.1"             << ""                   << false;
    // An unreadable entry drops out alone, and the entries after it still count.
    QTest::newRow("bad entry beside a good one")        << "nonsense, 10.0.0.1"    << "10.0.0.1"           << true;
    QTest::newRow("bad range lets nobody in by it")     << "10.0.0.0/33"           << "10.0.0.1"           << false;
    // clang-format on
}

void tst_oscx::senderFilter()
{
    QFETCH(QString, list);
    QFETCH(QString, sender);
    QFETCH(bool, taken);
    // fFromPars turns the text into ranges once, and fFromTake then judges a sender against them.
    QCOMPARE(fFromTake(fFromPars(list), sender), taken);
}

void tst_oscx::badEntries_data()
{
    QTest::addColumn<QString>("list");
    // Rejected entries are expected back exactly as written, so that they can be shown to whoever
    // typed them.
    QTest::addColumn<QStringList>("bad");
    QTest::addColumn<int>("ranges");

    // clang-format off
    QTest::newRow("all good")                << "127.0.0.1,::1,10.0.0.0/8"    << QStringList()                                  << 3;
    QTest::newRow("a name")                  << "127.0.0.1,desk.local"        << QStringList{"desk.local"}                      << 1;
    QTest::newRow("IPv4 prefix past 32")     << "10.0.0.0/33"                 << QStringList{"10.0.0.0/33"}                     << 0;
    QTest::newRow("IPv6 prefix past 128")    << "::/129"                      << QStringList{"::/129"}                          << 0;
    QTest::newRow("negative prefix")         << "10.0.0.0/-1"                 << QStringList{"10.0.0.0/-1"}                     << 0;
    // A slash with nothing behind it is an error. Reading it as 0 would open the list to every
    // IPv4 address.
    QTest::newRow("empty prefix")            << "10.0.0.0/"                   << QStringList{"10.0.0.0/"}                       << 0;
    // The whole prefix must be a number. Reading only the leading 8 would accept a mistyped entry.
    QTest::newRow("prefix of letters")       << "10.0.0.0/8a"                 << QStringList{"10.0.0.0/8a"}                     << 0;
    QTest::newRow("five parts")              << "1.2.3.4.5"                   << QStringList{"1.2.3.4.5"}                       << 0;
    QTest::newRow("octet past 255")          << "10.0.0.256"                  << QStringList{"10.0.0.256"}                      << 0;
    // Stray commas give neither a range nor a complaint.
    QTest::newRow("empty entries skipped")   << ",,127.0.0.1,,"               << QStringList()                                  << 1;
    // clang-format on
}

void tst_oscx::badEntries()
{
    QFETCH(QString, list);
    QFETCH(QStringList, bad);
    QFETCH(int, ranges);
    const From oFrom = fFromPars(list);
    QCOMPARE(oFrom.lBadx, bad);
    QCOMPARE(int(oFrom.lRang.size()), ranges);
}

void tst_oscx::loopbackOnly_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("loop");

    // clang-format off
    QTest::newRow("factory list")            << "127.0.0.1"            << true;
    QTest::newRow("IPv4 and IPv6 loopback")  << "127.0.0.1,::1"        << true;
    QTest::newRow("all of 127/8")            << "127.0.0.0/8"          << true;
    // /7 covers both 126.x.x.x and 127.x.x.x. The range contains the loopback but reaches beyond
    // it, so the answer is false.
    QTest::newRow("wider than 127/8")        << "126.0.0.0/7"          << false;
    // A single entry outside the loopback is enough to make the answer false.
    QTest::newRow("one address of the house") << "127.0.0.1,10.0.0.9"  << false;
    QTest::newRow("every IPv4")              << "0.0.0.0/0"            << false;
    QTest::newRow("IPv6 range")              << "fd00::/8"             << false;
    // A list without ranges has none that reaches beyond the loopback, so the answer is true.
    QTest::newRow("nobody")                  << ""                     << true;
    // clang-format on
}

void tst_oscx::loopbackOnly()
{
    QFETCH(QString, list);
    QFETCH(bool, loop);
    QCOMPARE(fFromLoop(fFromPars(list)), loop);
}

void tst_oscx::addressTable_data()
{
    // Path and type are byte arrays, and the rows wrap their literals in QByteArray because Qt
    // Test would store a bare literal as a QString, which does not fit the column.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("type");
    // The integer that came with the message. It is passed in every row, including those whose
    // type string has no integer, and must then leave no trace in the result.
    QTest::addColumn<int>("inte");
    QTest::addColumn<Drop>("drop");
    QTest::addColumn<Comm>("comm");
    QTest::addColumn<int>("rows");

    // clang-format off
    QTest::newRow("next")                     << QByteArray("/melvo/next")   << QByteArray()     << 0  << Drop::Take << Comm::Next << 0;
    QTest::newRow("prev")                     << QByteArray("/melvo/prev")   << QByteArray()     << 0  << Drop::Take << Comm::Prev << 0;
    QTest::newRow("go")                       << QByteArray("/melvo/go")     << QByteArray()     << 0  << Drop::Take << Comm::Goxx << 0;
    QTest::newRow("pause")                    << QByteArray("/melvo/pause")  << QByteArray()     << 0  << Drop::Take << Comm::Paus << 0;
    QTest::newRow("hide")                     << QByteArray("/melvo/hide")   << QByteArray()     << 0  << Drop::Take << Comm::Hide << 0;
    QTest::newRow("hold")                     << QByteArray("/melvo/hold")   << QByteArray()     << 0  << Drop::Take << Comm::Hold << 0;
    QTest::newRow("panic")                    << QByteArray("/melvo/panic")  << QByteArray()     << 0  << Drop::Take << Comm::Pani << 0;
    QTest::newRow("tap")                      << QByteArray("/melvo/tap")    << QByteArray()     << 0  << Drop::Take << Comm::Tapx << 0;
    QTest::newRow("faster")                   << QByteArray("/melvo/faster") << QByteArray()     << 0  << Drop::Take << Comm::Fast << 0;
    QTest::newRow("slower")                   << QByteArray("/melvo/slower") << QByteArray()     << 0  << Drop::Take << Comm::Slow << 0;
    QTest::newRow("state")                    << QByteArray("/melvo/state")  << QByteArray()     << 0  << Drop::Take << Comm::Stat << 0;
    // The only command with an argument: exactly one 32-bit integer, type i, which comes back in
    // iRows.
    QTest::newRow("row with its integer")     << QByteArray("/melvo/row")    << QByteArray("i")  << 12 << Drop::Take << Comm::Rows << 12;
    QTest::newRow("row without an argument")  << QByteArray("/melvo/row")    << QByteArray()     << 0  << Drop::Type << Comm::None << 0;
    QTest::newRow("row with a float")         << QByteArray("/melvo/row")    << QByteArray("f")  << 0  << Drop::Type << Comm::None << 0;
    QTest::newRow("row with a string")        << QByteArray("/melvo/row")    << QByteArray("s")  << 0  << Drop::Type << Comm::None << 0;
    // The 3 must not leak out of a refused call: the command is None and the row 0.
    QTest::newRow("row with two integers")    << QByteArray("/melvo/row")    << QByteArray("ii") << 3  << Drop::Type << Comm::None << 0;
    // Type h is OSC's 64-bit integer. It is refused and not narrowed to 32 bits.
    QTest::newRow("row with a 64-bit integer") << QByteArray("/melvo/row")   << QByteArray("h")  << 0  << Drop::Type << Comm::None << 0;
    // An argument that the command does not take causes a refusal and is not ignored. The path
    // itself is known, so the reason is Type and not Unkn.
    QTest::newRow("next with an argument")    << QByteArray("/melvo/next")   << QByteArray("i")  << 1  << Drop::Type << Comm::None << 0;
    QTest::newRow("panic with a float")       << QByteArray("/melvo/panic")  << QByteArray("f")  << 0  << Drop::Type << Comm::None << 0;
    QTest::newRow("unknown command")          << QByteArray("/melvo/quit")   << QByteArray()     << 0  << Drop::Unkn << Comm::None << 0;
    QTest::newRow("case matters")             << QByteArray("/Melvo/next")   << QByteArray()     << 0  << Drop::Unkn << Comm::None << 0;
    // OSC allows wildcards in an address, but here the asterisk is an ordinary character, so one
    // message cannot set off several commands.
    QTest::newRow("no pattern matching")      << QByteArray("/melvo/*")      << QByteArray()     << 0  << Drop::Unkn << Comm::None << 0;
    QTest::newRow("trailing slash")           << QByteArray("/melvo/next/")  << QByteArray()     << 0  << Drop::Unkn << Comm::None << 0;
    QTest::newRow("prefix of a command")      << QByteArray("/melvo/nex")    << QByteArray()     << 0  << Drop::Unkn << Comm::None << 0;
    QTest::newRow("root")                     << QByteArray("/")             << QByteArray()     << 0  << Drop::Unkn << Comm::None << 0;
    // clang-format on
}

void tst_oscx::addressTable()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, type);
    QFETCH(int, inte);
    QFETCH(Drop, drop);
    QFETCH(Comm, comm);
    QFETCH(int, rows);
    const Call oCall = fOscxCall(path, type, inte);
    QCOMPARE(oCall.eDrop, drop);
    QCOMPARE(oCall.eComm, comm);
    QCOMPARE(oCall.iRows, rows);
}

void tst_oscx::everyCommandHasItsPath()
{
    // The address of every command leads back to it, and None has none.
    const Comm lComm[] = {Comm::Next, Comm::Prev, Comm::Goxx, Comm::Paus, Comm::Hide, Comm::Hold,
                          Comm::Pani, Comm::Tapx, Comm::Rows, Comm::Fast, Comm::Slow, Comm::Stat};
    // The list above is written by hand, so a new command is covered only once it has been added
    // there.
    for (const Comm c : lComm) {
        const QByteArray sPath = fOscxPath(c);
        QVERIFY2(sPath.startsWith("/melvo/"), sPath.constData());
        // Rows is refused without its integer and would come back as None, so it alone is given
        // the type i.
        QCOMPARE(fOscxCall(sPath, c == Comm::Rows ? QByteArray("i") : QByteArray(), 1).eComm, c);
    }
    QVERIFY(fOscxPath(Comm::None).isEmpty());
}

void tst_oscx::floodLimit()
{
    // A burst is taken whole, then one packet per 1/cFludRate s.
    Flud oFlud;
    // Times are in nanoseconds, so this is one second.
    const qint64 iSeco = 1000000000;
    qint64 t = 5 * iSeco;
    int iTake = 0;
    // All thousand packets carry the same time, so no allowance can grow back between them and
    // only the burst gets through.
    for (int i = 0; i < 1000; ++i)
        iTake += oFlud.fTake(t) ? 1 : 0;
    QCOMPARE(iTake, cFludBurs);
    // A flood of ten thousand a second for one second: the rate, not the flood, gets through.
    iTake = 0;
    // The packets are 0.1 ms apart and end exactly one second after the burst, which has left
    // nothing over. What passes is therefore only what the rate has given back.
    for (int i = 0; i < 10000; ++i)
        iTake += oFlud.fTake(t + qint64(i + 1) * iSeco / 10000) ? 1 : 0;
    // One either way is allowed, because the first or last packet of the second may fall on either
    // side of a step in the allowance.
    QVERIFY2(iTake >= cFludRate - 1 && iTake <= cFludRate + 1, qPrintable(QString::number(iTake)));
    // Quiet for a while, the burst is back, and no more than it.
    t += 10 * iSeco;
    iTake = 0;
    // The last packet came at one second, so nine have passed. The allowance saved up in that time
    // must stop at the burst size.
    for (int i = 0; i < 100; ++i)
        iTake += oFlud.fTake(t) ? 1 : 0;
    QCOMPARE(iTake, cFludBurs);
    // A clock that goes back gives nothing new.
    iTake = 0;
    // The loop before has used everything up, so even one packet taken here would mean that a step
    // back of one second had been counted as time gone by.
    for (int i = 0; i < 100; ++i)
        iTake += oFlud.fTake(t - iSeco) ? 1 : 0;
    QCOMPARE(iTake, 0);
}

QTEST_APPLESS_MAIN(tst_oscx)
#include "tst_oscx.moc"
