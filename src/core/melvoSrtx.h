#ifndef MELVO_SRTX_H
#define MELVO_SRTX_H

// The SubRip grammar: the four line checks with their problem texts, the timecode
// layout, and the block reader that walks the lines of a file.

#include <QString>
#include <QStringList>

#include <functional>

namespace melvoSrtx {
// "|<subtitle> (file line <line>) - <detail>"
QString fErroEntr(qint64 iLine, int iRows, const QString& sDeta);
// The entry that follows every critical problem.
QString fErroStop(int iLine, int iRows);

// The checks append their problems to sErro. iRows is the 1-based file line, iLine the
// subtitle counter.
// Number line: the new subtitle counter, or -1 when the reading must end.
int fVeriNumb(int iRows, const QString& sText, int iLine, QString& sErro);
// Timecode line: false when the reading must end. iPrev is the time out of the last
// well-formed timecode line, kept from one file to the next; it restarts at subtitle 1.
bool fVeriHour(int iRows, const QString& sText, int iLine, int& iPrev, QString& sErro);
// Formed text line: its problems are warnings only.
bool fVeriText(int iRows, const QString& sText, int iLine, QString& sErro);
// The line after a fourth text line: false unless it is empty.
bool fVeriBlan(int iRows, const QString& sText, int iLine, QString& sErro);

// HH:MM:SS,mmm at iPos as the number HHMMSSmmm.
int fHourValu(const QString& sText, int iPos);
// Time in and time out of an accepted timecode line. Without " --> " the fixed
// positions still give both times, so a wrong separator alone loses no subtitle.
void fHourSpli(const QString& sText, QString& sTinx, QString& sTout);

// The number of lines up to the last one that is not empty once trimmed: empty lines at
// the very end of a file end no block and are no problem.
int fLineLast(const QStringList& lLine);

struct Block
{
    QString sNumb; // the number line as read; empty: no block
    QString sTinx;
    QString sTout;
    QString sText[4];
    int iNumb = 0; // the subtitle counter the block was accepted with
};

// Walks the lines of one file. Before each line the caller stores the pending block
// when fStorDue() says so; after the last line it stores what fTake() still holds.
class Reader
{
public:
    Reader(QString& sErro, int& iPrev, std::function<QString(const QString&)> fForm);
    bool fStorDue() const { return iPosi == 1 && !oPend.sNumb.isEmpty(); }
    bool fPend() const { return !oPend.sNumb.isEmpty(); }
    Block fTake();
    // One trimmed line; false when a critical problem ends the reading.
    bool fRead(int iRows, const QString& sLine);

    int iPosi = 1; // 1 number, 2 timecode, 3..6 text lines 1..4, 7 the empty line after a 4th
    int iLine = 0; // subtitle counter
    int iText = 0; // most text lines in one block
    bool bOkay = true;
    Block oPend;

private:
    QString& sErro;
    int& iPrev;
    std::function<QString(const QString&)> fForm;
};

struct Resu
{
    bool bOkay = true;  // false: a critical problem ended the reading
    bool bStop = false; // the storing asked to stop (a refused too-wide line)
    int iText = 0;      // most text lines in one block
    QString sStop;      // time out of the block stored after the last line, else empty
};

// Reads the lines of a file (untrimmed, as split) block by block. fStor stores one block
// in the next row and returns true to stop; fProg is told the 1-based line about to be read.
Resu fReadAll(const QStringList& lLine, QString& sErro, int& iPrev, std::function<QString(const QString&)> fForm,
              const std::function<bool(const Block&)>& fStor, const std::function<void(int)>& fProg);
} // namespace melvoSrtx

#endif
