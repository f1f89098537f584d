#pragma once

#include <QString>

namespace qor {

// Check-digit tests of national personal numbers. Each takes the number as typed, with the
// separators listed, and tests the check digit only (no date or register validation).

// Swedish personal identity number: YYMMDDNNNC or YYYYMMDDNNNC, optionally with "-" or "+" before
// the last four digits. Luhn over the nine digits before C (weights 2,1,2,...).
bool IsValidSwedishMod10(const QString& number);

// Danish CPR number: DDMMYYNNNN, optionally with "-" after the sixth digit. The weighted sum
// (4,3,2,7,6,5,4,3,2,1) is divisible by 11. Numbers issued without this property fail.
bool IsValidDanishMod11(const QString& number);

// Latvian personal code: DDMMYYCNNNX, optionally with "-" after the sixth digit.
// X = (1101 - (1,6,3,7,9,10,5,8,4,2 · first ten digits)) mod 11; a remainder of 10 is never valid.
// Codes starting with "32" carry no check digit and pass when they have eleven digits.
bool IsValidLatvianMod11(const QString& number);

// Swiss social insurance number of the eleven-digit form XXX.XX.XXX.XXX (dots optional): the last
// digit is 11 - (sum mod 11) over the weights 5,4,3,2,7,6,5,4,3,2, with 11 giving 0 and 10 never valid.
bool IsValidSwissMod11(const QString& number);

// Icelandic kennitala: DDMMYYRRCX, optionally with "-" after the sixth digit. C is
// 11 - (sum mod 11) over the weights 3,2,7,6,5,4,3,2 of the first eight digits, 11 giving 0 and
// 10 never valid.
bool IsValidIcelandicMod11(const QString& number);

} // namespace qor
