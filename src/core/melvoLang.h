// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_LANG_H
#define MELVO_LANG_H

// The language file of the interface texts: a header line with the language's name in
// square brackets, then one entry per line, the key in a field of 20 characters and the
// text after it. The window loads a file into its two parallel lists and looks keys up
// in them; this unit knows the format and nothing of the window.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace melvoLang {
// Widths of the columns: the key field (the 20th character is the blank that separates
// the key from its text) and the longest text kept.
constexpr int cKeyxLeng = 19;
constexpr int cTextStar = 20;
constexpr int cTextLeng = 99;

struct objLang
{
    QString name;     // the header's language name, without its brackets
    QStringList code; // the keys, in file order
    QStringList text; // text i belongs to key i
};

// The language's name from the header line: its first 19 characters once trimmed, trimmed
// again, less the first and the last character (the brackets).
QString fLangHead(const QString& sLine);

// One entry line, cut into its key and its text. False for a line that is empty once
// trimmed (such a line is no entry). Blanks at the front of the line are removed before
// the columns are cut, so a text never reaches into the key.
bool fLangLine(const QString& sLine, QString& sKeyx, QString& sText);

// A whole language file. The first line is always the header, whatever it holds; a
// leading UTF-8 byte-order mark is dropped; invalid UTF-8 decodes to replacement
// characters rather than failing.
objLang fLangPars(const QByteArray& pData);

// The text of the first entry with exactly this key, or the key itself when there is none,
// so that a missing entry shows up on screen as its key.
QString fLangFind(const QStringList& pCode, const QStringList& pText, const QString& sKeyx);

// One line of a language file in the layout the built-in file uses (the tests write their
// language files with it; the program only reads them).
QString fLangForm(const QString& sKeyx, const QString& sText);
} // namespace melvoLang

#endif
