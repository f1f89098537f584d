/*
 * Converts money between typed text and whole ten-thousandths, using integers throughout so that
 * no amount is rounded. StoreEcMoney reads an edit through EcMoneyFromText and writes the field
 * once the text has proved valid.
 */
#include "EcMoney.h"

#include "DataSetField.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

#include <limits>
#include <stdexcept>

namespace qor {

namespace {

constexpr qint64 kScale = 10000;
constexpr int kDecimals = 4;
constexpr int kShownDecimals = 2;

} // namespace

QString EcMoneyEditText(qint64 raw)
{
    const QLocale locale;
    const bool negative = raw < 0;
    // Negating as unsigned also works for the smallest qint64, whose positive value does not fit
    // in qint64.
    const quint64 magnitude = negative ? quint64(0) - quint64(raw) : quint64(raw);
    // For 12345000 the remainder 5000 is cut to "50", giving 1234,50 with a decimal comma; 1234
    // keeps all four digits.
    QString fraction = QStringLiteral("%1").arg(magnitude % kScale, kDecimals, 10, QLatin1Char('0'));
    while (fraction.size() > kShownDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / kScale) + locale.decimalPoint() + fraction;
}

std::optional<qint64> EcMoneyFromText(const QString& text)
{
    const QLocale locale;
    QString typed = text.trimmed();
    // Separators go before the digits are read, so where the point groups digits, "1.234" means
    // 1234.
    typed.remove(locale.groupSeparator());
    typed.remove(QLatin1Char(' '));
    if (typed.isEmpty())
        return 0;
    const bool negative = typed.startsWith(QLatin1Char('-'));
    if (negative || typed.startsWith(QLatin1Char('+')))
        typed.remove(0, 1);
    quint64 magnitude = 0;
    int digits = 0;
    int decimals = -1;
    for (const QChar c : typed) {
        if (decimals < 0 && (c == QLatin1Char('.') || QString(c) == locale.decimalPoint())) {
            decimals = 0;
            continue;
        }
        // isDigit accepts digits of other scripts too; the second test keeps to 0 to 9.
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        if (decimals >= 0 && ++decimals > kDecimals)
            return std::nullopt;
        if (qMulOverflow(magnitude, quint64(10), &magnitude) || qAddOverflow(magnitude, quint64(c.unicode() - u'0'), &magnitude))
            return std::nullopt;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    // Scales up for the decimals not typed: "12,5" is read as 125 with one decimal, and three more
    // zeros make 125000.
    for (int kept = std::max(decimals, 0); kept < kDecimals; ++kept) {
        if (qMulOverflow(magnitude, quint64(10), &magnitude))
            return std::nullopt;
    }
    if (magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return negative ? -qint64(magnitude) : qint64(magnitude);
}

QLineEdit* NewEcMoneyEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(20);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9  .,]*")), edit));
    return edit;
}

void StoreEcMoney(Field& field, const QLineEdit& edit)
{
    const std::optional<qint64> raw = EcMoneyFromText(edit.text());
    if (!raw)
        throw std::runtime_error(QObject::tr("%1 is no amount.").arg(edit.text()).toStdString());
    field.SetAsCurrencyRaw(*raw);
}

} // namespace qor
