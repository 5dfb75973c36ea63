// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoConf.h"

#include "melvoForm.h"
#include "melvoRoom.h"

namespace melvoConf {

namespace {

// Describes the configuration keys in one table and converts their values between file text and
// fields. The order in which fKeysBuil appends the keys is the order in which fConfText writes
// them, and fConfFind returns positions in that same order. On reading, fConfPars splits the text
// into pairs and fConfTake converts and checks one value by its key's kind and bound; fConfShow
// goes the other way. The frame functions are separate arithmetic that fits stored rectangles onto
// a screen without using the table.
QList<Key> fKeysBuil()
{
    const QString sFami = QStringLiteral("MS Shell Dlg 2");
    QList<Key> k;
    auto add = [&k](const char* sKey, Item pItem, int pLine, Kind pKind, Boun pBoun, Scal pScal, const QString& sFact,
                    const char* sComm) {
        k.append(
            Key{QString::fromUtf8(sKey), pItem, pLine, pKind, pBoun, sFact, QString::fromUtf8(sComm), false, pScal});
    };
    const Boun n = Boun::None;
    add("Grid-H", Item::GridH, 0, Kind::Inte, Boun::Scry, Scal::None, QStringLiteral("160"), "grid frame height");
    add("Grid-W", Item::GridW, 0, Kind::Inte, Boun::Scrx, Scal::Widt, QStringLiteral("1278"), "grid frame width");
    add("Grid-X", Item::GridX, 0, Kind::Inte, Boun::Scrx, Scal::Cent, QStringLiteral("1"), "grid frame left");
    add("Grid-Y", Item::GridY, 0, Kind::Inte, Boun::Scry, Scal::Heig, QStringLiteral("550"), "grid frame top");
    add("GridFontFami", Item::GridFontFami, 0, Kind::Text, n, Scal::None, sFami, "grid font");
    add("GridFontSize", Item::GridFontSize, 0, Kind::Inte, Boun::Posi, Scal::None, QStringLiteral("9"),
        "grid font size");
    add("JumpBase", Item::JumpBase, 0, Kind::Inte, n, Scal::None, QStringLiteral("200"), "jump base (1/10 sec.)");
    add("Lang", Item::Lang, 0, Kind::Inte, Boun::Lang, Scal::None, QStringLiteral("0"),
        "0=english,1=other (from Melvo_Lang.txt)");
    add("MenuLink", Item::MenuLink, 0, Kind::Bool, n, Scal::None, QStringLiteral("true"), "menu linked to grid");
    add("Menu-X", Item::MenuX, 0, Kind::Inte, Boun::Scrx, Scal::Cent, QStringLiteral("527"), "menu left");
    add("Menu-Y", Item::MenuY, 0, Kind::Inte, Boun::Scry, Scal::Heig, QStringLiteral("759"), "menu top");
    add("Menu-W", Item::MenuW, 0, Kind::Inte, Boun::Scrx, Scal::None, QStringLiteral("226"), "menu width");
    add("Menu-H", Item::MenuH, 0, Kind::Inte, Boun::Scry, Scal::None, QStringLiteral("40"), "menu height");
    for (int iL = 1; iL <= 4; ++iL) {
        // The prefix makes the full key names: "Row2" with "FontSize" gives Row2FontSize, and with
        // "-X" it gives Row2-X. The line number is also stored in the key, since the four lines
        // share the same Item values.
        const QString sR = QStringLiteral("Row%1").arg(iL);
        auto row = [&](const char* sSuff, Item pItem, Kind pKind, Boun pBoun, Scal pScal, const QString& sFact,
                       const QString& sComm) {
            k.append(Key{sR + QString::fromUtf8(sSuff), pItem, iL, pKind, pBoun, sFact, sComm, false, pScal});
        };
        const QString b = QStringLiteral("     ");
        row("BackColo", Item::RowBackColo, Kind::Colo, n, Scal::None, QStringLiteral("#000000"),
            QStringLiteral("line %1 backcolour").arg(iL));
        row("FontItal", Item::RowFontItal, Kind::Bool, n, Scal::None, QStringLiteral("false"),
            b + QStringLiteral("font italic"));
        row("FontName", Item::RowFontName, Kind::Text, n, Scal::None, sFami, b + QStringLiteral("font"));
        row("FontSize", Item::RowFontSize, Kind::Inte, Boun::Posi, Scal::Font, QStringLiteral("22"),
            b + QStringLiteral("font size"));
        row("FontWeig", Item::RowFontWeig, Kind::Inte, Boun::Weig, Scal::None, QStringLiteral("50"),
            b + QStringLiteral("font weight"));
        row("Heig", Item::RowHeig, Kind::Inte, Boun::Heig, Scal::Heig, QStringLiteral("30"),
            b + QStringLiteral("height"));
        row("Hori", Item::RowHori, Kind::Inte, n, Scal::None, QStringLiteral("0"),
            b + QStringLiteral("alignment hori. (left=-1,center=0,right=1)"));
        row("Outl", Item::RowOutl, Kind::Inte, n, Scal::Heig, QStringLiteral("0"),
            b + QStringLiteral("outline thickness"));
        row("Rota", Item::RowRota, Kind::Inte, n, Scal::None, QStringLiteral("0"), b + QStringLiteral("rotation"));
        row("Show", Item::RowShow, Kind::Bool, n, Scal::None, QStringLiteral("true"), b + QStringLiteral("shown"));
        if (iL < 4) // the bottom line has nothing below it to space from
            row("Spac", Item::RowSpac, Kind::Inte, Boun::Spac, Scal::Spac, QStringLiteral("0"),
                b + QStringLiteral("spacing"));
        row("TextColo", Item::RowTextColo, Kind::Colo, n, Scal::None, QStringLiteral("#ffffff"),
            b + QStringLiteral("text colour"));
        row("Vert", Item::RowVert, Kind::Inte, n, Scal::None, QStringLiteral("0"),
            b + QStringLiteral("alignment vert. (top=1,center=0,bottom=-1)"));
        row("Widt", Item::RowWidt, Kind::Inte, Boun::Widt, Scal::Widt, QStringLiteral("1278"),
            b + QStringLiteral("width"));
        row("-X", Item::RowX, Kind::Inte, Boun::Outx, Scal::None, QStringLiteral("0"),
            b + QStringLiteral("left (always 0)"));
        // The factory tops are 0, 30, 60 and 90: four lines of the factory height 30, stacked
        // without spacing, which fill the factory Rows-H of 120. A change to one of these factory
        // values needs the others changed with it.
        row("-Y", Item::RowY, Kind::Inte, Boun::Outy, Scal::Heig, QString::number((iL - 1) * 30),
            b + QStringLiteral("top"));
    }
    add("RowsHone", Item::RowsHone, 0, Kind::Inte, Boun::Heig, Scal::Heig, QStringLiteral("30"), "height of one line");
    add("RowsNumb", Item::RowsNumb, 0, Kind::Inte, Boun::Numb, Scal::None, QStringLiteral("4"),
        "number of lines (min=1,max=4)");
    add("RowsSpac", Item::RowsSpac, 0, Kind::Inte, Boun::Spac, Scal::Spac, QStringLiteral("0"), "space between lines");
    add("Rows-X", Item::RowsX, 0, Kind::Inte, Boun::Outx, Scal::Cent, QStringLiteral("1"), "display frame left");
    add("Rows-Y", Item::RowsY, 0, Kind::Inte, Boun::Outy, Scal::Midd, QStringLiteral("1"), "display frame top");
    add("Rows-W", Item::RowsW, 0, Kind::Inte, Boun::Outx, Scal::Widt, QStringLiteral("1278"), "display frame width");
    add("Rows-H", Item::RowsH, 0, Kind::Inte, Boun::Outy, Scal::Heig, QStringLiteral("120"), "display frame height");
    add("TextOutlColo", Item::TextOutlColo, 0, Kind::Colo, n, Scal::None, QStringLiteral("#7f7f7f"),
        "text outline colour");
    add("TextSecoItal", Item::TextSecoItal, 0, Kind::Bool, n, Scal::None, QStringLiteral("false"),
        "Second text line in italic");
    add("TextSecoText", Item::TextSecoText, 0, Kind::Bool, n, Scal::None, QStringLiteral("false"),
        "Single text line displayed on bottom line");
    // The machine's settings come last, so that a file written before they existed reads as it did.
    k.append(Key{QStringLiteral("OutpScre"), Item::OutpScre, 0, Kind::Text, Boun::Scre, QStringLiteral("0"),
                 QStringLiteral("output screen (0=same screen)"), true, Scal::None});
    k.append(Key{QStringLiteral("SrtxKeep"), Item::SrtxKeep, 0, Kind::Bool, n, QStringLiteral("false"),
                 QStringLiteral("read past a broken SubRip block"), true, Scal::None});
    k.append(Key{QStringLiteral("TimeSour"), Item::TimeSour, 0, Kind::Inte, Boun::Lang, QStringLiteral("0"),
                 QStringLiteral("time source (0=own clock,1=LTC)"), true, Scal::None});
    k.append(Key{QStringLiteral("TimeDevi"), Item::TimeDevi, 0, Kind::Text, n, QString(),
                 QStringLiteral("LTC audio input (empty=default)"), true, Scal::None});
    // The offset belongs to the film: a show's setting, after the machine's so that older
    // files read as they did.
    k.append(Key{QStringLiteral("TimeOffs"), Item::TimeOffs, 0, Kind::Inte, n, QStringLiteral("0"),
                 QStringLiteral("timecode offset in ms"), false, Scal::None});
    // Show control and the web remote; every server is off while its port is 0.
    k.append(Key{QStringLiteral("OscxPort"), Item::OscxPort, 0, Kind::Inte, Boun::Port, QStringLiteral("0"),
                 QStringLiteral("OSC port (0=off)"), true, Scal::None});
    k.append(Key{QStringLiteral("OscxFrom"), Item::OscxFrom, 0, Kind::Text, n, QStringLiteral("127.0.0.1"),
                 QStringLiteral("OSC senders let in (addresses, ranges)"), true, Scal::None});
    k.append(Key{QStringLiteral("WebxPort"), Item::WebxPort, 0, Kind::Inte, Boun::Port, QStringLiteral("0"),
                 QStringLiteral("web remote and viewer port (0=off)"), true, Scal::None});
    k.append(Key{QStringLiteral("WebxBind"), Item::WebxBind, 0, Kind::Text, n, QStringLiteral("127.0.0.1"),
                 QStringLiteral("web server addresses"), true, Scal::None});
    k.append(Key{QStringLiteral("WebxKeyx"), Item::WebxKeyx, 0, Kind::Text, n, QString(),
                 QStringLiteral("remote key (empty=new at each start)"), true, Scal::None});
    // The second language: where a show puts it, and the screen of this machine it may go to.
    k.append(Key{QStringLiteral("Lan2Plac"), Item::Lan2Plac, 0, Kind::Inte, Boun::Lang, QStringLiteral("0"),
                 QStringLiteral("second language (0=below the first,1=own screen)"), false, Scal::None});
    k.append(Key{QStringLiteral("Lan2Scre"), Item::Lan2Scre, 0, Kind::Text, n, QString(),
                 QStringLiteral("second language screen (by name)"), true, Scal::None});
    return k;
}

} // namespace

const QList<Key>& fConfKeys()
{
    // Built at the first call and then shared, so the reference stays valid and an index found
    // once keeps pointing to the same key.
    static const QList<Key> keys = fKeysBuil();
    return keys;
}

int fConfFind(const QString& sKey)
{
    // The index returned is also the position of the key's value in the list that fConfText takes,
    // so both must follow the table's order.
    const QList<Key>& keys = fConfKeys();
    for (int i = 0; i < keys.size(); ++i)
        if (keys.at(i).key == sKey)
            return i;
    return -1;
}

int fConfInte(const QString& sValu)
{
    bool bOkay = false;
    // The whole text has to be a decimal number: "12px" and "3000000000" both fail and give 0. The
    // caller cannot tell such a failure from a real 0, so the check that follows in fConfTake has
    // to cope with 0.
    const int iValu = sValu.toInt(&bOkay, 10);
    return bOkay ? iValu : 0;
}

bool fConfBool(const QString& sValu)
{
    return sValu == QLatin1String("true");
}

QString fConfColo(const QString& sValu, const QString& pDefa)
{
    // The length is checked first, so the loop can read positions 1 to 6 without running past the
    // end. A short form such as "#fff" is refused and gives the default.
    if (sValu.size() != 7 || !sValu.startsWith(QLatin1Char('#')))
        return pDefa;
    for (int i = 1; i < 7; ++i) {
        const QChar c = sValu.at(i);
        const bool bHexa = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!bHexa)
            return pDefa;
    }
    // Lower case gives one spelling per colour: "#FFAA00" and "#ffaa00" come back equal.
    return sValu.toLower();
}

