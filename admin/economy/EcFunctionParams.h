#pragma once

#include <QString>

namespace qor {

// The parameter texts of an item's primary function (PrimFuncPara). Amounts are texts with two
// decimals in the system's format; a missing key or tag reads as its default.

// Date limited free of charge: "NumberMode|N;ToDateMode|V;ShowFee|N;Filter|N;<F>500.00</F>;
// AlertLevel|0;<I>tag</I>".
struct TFreePassParams {
    QChar numberMode = QLatin1Char('N'); // N none, V voluntary, M mandatory
    QChar toDateMode = QLatin1Char('V'); // V voluntary, M mandatory
    bool showFee = false;
    bool filter = false;
    QString limitFee; // empty: no limit
    bool alert = false;
    QString itemTag; // the item the details are saved to; empty: none
};
TFreePassParams ReadFreePassParams(const QString& text);
QString FreePassParamsText(const TFreePassParams& params);

// Reimbursement per kilometer "<A>amount</A><T>threshold</T><S>1</S>" (withAmount) and travel
// reimbursement "<T>threshold</T>".
struct TKilometerParams {
    QString amountPerKm;
    QString threshold;
    bool subtractFromFee = false;
};
TKilometerParams ReadKilometerParams(const QString& text);
QString KilometerParamsText(const TKilometerParams& params, bool withAmount);

// A typed amount with two decimals in the system's format ("500.00"); empty when it is no number.
QString TwoDecimals(const QString& amount);

} // namespace qor
