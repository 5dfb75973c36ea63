// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVOCONF_H
#define MELVOCONF_H

// The configuration file: one description of each of the 98 keys (what the reader
// accepts, what the writer emits, what the factory file holds), the value conversions,
// the line format and the splitting of a file into key/value pairs. Nothing here knows
// the window: the reader and the writer of winMain walk this table.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace melvoConf {

enum class Kind { Inte, Bool, Colo, Text };

// The check an integer gets when it is read (fConfTake):
// - Numb, Heig, Spac, Widt: a bounded setting of the window (its range from the
//   window, Rang); out of range gives the range's factory value;
// - Scre: the output's screen, a text (melvoRoom): a name, or an older file's index; kept
//   as read, whether that screen is there or not, so that it can come later;
// - Lang: 0 or 1, anything else 0;
// - Port: a TCP or UDP port, 0..65535, anything else 0 (off);
// - Weig: a font weight on the 0..99 scale, clamped to the nearest bound;
// - Posi: a font size; 0 or less leaves the field as it is;
// - Scrx, Scry: a position or size on the screen, across (Scrx) or down (Scry): clamped
//   to 0..the screen's width or height (the range from the window), so that no arithmetic
//   on it can overflow; the frame it belongs to is then fitted whole (fConfFram);
// - Outx, Outy: the same on the screen the display is on (the audience output's, when it
//   has a screen of its own), for the display frame and its lines.
enum class Boun { None, Numb, Heig, Spac, Widt, Scre, Lang, Weig, Posi, Scrx, Scry, Outx, Outy, Port };

// How the factory value of a key follows a screen that is not 1280 x 1024 (melvoScal):
// - None: kept as it is;
// - Widt: a width along the screen's width (a frame spanning the screen less 2 keeps doing so);
// - Heig: a size or position along the height, at least 0; Spac: the same, and may be negative;
// - Font: a font size along the height, at least 1;
// - Cent / Midd: a left / top edge that keeps the frame's centre / middle in proportion, with
//   the frame's width / height key ("-W" / "-H" of the same frame) taken as that key scales.
// The display frame and its lines follow the display's screen, the keys bounded on the
// operator's screen (Scrx, Scry) follow that screen. Unse: not set; every key of the table
// sets it (a test walks the table), so that a new key cannot be forgotten by the scaling.
enum class Scal { Unse, None, Widt, Heig, Spac, Font, Cent, Midd };

// What a key sets. The per-line items carry the line number in Key::line.
enum class Item {
    GridH,
    GridW,
    GridX,
    GridY,
    GridFontFami,
    GridFontSize,
    JumpBase,
    Lang,
    MenuLink,
    MenuX,
    MenuY,
    MenuW,
    MenuH,
    RowBackColo,
    RowFontItal,
    RowFontName,
    RowFontSize,
    RowFontWeig,
    RowHeig,
    RowHori,
    RowOutl,
    RowRota,
    RowShow,
    RowSpac,
    RowTextColo,
    RowVert,
    RowWidt,
    RowX,
    RowY,
    RowsHone,
    RowsNumb,
    RowsSpac,
    RowsX,
    RowsY,
    RowsW,
    RowsH,
    TextOutlColo,
    TextSecoItal,
    TextSecoText,
    OutpScre,
    SrtxKeep,
    TimeSour,
    TimeDevi,
    TimeOffs,
    OscxPort,
    OscxFrom,
    WebxPort,
    WebxBind,
    WebxKeyx,
    Lan2Plac,
    Lan2Scre
};

struct Key
{
    QString key;
    Item item;
    int line; // 1..4 for the per-line keys, 0 otherwise
    Kind kind;
    Boun boun;
    QString fact; // factory value as written in the factory file; for colours also the fallback
    QString comm;
    // A setting of the machine, not of a show: only the start-up file sets it; the
    // factory file and a per-file configuration leave it as it is.
    bool mach = false;
    Scal scal = Scal::Unse;
};

// The 98 keys in the writer's order: the 86 of a show's look, then four of the machine,
// the timecode offset of the show, the five of the remotes (the machine's too), the
// second language's place (the show's) and its screen (the machine's).
const QList<Key>& fConfKeys();

// Index of a key (exact, case-sensitive) in fConfKeys(), or -1.
int fConfFind(const QString& sKey);

// The range of a check that depends on the window: the bounded settings and the screen.
struct Rang
{
    int mini = 0;
    int maxi = 0;
    int val0 = 0;
};

// A value as its field takes it: the integer of an Inte key, the boolean of a Bool key,
// the text of a Colo key ("#" and six lower-case digits) or of a Text key. keep: the
// field is left as it is.
struct Valu
{
    int inte = 0;
    bool bVal = false;
    QString text;
    bool keep = false;
};

// What the text sValu read for key pKey becomes: its kind's conversion, then its check
// (pRang serves the checks that depend on the window). The one place the reader's rules
// live.
Valu fConfTake(const Key& pKey, const QString& sValu, const Rang& pRang);

// The text the writer writes for a value of key pKey.
QString fConfShow(const Key& pKey, const Valu& pValu);

// A frame's rectangle as a configuration stores it.
struct Fram
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A stored frame brought onto a screen of pScreW x pScreH pixels: each size within
// pMiniW/pMiniH..the screen's, then the corner within 0..the screen less the size, so
// that the whole frame is on the screen. A frame that is on the screen comes back
// exactly as stored. Any int goes in; nothing overflows.
Fram fConfFram(Fram pFram, int pScreW, int pScreH, int pMiniW = 0, int pMiniH = 0);

// fConfFram, and, when that had to move the frame, off the rectangles of pKeep (the
// display's lines, the menu bar) where the screen leaves room: the place nearest to the
// fitted one where the frame overlaps none of them, else the fitted place. A frame that
// is on the screen comes back exactly as stored, wherever it is.
Fram fConfFramKeep(Fram pFram, int pScreW, int pScreH, const QList<Fram>& pKeep, int pMiniW = 0, int pMiniH = 0);

// True when the two rectangles share a pixel (an empty one shares none).
bool fConfFramMeet(const Fram& pOne, const Fram& pTwo);

// Decimal integer; 0 when the text is not a number that fits.
int fConfInte(const QString& sValu);
// True only for exactly "true".
bool fConfBool(const QString& sValu);
// "#" and six hexadecimal digits, else pDefa.
QString fConfColo(const QString& sValu, const QString& pDefa);
// pValu when within pMini..pMaxi, else the factory value pVal0.
int fConfBoun(int pValu, int pMini, int pMaxi, int pVal0);
// A font weight on the 0..99 scale: clamped to the nearest bound.
int fConfWeig(int pValu);

// One written line: key=value padded to 39 characters, "' ", the comment, a line feed.
// A longer key=value part is kept whole and followed by one blank.
QString fConfLine(const QString& sText, const QString& sComm);

// The whole file text from the 98 values in the writer's order.
QString fConfText(const QStringList& pValu);

// The tidying every configuration line gets before it is split (white space and the
// blanks around punctuation, as subtitle lines are tidied, without the style tags).
QString fConfTidy(QString sLine);

// Splits a file's text into key/value pairs in file order: empty lines and lines
// without "=" are skipped; the key is the text before the first "=", the value the
// text after it up to the next "=" or "'", both trimmed.
QList<QPair<QString, QString>> fConfPars(const QString& sText);

} // namespace melvoConf

#endif
