#pragma once

#include <QList>

#include <functional>

namespace qor {

class TZVReportManager;

// Runs a report a module prepared; true unless the print dialog was cancelled. Modules keep one
// so that tests can record their reports instead of printing them.
using TReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The runner's answer when there is one; else the report is printed, directly or through the
// print dialog.
bool RunReport(const TReportRunner& runner, TZVReportManager& report, bool directPrint);

// Prints one card per id, the first through the print dialog and the others directly; stops at
// the first card printCard did not print (its dialog was cancelled).
void PrintCards(const QList<int>& ids, const std::function<bool(int id, bool directPrint)>& printCard);

} // namespace qor
