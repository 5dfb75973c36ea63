#ifndef MELVO_FORM_H
#define MELVO_FORM_H

// Forming of subtitle lines: white space and punctuation spacing, and the balancing of
// the three style tags, whose open styles carry over from one line to the next.

#include <QString>
#include <QStringList>

#include <functional>

namespace melvoForm {
// The styles left open by the lines formed so far. They carry on across files: a style
// opened at the end of one file still applies to the first lines of the next one.
struct Carry
{
    bool bB = false;
    bool bI = false;
    bool bU = false;
};

// Trimming, tabs to spaces, halving of double spaces and the thirteen punctuation
// replacements. Configuration lines are tidied by this alone.
QString fLineTidy(QString sLine);

// fLineTidy, then the tag balancing that reads and changes the carry flags.
QString fLineForm(QString sLine, Carry& pCarr);

// The text without its surrounding white space and without the six style tags, for
// measuring. Other text between angle brackets stays.
QString fTextClean(QString sText);

// Number of characters (Unicode code points) of a text.
int fTextChar(const QString& sText);

// One line of a plain-text file cut into the lines of its subtitle: trimmed, then split at
// every backslash, empty parts kept (an empty line is one empty part).
QStringList fTextPart(const QString& sLine);

struct TextResu
{
    bool bStop = false; // the measuring asked to stop (a refused too-wide line)
    int iPart = 0;      // most parts on one line, the ones past the fourth included
};

// The plain-text reader over the lines of a file, one subtitle per line. The first four
// parts of a line are formed by fForm in file order (the carried styles depend on it);
// fMeas is told each part as read and as formed with its 1-based line and its index 0..3,
// and returns true to stop at once; fStor then gets the line's four formed lines (empty
// past its parts). A line whose measuring stopped is not stored. fProg is told the
// 1-based line about to be read.
TextResu fTextRead(const QStringList& lLine, const std::function<QString(const QString&)>& fForm,
                   const std::function<bool(int, int, const QString&, const QString&)>& fMeas,
                   const std::function<void(int, const QString (&)[4])>& fStor,
                   const std::function<void(int)>& fProg = {});
} // namespace melvoForm

#endif
