/*
 * Picks unit positions in two passes, so the agreement's units come before those without an
 * agreement.
 */
#include "EcAgreementUnits.h"

#include <numeric>

namespace qor {

QList<int> AgreementUnitIndexes(const QList<TEcUnitComboListObejct>& units, const std::optional<QList<int>>& agreementUnitIds)
{
    QList<int> indexes;
    if (agreementUnitIds)
        for (int index = 0; index < units.size(); ++index)
            if (agreementUnitIds->contains(units.at(index).EcUnitID))
                indexes << index;
    // The contains test keeps a unit already taken above from being listed twice.
    for (int index = 0; index < units.size(); ++index)
        if (units.at(index).EcContractID <= 0 && !indexes.contains(index))
            indexes << index;
    // No units at all still gives an empty list.
    if (indexes.isEmpty()) {
        indexes.resize(units.size());
        std::iota(indexes.begin(), indexes.end(), 0);
    }
    return indexes;
}

} // namespace qor
