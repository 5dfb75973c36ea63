#ifndef MELVO_TIME_H
#define MELVO_TIME_H

// Timecodes of the subtitle table: "hh:mm:ss,mmm" texts.

#include <QString>
#include <QTime>

namespace melvoTime
{
// Hours = characters 0-1, minutes 3-4, seconds 6-7, milliseconds 9-11, each a decimal
// number (a part that is not a number counts 0). Hours 99 (the trailing row) is time 0.
QTime fTimeConv(const QString& sT);
}

#endif
