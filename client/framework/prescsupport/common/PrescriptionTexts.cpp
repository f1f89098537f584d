/*
 * Builds display texts for drugs and pack sizes and decides two patient and drug questions, age
 * range and ATC match. Numbers go through std::to_chars and then get the user's decimal point; the
 * age test counts whole months up to Today.
 */
#include "PrescriptionTexts.h"

#include "Clock.h"

#include <QLocale>

#include <charconv>

namespace qor {

namespace {

constexpr int kFirstChildbearingYear = 11;
constexpr int kLastChildbearingYear = 50;

QString WithUserDecimalPoint(const char* begin, const char* end)
{
    return QString::fromLatin1(begin, end - begin).replace(u'.', QLocale().decimalPoint());
}

QString ShortestFloatText(float value)
{
    // Formatting as float matters: widened to double, 0.1f would print as 0.10000000149011612. The
    // result has no terminating null, hence the end pointer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return WithUserDecimalPoint(buffer, result.ptr);
}

int WholeMonthsBetween(const QDate& from, const QDate& to)
{
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    // A month counts only once its day is reached: from the 15th to the 14th of the next month is
    // 0.
    if (to.day() < from.day())
        --months;
    return months;
}

} // namespace

QString ShortestNumberText(double value)
{
    // Fixed notation can need over 300 characters for a double, so the buffer is large.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return WithUserDecimalPoint(buffer, result.ptr);
}

QString FormTypeLetter(int formType)
{
    return formType == 1 ? QStringLiteral("S") : QStringLiteral("P");
}

QString DrugLabelText(const QString& name, const QString& strength, const QString& strengthUnit, double strengthNum)
{
    if (!strength.isEmpty())
        return name + u' ' + strength;
    if (strengthNum > 0)
        return name + u' ' + ShortestNumberText(strengthNum) + u' ' + strengthUnit;
    return name + u' ' + strengthUnit;
}

QString PackSizeText(int packSizeMultiplier1, int packSizeMultiplier2, float packSizeNumeric)
{
    QString text;
    if (packSizeMultiplier2 != 0)
        text += QString::number(packSizeMultiplier2) + u'x';
    if (packSizeMultiplier1 != 0)
        text += QString::number(packSizeMultiplier1) + u'x';
    if (packSizeNumeric != 0)
        text += ShortestFloatText(packSizeNumeric) + u' ';
    return text;
}

bool IsWomanOfChildbearingAge(const QString& sex, const QDate& birthDate)
{
    if (!birthDate.isValid() || sex != QLatin1String("F"))
        return false;
    // Integer division drops the started year: 131 months is 10 years, 132 is 11.
    const int years = WholeMonthsBetween(birthDate, Today()) / 12;
    return years >= kFirstChildbearingYear && years <= kLastChildbearingYear;
}

bool AtcCodesMatch(const QString& a, const QString& b)
{
    const qsizetype aLength = a.trimmed().size();
    const qsizetype bLength = b.trimmed().size();
    if (aLength == 0 || bLength == 0)
        return false;
    const qsizetype n = std::min(aLength, bLength);
    // "C07" matches "C07AB02" over 3 characters. Trailing blanks do no harm, but a leading blank
    // shifts the compared text.
    return a.size() >= n && b.size() >= n && QStringView(a).left(n) == QStringView(b).left(n);
}

} // namespace qor
