/*
 * Converts between the values the program works with and what a recordset field stores. Each
 * codec's static Read and Write handle one field, and the variants differ mainly in what they do
 * with null, zero and blank. The money functions at the end keep amounts as integers of
 * ten-thousandths, so that parsing and storing never pass through floating point; only PercentOf
 * does, and it rounds back to an integer.
 */
#include "EDkFieldCodecs.h"

#include "DataError.h"
#include "DataSetField.h"
#include "EconomyFunctions.h"

#include <QLocale>
#include <cmath>

namespace qor::economydk {

QString YesNoChar(bool value)
{
    return value ? QStringLiteral("J") : QStringLiteral("N");
}

bool YesNoFieldValue(const QString& text)
{
    // Case matters and only the first character counts: "J" and "Ja" are true, while "j" and an
    // empty text are false.
    return text.startsWith(QLatin1Char('J'));
}

QChar FirstCharOr(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.front();
}

QString SortDirection(bool ascending)
{
    return ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
}

int IntCodec::Read(const Field& field)
{
    return field.AsInteger();
}

void IntCodec::Write(Field& field, int value)
{
    field.SetAsInteger(value);
}

void IntZeroNullCodec::Write(Field& field, int value)
{
    // Only writing differs from IntCodec. Reading is inherited, so a caller who must tell null
    // from 0 has to ask the field itself.
    if (value == 0)
        field.Clear();
    else
        field.SetAsInteger(value);
}

QString TextCodec::Read(const Field& field)
{
    return field.AsString();
}

void TextCodec::Write(Field& field, const QString& value)
{
    field.SetAsString(value);
}

QDateTime DateCodec::Read(const Field& field)
{
    return field.AsDateTime();
}

void DateCodec::Write(Field& field, const QDateTime& value)
{
    // An invalid date time clears the field too, not only a null one.
    if (value.isValid())
        field.SetAsDateTime(value);
    else
        field.Clear();
}

double RealCodec::Read(const Field& field)
{
    return field.AsFloat();
}

void RealCodec::Write(Field& field, double value)
{
    field.SetAsFloat(value);
}

qint64 MoneyCodec::Read(const Field& field)
{
    return field.AsCurrencyRaw();
}

void MoneyCodec::Write(Field& field, qint64 value)
{
    field.SetAsCurrencyRaw(value);
}

bool BoolCodec::Read(const Field& field)
{
    return field.AsBoolean();
}

void BoolCodec::Write(Field& field, bool value)
{
    field.SetAsBoolean(value);
}

bool YesNoCodec::Read(const Field& field)
{
    return YesNoFieldValue(field.AsString());
}

void YesNoCodec::Write(Field& field, bool value)
{
    field.SetAsString(YesNoChar(value));
}

QChar CharCodec::Read(const Field& field)
{
    return FirstCharOr(field.AsString(), QChar(0));
}

void CharCodec::Write(Field& field, QChar value)
{
    field.SetAsString(QString(value));
}

QChar BlankCharCodec::Read(const Field& field)
{
    // BlankCharCodec changes reading alone; its Write is the one inherited from CharCodec, which
    // stores a blank as a blank.
    return FirstCharOr(field.AsString(), QLatin1Char(' '));
}

void BlankCharNullCodec::Write(Field& field, QChar value)
{
    if (value.isNull() || value == QLatin1Char(' '))
        field.Clear();
    else
        CharCodec::Write(field, value);
}

QString MoneyText(const Field& field)
{
    // Null and zero stay distinguishable to the user: null gives no text, while 0 is formatted as
    // an amount.
    return field.IsNull() ? QString() : EcAmountText(field.AsCurrencyRaw());
}

std::optional<qint64> ParseMoney(const QString& text)
{
    const QChar separator = QLocale().decimalPoint().front();
    qsizetype at = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        ++at;
    qint64 whole = 0;
    int wholeDigits = 0;
    for (; at < text.size() && text[at].isDigit(); ++at, ++wholeDigits) {
        whole = whole * 10 + text[at].digitValue();
        // Leaves room for the scaling by 10000 below and for one more digit in the next round, so
        // neither can overflow.
        if (whole > std::numeric_limits<qint64>::max() / 100000)
            return std::nullopt;
    }
    qint64 fraction = 0;
    int fractionDigits = 0;
    if (at < text.size() && text[at] == separator) {
        for (++at; at < text.size() && text[at].isDigit(); ++at, ++fractionDigits) {
            // A fifth decimal is refused, even a zero, rather than rounded away.
            if (fractionDigits == 4)
                return std::nullopt;
            fraction = fraction * 10 + text[at].digitValue();
        }
    }
    // Anything left over, such as a group separator or a currency sign, makes the text invalid, as
    // does a text without digits. One side of the separator may be empty: with a decimal point,
    // "5." and ".5" both pass.
    if (at != text.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    // Pads the fraction to four digits: "-12.5" has whole 12 and fraction 5, which becomes 5000,
    // and the result is -125000.
    for (int digits = fractionDigits; digits < 4; ++digits)
        fraction *= 10;
    const qint64 raw = whole * 10000 + fraction;
    return negative ? -raw : raw;
}

void SetMoneyText(Field& field, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        field.Clear();
        return;
    }
    const std::optional<qint64> raw = ParseMoney(trimmed);
    // Thrown before the field is touched, so an invalid text leaves the old amount in place.
    if (!raw)
        throw DataError(QStringLiteral("'%1' is not a valid amount").arg(trimmed));
    field.SetAsCurrencyRaw(*raw);
}

qint64 PercentOf(qint64 value, double percent)
{
    // nearbyintl follows the current rounding mode, by default half to even: 10 percent of 15 is
    // 1.5 and gives 2, and 10 percent of 25 is 2.5 and also gives 2.
    return static_cast<qint64>(std::nearbyintl(static_cast<long double>(value) * percent / 100.0L));
}

} // namespace qor::economydk
