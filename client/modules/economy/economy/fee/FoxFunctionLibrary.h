#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <span>

namespace qor {

class TExpression;

// The arguments of the function being called, read from the evaluator and converted the way
// every function of the library converts them.
class TFoxArguments {
public:
    explicit TFoxArguments(const TExpression& expression) : m_expression(expression) {}

    int Count() const;
    QVariant Value(int number) const;
    // The type code of the first argument: 0 null, 1 integer, 2 real, 3 string, 4 date.
    int FirstType() const;
    bool Has(int number) const { return number <= Count(); }

    double Number(int number) const;
    // Numbers in the user's locale, dates in the short date format.
    QString Text(int number) const;
    // Reals are rounded to the nearest integer, halves to even.
    int Integer(int number) const;
    int IntegerOr(int number, int fallback) const { return Has(number) ? Integer(number) : fallback; }
    QDateTime Date(int number) const;

private:
    const TExpression& m_expression;
};

using TFoxFunction = QVariant (*)(const TFoxArguments& arguments);

// One function of the library: its key (the method name after "Func"), the arguments it needs at
// least and its implementation.
struct TFoxFunctionEntry {
    const char* key;
    int requiredArguments;
    TFoxFunction function;
};

// Every function of the library, in key order.
std::span<const TFoxFunctionEntry> FoxFunctionTable();

// A formula value of a real number; not finite (no real result) fails as a conversion.
QVariant FoxReal(double value);
// A 32-bit integer value of a whole real number; out of range fails as a conversion.
QVariant FoxInteger32(double value);
[[noreturn]] void FoxFail();
// The text without the blanks and control characters at both ends.
QString FoxTrimmed(const QString& text);

// The families of the library; each one is defined in its own source.
namespace fox {
// Text functions.
QVariant FuncAllt(const TFoxArguments&);
QVariant FuncAsc(const TFoxArguments&);
QVariant FuncAt(const TFoxArguments&);
QVariant FuncAtc(const TFoxArguments&);
QVariant FuncChr(const TFoxArguments&);
QVariant FuncChrt(const TFoxArguments&);
QVariant FuncIsAl(const TFoxArguments&);
QVariant FuncIsDi(const TFoxArguments&);
QVariant FuncIsLo(const TFoxArguments&);
QVariant FuncIsUp(const TFoxArguments&);
QVariant FuncLeft(const TFoxArguments&);
QVariant FuncLen(const TFoxArguments&);
QVariant FuncLowe(const TFoxArguments&);
QVariant FuncLtri(const TFoxArguments&);
QVariant FuncOccu(const TFoxArguments&);
QVariant FuncPadc(const TFoxArguments&);
QVariant FuncPadl(const TFoxArguments&);
QVariant FuncPadr(const TFoxArguments&);
QVariant FuncProp(const TFoxArguments&);
QVariant FuncRat(const TFoxArguments&);
QVariant FuncRepl(const TFoxArguments&);
QVariant FuncRigh(const TFoxArguments&);
QVariant FuncRtri(const TFoxArguments&);
QVariant FuncSoun(const TFoxArguments&);
QVariant FuncSpac(const TFoxArguments&);
QVariant FuncStrt(const TFoxArguments&);
QVariant FuncStuf(const TFoxArguments&);
QVariant FuncSubs(const TFoxArguments&);
QVariant FuncUppe(const TFoxArguments&);
// Number functions.
QVariant FuncAbs(const TFoxArguments&);
QVariant FuncAcos(const TFoxArguments&);
QVariant FuncAsin(const TFoxArguments&);
QVariant FuncAtan(const TFoxArguments&);
QVariant FuncAtn2(const TFoxArguments&);
QVariant FuncCeil(const TFoxArguments&);
QVariant FuncCos(const TFoxArguments&);
QVariant FuncDtor(const TFoxArguments&);
QVariant FuncExp(const TFoxArguments&);
QVariant FuncFloo(const TFoxArguments&);
QVariant FuncFv(const TFoxArguments&);
QVariant FuncInt(const TFoxArguments&);
QVariant FuncLog(const TFoxArguments&);
QVariant FuncLog1(const TFoxArguments&);
QVariant FuncMod(const TFoxArguments&);
QVariant FuncPaym(const TFoxArguments&);
QVariant FuncPi(const TFoxArguments&);
QVariant FuncPv(const TFoxArguments&);
QVariant FuncRoun(const TFoxArguments&);
QVariant FuncRtod(const TFoxArguments&);
QVariant FuncSign(const TFoxArguments&);
QVariant FuncSin(const TFoxArguments&);
QVariant FuncSqrt(const TFoxArguments&);
QVariant FuncTan(const TFoxArguments&);
// Date and time functions.
QVariant FuncCdow(const TFoxArguments&);
QVariant FuncCMon(const TFoxArguments&);
QVariant FuncCtod(const TFoxArguments&);
QVariant FuncDate(const TFoxArguments&);
QVariant FuncDay(const TFoxArguments&);
QVariant FuncDmy(const TFoxArguments&);
QVariant FuncDow(const TFoxArguments&);
QVariant FuncDtoc(const TFoxArguments&);
QVariant FuncDtos(const TFoxArguments&);
QVariant FuncGomo(const TFoxArguments&);
QVariant FuncMdy(const TFoxArguments&);
QVariant FuncMont(const TFoxArguments&);
QVariant FuncSeco(const TFoxArguments&);
QVariant FuncTime(const TFoxArguments&);
QVariant FuncYear(const TFoxArguments&);
// Logical functions, comparisons and conversions.
QVariant FuncBetw(const TFoxArguments&);
QVariant FuncEmpt(const TFoxArguments&);
QVariant FuncIIf(const TFoxArguments&);
QVariant FuncInli(const TFoxArguments&);
QVariant FuncIsCo(const TFoxArguments&);
QVariant FuncMax(const TFoxArguments&);
QVariant FuncMin(const TFoxArguments&);
QVariant FuncStr(const TFoxArguments&);
QVariant FuncType(const TFoxArguments&);
QVariant FuncVal(const TFoxArguments&);
} // namespace fox

} // namespace qor
