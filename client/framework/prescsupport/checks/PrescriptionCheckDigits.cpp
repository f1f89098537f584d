/*
 * Computes a Luhn check digit and compares it with the last digit of giro and personal numbers.
 */
#include "PrescriptionCheckDigits.h"

#include <QDate>

namespace qor {

namespace {

constexpr int kNoCheckDigit = 10;

bool IsDigits(QStringView text)
{
    // QChar::isDigit would also accept digits of other scripts.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool EndsInCheckDigitOf(QStringView number, QStringView digits)
{
    // IsDigits comes first because it rules out an empty number, on which back() is undefined.
    return IsDigits(number) && number.back().digitValue() == LuhnCheckDigit(digits.toString());
}

} // namespace

int LuhnCheckDigit(const QString& digits)
{
    if (!digits.isEmpty() && !IsDigits(digits))
        return kNoCheckDigit;
    int sum = 0;
    int weight = 2;
    for (qsizetype index = digits.size() - 1; index >= 0; --index) {
        const int product = digits.at(index).digitValue() * weight;
        // For "18": 8*2=16 counts 7, 1*1 counts 1, the sum is 8 and the check digit 2.
        sum += product > 9 ? product - 9 : product;
        weight = 3 - weight;
    }
    if (sum == 0)
        return kNoCheckDigit;
    // The outer remainder turns 10 into 0.
    return (10 - sum % 10) % 10;
}

bool IsValidGiroNumber(const QString& number)
{
    return number.size() > 1 && EndsInCheckDigitOf(number, QStringView(number).chopped(1));
}

bool IsValidPersonalNumber(const QString& codeNumber)
{
    if (codeNumber.size() != 12 || !IsDigits(codeNumber))
        return false;
    const QDate birth(codeNumber.left(4).toInt(), codeNumber.mid(4, 2).toInt(), codeNumber.mid(6, 2).toInt());
    return birth.isValid() && EndsInCheckDigitOf(codeNumber, QStringView(codeNumber).mid(2, 9));
}

} // namespace qor
