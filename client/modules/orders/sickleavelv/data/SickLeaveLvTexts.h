#pragma once

#include <QString>

class QDate;

namespace qor {

// The texts of a certificate's work status (1 to 3) and cause of disability (1 to 12), as shown
// and printed; empty for a value outside the range.
QString WorkStatusName(int workStatus);
QString SickLeaveCauseName(int cause);

// A date in Latvian words, "%d g. %s %s" with the year, the day's ordinal and the month: the
// dative forms for an end date, the genitive ones for a go-to-work date. Empty for no date.
enum class DateCase { Genitive, Dative };
QString DateInWords(const QDate& date, DateCase wordCase);

} // namespace qor
