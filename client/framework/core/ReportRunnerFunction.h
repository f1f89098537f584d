#pragma once

#include <functional>

namespace qor {

class TZVReportManager;

// Runs a report a module prepared; true unless the print dialog was cancelled. Modules keep one
// so that tests can record their reports instead of printing them.
using TReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

} // namespace qor
