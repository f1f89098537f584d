#pragma once

#include "ExpressionTokens.h"

#include <QString>
#include <QVariant>

namespace qor {

// Conversions of formula values. A value that cannot be converted throws ExpressionError
// (ExpressionFault::Conversion). Dates convert to numbers as OLE dates (days since 1899-12-30).
double ValueToFloat(const QVariant& value);   // null: 0
int ValueToInteger(const QVariant& value);    // null: 0; reals are rounded
bool ValueToBoolean(const QVariant& value);   // null: false; otherwise the integer is not 0
QString ValueToString(const QVariant& value); // null: ""
double ValueToOleDate(const QVariant& value); // a date or a number; anything else throws

// The type code of a value: 0 null, 1 integer, 2 real, 3 string, 4 date; -1 for any other type.
int ValueTypeCode(const QVariant& value);

} // namespace qor

namespace qor::expr {

// Operators on values. Arithmetic with null gives null; the logical operators take their operands
// as booleans; "=" on two strings is a prefix test. Throws ExpressionError.
QVariant ApplyUnary(Op op, const QVariant& operand);
QVariant ApplyBinary(Op op, const QVariant& left, const QVariant& right);

} // namespace qor::expr
