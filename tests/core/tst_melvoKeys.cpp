// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard command table: every key with its exact modifier set, the keys that
// depend on the loaded file, and the combinations that must do nothing.

#include "melvoKeys.h"
#include "melvoStyl.h"

#include <QtTest>

using namespace melvoKeys;
// Checks which command a key press leads to, and the rules of the style sheet. keyTable() calls
// fKeysComm once for each row of keyTable_data(), while otherModifiersDoNothing() covers by loop
// the modifier combinations that a table could not list in full. styleSheet() is independent of
// both and checks the rule list that fStylAppl joins into one string. The metatype declarations
// let Qt Test store modifiers and commands in data columns, so they have to stand before the slots
// that use them.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(melvoKeys::Comm)

class tst_melvoKeys : public QObject
{
    Q_OBJECT
private slots:
    void keyTable_data();
    void keyTable();
    void otherModifiersDoNothing();
    void styleSheet();
};

// The rows give a key, its modifiers, the flags autx and grid, and the expected command. CommNone
// means that the key has no effect, while CommCons means that it is swallowed without doing
// anything else. A new shortcut needs a row here, and also an exception in
// otherModifiersDoNothing() if it combines modifiers.
void tst_melvoKeys::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modi");
    QTest::addColumn<bool>("autx");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<Comm>("comm");

    // These constants have the type of the modi column. A bare Qt::ShiftModifier is a single
    // enumerator of another type, which Qt Test would refuse for that column. The keys are cast to
    // int for the same reason.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shif = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers pads = Qt::KeypadModifier;
    const Qt::KeyboardModifiers alts = Qt::AltModifier;

    // clang-format off
    QTest::newRow("Down steps forward")            << int(Qt::Key_Down)     << none << false << false << CommNext;
    QTest::newRow("Up steps back")                 << int(Qt::Key_Up)       << none << false << false << CommPrev;
    // Space depends on autx: it starts the clock when the flag is set and steps forward like Down
    // when it is not. Keypad 0 and Insert follow the same rule below.
    QTest::newRow("Space timed starts the clock")  << int(Qt::Key_Space)    << none << true  << false << CommStar;
    QTest::newRow("Space by hand steps forward")   << int(Qt::Key_Space)    << none << false << false << CommNext;
    QTest::newRow("Right jumps forward")           << int(Qt::Key_Right)    << none << false << false << CommJump;
    QTest::newRow("Left jumps back")               << int(Qt::Key_Left)     << none << false << false << CommBack;
    // Plus and minus each have a letter as a second key, P and M. The letters work only without a
    // modifier, as the Shift rows further down show.
    QTest::newRow("+ faster")                      << int(Qt::Key_Plus)     << none << false << false << CommAcce;
    QTest::newRow("P faster")                      << int(Qt::Key_P)        << none << false << false << CommAcce;
    QTest::newRow("- slower")                      << int(Qt::Key_Minus)    << none << false << false << CommDece;
    QTest::newRow("M slower")                      << int(Qt::Key_M)        << none << false << false << CommDece;
    QTest::newRow("N hides or shows")              << int(Qt::Key_N)        << none << false << false << CommShow;
    QTest::newRow("Page Up 1 px up")               << int(Qt::Key_PageUp)   << none << false << false << CommLocU;
    QTest::newRow("Page Down 1 px down")           << int(Qt::Key_PageDown) << none << false << false << CommLocD;
    QTest::newRow("Home 1 px left")                << int(Qt::Key_Home)     << none << false << false << CommLocL;
    QTest::newRow("End 1 px right")                << int(Qt::Key_End)      << none << false << false << CommLocR;
    QTest::newRow("F1 help")                       << int(Qt::Key_F1)       << none << false << false << CommHelp;
    // Shift turns the four 1 px moves into 5 px moves, each with a command of its own, so the step
    // is chosen here and not by the code that moves the frame.
    QTest::newRow("Shift Page Up 5 px")            << int(Qt::Key_PageUp)   << shif << false << false << CommLocUFast;
    QTest::newRow("Shift Page Down 5 px")          << int(Qt::Key_PageDown) << shif << false << false << CommLocDFast;
    QTest::newRow("Shift Home 5 px")               << int(Qt::Key_Home)     << shif << false << false << CommLocLFast;
    QTest::newRow("Shift End 5 px")                << int(Qt::Key_End)      << shif << false << false << CommLocRFast;
    // On many keyboards + is typed with Shift, so Shift must not disable it. Shift with P, which
    // is the same command without Shift, does nothing.
    QTest::newRow("Shift + faster")                << int(Qt::Key_Plus)     << shif << false << false << CommAcce;
    QTest::newRow("Ctrl S settings")               << int(Qt::Key_S)        << ctrl << false << false << CommSett;
    QTest::newRow("Ctrl O open")                   << int(Qt::Key_O)        << ctrl << false << false << CommFile;
    // Control and Shift together have a command for O only. The same pair with S gives CommNone,
    // so it must not fall back to the Control command.
    QTest::newRow("Ctrl Shift O second language")  << int(Qt::Key_O)        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false << false << CommLan2;
    QTest::newRow("Ctrl Shift S nothing")          << int(Qt::Key_S)        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false << false << CommNone;
    QTest::newRow("Ctrl Q quit")                   << int(Qt::Key_Q)        << ctrl << false << false << CommExit;
    QTest::newRow("Ctrl I file info")              << int(Qt::Key_I)        << ctrl << false << false << CommInfo;
    QTest::newRow("Ctrl E edit")                   << int(Qt::Key_E)        << ctrl << false << false << CommEdit;
    QTest::newRow("Ctrl Z undo")                   << int(Qt::Key_Z)        << ctrl << false << false << CommUndo;
    QTest::newRow("Ctrl R reset")                  << int(Qt::Key_R)        << ctrl << false << false << CommClea;
    // Control turns the arrows from stepping and jumping into 1 px moves, the same commands as
    // Page Up, Page Down, Home and End without a modifier.
    QTest::newRow("Ctrl Up 1 px up")               << int(Qt::Key_Up)       << ctrl << false << false << CommLocU;
    QTest::newRow("Ctrl Down 1 px down")           << int(Qt::Key_Down)     << ctrl << false << false << CommLocD;
    QTest::newRow("Ctrl Left 1 px left")           << int(Qt::Key_Left)     << ctrl << false << false << CommLocL;
    QTest::newRow("Ctrl Right 1 px right")         << int(Qt::Key_Right)    << ctrl << false << false << CommLocR;
    // A keypad key arrives as a digit with Num Lock on and as a navigation key with it off, in
    // both cases with the keypad modifier. The rows therefore come in pairs, 8 with Up and 2 with
    // Down, and both codes must lead to the same command.
    QTest::newRow("keypad 8 back")                 << int(Qt::Key_8)        << pads << false << false << CommPrev;
    QTest::newRow("keypad Up back")                << int(Qt::Key_Up)       << pads << false << false << CommPrev;
    QTest::newRow("keypad 2 forward")              << int(Qt::Key_2)        << pads << false << false << CommNext;
    QTest::newRow("keypad Down forward")           << int(Qt::Key_Down)     << pads << false << false << CommNext;
    QTest::newRow("keypad 0 timed")                << int(Qt::Key_0)        << pads << true  << false << CommStar;
    QTest::newRow("keypad 0 by hand")              << int(Qt::Key_0)        << pads << false << false << CommNext;
    QTest::newRow("keypad Insert timed")           << int(Qt::Key_Insert)   << pads << true  << false << CommStar;
    QTest::newRow("keypad Insert by hand")         << int(Qt::Key_Insert)   << pads << false << false << CommNext;
    QTest::newRow("keypad 6 jump")                 << int(Qt::Key_6)        << pads << false << false << CommJump;
    QTest::newRow("keypad Right jump")             << int(Qt::Key_Right)    << pads << false << false << CommJump;
    QTest::newRow("keypad 4 back jump")            << int(Qt::Key_4)        << pads << false << false << CommBack;
    QTest::newRow("keypad Left back jump")         << int(Qt::Key_Left)     << pads << false << false << CommBack;
    QTest::newRow("keypad + faster")               << int(Qt::Key_Plus)     << pads << false << false << CommAcce;
    QTest::newRow("keypad - slower")               << int(Qt::Key_Minus)    << pads << false << false << CommDece;
    // The keypad's decimal key arrives as a period or a comma, depending on the keyboard layout,
    // and as Delete with Num Lock off, so three codes share one command.
    QTest::newRow("keypad . hide")                 << int(Qt::Key_Period)   << pads << false << false << CommShow;
    QTest::newRow("keypad decimal comma hide")     << int(Qt::Key_Comma)    << pads << false << false << CommShow;
    QTest::newRow("keypad Delete hide")            << int(Qt::Key_Delete)   << pads << false << false << CommShow;
    QTest::newRow("keypad 9 up")                   << int(Qt::Key_9)        << pads << false << false << CommLocU;
    QTest::newRow("keypad Page Up up")             << int(Qt::Key_PageUp)   << pads << false << false << CommLocU;
    QTest::newRow("keypad 3 down")                 << int(Qt::Key_3)        << pads << false << false << CommLocD;
    QTest::newRow("keypad Page Down down")         << int(Qt::Key_PageDown) << pads << false << false << CommLocD;
    QTest::newRow("keypad 7 left")                 << int(Qt::Key_7)        << pads << false << false << CommLocL;
    QTest::newRow("keypad Home left")              << int(Qt::Key_Home)     << pads << false << false << CommLocL;
    QTest::newRow("keypad 1 right")                << int(Qt::Key_1)        << pads << false << false << CommLocR;
    QTest::newRow("keypad End right")              << int(Qt::Key_End)      << pads << false << false << CommLocR;
    // The grid flag decides here: with a grid the key flags a row, and without one it is still
    // swallowed instead of being passed on as CommNone.
    QTest::newRow("keypad / with grid flags")      << int(Qt::Key_Slash)    << pads << false << true  << CommMark;
    QTest::newRow("keypad / without grid")         << int(Qt::Key_Slash)    << pads << false << false << CommCons;
    // Return, Enter and Tab are swallowed whatever the modifiers are, which is why Alt with Return
    // is not CommNone.
    QTest::newRow("Return consumed")               << int(Qt::Key_Return)   << none << false << false << CommCons;
    QTest::newRow("Alt Return consumed")           << int(Qt::Key_Return)   << alts << false << false << CommCons;
    QTest::newRow("keypad Enter consumed")         << int(Qt::Key_Enter)    << pads << false << false << CommCons;
    QTest::newRow("Ctrl Tab consumed")             << int(Qt::Key_Tab)      << ctrl << false << false << CommCons;
    QTest::newRow("Ctrl Shift S nothing")          << int(Qt::Key_S)        << (ctrl | shif) << false << false << CommNone;
    QTest::newRow("Shift M nothing")               << int(Qt::Key_M)        << shif << false << false << CommNone;
    QTest::newRow("Shift N nothing")               << int(Qt::Key_N)        << shif << false << false << CommNone;
    QTest::newRow("Shift P nothing")               << int(Qt::Key_P)        << shif << false << false << CommNone;
    QTest::newRow("Shift Down nothing")            << int(Qt::Key_Down)     << shif << false << false << CommNone;
    // Keypad 5 turns into Clear with Num Lock off. Without the keypad modifier 5 does nothing, as
    // the last row shows.
    QTest::newRow("keypad 5 holds the output")     << int(Qt::Key_5)        << pads << false << false << CommHold;
    QTest::newRow("keypad Clear holds the output") << int(Qt::Key_Clear)    << pads << true  << true  << CommHold;
    QTest::newRow("plain F holds the output")      << int(Qt::Key_F)        << none << true  << true  << CommHold;
    QTest::newRow("Shift F nothing")               << int(Qt::Key_F)        << shif << true  << true  << CommNone;
    QTest::newRow("Ctrl F nothing here")           << int(Qt::Key_F)        << ctrl << true  << true  << CommNone;
    // Only a bare Escape gives CommPani. Shift or the keypad modifier turns it into CommNone, so
    // the modifier set is compared exactly and not just tested for Control.
    QTest::newRow("Escape panic")                  << int(Qt::Key_Escape)   << none << true  << true  << CommPani;
    QTest::newRow("Shift Escape nothing")          << int(Qt::Key_Escape)   << shif << true  << true  << CommNone;
    QTest::newRow("keypad Escape nothing")         << int(Qt::Key_Escape)   << pads << true  << true  << CommNone;
    // Control is required here, so that a stray K acknowledges nothing.
    QTest::newRow("Ctrl K acknowledges")           << int(Qt::Key_K)        << ctrl << true  << true  << CommAckn;
    QTest::newRow("plain K nothing")               << int(Qt::Key_K)        << none << true  << true  << CommNone;
    QTest::newRow("F2 saves")                      << int(Qt::Key_F2)       << none << false << true  << CommSave;
    QTest::newRow("Shift F2 nothing")              << int(Qt::Key_F2)       << shif << false << true  << CommNone;
    // The star works from the keypad only. Typed with Shift on the main keys it gives CommNone,
    // unlike +, which works in both places.
    QTest::newRow("keypad * live sync")            << int(Qt::Key_Asterisk) << pads << true  << true  << CommSync;
    QTest::newRow("Shift * nothing")               << int(Qt::Key_Asterisk) << shif << true  << true  << CommNone;
    QTest::newRow("Shift S nothing")               << int(Qt::Key_S)        << shif << true  << true  << CommNone;
    QTest::newRow("Alt Down nothing")              << int(Qt::Key_Down)     << alts << false << false << CommNone;
    // Two modifiers that each have commands of their own give none together: Control with Down and
    // keypad with Down both work, but all three at once do not.
    QTest::newRow("Ctrl keypad Down nothing")      << int(Qt::Key_Down)     << (ctrl | pads) << false << false << CommNone;
    QTest::newRow("Shift keypad + nothing")        << int(Qt::Key_Plus)     << (shif | pads) << false << false << CommNone;
    QTest::newRow("Ctrl Space nothing")            << int(Qt::Key_Space)    << ctrl << true  << false << CommNone;
    // S has three meanings by modifier: live sync alone, settings with Control, and nothing with
    // Shift.
    QTest::newRow("plain S live sync")             << int(Qt::Key_S)        << none << true  << true  << CommSync;
    QTest::newRow("plain 5 nothing")               << int(Qt::Key_5)        << none << false << false << CommNone;
    // clang-format on
}

