#pragma once

#include <QLocale>
#include <QString>

namespace qor {

class TzvTerm;

// The most characters a value of a term other than a choice may have.
inline constexpr int kMaxTermValueLength = 100;

// The number mask of a locale: an optional sign, digits, then optionally its decimal separator
// and more digits ("12." is a number, ".5" is not).
QString NumericMask(const QLocale& locale = QLocale());

// Whether the value fits the term by its input kind: any text; text matching the term's mask as
// a whole (an invalid mask matches nothing); names of the term's values separated by "," (each
// compared without regard to case); one such name; a number of the locale; a date. Values other
// than choices have at most kMaxTermValueLength characters; a term that takes no value takes none.
bool IsValidTermValue(const QString& value, TzvTerm& term, const QLocale& locale = QLocale());

} // namespace qor
