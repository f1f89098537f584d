/*
 * Implements the comparison, choice and conversion functions of the formula language; each reads
 * its arguments by 1-based number and returns a QVariant. Comparisons go through
 * expr::ApplyBinary, so values are ordered and matched here just as the formula operators do it.
 * Input that cannot be converted ends in FoxFail(), and the code after such a check relies on that
 * call not returning.
 */
#include "FoxFunctionLibrary.h"

#include "ExpressionValues.h"

#include <QLocale>

#include <cmath>

namespace qor::fox {

namespace {

// Codes of FirstType() that FuncEmpt and FuncType switch on; other codes take their default
// branches.
constexpr int kIntegerType = 1;
constexpr int kRealType = 2;
constexpr int kStringType = 3;
constexpr int kDateType = 4;

bool Compares(expr::Op op, const QVariant& left, const QVariant& right)
{
    return ValueToBoolean(expr::ApplyBinary(op, left, right));
}

// The first argument that no later one beats by op (Greater for the greatest).
QVariant Extreme(const TFoxArguments& arguments, expr::Op op)
{
    QVariant best = arguments.Value(1);
    for (int number = 2; number <= arguments.Count(); ++number) {
        const QVariant candidate = arguments.Value(number);
        // The comparison is strict, so on a tie the earlier argument stays.
        if (Compares(op, candidate, best))
            best = candidate;
    }
    return best;
}

} // namespace

// Both bounds are inclusive: 5 lies between 5 and 9. The upper bound is read only if the lower one
// holds.
QVariant FuncBetw(const TFoxArguments& arguments)
{
    const QVariant value = arguments.Value(1);
    return Compares(expr::Op::LessOrEqual, arguments.Value(2), value) &&
           Compares(expr::Op::LessOrEqual, value, arguments.Value(3));
}

QVariant FuncEmpt(const TFoxArguments& arguments)
{
    switch (arguments.FirstType()) {
    case kIntegerType:
    case kRealType:
    case kDateType:
        return arguments.Number(1) == 0;
    case kStringType:
        // Text made up only of blanks counts as empty, as does a number or date of zero above.
        return FoxTrimmed(arguments.Text(1)).isEmpty();
    default:
        return false;
    }
}

QVariant FuncIIf(const TFoxArguments& arguments)
{
    return ValueToBoolean(arguments.Value(1)) ? arguments.Value(2) : arguments.Value(3);
}

QVariant FuncInli(const TFoxArguments& arguments)
{
    const QVariant value = arguments.Value(1);
    for (int number = 2; number <= arguments.Count(); ++number) {
        if (Compares(expr::Op::Equal, value, arguments.Value(number)))
            return true;
    }
    return false;
}

QVariant FuncIsCo(const TFoxArguments&)
{
    return true;
}

QVariant FuncMax(const TFoxArguments& arguments)
{
    return Extreme(arguments, expr::Op::Greater);
}

QVariant FuncMin(const TFoxArguments& arguments)
{
    return Extreme(arguments, expr::Op::Less);
}

QVariant FuncStr(const TFoxArguments& arguments)
{
    bool ok = false;
    const QLocale locale;
    const double value = locale.toDouble(arguments.Text(1), &ok);
    if (!ok)
        FoxFail();
    QLocale fixed = locale;
    fixed.setNumberOptions(QLocale::OmitGroupSeparator);
    // With English separators, 1234.5 at width 8 and 2 decimals gives " 1234.50"; text wider than
    // the width is kept whole.
    const QString text = fixed.toString(value, 'f', qMax(arguments.IntegerOr(3, 0), 0));
    return text.rightJustified(arguments.Integer(2), u' ');
}

QVariant FuncType(const TFoxArguments& arguments)
{
    switch (arguments.FirstType()) {
    case kIntegerType:
    case kRealType: {
        const double rounded = std::nearbyint(arguments.Number(1));
        // The limit lies just below 2^63, so the cast to qint64 stays defined; NaN and infinities
        // fail as well.
        if (!std::isfinite(rounded) || std::fabs(rounded) >= 9.2e18)
            FoxFail();
        return QStringLiteral("N%1").arg(qint64(rounded));
    }
    case kStringType:
        return QStringLiteral("C");
    case kDateType:
        return QStringLiteral("D");
    default:
        return QStringLiteral("U");
    }
}

QVariant FuncVal(const TFoxArguments& arguments)
{
    bool ok = false;
    // Takes whole numbers in the int range only: "12" gives 12, while "x" or empty text fails.
    const int value = arguments.Text(1).toInt(&ok, 10);
    if (!ok)
        FoxFail();
    return value;
}

} // namespace qor::fox
