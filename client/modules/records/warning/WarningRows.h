#pragma once

#include <QString>

namespace qor {

class DataSet;

// What the warning frames read of a warning record, field names matched without regard to case.
namespace WarningRows {

// Current while CancelDataRowID is null (or 0).
bool IsCurrent(const DataSet& row);
// The trimmed ATC code; empty when null.
QString AtcCode(const DataSet& row);
// "<CanceledDate> by <full name of CanceledBy>"; empty for a current warning.
QString DiscontinuedText(const DataSet& row);

} // namespace WarningRows

} // namespace qor
