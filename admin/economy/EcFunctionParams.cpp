/*
 * Converts between the parameter texts of primary functions and their structs, and formats typed
 * amounts. The readers look up each key or tag on its own, so the order in the text does not
 * matter to them; the writers use a fixed order.
 */
#include "EcFunctionParams.h"

#include "EcMoney.h"
#include "EconomyFunctions.h"

#include <QLocale>

namespace qor {

namespace {

// The character after the first occurrence of the key; fallback when the key is absent.
QChar LetterAfter(const QString& text, const QString& key, QChar fallback)
{
    const qsizetype at = text.indexOf(key);
    // A text that ends right after the key also gives the fallback. In "NumberMode|M" the key is
    // at 0 and 11 long, so the letter is at 11.
    if (at < 0 || at + key.size() >= text.size())
        return fallback;
    return text.at(at + key.size());
}

QString Tagged(const QString& text, const char* tag)
{
    QString value;
    ExtractBetween(text, QStringLiteral("<%1>").arg(QLatin1String(tag)), QStringLiteral("</%1>").arg(QLatin1String(tag)), value);
    return value;
}

QString Tag(const char* tag, const QString& value)
{
    // Both values are filled in by one arg call, so a "%1" inside value is not replaced again.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), value);
}

QString YesNo(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace

TFreePassParams ReadFreePassParams(const QString& text)
{
    TFreePassParams params;
    params.numberMode = LetterAfter(text, QStringLiteral("NumberMode|"), params.numberMode);
    params.toDateMode = LetterAfter(text, QStringLiteral("ToDateMode|"), params.toDateMode);
    // Anything but Y reads as false.
    params.showFee = LetterAfter(text, QStringLiteral("ShowFee|"), QLatin1Char('N')) == QLatin1Char('Y');
    params.filter = LetterAfter(text, QStringLiteral("Filter|"), QLatin1Char('N')) == QLatin1Char('Y');
    params.limitFee = Tagged(text, "F");
    params.alert = LetterAfter(text, QStringLiteral("AlertLevel|"), QLatin1Char('0')) == QLatin1Char('1');
    params.itemTag = Tagged(text, "I");
    return params;
}

QString FreePassParamsText(const TFreePassParams& params)
{
    // Empty texts keep their tags: the defaults give
    // "NumberMode|N;ToDateMode|V;ShowFee|N;Filter|N;<F></F>;AlertLevel|0;<I></I>".
    return QStringList{QStringLiteral("NumberMode|") + params.numberMode,
                       QStringLiteral("ToDateMode|") + params.toDateMode,
                       QStringLiteral("ShowFee|") + YesNo(params.showFee),
                       QStringLiteral("Filter|") + YesNo(params.filter),
                       Tag("F", params.limitFee),
                       QStringLiteral("AlertLevel|") + (params.alert ? QLatin1Char('1') : QLatin1Char('0')),
                       Tag("I", params.itemTag)}
        .join(QLatin1Char(';'));
}

TKilometerParams ReadKilometerParams(const QString& text)
{
    return {Tagged(text, "A"), Tagged(text, "T"), Tagged(text, "S") == QLatin1String("1")};
}

QString KilometerParamsText(const TKilometerParams& params, bool withAmount)
{
    if (!withAmount)
        return Tag("T", params.threshold);
    return Tag("A", params.amountPerKm) + Tag("T", params.threshold) +
           Tag("S", params.subtractFromFee ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TwoDecimals(const QString& amount)
{
    const std::optional<qint64> raw = EcMoneyFromText(amount);
    // Blank text is tested apart from the parse, so it gives an empty result and not a zero
    // amount.
    if (!raw || amount.trimmed().isEmpty())
        return {};
    // Ten-thousandths to hundredths, half away from zero.
    const qint64 hundredths = (*raw >= 0 ? *raw + 50 : *raw - 50) / 100;
    // The sign is written separately, because -5 hundredths divided by 100 is 0 and would lose it:
    // -0.05 gives "-", "0" and "05". For 12.345 the raw 123450 becomes 1235 hundredths, so 12.35.
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLocale().decimalPoint() +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace qor
