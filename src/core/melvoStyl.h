// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MELVO_STYL_H
#define MELVO_STYL_H

// The application-wide style sheet that gives every widget the dark look. Windows that
// set their own sheets override it for themselves.

#include <QString>
#include <QStringList>

namespace melvoStyl {
// The rules in their order; sFami is the interface font family, sGridBack the grid
// background (the horizontal header is painted in it).
QStringList fStylApplRule(const QString& sFami, const QString& sGridBack);
QString fStylAppl(const QString& sFami, const QString& sGridBack);
} // namespace melvoStyl

#endif
