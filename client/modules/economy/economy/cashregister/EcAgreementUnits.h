#pragma once

#include "EconomyUtilityTypes.h"

#include <QList>

#include <optional>

namespace qor {

// The positions of the units the unit box keeps for an agreement: the agreement's units (their
// ids given), then the units without an agreement, in the units' order; without ids only those
// without an agreement; every unit when that leaves none.
QList<int> AgreementUnitIndexes(const QList<TEcUnitComboListObejct>& units, const std::optional<QList<int>>& agreementUnitIds);

} // namespace qor
