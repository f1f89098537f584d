/*
 * Turns economy codes and amounts into display text, parses typed amounts and sums cash events.
 * Amounts travel as whole ten-thousandths in a qint64, so adding them is exact; the two formatting
 * functions convert to double just for display. The two event sums share one loop and differ in
 * the predicate they pass to it.
 */
#include "EconomyFunctions.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace qor {

namespace {

// A type of exactly 100 falls in neither sum, since one predicate tests below the base and the
// other above it.
constexpr int kChangeEventBase = 100;

QString Text(const char* text)
{
    return QCoreApplication::translate("Economy", text);
}

// First rewinds the dataset, so the two sums can follow one another on it although each leaves it
// at the end.
qint64 SumEvents(DataSet& events, const std::function<bool(int)>& counts)
{
    qint64 sum = 0;
    for (events.First(); !events.Eof(); events.Next())
        if (counts(events.FieldByName(EcClientFacade::Fields::kEventType).AsInteger()))
            sum += events.FieldByName(EcClientFacade::Fields::kAmount).AsCurrencyRaw();
    return sum;
}

} // namespace

QString PaymentTypeCaption(int paymentType)
{
    switch (paymentType) {
    case kPaymentCash:
        return Text("Cash");
    case kPaymentInvoice:
        return Text("Invoice");
    case kPaymentCard:
        return Text("Card");
    case kPaymentInvoiceBasis:
        return Text("Invoice basis");
    default:
        return {};
    }
}

QString CashEventCaption(int eventType)
{
    switch (eventType) {
    case 1:
        // The trailing space is part of the source text that translate looks up.
        return Text("Opening cash register ");
    case 2:
        return Text("Balance from previous session");
    case 3:
        return Text("Cash removal for deposit");
    case 4:
        return Text("Cash deficit");
    case 5:
        return Text("Cash surplus");
    case 6:
        return Text("Close session");
    case 7:
        return Text("Cash register closed");
    case 8:
        return Text("Session log on for user");
    case 101:
        return Text("Start up change");
    case 102:
        return Text("Log on change amount for");
    case 103:
    case 104:
        return Text("Alter cash register change amount");
    case 105:
    case 106:
        return Text("Alter personal change amount");
    default:
        return {};
    }
}

qint64 SumRegisterEvents(DataSet& events)
{
    return SumEvents(events, [](int type) { return type < kChangeEventBase; });
}

qint64 SumChangeEvents(DataSet& events)
{
    return SumEvents(events, [](int type) { return type > kChangeEventBase; });
}

void CloneFieldDefs(const DataSet& source, DataSet& target)
{
    for (const FieldDef& def : source.FieldDefs())
        target.AddFieldDef(def);
}

qint64 TaxOfGross(double taxPercentage, qint64 amount)
{
    // For 25 percent of 1250000 this is 1250000 * 25 / 125 = 250000. nearbyintl follows the
    // current rounding mode, by default half to even, so 2.5 becomes 2.
    const long double tax = static_cast<long double>(amount) * taxPercentage / (taxPercentage + 100.0L);
    return static_cast<qint64>(std::nearbyintl(tax));
}

QString EcAmountText(qint64 raw)
{
    return QLocale().toString(double(raw) / 10000.0, 'f', 2);
}

QString EcCurrencyText(qint64 raw)
{
    return QLocale().toCurrencyString(double(raw) / 10000.0, QString(), 2);
}

std::optional<qint64> ParseEcAmount(const QString& text)
{
    constexpr int kDecimals = 4;
    QString plain = text.trimmed();
    // Group separators must go before the decimal sign becomes a point: where the point groups
    // digits, "1.234,50" turns into "1234,50" and then "1234.50".
    plain.remove(QLocale().groupSeparator());
    plain.replace(QLocale().decimalPoint(), QStringLiteral("."));
    // Fourteen integer digits keep units * 10000 + fraction below 10^18, well within a qint64.
    // "5." is accepted, ".5" is not.
    static const QRegularExpression amount(QStringLiteral("^(-?)(\\d{1,14})(?:\\.(\\d{0,4}))?$"));
    const QRegularExpressionMatch match = amount.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 units = match.captured(2).toLongLong();
    // Padding on the right gives the digits their place value: "5" becomes 5000, and a missing
    // fraction becomes 0.
    const qint64 fraction = match.captured(3).leftJustified(kDecimals, u'0').toLongLong();
    const qint64 raw = units * 10000 + fraction;
    // The sign comes last so that "-0.5" gives -5000; whole units of zero could not carry it.
    return match.captured(1).isEmpty() ? raw : -raw;
}

void ExtractBetween(const QString& text, const QString& startMark, const QString& endMark, QString& result)
{
    if (text.isEmpty() || startMark.isEmpty() || endMark.isEmpty())
        return;
    const qsizetype start = text.indexOf(startMark);
    if (start < 0)
        return;
    // Searching from behind the start mark lets both marks be the same text.
    const qsizetype from = start + startMark.size();
    const qsizetype end = text.indexOf(endMark, from);
    if (end < 0)
        return;
    result = text.mid(from, end - from);
}

} // namespace qor