int fConfBoun(int pValu, int pMini, int pMaxi, int pVal0)
{
    // A value out of range goes to the factory value, not to the nearest bound: with the range
    // 1..4 and factory value 4, a 0 becomes 4 and not 1.
    return (pValu < pMini || pValu > pMaxi) ? pVal0 : pValu;
}

int fConfWeig(int pValu)
{
    // Here the nearest bound is taken instead: 120 becomes 99 and -5 becomes 0.
    return qBound(0, pValu, 99);
}

Valu fConfTake(const Key& pKey, const QString& sValu, const Rang& pRang)
{
    // Only the member that fits the key's kind is filled in; the others keep their defaults, so
    // the caller must read the one that belongs to the kind.
    Valu v;
    switch (pKey.kind) {
    case Kind::Bool: v.bVal = fConfBool(sValu); return v;
    // A malformed colour falls back to the key's own factory value, so that value has to be a
    // well-formed colour itself.
    case Kind::Colo: v.text = fConfColo(sValu, pKey.fact); return v;
    // Text is taken as it comes, except for a screen key, which goes through melvoRoom first.
    case Kind::Text: v.text = pKey.boun == Boun::Scre ? melvoRoom::fRoomTidy(sValu) : sValu; return v;
    case Kind::Inte: break;
    }
    const int iValu = fConfInte(sValu);
    switch (pKey.boun) {
    case Boun::None: v.inte = iValu; break;
    case Boun::Numb:
    case Boun::Heig:
    case Boun::Spac:
    case Boun::Widt: v.inte = fConfBoun(iValu, pRang.mini, pRang.maxi, pRang.val0); break;
    case Boun::Scre: v.inte = iValu; break;
    case Boun::Lang: v.inte = fConfBoun(iValu, 0, 1, 0); break;
    // Since text that is not a number reads as 0, both "abc" and 70000 end up as 0, which leaves
    // the server off.
    case Boun::Port: v.inte = fConfBoun(iValu, 0, 65535, 0); break;
    case Boun::Weig: v.inte = fConfWeig(iValu); break;
    case Boun::Posi:
        v.inte = iValu;
        // The number is still passed on in inte, so the caller has to look at keep before using
        // it.
        v.keep = iValu <= 0;
        break;
    case Boun::Scrx:
    case Boun::Scry:
    case Boun::Outx:
    // qBound needs its lower bound to be no greater than its upper one, so a negative maximum is
    // raised to 0 first. With a maximum of 1280, -5 becomes 0 and 5000 becomes 1280.
    case Boun::Outy: v.inte = qBound(0, iValu, qMax(0, pRang.maxi)); break;
    }
    return v;
}

