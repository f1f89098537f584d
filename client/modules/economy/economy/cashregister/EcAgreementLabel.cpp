/*
 * Turns an agreement row into one line of text and a tone that depends on how much is left to the
 * limit in force. The row is only read, at its current position, and amounts are raw
 * ten-thousandths.
 */
#include "EcAgreementLabel.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyFunctions.h"

#include <QCoreApplication>

#include <optional>

namespace qor {

namespace {

constexpr qint64 kNearLimit = 500000000; // 50,000.00

// Looks the texts up under this fixed context; with another name the existing translations would
// not be found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmeconomyOverView", text);
}

qint64 Raw(DataSet& agreement, const char* field)
{
    return agreement.FieldByName(QLatin1StringView(field)).AsCurrencyRaw();
}

// The limit in force at the level, none for a level without one.
std::optional<qint64> LimitOfLevel(int level, qint64 limit1, qint64 limit2)
{
    // Level 1 falls back to the second limit when it has none of its own. The caller has already
    // dealt with both limits being zero or less, so the fallback is above zero.
    if (level == 1)
        return limit1 > 0 ? limit1 : limit2;
    if (level == 2 && limit2 > 0)
        return limit2;
    return std::nullopt;
}

} // namespace

TAgreementLabel AgreementLabel(DataSet* agreement, const QString& companyName)
{
    const QString agreementText = Tr("Agreement") + QStringLiteral(": ");
    if (!agreement)
        return {agreementText + Tr("No agreement")};
    TAgreementLabel label;
    const int level = agreement->FieldByName(QStringLiteral("CurrentReimbLevel")).AsInteger();
    const qint64 limit1 = Raw(*agreement, "ReimbursementLimit1");
    const qint64 limit2 = Raw(*agreement, "ReimbursementLimit2");
    QString levelText;
    // Level 3 skips this branch and the next, so it shows neither "No limit" nor an amount.
    if (level != 3 && limit1 <= 0 && limit2 <= 0) {
        levelText = QStringLiteral("  ") + Tr("No limit");
    } else if (const std::optional<qint64> limit = level == 3 ? std::nullopt : LimitOfLevel(level, limit1, limit2)) {
        // With a limit of 100,000, 20,000 initially and 40,000 acknowledged, 40,000 is left and
        // the label turns navy. Exactly 0 or exactly 50,000 left keeps the normal tone.
        const qint64 left = *limit - (Raw(*agreement, "InitialReimbursement") + Raw(*agreement, "AckReimbursement"));
        if (left > 0 && left < kNearLimit)
            label.Tone = TAgreementLabel::Navy;
        else if (left < 0)
            label.Tone = TAgreementLabel::Red;
        levelText = QStringLiteral("  ") + Tr("Amount left to limit") + QStringLiteral(": ") + EcCurrencyText(left).trimmed();
    }
    label.Text = agreementText + agreement->FieldByName(QStringLiteral("Name")).AsString().trimmed();
    if (!companyName.isEmpty())
        label.Text += QStringLiteral(" (") + companyName + QLatin1Char(')');
    label.Text += QStringLiteral("   ") + Tr("Reimb level") + QStringLiteral(": ") + QString::number(level) + levelText;
    return label;
}

} // namespace qor
