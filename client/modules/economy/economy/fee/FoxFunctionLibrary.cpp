/*
 * Lists the functions a formula can call and holds the conversions they share. The evaluator finds
 * an entry in the table by its key, checks the least number of arguments and calls the function
 * with a TFoxArguments, which reads from the expression on demand. Failed conversions end as
 * ExpressionError, so a caller has one kind of error to expect from them.
 */
#include "FoxFunctionLibrary.h"

#include "DateUtils.h"
#include "Expression.h"
#include "ExpressionValues.h"

#include <QLocale>

#include <cmath>
#include <iterator>
#include <limits>

namespace qor {

namespace {

using namespace fox;

// Keys as a formula writes them (without regard to case); TRIM and ISBL share the functions of
// RTRI and EMPT.
constexpr TFoxFunctionEntry kFunctions[] = {
    {"Abs", 1, FuncAbs},   {"Acos", 1, FuncAcos}, {"Allt", 1, FuncAllt}, {"Asc", 1, FuncAsc},   {"Asin", 1, FuncAsin},
    {"At", 2, FuncAt},     {"Atan", 1, FuncAtan}, {"Atc", 2, FuncAtc},   {"Atn2", 2, FuncAtn2}, {"Betw", 3, FuncBetw},
    {"Cdow", 1, FuncCdow}, {"Ceil", 1, FuncCeil}, {"Chr", 1, FuncChr},   {"Chrt", 3, FuncChrt}, {"CMon", 1, FuncCMon},
    {"Cos", 1, FuncCos},   {"Ctod", 1, FuncCtod}, {"Date", 0, FuncDate}, {"Day", 1, FuncDay},   {"Dmy", 1, FuncDmy},
    {"Dow", 1, FuncDow},   {"Dtoc", 1, FuncDtoc}, {"Dtor", 1, FuncDtor}, {"Dtos", 1, FuncDtos}, {"Empt", 1, FuncEmpt},
    {"Exp", 1, FuncExp},   {"Floo", 1, FuncFloo}, {"Fv", 3, FuncFv},     {"Gomo", 2, FuncGomo}, {"IIf", 3, FuncIIf},
    {"Inli", 1, FuncInli}, {"Int", 1, FuncInt},   {"IsAl", 1, FuncIsAl}, {"IsBl", 1, FuncEmpt}, {"IsCo", 0, FuncIsCo},
    {"IsDi", 1, FuncIsDi}, {"IsLo", 1, FuncIsLo}, {"IsUp", 1, FuncIsUp}, {"Left", 2, FuncLeft}, {"Len", 1, FuncLen},
    {"Log", 1, FuncLog},   {"Log1", 1, FuncLog1}, {"Lowe", 1, FuncLowe}, {"Ltri", 1, FuncLtri}, {"Max", 1, FuncMax},
    {"Mdy", 1, FuncMdy},   {"Min", 1, FuncMin},   {"Mod", 2, FuncMod},   {"Mont", 1, FuncMont}, {"Occu", 2, FuncOccu},
    {"Padc", 2, FuncPadc}, {"Padl", 2, FuncPadl}, {"Padr", 2, FuncPadr}, {"Paym", 3, FuncPaym}, {"Pi", 0, FuncPi},
    {"Prop", 1, FuncProp}, {"Pv", 3, FuncPv},     {"Rat", 2, FuncRat},   {"Repl", 2, FuncRepl}, {"Righ", 2, FuncRigh},
    {"Roun", 2, FuncRoun}, {"Rtod", 1, FuncRtod}, {"Rtri", 1, FuncRtri}, {"Seco", 0, FuncSeco}, {"Sign", 1, FuncSign},
    {"Sin", 1, FuncSin},   {"Soun", 1, FuncSoun}, {"Spac", 1, FuncSpac}, {"Sqrt", 1, FuncSqrt}, {"Str", 2, FuncStr},
    {"Strt", 3, FuncStrt}, {"Stuf", 4, FuncStuf}, {"Subs", 2, FuncSubs}, {"Tan", 1, FuncTan},   {"Time", 0, FuncTime},
    {"Trim", 1, FuncRtri}, {"Type", 1, FuncType}, {"Uppe", 1, FuncUppe}, {"Val", 1, FuncVal},   {"Year", 1, FuncYear},
};

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is written as 0.3, with
// the locale's decimal sign. Group separators are left out, so 1234567 stays one run of digits.
QString LocaleNumberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace

// The span points at a constant array that lives as long as the program, so entries found in it
// may be kept.
std::span<const TFoxFunctionEntry> FoxFunctionTable()
{
    return kFunctions;
}

void FoxFail()
{
    throw ExpressionError(ExpressionFault::Conversion);
}

// Catches results such as the square root of -1 (not a number) or an overflow to infinity before
// they spread through the formula.
QVariant FoxReal(double value)
{
    if (!std::isfinite(value))
        FoxFail();
    return value;
}

// The range is checked first, since casting a double that doesn't fit is undefined. The cast cuts
// off a fraction, so callers round beforehand as they need.
QVariant FoxInteger32(double value)
{
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        FoxFail();
    return int(value);
}

int TFoxArguments::Count() const
{
    return m_expression.ArgumentCount();
}

// Arguments are numbered from 1.
QVariant TFoxArguments::Value(int number) const
{
    return m_expression.Argument(number);
}

int TFoxArguments::FirstType() const
{
    return m_expression.ArgumentType(1);
}

double TFoxArguments::Number(int number) const
{
    return ValueToFloat(Value(number));
}

// Reals are written by LocaleNumberText; every other type, integers too, goes through the
// evaluator's own text conversion.
QString TFoxArguments::Text(int number) const
{
    const QVariant value = Value(number);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return LocaleNumberText(value.toDouble());
    return ValueToString(value);
}

int TFoxArguments::Integer(int number) const
{
    const QVariant value = Value(number);
    // An integer is returned as it is. Anything else goes through Number and is rounded, under the
    // default mode 2.5 to 2 and 3.5 to 4, then checked for the 32-bit range.
    if (ValueTypeCode(value) == 1)
        return value.toInt();
    return FoxInteger32(std::nearbyint(Number(number))).toInt();
}

// Tries the types in turn: a date starts at midnight, a date with time keeps it, and text is read
// as a date alone. What is left, such as a number, is taken as an OLE date, whose whole part
// counts days and whose fraction is the time.
QDateTime TFoxArguments::Date(int number) const
{
    const QVariant value = Value(number);
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QString) {
        QDate date;
        if (!TryStrToDateFlexible(value.toString(), date))
            FoxFail();
        return date.startOfDay();
    }
    // An ExpressionError goes on unchanged with its own fault, while another Exception from the
    // conversion is replaced by the library's conversion error.
    try {
        return OleDateToDateTime(ValueToOleDate(value));
    } catch (const ExpressionError&) {
        throw;
    } catch (const Exception&) {
        FoxFail();
    }
}

} // namespace qor