QString fConfShow(const Key& pKey, const Valu& pValu)
{
    switch (pKey.kind) {
    case Kind::Inte: return QString::number(pValu.inte);
    case Kind::Bool: return pValu.bVal ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Colo:
    case Kind::Text: return pValu.text;
    }
    return {};
}

Fram fConfFram(Fram pFram, int pScreW, int pScreH, int pMiniW, int pMiniH)
{
    // Sizes first, so that the corner's range (the screen less the size) cannot overflow.
    auto fit = [](int pPosi, int pSize, int pScre, int pMini, int& iPosi, int& iSize) {
        // The screen is made at least 0 and the minimum at most the screen, so that each qBound
        // below gets its bounds in order. On a screen 1280 wide, a frame at 1200 with width 400
        // keeps its width and moves to 880; a minimum of 500 on a screen of 300 counts as 300.
        const int iScre = qMax(0, pScre);
        const int iMini = qBound(0, pMini, iScre);
        iSize = qBound(iMini, pSize, iScre);
        iPosi = qBound(0, pPosi, iScre - iSize);
    };
    Fram f;
    fit(pFram.x, pFram.w, pScreW, pMiniW, f.x, f.w);
    fit(pFram.y, pFram.h, pScreH, pMiniH, f.y, f.h);
    return f;
}

