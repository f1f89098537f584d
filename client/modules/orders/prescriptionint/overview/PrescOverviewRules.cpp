/*
 * Reduces a prescription's package text and count to the short text of the overview's amount
 * column.
 */
#include "PrescOverviewRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qor {

QString PrescAmountText(const QString& package, int packageNum)
{
    static const QRegularExpression firstNumber(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = firstNumber.match(package);
    // toInt() returns 0 for digits beyond the int range, so such a package also ends in an empty
    // text.
    const int amount = match.hasMatch() ? match.captured().toInt() : 0;
    if (amount <= 0)
        return QString();
    QString text = QString::number(amount);
    if (packageNum > 1)
        text += QCoreApplication::translate("TfrmPrescOverView", "x") + QString::number(packageNum);
    return text;
}

} // namespace qor
