/*
 * Converts QVariant values and applies the formula operators to them. ClassOf sorts a value into a
 * class, and NumberOf turns it into a Number, which is a 64-bit integer where possible and a
 * double otherwise. ApplyUnary and ApplyBinary choose the operation, and the helpers treat null,
 * strings and dates before they fall back on Numbers. Arithmetic results go back through
 * IntegerValue and RealValue, and a value that does not convert ends in a Conversion fault.
 */
#include "ExpressionValues.h"

#include "DateUtils.h"
#include "ExpressionError.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace qor {

namespace {

enum class ValueClass { Null, Boolean, Integer, Real, String, Date, Other };

// An unsigned 64-bit value falls to Other, as qint64 cannot hold its whole range; NumberOf then
// reads it as a double.
ValueClass ClassOf(const QVariant& value)
{
    if (value.isNull())
        return ValueClass::Null;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return ValueClass::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return ValueClass::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueClass::Real;
    case QMetaType::QString:
        return ValueClass::String;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ValueClass::Date;
    default:
        return ValueClass::Other;
    }
}

[[noreturn]] void ThrowConversion()
{
    throw ExpressionError(ExpressionFault::Conversion);
}

QDateTime DateTimeOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
}

double OleDateOf(const QVariant& value)
{
    try {
        return DateTimeToOleDate(DateTimeOf(value));
    } catch (const Exception&) {
        ThrowConversion();
    }
}

QDateTime DateTimeFromOle(double days)
{
    try {
        return OleDateToDateTime(days);
    } catch (const Exception&) {
        ThrowConversion();
    }
}

// The flag integral tells which of the two values counts. Integers are kept apart because doubles
// have gaps above 2^53: 9007199254740993 would become 9007199254740992.
struct Number {
    bool integral = true;
    qint64 integer = 0;
    double real = 0;

    double Real() const { return integral ? double(integer) : real; }
};

Number Integral(qint64 value)
{
    return {true, value, 0};
}

Number Fractional(double value)
{
    return {false, 0, value};
}

Number ParseNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 integer = trimmed.toLongLong(&ok);
    if (ok)
        return Integral(integer);
    // The C format is tried before the user's, so "1.5" is 1.5 under any locale, and "1,5" is read
    // where the comma is the decimal separator. Empty text throws, unlike null, which NumberOf
    // takes as 0.
    double real = trimmed.toDouble(&ok);
    if (!ok)
        real = QLocale().toDouble(trimmed, &ok); // the user's decimal separator
    if (!ok)
        ThrowConversion();
    return Fractional(real);
}

Number NumberOf(const QVariant& value)
{
    bool ok = false;
    switch (ClassOf(value)) {
    case ValueClass::Null:
        return Integral(0);
    case ValueClass::Boolean:
        return Integral(value.toBool() ? 1 : 0);
    case ValueClass::Integer:
        return Integral(value.toLongLong());
    case ValueClass::Real:
        return Fractional(value.toDouble());
    case ValueClass::String:
        return ParseNumber(value.toString());
    case ValueClass::Date:
        return Fractional(OleDateOf(value));
    case ValueClass::Other:
        break;
    }
    const double real = value.toDouble(&ok);
    if (!ok)
        ThrowConversion();
    return Fractional(real);
}

QVariant IntegerValue(qint64 value)
{
    // Prefers int because ValueTypeCode reports int as an integer but gives -1 for qlonglong.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return int(value);
    return qlonglong(value);
}

QVariant RealValue(double value)
{
    // Stops infinity and NaN, for example from 1e308 * 10 or from a negative number raised to 0.5.
    if (!std::isfinite(value))
        ThrowConversion();
    return value;
}

// + - * on two integers, or nothing when the result does not fit.
std::optional<qint64> IntegerArithmetic(expr::Op op, qint64 a, qint64 b)
{
    qint64 result = 0;
    // Starts as true so that the operators not listed yield nothing, and NumericArithmetic goes on
    // to its own cases for them.
    bool overflow = true;
    switch (op) {
    case expr::Op::Add:
        overflow = __builtin_add_overflow(a, b, &result);
        break;
    case expr::Op::Subtract:
        overflow = __builtin_sub_overflow(a, b, &result);
        break;
    case expr::Op::Multiply:
        overflow = __builtin_mul_overflow(a, b, &result);
        break;
    default:
        break;
    }
    if (overflow)
        return std::nullopt;
    return result;
}

