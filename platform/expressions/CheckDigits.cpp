/*
 * Tests the check digits of five national number formats. Each test trims the text, drops the
 * permitted separators, requires an exact count of digits and then compares a weighted sum with
 * the check digit. Text of the wrong shape gives false, not an error.
 */
#include "CheckDigits.h"

#include <array>
#include <optional>
#include <vector>

namespace qor {

namespace {

using Digits = std::vector<int>;

// Accepts ASCII digits only, since ToDigits subtracts '0' and other scripts' digits would give
// wrong values. Empty text is refused.
bool AllDigits(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

Digits ToDigits(QStringView text)
{
    Digits digits;
    for (QChar c : text)
        digits.push_back(c.unicode() - u'0');
    return digits;
}

// The digits of a number of `length` digits, with an optional separator (one of `separators`)
// in front of the digit at `separatorAt`.
std::optional<Digits> DigitsWithSeparator(const QString& number, qsizetype length, qsizetype separatorAt, QStringView separators)
{
    QString text = number.trimmed();
    // The length test comes first and keeps the index inside the text. A different character at
    // that place stays, and the length check below then fails.
    if (text.size() == length + 1 && separators.contains(text[separatorAt]))
        text.remove(separatorAt, 1);
    if (text.size() != length || !AllDigits(text))
        return std::nullopt;
    return ToDigits(text);
}

// Uses the first N digits only, so `digits` must hold at least N; any after them are ignored.
template <std::size_t N>
int WeightedSum(const Digits& digits, const std::array<int, N>& weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += digits[i] * weights[i];
    return sum;
}

// 11 - (sum mod 11) with 11 giving 0; nothing for 10, which no valid number has.
std::optional<int> ElevenMinusRemainder(int sum)
{
    // Sum 25 leaves 3 and gives 8. Sum 22 gives 11, which the outer modulo turns into 0. Sum 23
    // gives 10, so there is no check digit.
    const int check = (11 - sum % 11) % 11;
    if (check == 10)
        return std::nullopt;
    return check;
}

// The two century digits of the long form are dropped, so both forms go through the same ten-digit
// test.
std::optional<Digits> SwedishDigits(const QString& number)
{
    if (auto digits = DigitsWithSeparator(number, 12, 8, u"-+"))
        return Digits(digits->begin() + 2, digits->end());
    return DigitsWithSeparator(number, 10, 6, u"-+");
}

} // namespace

bool IsValidSwedishMod10(const QString& number)
{
    const auto digits = SwedishDigits(number);
    if (!digits)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        const int product = (*digits)[i] * (i % 2 == 0 ? 2 : 1);
        // Adds the digits of the product: 7 doubled is 14 and counts as 1 + 4 = 5.
        sum += product / 10 + product % 10;
    }
    return (10 - sum % 10) % 10 == (*digits)[9];
}

bool IsValidDanishMod11(const QString& number)
{
    // The last weight is 1, so the check digit is part of the sum.
    static constexpr std::array<int, 10> weights{4, 3, 2, 7, 6, 5, 4, 3, 2, 1};
    const auto digits = DigitsWithSeparator(number, 10, 6, u"-");
    return digits && WeightedSum(*digits, weights) % 11 == 0;
}

bool IsValidLatvianMod11(const QString& number)
{
    static constexpr std::array<int, 10> weights{1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    const auto digits = DigitsWithSeparator(number, 11, 6, u"-");
    if (!digits)
        return false;
    if ((*digits)[0] == 3 && (*digits)[1] == 2)
        return true;
    // The sum is at most 9 * 55 = 495, so the difference stays positive and % gives no negative
    // remainder.
    const int check = (1101 - WeightedSum(*digits, weights)) % 11;
    return check != 10 && check == (*digits)[10];
}

bool IsValidSwissMod11(const QString& number)
{
    static constexpr std::array<int, 10> weights{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    QString text = number.trimmed();
    static constexpr std::array<qsizetype, 3> dotsAt{10, 6, 3}; // from the back, so positions hold
    if (text.size() == 14) {
        for (qsizetype at : dotsAt) {
            // With 14 characters all three dots must be in place; a partly dotted number fails.
            if (text[at] != u'.')
                return false;
            text.remove(at, 1);
        }
    }
    if (text.size() != 11 || !AllDigits(text))
        return false;
    const Digits digits = ToDigits(text);
    const auto check = ElevenMinusRemainder(WeightedSum(digits, weights));
    return check && *check == digits[10];
}

bool IsValidIcelandicMod11(const QString& number)
{
    static constexpr std::array<int, 8> weights{3, 2, 7, 6, 5, 4, 3, 2};
    const auto digits = DigitsWithSeparator(number, 10, 6, u"-");
    if (!digits)
        return false;
    const auto check = ElevenMinusRemainder(WeightedSum(*digits, weights));
    // The check digit is the ninth; the tenth must be a digit but is not tested further.
    return check && *check == (*digits)[8];
}

} // namespace qor
