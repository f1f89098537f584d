#pragma once

#include "StatusTableLayout.h"

#include <memory>

namespace qor {

class DataSet;

// The table's values as the printout's records, column by column: each value with its column's
// date, its item and the template of the group row above it.
std::unique_ptr<DataSet> StatusTablePrintRows(const TStatusTableLayout& layout);

} // namespace qor
