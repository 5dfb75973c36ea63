// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_FORM_H
#define MELVO_FORM_H

// Forming of subtitle lines: white space and punctuation spacing, and the balancing of
// the three style tags, whose open styles carry over from one line to the next.

#include "melvoEnco.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace melvoForm {
// The styles left open by the lines formed so far. They carry on across files: a style
// opened at the end of one file still applies to the first lines of the next one.
struct Carry
{
    bool bB = false;
    bool bI = false;
    bool bU = false;
};

// What one pass over a line finds. A line with none of the three is formed by trimming and
// the carried styles alone, and its characters are all code points of their own.
struct Scan
{
    bool bPair = false; // a tab, or a pair the tidying replaces (two spaces, " .", "<<", ...)
    bool bTags = false; // a "<"
    bool bWide = false; // a character past Latin-1
    // Which of the six style tags the line holds: bit 0 "<b>", 1 "</b>", 2 "<i>", 3 "</i>",
    // 4 "<u>", 5 "</u>". Found in the same pass, so a line of megabytes is read once.
    unsigned char iStyl = 0;
};
Scan fLineScan(QStringView sLine);

// Trimming, tabs to spaces, halving of double spaces and the thirteen punctuation
// replacements. Configuration lines are tidied by this alone.
QString fLineTidy(QString sLine);

// fLineTidy, then the tag balancing that reads and changes the carry flags. pScan, when
// given, gets the scan of the line as given (forming adds no character past Latin-1).
QString fLineForm(QString sLine, Carry& pCarr, Scan* pScan = nullptr);

// The same two with every pass run on every line, whatever the scan says. The program does not
// call them: they are the tests' and the fuzzer's oracle for the fast paths above.
QString fLineTidyFull(QString sLine);
QString fLineFormFull(QString sLine, Carry& pCarr);

// The text without its surrounding white space and without the six style tags, for
// measuring. Other text between angle brackets stays.
QString fTextClean(QString sText);

// Number of characters (Unicode code points) of a text.
int fTextChar(const QString& sText);

// One line of a plain-text file cut into the lines of its subtitle: trimmed, then split at
// every backslash, empty parts kept (an empty line is one empty part).
QStringList fTextPart(const QString& sLine);

// One subtitle as a reader gives it: its times and formed lines, and for each of its
// lines the state of the reading that a refusal at that line goes back to.
struct Subt
{
    QString sTinx;
    QString sTout;
    QString sText[4];    // the formed lines, which are also what is measured; empty past the subtitle's lines
    int iMeas = 0;       // its lines offered to the statistics: the first iMeas slots
    int iLine = 0;       // the number the operator knows it by: file line or subtitle number
    int iRows = 0;       // the 1-based file line the reading had reached when it was complete
    int iPrev = 0;       // SubRip: the previous time out then
    qsizetype iErro = 0; // SubRip: the size of the problem text then
    Carry oCarr[4];      // the carried styles after each of its lines
};

struct TextResu
{
    std::vector<Subt> lSubt; // one per line read, in file order
    Carry oCarr;             // the carried styles after the last line read
    bool bStop = false;      // fStop asked to stop
    int iPart = 0;           // most parts on one line, the ones past the fourth included
};

// The plain-text reader over the lines of a file, one subtitle per line: the first four
// parts of each line (fTextPart) formed in file order from the carried styles oCarr. fStop
// is told the 1-based line about to be read and returns true to end the reading there.
TextResu fTextRead(const melvoEnco::Text& oText, Carry oCarr, const std::function<bool(int)>& fStop = {});
} // namespace melvoForm

#endif
