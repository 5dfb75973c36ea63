// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_WIDT_H
#define MELVO_WIDT_H

// A formed subtitle line as the display draws it, for measuring: the style tags it
// renders switch bold, italic and underline, other tags are not drawn, entities are their
// characters and white space runs collapse to one blank, as in the display's HTML. The
// widths themselves need fonts: the caller measures the runs.

#include <QList>
#include <QString>
#include <QStringView>

namespace melvoWidt {
enum Styl : unsigned char { Bold = 1, Ital = 2, Unde = 4 };

// A piece of drawn text in one style (a combination of Styl bits).
struct Run
{
    QString sText;
    unsigned char iStyl = 0;
};

struct Draw
{
    QList<Run> lRuns;
    // The markup was followed exactly. False for markup this reading does not follow
    // (other tags than the style tags and coloured fonts, unknown entities, a line break):
    // only the display's own document measures such a line.
    bool bExac = true;
};

// The drawn text of a formed line; iBase are the styles of the display line's own font.
Draw fWidtDraw(QStringView sForm, unsigned char iBase = 0);

// The drawn characters, all runs together (the tests' view of a Draw; the program measures runs).
QString fWidtText(const Draw& oDraw);

// Number of drawn characters (code points).
int fWidtChar(const Draw& oDraw);

// Whether the sum of the advances of the characters, each shaped alone, is an upper bound
// of the width of the text shaped whole (with the margin of fWidtHigh). Not so for
// scripts whose shaping joins, reorders or stacks characters (Arabic, Hebrew points,
// the Indic and South-East Asian scripts, ...), combining marks, joiners and variation
// selectors, characters outside the basic plane (emoji sequences), controls.
bool fWidtSafe(QStringView sText);
bool fWidtSafeChar(char16_t u);

// The upper bound of a shaped width from the sum of the characters' advances: the sum
// plus 2 % and 2 pixels, which covers kerning pairs that widen and the rounding of the
// shaped width to whole pixels.
int fWidtHigh(double dSum);

// Where the too-wide question and the statistics decide, by an upper bound of the width:
// a line whose bound is at most the usable width fits.
inline bool fWidtFits(int iHigh, int iBasW)
{
    return iHigh <= iBasW;
}
} // namespace melvoWidt

#endif
