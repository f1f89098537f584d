#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace qor {

class Field;

// Money of the economy dialogs as the user types it: ten-thousandths, in the user's locale.

// The exact amount with at least two decimals, "1234,50" or "0,1234"; no group separators.
QString EcMoneyEditText(qint64 raw);
// The typed amount: an optional sign, digits with group separators and the locale's decimal
// separator or a point, at most four decimals; blank is 0. None for any other text.
std::optional<qint64> EcMoneyFromText(const QString& text);

// A money edit: digits, group separators and up to four decimals.
QLineEdit* NewEcMoneyEdit(QWidget* parent, const QString& name);
// The edit's amount into the field; std::runtime_error "<text> is no amount." for another text.
void StoreEcMoney(Field& field, const QLineEdit& edit);

} // namespace qor
