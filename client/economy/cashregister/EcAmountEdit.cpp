/*
 * Turns typed amounts into whole ten-thousandths, so no floating point is involved.
 */
#include "EcAmountEdit.h"

#include "EconomyFunctions.h"

#include <QLocale>
#include <QRegularExpression>

namespace qor {

namespace {

constexpr int kDecimals = 4;

} // namespace

std::optional<qint64> ParseEcAmount(const QString& text)
{
    QString plain = text.trimmed();
    plain.remove(QLocale().groupSeparator());
    plain.replace(QLocale().decimalPoint(), QStringLiteral("."));
    // Fourteen digits times 10000 stay below 10^18, which fits in qint64.
    static const QRegularExpression amount(QStringLiteral("^(-?)(\\d{1,14})(?:\\.(\\d{0,4}))?$"));
    const QRegularExpressionMatch match = amount.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 units = match.captured(2).toLongLong();
    // Padding on the right gives the digits their place: with a comma as decimal sign, 12,5 has
    // the fraction 5, padded to 5000, and gives 125000.
    const qint64 fraction = match.captured(3).leftJustified(kDecimals, u'0').toLongLong();
    const qint64 raw = units * 10000 + fraction;
    return match.captured(1).isEmpty() ? raw : -raw;
}

TEcAmountEdit::TEcAmountEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
}

qint64 TEcAmountEdit::Raw() const
{
    // Text that can't be parsed, empty text included, counts as 0.
    return ParseEcAmount(text()).value_or(0);
}

void TEcAmountEdit::SetRaw(qint64 raw)
{
    setText(EcAmountText(raw));
}

} // namespace qor
