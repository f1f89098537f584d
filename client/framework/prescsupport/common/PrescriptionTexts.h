#pragma once

#include <QDate>
#include <QString>

namespace qor {

// The form type letter of a drug row: 0 (ordinary prescription form) "P", 1 (special form) "S".
QString FormTypeLetter(int formType);

// name and strength; without a strength text the number (above 0) and unit, else the unit alone.
QString DrugLabelText(const QString& name, const QString& strength, const QString& strengthUnit, double strengthNum);

// "3x10x100 " for multipliers 2 and 1 and the numeric size (each left out when 0); the caller
// appends the unit text.
QString PackSizeText(int packSizeMultiplier1, int packSizeMultiplier2, float packSizeNumeric);

// "F" with a birth date that makes the woman 11 to 50 years old (whole years from whole months).
bool IsWomanOfChildbearingAge(const QString& sex, const QDate& birthDate);

// Codes match over the length of the shorter trimmed code, compared untrimmed; an empty code
// matches nothing.
bool AtcCodesMatch(const QString& a, const QString& b);

// A number in the user's decimal separator, shortest form, without grouping.
QString ShortestNumberText(double value);

} // namespace qor
