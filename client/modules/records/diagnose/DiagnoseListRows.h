#pragma once

#include <QString>

#include <functional>

namespace qor {

class DataSet;

// What the diagnosis lists read of a diagnosis row (the current record) and its complement rows.
namespace DiagnoseListRows {

int DataRowID(const DataSet& diagnose);
bool IsChronic(const DataSet& diagnose);
// "Since <year>" with the trimmed chronic year; empty without a year.
QString SinceText(const DataSet& diagnose);
// The comment on one line: carriage returns removed, line feeds turned into spaces.
QString OneLineComment(const DataSet& diagnose);
// Runs visit for each complement record of the diagnosis in the order of the rows, while it
// answers true; the number of complements visited.
int ForEachComplement(DataSet& complements, int dataRowID, const std::function<bool(const DataSet&)>& visit);
// The number of complement records of the diagnosis.
int ComplementCount(DataSet& complements, int dataRowID);

} // namespace DiagnoseListRows

} // namespace qor
