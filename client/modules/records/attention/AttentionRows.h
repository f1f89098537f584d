#pragma once

#include <QString>

namespace qor {

class DataSet;

// What the attention frames read of a signal's record.
namespace AttentionRows {

// Current while CanceledBy is null.
bool IsCurrent(const DataSet& row);
// The trimmed ATC code; empty when null.
QString AtcCode(const DataSet& row);
// "<CanceledDate> by <name of CanceledBy>"; empty for a current signal.
QString DiscontinuedText(const DataSet& row);

} // namespace AttentionRows

} // namespace qor