QVariant Remainder(Number a, Number b)
{
    if (a.integral && b.integral) {
        if (b.integer == 0)
            ThrowConversion();
        // The smallest qint64 % -1 overflows in C++, and a remainder by -1 is 0 for each integer
        // anyway. Otherwise the sign follows the dividend: -7 % 3 is -1.
        return IntegerValue(b.integer == -1 ? 0 : a.integer % b.integer);
    }
    if (b.Real() == 0)
        ThrowConversion();
    return RealValue(std::fmod(a.Real(), b.Real()));
}

QVariant NumericArithmetic(expr::Op op, Number a, Number b)
{
    // Tries exact integers first; on overflow the operation runs again in doubles, so
    // 9223372036854775807 + 1 gives a real near 9.22e18. Division has no integer path: 6 / 4 is
    // 1.5 and 6 / 3 is the real 2.
    if (a.integral && b.integral)
        if (const auto result = IntegerArithmetic(op, a.integer, b.integer))
            return IntegerValue(*result);
    const double x = a.Real();
    const double y = b.Real();
    switch (op) {
    case expr::Op::Add:
        return RealValue(x + y);
    case expr::Op::Subtract:
        return RealValue(x - y);
    case expr::Op::Multiply:
        return RealValue(x * y);
    case expr::Op::Divide:
        if (y == 0)
            ThrowConversion();
        return RealValue(x / y);
    case expr::Op::Power:
        return RealValue(std::pow(x, y));
    case expr::Op::Remainder:
        return Remainder(a, b);
    default:
        ThrowConversion();
    }
}

// A date plus or minus a number of days stays a date; two dates subtract to days.
std::optional<QVariant> DateArithmetic(expr::Op op, const QVariant& left, const QVariant& right)
{
    const bool leftDate = ClassOf(left) == ValueClass::Date;
    const bool rightDate = ClassOf(right) == ValueClass::Date;
    if (!leftDate && !rightDate)
        return std::nullopt;
    // Both sides become day counts: day 45000 plus 2 is day 45002, given back as a QDateTime even
    // for a QDate. The caller passes just Add or Subtract, so what is not Add subtracts.
    const double a = NumberOf(left).Real();
    const double b = NumberOf(right).Real();
    if (op == expr::Op::Add)
        return DateTimeFromOle(a + b);
    if (rightDate)
        return RealValue(a - b);
    return DateTimeFromOle(a - b);
}

QVariant Arithmetic(expr::Op op, const QVariant& left, const QVariant& right)
{
    // Null is settled before any conversion, so null + "abc" is null and does not throw.
    if (left.isNull() || right.isNull())
        return {};
    const bool additive = op == expr::Op::Add || op == expr::Op::Subtract;
    // Joining needs two strings: "1" + "2" is "12", but "1" + 2 parses the text and gives 3.
    if (op == expr::Op::Add && ClassOf(left) == ValueClass::String && ClassOf(right) == ValueClass::String)
        return left.toString() + right.toString();
    if (additive)
        if (auto date = DateArithmetic(op, left, right))
            return *date;
    return NumericArithmetic(op, NumberOf(left), NumberOf(right));
}

int Compare(const QVariant& left, const QVariant& right)
{
    // Two strings compare as text, so "10" sorts before "9", while "10" against the number 9
    // compares by value. Callers deal with null first, since NumberOf would make it 0.
    if (ClassOf(left) == ValueClass::String && ClassOf(right) == ValueClass::String)
        return left.toString().compare(right.toString());
    const Number a = NumberOf(left);
    const Number b = NumberOf(right);
    if (a.integral && b.integral)
        return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    return a.Real() < b.Real() ? -1 : (a.Real() > b.Real() ? 1 : 0);
}

bool Equal(const QVariant& left, const QVariant& right)
{
    if (left.isNull() || right.isNull())
        return left.isNull() && right.isNull();
    return Compare(left, right) == 0;
}

bool PrefixEqual(const QVariant& left, const QVariant& right)
{
    // The right side is turned into text whatever its type: "12a" = 12 holds, as does "abc" =
    // "ab", but not "ab" = "abc". With a number on the left, 12 = "12" compares by value.
    if (ClassOf(left) != ValueClass::String || right.isNull())
        return Equal(left, right);
    return left.toString().startsWith(ValueToString(right));
}