bool fConfFramMeet(const Fram& pOne, const Fram& pTwo)
{
    if (pOne.w <= 0 || pOne.h <= 0 || pTwo.w <= 0 || pTwo.h <= 0)
        return false;
    // In 64 bits: a stored corner near the ends of int plus its size must not overflow.
    auto fMeet = [](qint64 a, qint64 aw, qint64 b, qint64 bw) { return a < b + bw && b < a + aw; };
    // The comparisons are strict, so rectangles that only touch do not meet: with x 0, w 10 and x
    // 10, w 10, the test 10 < 0 + 10 fails. fConfFramKeep relies on this when it places a frame
    // right beside another.
    return fMeet(pOne.x, pOne.w, pTwo.x, pTwo.w) && fMeet(pOne.y, pOne.h, pTwo.y, pTwo.h);
}

Fram fConfFramKeep(Fram pFram, int pScreW, int pScreH, const QList<Fram>& pKeep, int pMiniW, int pMiniH)
{
    const Fram f = fConfFram(pFram, pScreW, pScreH, pMiniW, pMiniH);
    // True when fitting changed nothing, which means that the stored frame was already wholly on
    // the screen.
    const bool bSame = f.x == pFram.x && f.y == pFram.y && f.w == pFram.w && f.h == pFram.h;
    auto fFree = [&pKeep](const Fram& g) {
        for (const Fram& k : pKeep)
            if (fConfFramMeet(g, k))
                return false;
        return true;
    };
    if (bSame || fFree(f))
        return f;
    // The places worth trying: where the frame is now, against a screen edge, or just
    // beside an edge of a rectangle to keep off; the free one nearest to the fitted place.
    const qint64 iMaxX = qMax(0, pScreW) - f.w;
    // Neither maximum is negative, because fConfFram has already limited the size to the screen.
    const qint64 iMaxY = qMax(0, pScreH) - f.h;
    QList<qint64> lX{f.x, 0, iMaxX};
    QList<qint64> lY{f.y, 0, iMaxY};
    // Each rectangle adds the place just before it and the place just after it, on both axes. For
    // a frame 160 high on a screen of 1024, a rectangle at y 900 with height 100 adds 740 and
    // 1000; 740 touches it without overlap, and 1000 is dropped below because the maximum is 864.
    // The sums are in 64 bits since a stored corner plus its size may exceed int.
    for (const Fram& k : pKeep) {
        lX << qint64(k.x) - f.w << qint64(k.x) + k.w;
        lY << qint64(k.y) - f.h << qint64(k.y) + k.h;
    }
    Fram oBest = f;
    qint64 iBest = -1;
    for (qint64 x : std::as_const(lX)) {
        // Besides keeping the frame on the screen, these range checks make the later casts to int
        // exact.
        if (x < 0 || x > iMaxX)
            continue;
        for (qint64 y : std::as_const(lY)) {
            if (y < 0 || y > iMaxY)
                continue;
            const Fram g{int(x), int(y), f.w, f.h};
            if (!fFree(g))
                continue;
            // Squares are enough to compare distances. Both differences stay within the range of
            // int, so even the sum of the two squares fits in 64 bits.
            const qint64 iDist = (x - f.x) * (x - f.x) + (y - f.y) * (y - f.y);
            // A negative iBest means that no free place has been found yet. Among equally near
            // places the first one tried stays, and the fitted coordinates stand first in both
            // lists.
            if (iBest < 0 || iDist < iBest) {
                iBest = iDist;
                oBest = g;
            }
        }
    }
    // When every candidate overlaps something, this is still the fitted place, so the frame is on
    // the screen in any case.
    return oBest;
}

