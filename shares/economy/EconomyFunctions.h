#pragma once

#include <QString>

#include <optional>

namespace qor {

class DataSet;

// Payment types of a transaction.
inline constexpr int kPaymentCash = 1;
inline constexpr int kPaymentInvoice = 2;
inline constexpr int kPaymentCard = 3;
inline constexpr int kPaymentInvoiceBasis = 4;

// "Cash", "Invoice", "Card", "Invoice basis"; empty for another type.
QString PaymentTypeCaption(int paymentType);
// The text of a cash event type of a session; empty for another type.
QString CashEventCaption(int eventType);
// The sums in ten-thousandths of the Amount of the cash events (fields EventType, Amount) from
// the first row: of the cash movements (types below 100), of the change fund (types above 100).
// The dataset is left at its end.
qint64 SumRegisterEvents(DataSet& events);
qint64 SumChangeEvents(DataSet& events);

// Appends the field definitions of source to target, in order; target then holds no row.
void CloneFieldDefs(const DataSet& source, DataSet& target);
// The tax in a gross amount, taxPercentage / (taxPercentage + 100) of it, both in ten-thousandths,
// rounded half to even to a ten-thousandth.
qint64 TaxOfGross(double taxPercentage, qint64 amount);
// An amount of ten-thousandths as shown in the economy's grids: 2 decimals in the user's locale.
QString EcAmountText(qint64 raw);
// An amount of ten-thousandths in the user's locale's currency format, with 2 decimals.
QString EcCurrencyText(qint64 raw);
// An amount written with at most four decimals, in the user's locale or with a point, as
// ten-thousandths; nothing for an empty or malformed text.
std::optional<qint64> ParseEcAmount(const QString& text);
// The text between the first startMark and the first endMark after it; result is left as it is
// when a text is empty or a mark is missing.
void ExtractBetween(const QString& text, const QString& startMark, const QString& endMark, QString& result);

} // namespace qor
