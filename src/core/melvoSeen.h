// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_SEEN_H
#define MELVO_SEEN_H

// What of a subtitle line can be seen: the display draws a line in a box of a few text
// lines, so a line of megabytes, or one nested a thousand tags deep, is cut to what the
// box can show before it is laid out. The line itself (grid, saves) stays whole.

#include <QString>

namespace melvoSeen {
// Tag levels kept: no subtitle needs more; deeper tags are left out, their text is kept.
constexpr int cSeenDeep = 16;
// Characters of a line examined at most, tags included.
constexpr qsizetype cSeenScan = qsizetype(1) << 18;
// A tag longer than this is left out (with its closing tag).
constexpr qsizetype cSeenTagx = 1024;
// Characters drawn at most, whatever the box.
constexpr qsizetype cSeenMaxi = 4096;

// How many characters a box of pWidt x pHeig pixels can show in a font of pPixe pixels:
// as many lines as fit, and one more, of characters an eighth of the font wide (narrower
// than any letter), and a margin. At most cSeenMaxi.
qsizetype fSeenChar(int pWidt, int pHeig, int pPixe);

// The rich-text line sText cut to what can be seen: at most pChar characters of text
// (an entity, a tag and a line break count one each), tags nested deeper than pDeep left
// out with their closing tags, tags longer than cSeenTagx left out, nothing examined past
// cSeenScan characters. A line within these bounds comes back unchanged. Like the
// document it goes into, every '<' opens a tag that ends at the next '>', and "<!--"
// opens a comment that ends at "-->".
QString fSeenText(const QString& sText, qsizetype pChar, int pDeep = cSeenDeep);

// A plain cell text cut to pChar characters (never inside a surrogate pair).
QString fSeenCell(const QString& sText, qsizetype pChar);
} // namespace melvoSeen

#endif
