/*
 * Keeps the referral presets as children of one settings folder; reading and writing rely on the
 * same field order, so they must change together.
 */
#include "TalonReferrals.h"

#include "RegItem.h"

#include <memory>

namespace qor {

namespace {
const QString kReferrals = QStringLiteral("Referrals");
} // namespace

QList<TTalonReferral> ReadTalonReferrals(const TRegItem* talonItem)
{
    QList<TTalonReferral> referrals;
    const TRegItem* folder = talonItem ? talonItem->Find(kReferrals) : nullptr;
    if (!folder)
        return referrals;
    for (int index = 0; index < folder->Count(); ++index) {
        const QStringList values = folder->GetChild(index)->ReadArray();
        // The stored order is code, unit, speciality, alias, but the struct starts with the alias,
        // hence 3, 0, 2, 1. A field missing from a short record becomes an empty string.
        referrals << TTalonReferral{values.value(3), values.value(0), values.value(2), values.value(1)};
    }
    return referrals;
}

void WriteTalonReferrals(TRegItem& talonItem, const QList<TTalonReferral>& referrals)
{
    // Removes the old presets first; an empty list then leaves an empty folder.
    talonItem.DeletePath(kReferrals);
    TRegItem* folder = talonItem.Add(std::make_unique<TRegItem>(kReferrals));
    for (const TTalonReferral& referral : referrals) {
        TRegItem* item = folder->Add(std::make_unique<TRegItem>(QStringLiteral("Referral[]"), TRegDataType::dtString));
        item->WriteArray({referral.code, referral.unitCode, referral.specCode.trimmed(), referral.alias.trimmed()});
    }
}

} // namespace qor
