// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_SRTX_H
#define MELVO_SRTX_H

// The SubRip grammar: the four line checks with their problem texts, the timecode
// layout, and the block reader that walks the lines of a file.

#include "melvoForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace melvoSrtx {
// "|<subtitle> (file line <line>) - <detail>"
QString fErroEntr(qint64 iLine, int iRows, const QString& sDeta);
// The entry that follows every critical problem.
QString fErroStop(int iLine, int iRows);
// Reading on past broken blocks, the entry that takes the place of fErroStop's: the lines
// from iRows were skipped up to iResu, the line the reading goes on at (0: to the end).
QString fErroSkip(int iLine, int iRows, int iResu);

// The checks append their problems to sErro. iRows is the 1-based file line, iLine the
// subtitle counter.
// Number line: the new subtitle counter, or -1 when the reading must end.
int fVeriNumb(int iRows, QStringView sText, int iLine, QString& sErro);
// Timecode line: false when the reading must end. iPrev is the time out of the last
// well-formed timecode line, kept from one file to the next; it restarts at subtitle 1.
bool fVeriHour(int iRows, QStringView sText, int iLine, int& iPrev, QString& sErro);
// Formed text line: its problems are warnings only. bWide false: the caller knows the line
// holds no character past Latin-1, so each character is a code point of its own.
bool fVeriText(int iRows, const QString& sText, int iLine, QString& sErro, bool bWide = true);
// The line after a fourth text line: false unless it is empty.
bool fVeriBlan(int iRows, QStringView sText, int iLine, QString& sErro);

// HH:MM:SS,mmm at iPos as the number HHMMSSmmm.
int fHourValu(QStringView sText, int iPos);
// Time in and time out of an accepted timecode line. Without " --> " the fixed
// positions still give both times, so a wrong separator alone loses no subtitle.
void fHourSpli(QStringView sText, QString& sTinx, QString& sTout);

// A line laid out as a timecode line: 29 characters, digits, separators and " --> " in
// their places (the times themselves may be out of order).
bool fHourForm(QStringView sText);

// Reading on past a critical problem at file line iRows (1-based): the first line after it
// where a block begins again, 0 when none up to iLast. A block begins at a timecode line
// after an empty line (the start of the file counts as one), or at the number line between
// them; a line there that is no number (its first character not a digit) is passed over
// and the reading goes on at the timecode line. The empty lines that end a file hold no
// timecode line: looking up to the end of the file finds what looking up to the last line
// that is not empty finds.
int fLineResu(const melvoEnco::Text& oText, int iRows);

// The number of lines up to the last one that is not empty once trimmed: empty lines at
// the very end of a file end no block and are no problem. The reader finds the end as it goes;
// this is the fuzzer's oracle for it.
int fLineLast(const melvoEnco::Text& oText);

// One block: its times and formed text lines, the subtitle counter it was accepted with
// (iLine), and the state of the reading at the moment it is stored (iRows, iErro, iPrev,
// and the carried styles in every oCarr).
using Block = melvoForm::Subt;

// Walks the lines of one file, forming the text lines from the carried styles oCarr. Before
// each line the caller takes the pending block when fStorDue() says so; after the last line
// it takes what fPend() says is still held.
class Reader
{
public:
    Reader(int pPrev, melvoForm::Carry pCarr) : iPrev(pPrev), oCarr(pCarr) {}
    bool fStorDue() const { return iPosi == 1 && bPend; }
    bool fPend() const { return bPend; }
    // The pending block with the state of now; iRows is the file line reached.
    Block fTake(int iRows);
    // One trimmed line; false when a critical problem ends the reading.
    bool fRead(int iRows, QStringView sLine);
    // After fRead gave false at file line iRows, reading on instead: the broken block is
    // dropped (a block whose lines were all read, the line after its fourth text line
    // being the problem, goes to lBloc), the STOPPED entry gives way to the fErroSkip
    // one, and the reading is set to go on at the line returned (0: nothing is left to read).
    int fKeep(const melvoEnco::Text& oText, int iRows, std::vector<Block>& lBloc);

    int iPosi = 1; // 1 number, 2 timecode, 3..6 text lines 1..4, 7 the empty line after a 4th
    int iLine = 0; // subtitle counter
    int iText = 0; // most text lines in one block
    bool bOkay = true;
    int iSkip = 0; // critical problems read past (fKeep)
    QString sErro; // the problem text
    int iPrev;     // the previous time out of the validator
    melvoForm::Carry oCarr;

private:
    Block oPend;
    bool bPend = false;
};

struct Resu
{
    std::vector<Block> lBloc; // the blocks read, in file order
    QString sErro;            // the problems of the lines read
    int iPrev = 0;            // the previous time out after the last line read
    melvoForm::Carry oCarr;   // the carried styles after the last line read
    bool bOkay = true;        // false: a critical problem ended the reading
    int iSkip = 0;            // critical problems read past (bKeep): each skipped to the next block
    bool bStop = false;       // fStop asked to stop
    int iText = 0;            // most text lines in one block
    QString sStop;            // time out of the block taken after the last line, else empty
                              // (reading on past broken blocks: of the last block read)
};

// Reads the lines of a file (untrimmed, as split) block by block, as far as the last line
// that is not empty once trimmed, the validator starting
// from the previous time out iPrev and the forming from the carried styles oCarr. fStop is
// told the 1-based line about to be read and returns true to end the reading there: the
// blocks complete before that line are given, the one being read is not. bKeep: a critical
// problem does not end the reading, which goes on at the next block (Reader::fKeep).
Resu fReadAll(const melvoEnco::Text& oText, int iPrev, melvoForm::Carry oCarr,
              const std::function<bool(int)>& fStop = {}, bool bKeep = false);
} // namespace melvoSrtx

#endif