void tst_melvoKeys::keyTable()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modi);
    QFETCH(bool, autx);
    QFETCH(bool, grid);
    QFETCH(Comm, comm);
    QCOMPARE(fKeysComm(key, modi, autx, grid), comm);
}

// Every modifier set outside none, Shift alone, Control alone and keypad alone leaves
// every key without effect, except the keys that are always swallowed.
void tst_melvoKeys::otherModifiersDoNothing()
{
    // Each flag stands for one bit of m in the loop below, so the array length and the two sixes
    // there must change together.
    const Qt::KeyboardModifier oFlag[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                          Qt::MetaModifier,  Qt::KeypadModifier,  Qt::GroupSwitchModifier};
    QList<int> iKeys;
    for (int k = Qt::Key_Space; k <= Qt::Key_AsciiTilde; ++k)
        iKeys << k;
    // The range runs over the key codes between Escape and Page Down, which take in Tab, Return,
    // the arrows and the other navigation keys. Codes in it that belong to no key do no harm, as
    // CommNone is expected for them too.
    for (int k = Qt::Key_Escape; k <= Qt::Key_PageDown; ++k)
        iKeys << k;
    for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k)
        iKeys << k;
    int iCoun = 0;
    // Six flags give 64 combinations, from m = 0 for no modifier to m = 63 for all six. For
    // example, m = 3 is Shift with Control.
    for (int m = 0; m < (1 << 6); ++m) {
        Qt::KeyboardModifiers oModi;
        for (int b = 0; b < 6; ++b)
            if (m & (1 << b))
                oModi |= oFlag[b];
        // These four sets have commands of their own and are covered by keyTable(), so 60
        // combinations remain.
        if (oModi == Qt::NoModifier || oModi == Qt::ShiftModifier || oModi == Qt::ControlModifier ||
            oModi == Qt::KeypadModifier)
            continue;
        for (int k : iKeys)
            for (bool bAuto : {false, true}) {
                // Backtab belongs in this list because Qt reports Shift with Tab as Backtab.
                const bool bCons =
                    k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab;
                // Ctrl+Shift+O alone among them: the second language.
                const bool bLan2 = k == Qt::Key_O && oModi == (Qt::ControlModifier | Qt::ShiftModifier);
                // autx is tried both ways, but grid stays true, so the case without a grid is not
                // walked here.
                const Comm iComm = fKeysComm(k, oModi, bAuto, true);
                // A plain comparison would not tell which of the many combinations went wrong, so
                // the message names the key and modifiers in hexadecimal and the command as a
                // number. QFAIL leaves the slot at the first mismatch.
                if (iComm != (bCons ? CommCons : bLan2 ? CommLan2 : CommNone))
                    QFAIL(qPrintable(QStringLiteral("key %1 modifiers %2 gives command %3")
                                         .arg(k, 0, 16)
                                         .arg(int(oModi), 0, 16)
                                         .arg(int(iComm))));
                ++iCoun;
            }
    }
    // Guards against loops that run empty and so pass without testing anything. The full count is
    // 60 sets x 131 key codes x 2 = 15720.
    QVERIFY(iCoun > 10000);
}

