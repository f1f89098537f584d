/*
 * Implements the numeric functions of the formula language: trigonometry, logarithms, rounding,
 * remainder and annuities. Arguments are read as double or int by 1-based number, and most results
 * leave through FoxReal or FoxInteger32. Plain one-argument functions share Unary, and the three
 * annuity functions share AnnuityOf, which checks the rate before any power is taken.
 */
#include "FoxFunctionLibrary.h"

#include <cmath>

namespace qor::fox {

namespace {

constexpr double kPi = 3.1415926535897932385;
constexpr double kRadiansPerDegree = 0.017453292519943295769;
constexpr double kDegreesPerRadian = 57.295779513082320877;
constexpr int kMaxRoundingDigits = 37;

struct TAnnuity {
    double amount;
    double rate;
    double periods;
};

// The amount, the rate per period (above -1) and the number of periods of FV, PV and PAYM.
TAnnuity AnnuityOf(const TFoxArguments& arguments)
{
    const TAnnuity annuity{arguments.Number(1), arguments.Number(2), arguments.Number(3)};
    // Written as a negation so that a NaN rate fails too. Above -1, the base 1 + rate is positive
    // and std::pow has a real result even for a fractional number of periods.
    if (!(annuity.rate > -1))
        FoxFail();
    return annuity;
}

// The parameter type selects the double overload of the std function passed in. Values outside a
// function's domain are not tested here: acos(2) reaches FoxReal as NaN and log(0) as negative
// infinity.
QVariant Unary(const TFoxArguments& arguments, double (*function)(double))
{
    return FoxReal(function(arguments.Number(1)));
}

} // namespace

QVariant FuncAbs(const TFoxArguments& arguments)
{
    return Unary(arguments, std::fabs);
}

QVariant FuncAcos(const TFoxArguments& arguments)
{
    return Unary(arguments, std::acos);
}

QVariant FuncAsin(const TFoxArguments& arguments)
{
    return Unary(arguments, std::asin);
}

QVariant FuncAtan(const TFoxArguments& arguments)
{
    return Unary(arguments, std::atan);
}

QVariant FuncAtn2(const TFoxArguments& arguments)
{
    return FoxReal(std::atan2(arguments.Number(1), arguments.Number(2)));
}

// Rounds toward positive infinity, so -1.5 gives -1, where FuncFloo gives -2.
QVariant FuncCeil(const TFoxArguments& arguments)
{
    return FoxInteger32(std::ceil(arguments.Number(1)));
}

QVariant FuncCos(const TFoxArguments& arguments)
{
    return Unary(arguments, std::cos);
}

QVariant FuncDtor(const TFoxArguments& arguments)
{
    return FoxReal(arguments.Number(1) * kRadiansPerDegree);
}

QVariant FuncExp(const TFoxArguments& arguments)
{
    return Unary(arguments, std::exp);
}

QVariant FuncFloo(const TFoxArguments& arguments)
{
    return FoxInteger32(std::floor(arguments.Number(1)));
}

QVariant FuncFv(const TFoxArguments& arguments)
{
    const TAnnuity a = AnnuityOf(arguments);
    // A zero rate would make the formula below 0 / 0. Otherwise 100 per period at 0.1 over 2
    // periods gives 100 * (1.21 - 1) / 0.1 = 210.
    if (a.rate == 0)
        return FoxReal(a.amount * a.periods);
    return FoxReal(a.amount * (std::pow(1 + a.rate, a.periods) - 1) / a.rate);
}

QVariant FuncInt(const TFoxArguments& arguments)
{
    // Drops the fraction toward zero: 1.5 gives 1 and -1.5 gives -1.
    return FoxInteger32(std::trunc(arguments.Number(1)));
}

QVariant FuncLog(const TFoxArguments& arguments)
{
    return Unary(arguments, std::log);
}

QVariant FuncLog1(const TFoxArguments& arguments)
{
    return Unary(arguments, std::log10);
}

QVariant FuncMod(const TFoxArguments& arguments)
{
    const int dividend = arguments.Integer(1);
    const int divisor = arguments.Integer(2);
    if (divisor == 0)
        FoxFail();
    // Widened because the smallest int % -1 overflows in int. The sign follows the dividend: -7
    // and 3 give -1.
    return int(qint64(dividend) % divisor);
}

// The inverse of FuncPv: 1000 at 0.1 over 2 periods gives payments of about 576.19, whose present
// value is 1000 again.
QVariant FuncPaym(const TFoxArguments& arguments)
{
    const TAnnuity a = AnnuityOf(arguments);
    if (a.rate == 0)
        return FoxReal(a.amount / a.periods);
    return FoxReal(a.amount * a.rate / (1 - std::pow(1 + a.rate, -a.periods)));
}

QVariant FuncPi(const TFoxArguments&)
{
    return kPi;
}

QVariant FuncPv(const TFoxArguments& arguments)
{
    const TAnnuity a = AnnuityOf(arguments);
    if (a.rate == 0)
        return FoxReal(a.amount * a.periods);
    return FoxReal(a.amount * (1 - std::pow(1 + a.rate, -a.periods)) / a.rate);
}

QVariant FuncRoun(const TFoxArguments& arguments)
{
    const double value = arguments.Number(1);
    const int digits = arguments.Integer(2);
    // Checked before std::abs, which is undefined for the smallest int.
    if (digits < -kMaxRoundingDigits || digits > kMaxRoundingDigits)
        FoxFail();
    // nearbyint rounds halves to even in the default rounding mode.
    const double scale = std::pow(10.0, std::abs(digits));
    // Negative digits round to the left of the decimal point: 1250 with -2 becomes 12.5, then 12,
    // then 1200. Dividing by a whole power of ten avoids factors such as 0.01, which a double
    // cannot hold exactly.
    return FoxReal(digits >= 0 ? std::nearbyint(value * scale) / scale : std::nearbyint(value / scale) * scale);
}

QVariant FuncRtod(const TFoxArguments& arguments)
{
    return FoxReal(arguments.Number(1) * kDegreesPerRadian);
}

QVariant FuncSign(const TFoxArguments& arguments)
{
    const double value = arguments.Number(1);
    // The variant holds a signed char, not an int; NaN gives 0, as neither comparison is true.
    return QVariant::fromValue<signed char>(value > 0 ? 1 : value < 0 ? -1 : 0);
}

QVariant FuncSin(const TFoxArguments& arguments)
{
    return Unary(arguments, std::sin);
}

QVariant FuncSqrt(const TFoxArguments& arguments)
{
    return Unary(arguments, std::sqrt);
}

QVariant FuncTan(const TFoxArguments& arguments)
{
    return Unary(arguments, std::tan);
}

} // namespace qor::fox
