#pragma once

#include <QString>

namespace qor {

// The inactive "Calculated fee" article and item (function 101) of an application, of its main
// item type; an existing such item of another type moves to the main one. Without item types a
// message says so and nothing is made. Failures pass.
void SetUpCalculatedFee(int ecModuleId, int mainEcItemTypeId, const QString& serverName, const QString& ticket);

// The inactive "Adjusted fee" article and item (function 102) of an application, of its first
// item type, unless such an item exists. Without item types a message says so. Failures pass.
void SetUpAdjustedFee(int ecModuleId, const QString& serverName, const QString& ticket);

} // namespace qor
