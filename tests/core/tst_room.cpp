// SPDX-License-Identifier: GPL-3.0-or-later
// The room: the output's screen and the console's, from the screens present, the primary
// and the stored choice (a name, or an older file's index).
#include "melvoRoom.h"

#include <QtTest>

// Gives melvoRoom a list of screen names, the primary's index and the stored choice, and checks
// which index each role receives. An index of -1 means that the role has no screen of its own. The
// first two tables go through fRoomPick, without and with a second-language screen, and their
// tests also check that no two roles share a screen. The third goes through fRoomTidy, which sees
// only the stored text and no screens.
class tst_room : public QObject
{
    Q_OBJECT
private slots:
    void screenChoice_data();
    void screenChoice();
    void storedChoiceKept_data();
    void storedChoiceKept();
    void secondScreen_data();
    void secondScreen();
};

void tst_room::screenChoice_data()
{
    QTest::addColumn<QStringList>("lName");
    QTest::addColumn<int>("iPrim");
    QTest::addColumn<QString>("sStor");
    QTest::addColumn<int>("iOutp");
    QTest::addColumn<int>("iCons");
    QTest::addColumn<bool>("bWait");

    const QStringList lTwo{QStringLiteral("LAPTOP"), QStringLiteral("PROJ")};
    // The same two screens in the other order, so that the projector can be index 0 and a result
    // cannot be right merely because the output is usually listed second.
    const QStringList lOwtT{QStringLiteral("PROJ"), QStringLiteral("LAPTOP")};
    const QStringList lThre{QStringLiteral("LAPTOP"), QStringLiteral("PROJ"), QStringLiteral("DESK")};
    const QStringList lLapt{QStringLiteral("LAPTOP")};
    const QStringList lProj{QStringLiteral("PROJ")};
    // clang-format off
    QTest::newRow("one surface on two screens")              << lTwo  << 0 << "0"      << -1 << 0  << false;
    QTest::newRow("nothing stored")                          << lTwo  << 0 << ""       << -1 << 0  << false;
    QTest::newRow("named projector, laptop primary")         << lTwo  << 0 << "PROJ"   << 1  << 0  << false;
    // The output takes the primary by name, so the console moves to the other screen.
    QTest::newRow("named projector that is primary")         << lOwtT << 0 << "PROJ"   << 0  << 1  << false;
    QTest::newRow("primary listed second, output on it")     << lTwo  << 1 << "PROJ"   << 1  << 0  << false;
    QTest::newRow("output on the laptop, projector primary") << lOwtT << 0 << "LAPTOP" << 1  << 0  << false;
    // With the projector missing the output has no screen and bWait is set, which tells this case
    // from the one surface chosen on purpose.
    QTest::newRow("named projector absent")                  << lLapt << 0 << "PROJ"   << -1 << 0  << true;
    // The projector is present but is the only screen, and the console needs it. Nothing is
    // missing, so bWait stays false.
    QTest::newRow("named projector is the only screen")      << lProj << 0 << "PROJ"   << -1 << 0  << false;
    QTest::newRow("name with blanks around it")              << lTwo  << 0 << " PROJ " << 1  << 0  << false;
    QTest::newRow("names are exact")                         << lTwo  << 0 << "proj"   << -1 << 0  << true;
    // The console cannot have the primary, which the output holds, and takes the first other
    // screen, index 0. In the next row the primary is free and the console stays there.
    QTest::newRow("three screens, primary in the middle")    << lThre << 1 << "PROJ"   << 1  << 0  << false;
    QTest::newRow("three screens, output on the third")      << lThre << 1 << "DESK"   << 2  << 1  << false;
    QTest::newRow("older index of a second screen")          << lTwo  << 0 << "1"      << 1  << 0  << false;
    // An index that points at the primary means the one surface, while the name of the same
    // screen, three cases after the first, puts the output there and moves the console away.
    QTest::newRow("older index of the primary")              << lTwo  << 1 << "1"      << -1 << 1  << false;
    QTest::newRow("older index of a screen not there")       << lLapt << 0 << "1"      << -1 << 0  << true;
    QTest::newRow("older index of a third screen")           << lThre << 0 << "2"      << 2  << 0  << false;
    QTest::newRow("negative index is the one surface")       << lTwo  << 0 << "-3"     << -1 << 0  << false;
    // There is no screen 7, so index 0 is treated as the primary. The output is named onto it and
    // the console goes to 1.
    QTest::newRow("primary out of range is the first")       << lTwo  << 7 << "LAPTOP" << 0  << 1  << false;
    // Without any screen even the console gets -1, and bWait stays false although the named
    // projector is absent.
    QTest::newRow("no screen at all")                        << QStringList() << 0 << "PROJ" << -1 << -1 << false;
    // clang-format on
}

void tst_room::screenChoice()
{
    QFETCH(QStringList, lName);
    QFETCH(int, iPrim);
    QFETCH(QString, sStor);
    QFETCH(int, iOutp);
    QFETCH(int, iCons);
    QFETCH(bool, bWait);
    const melvoRoom::objRoom oRoom = melvoRoom::fRoomPick(lName, iPrim, sStor);
    QCOMPARE(oRoom.outp, iOutp);
    QCOMPARE(oRoom.cons, iCons);
    QCOMPARE(oRoom.wait, bWait);
    // Whatever the choice, the console is never on the output's screen.
    if (oRoom.outp >= 0)
        QVERIFY(oRoom.cons != oRoom.outp);
}