bool Ordered(expr::Op op, const QVariant& left, const QVariant& right)
{
    // Null has no order, so all four comparisons are false; a false Less does not imply
    // GreaterOrEqual.
    if (left.isNull() || right.isNull())
        return false;
    const int order = Compare(left, right);
    switch (op) {
    case expr::Op::Less:
        return order < 0;
    case expr::Op::LessOrEqual:
        return order <= 0;
    case expr::Op::Greater:
        return order > 0;
    default:
        return order >= 0;
    }
}

} // namespace

double ValueToFloat(const QVariant& value)
{
    return NumberOf(value).Real();
}

int ValueToInteger(const QVariant& value)
{
    const Number number = NumberOf(value);
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range is checked before the
    // cast, since casting a double that int cannot hold is undefined.
    double rounded = number.integral ? double(number.integer) : std::round(number.real);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        ThrowConversion();
    return int(rounded);
}

bool ValueToBoolean(const QVariant& value)
{
    // Numbers are rounded first, so 0.4 is false and 0.5 is true. Text must hold a number or the
    // conversion throws.
    return ClassOf(value) == ValueClass::Boolean ? value.toBool() : ValueToInteger(value) != 0;
}

QString ValueToString(const QVariant& value)
{
    switch (ClassOf(value)) {
    case ValueClass::Null:
        return {};
    case ValueClass::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ValueClass::Integer:
        return QString::number(value.toLongLong()); // also the 8-bit ones
    case ValueClass::Real:
        // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    case ValueClass::Date: {
        const QDateTime dateTime = DateTimeOf(value);
        return dateTime.time() == QTime(0, 0) ? DateToShortStr(false, dateTime) : DateTimeToShortStr(dateTime);
    }
    default:
        return value.toString();
    }
}

double ValueToOleDate(const QVariant& value)
{
    switch (ClassOf(value)) {
    case ValueClass::Date:
        return OleDateOf(value);
    case ValueClass::Integer:
    case ValueClass::Real:
        return NumberOf(value).Real();
    default:
        ThrowConversion();
    }
}

int ValueTypeCode(const QVariant& value)
{
    if (value.isNull())
        return 0;
    // Switches on the exact type, not on ClassOf: bool and qlonglong give -1 here although they
    // count as integers in arithmetic.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UChar:
        return 1;
    case QMetaType::Double:
    case QMetaType::Float:
        return 2;
    case QMetaType::QString:
        return 3;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return 4;
    default:
        return -1;
    }
}

} // namespace qor

namespace qor::expr {

QVariant ApplyUnary(Op op, const QVariant& operand)
{
    // Comes before the null test because null counts as false here: not null is true.
    if (op == Op::Not)
        return !ValueToBoolean(operand);
    if (operand.isNull())
        return {};
    const Number number = NumberOf(operand);
    if (op == Op::Add)
        return number.integral ? IntegerValue(number.integer) : RealValue(number.real);
    // Negates as 0 - x to share the overflow handling: the smallest qint64 becomes a real.
    return NumericArithmetic(Op::Subtract, Integral(0), number);
}

QVariant ApplyBinary(Op op, const QVariant& left, const QVariant& right)
{
    switch (op) {
    case Op::Add:
    case Op::Subtract:
    case Op::Multiply:
    case Op::Divide:
    case Op::Power:
    case Op::Remainder:
        return Arithmetic(op, left, right);
    case Op::And:
        // The right side is converted only if the left does not settle the result: false and "abc"
        // is false, while true and "abc" throws.
        return ValueToBoolean(left) && ValueToBoolean(right);
    case Op::Or:
        return ValueToBoolean(left) || ValueToBoolean(right);
    case Op::Xor:
        return ValueToBoolean(left) != ValueToBoolean(right);
    case Op::PrefixEqual:
        return PrefixEqual(left, right);
    case Op::Equal:
        return Equal(left, right);
    case Op::NotEqual:
        return !Equal(left, right);
    case Op::Less:
    case Op::LessOrEqual:
    case Op::Greater:
    case Op::GreaterOrEqual:
        return Ordered(op, left, right);
    case Op::ContainedIn:
        // The left text is sought in the right: "b" $ "abc" is true. A null on the left becomes ""
        // and is found in any text.
        return ValueToString(right).contains(ValueToString(left));
    default:
        throw ExpressionError(ExpressionFault::Unreduced);
    }
}

} // namespace qor::expr
