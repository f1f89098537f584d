#pragma once

#include <QString>

namespace qor {

// The check digit of a digit string: weights 2, 1, 2, ... from the rightmost digit, products
// above 9 less 9, summed; 10 minus the sum's last digit, 0 for a multiple of 10. A string whose
// sum is 0 (only zeros, or empty) or that holds any other character than a digit gives 10, which
// no digit matches.
int LuhnCheckDigit(const QString& digits);

// A Bankgiro or Plusgiro number without separators: its last digit is the check digit of the
// digits before it.
bool IsValidGiroNumber(const QString& number);

// A personal number of 12 digits "YYYYMMDDNNNC": the first eight a calendar date, C the check
// digit of the nine digits from the third on.
bool IsValidPersonalNumber(const QString& codeNumber);

} // namespace qor
