#ifndef MELVO_FORM_H
#define MELVO_FORM_H

// Forming of subtitle lines: white space and punctuation spacing, and the balancing of
// the three style tags, whose open styles carry over from one line to the next.

#include <QString>

namespace melvoForm
{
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
}

#endif