void tst_melvoKeys::styleSheet()
{
    // The first argument is the font family and the second a colour. The values are made up so
    // that they can be recognised in the rules below.
    const QStringList sRule = melvoStyl::fStylApplRule(QStringLiteral("Fam X"), QStringLiteral("#123456"));
    // The count and the fixed positions pin the order of the rules. In a Qt style sheet the later
    // of two equally specific rules wins, so a rule added or moved can change the look and has to
    // be entered here too.
    QCOMPARE(sRule.size(), 51);
    QCOMPARE(sRule.first(), QStringLiteral("* {background-color:#000000;color:#ffffff;border:none;}"));
    QCOMPARE(sRule.at(1), QStringLiteral("QLabel {font:normal 11px Fam X;background-color:#151515;border:none;}"));
    // The colour is put in twice, as background and as text colour, so both places are checked in
    // one rule.
    QCOMPARE(sRule.at(19),
             QStringLiteral("QHeaderView::section:horizontal {background-color:#123456;color:#123456;border:none;}"));
    QCOMPARE(sRule.last(), QStringLiteral("QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off "
                                          "{image: url(:/Imag/spinbox_down_disabled.png);}"));
    // Every rule is one selector block: a brace lost in a join would swallow the next rule.
    for (const QString& s : sRule) {
        QCOMPARE(s.count(QLatin1Char('{')), 1);
        QVERIFY2(s.endsWith(QLatin1Char('}')), qPrintable(s));
    }
    // The joined sheet has nothing between its rules, which works only because each rule ends with
    // its own closing brace.
    QCOMPARE(melvoStyl::fStylAppl(QStringLiteral("F"), QStringLiteral("#222222")),
             melvoStyl::fStylApplRule(QStringLiteral("F"), QStringLiteral("#222222")).join(QString()));
}

// fKeysComm takes a key code and modifiers instead of a key event, and the style functions return
// text, so no application object is needed.
QTEST_APPLESS_MAIN(tst_melvoKeys)
#include "tst_melvoKeys.moc"
