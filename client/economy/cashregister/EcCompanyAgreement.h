#pragma once

#include <QList>

namespace qor {

class DataSet;

// The rows (0-based, in the list's order) of the economy units (field EcContractID, 0 or null
// for none) that the unit list keeps for an agreement: its units, then those without an
// agreement; for ecContractId 0 only those without one. Every row when that leaves none.
QList<int> AgreementUnitRows(DataSet& units, int ecContractId);

} // namespace qor