// The second language's screen, beside the output's: its own only where the console keeps one.
void tst_room::secondScreen_data()
{
    QTest::addColumn<QStringList>("lName");
    QTest::addColumn<int>("iPrim");
    QTest::addColumn<QString>("sStor");
    QTest::addColumn<QString>("sSeco");
    QTest::addColumn<int>("iOutp");
    QTest::addColumn<int>("iCons");
    QTest::addColumn<int>("iSeco");

    const QStringList lTwo{QStringLiteral("LAPTOP"), QStringLiteral("PROJ")};
    const QStringList lThre{QStringLiteral("LAPTOP"), QStringLiteral("PROJ"), QStringLiteral("PRO2")};
    // clang-format off
    QTest::newRow("none wanted")                             << lThre << 0 << "PROJ"   << ""       << 1  << 0  << -1;
    QTest::newRow("three screens, each its own")             << lThre << 0 << "PROJ"   << "PRO2"   << 1  << 0  << 2;
    QTest::newRow("name with blanks around it")              << lThre << 0 << "PROJ"   << " PRO2 " << 1  << 0  << 2;
    QTest::newRow("absent")                                  << lThre << 0 << "PROJ"   << "PRO3"   << 1  << 0  << -1;
    QTest::newRow("names are exact")                         << lThre << 0 << "PROJ"   << "pro2"   << 1  << 0  << -1;
    QTest::newRow("the output's own screen")                 << lThre << 0 << "PROJ"   << "PROJ"   << 1  << 0  << -1;
    // The second language asks for the console's screen and there is no third to move the console
    // to, so the console keeps it and the second language gets none.
    QTest::newRow("two screens, output and console")         << lTwo  << 0 << "PROJ"   << "LAPTOP" << 1  << 0  << -1;
    // The output has no screen of its own here, which leaves the projector free for the second
    // language.
    QTest::newRow("two screens, the display on the console") << lTwo  << 0 << "0"      << "PROJ"   << -1 << 0  << 1;
    // With a third screen the console can give way: output on 1, second language on the primary 0,
    // console on 2.
    QTest::newRow("on the primary, console moves off it")    << lThre << 0 << "PROJ"   << "LAPTOP" << 1  << 2  << 0;
    QTest::newRow("output on the primary, seco on the next") << lThre << 0 << "LAPTOP" << "PROJ"   << 0  << 2  << 1;
    QTest::newRow("the one screen")                          << QStringList{"LAPTOP"} << 0 << "0" << "LAPTOP" << -1 << 0 << -1;
    // A missing output screen does not hold back the second language, which still gets its own.
    QTest::newRow("the output's screen absent")              << lTwo  << 0 << "PRO2"   << "PROJ"   << -1 << 0  << 1;
    QTest::newRow("an index")                                << lThre << 0 << "PROJ"   << "2"      << 1  << 0  << 2;
    QTest::newRow("an index beyond the screens")             << lThre << 0 << "PROJ"   << "3"      << 1  << 0  << -1;
    // Index 0 means that no second screen is wanted, although 0 is also the position of a real
    // screen in the list.
    QTest::newRow("index 0 is none")                         << lThre << 0 << "PROJ"   << "0"      << 1  << 0  << -1;
    QTest::newRow("no screen at all")                        << QStringList() << 0 << "PROJ" << "PRO2" << -1 << -1 << -1;
    // clang-format on
}

void tst_room::secondScreen()
{
    QFETCH(QStringList, lName);
    QFETCH(int, iPrim);
    QFETCH(QString, sStor);
    QFETCH(QString, sSeco);
    QFETCH(int, iOutp);
    QFETCH(int, iCons);
    QFETCH(int, iSeco);
    // The fourth argument is the wish for the second language. screenChoice leaves it out and so
    // tests the choice without one.
    const melvoRoom::objRoom oRoom = melvoRoom::fRoomPick(lName, iPrim, sStor, sSeco);
    QCOMPARE(oRoom.outp, iOutp);
    QCOMPARE(oRoom.cons, iCons);
    QCOMPARE(oRoom.seco, iSeco);
    // The three never share a screen.
    if (oRoom.seco >= 0) {
        QVERIFY(oRoom.seco != oRoom.cons);
        QVERIFY(oRoom.seco != oRoom.outp);
    }
}

// What a file keeps of a choice: the name as chosen, present or not; the one surface as 0.
void tst_room::storedChoiceKept_data()
{
    QTest::addColumn<QString>("sStor");
    QTest::addColumn<QString>("sKept");
    // clang-format off
    QTest::newRow("a name")                << "PROJ"     << "PROJ";
    // Blanks at the ends are removed. The name ends in -1 but is not a number, so it is kept and
    // not turned into 0.
    QTest::newRow("a name with blanks")    << "  HDMI-1" << "HDMI-1";
    // An index stays an index. With no list of screens at hand it cannot be turned into a name.
    QTest::newRow("an older index")        << "1"        << "1";
    QTest::newRow("the one surface")       << "0"        << "0";
    QTest::newRow("empty")                 << ""         << "0";
    // Empty and negative values both become 0, so a file has one spelling for the one surface.
    QTest::newRow("a negative index")      << "-2"       << "0";
    // clang-format on
}

void tst_room::storedChoiceKept()
{
    QFETCH(QString, sStor);
    QFETCH(QString, sKept);
    QCOMPARE(melvoRoom::fRoomTidy(sStor), sKept);
}

// Runs the tests without creating an application object, so the names above stand in for screens
// and no display is needed. The generated moc file is included after it because the class with
// Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(tst_room)
#include "tst_room.moc"