QString fConfLine(const QString& sText, const QString& sComm)
{
    QString sLine = sText;
    // The comment marks line up at one column for short entries: "Lang=0" has 6 characters and
    // gets 33 blanks. From 39 characters on, one blank keeps the value apart from the mark.
    if (sLine.size() < 39)
        sLine = sLine.leftJustified(39, QLatin1Char(' '));
    else
        sLine += QLatin1Char(' ');
    return sLine + QStringLiteral("' ") + sComm + QLatin1Char('\n');
}

QString fConfText(const QStringList& pValu)
{
    const QList<Key>& keys = fConfKeys();
    QString sText;
    // value(i) gives an empty string when the list is too short, so such a key is written as
    // "key=" and the index never runs past the end.
    for (int i = 0; i < keys.size(); ++i)
        sText += fConfLine(keys.at(i).key + QLatin1Char('=') + pValu.value(i), keys.at(i).comm);
    return sText;
}

QString fConfTidy(QString sLine)
{
    // The same tidying as a subtitle line, without the style tags.
    return melvoForm::fLineTidy(sLine);
}

QList<QPair<QString, QString>> fConfPars(const QString& sText)
{
    QList<QPair<QString, QString>> pairs;
    const QStringList lines = sText.split(QLatin1Char('\n'));
    for (const QString& sRaw : lines) {
        const QString sLine = fConfTidy(sRaw);
        if (sLine.isEmpty())
            continue;
        const int iEqua = sLine.indexOf(QLatin1Char('='));
        if (iEqua < 0)
            continue;
        const QString sKey = sLine.left(iEqua).trimmed();
        QString sRest = sLine.mid(iEqua + 1);
        // Cutting at the next "=" and then at the quote works in this order because a comment may
        // itself contain "=". In "Lang=0 ' 0=english" the rest is first cut to "0 ' 0" and then to
        // "0". It follows that a value can contain neither character.
        const int iNext = sRest.indexOf(QLatin1Char('='));
        if (iNext >= 0)
            sRest.truncate(iNext);
        const int iComm = sRest.indexOf(QLatin1Char('\''));
        if (iComm >= 0)
            sRest.truncate(iComm);
        // Keys are not looked up here, and a repeated key gives one pair for each occurrence, so
        // unknown and duplicate keys are left to the caller. An entry with nothing after "=" gives
        // an empty value.
        pairs.append(qMakePair(sKey, sRest.trimmed()));
    }
    return pairs;
}

} // namespace melvoConf
