#pragma once

#include "DataRowEngine.h"
#include "VersionLineTable.h"

namespace qor {

class DataRowTable;

// The measurements on the data row engine (measurement_rows) and what each version holds: its
// items and the chosen values of its choice items. Rights are the engine's.
const DataRowTable& MeasurementTable();
const DataRowEngine& MeasurementEngine();
const VersionLineTable& MeasurementItems();
const VersionLineTable& MeasurementValues();

// The items and values of the measurement rows and the catalogue of templates and item terms,
// after the engine's table (which the server's data-row engines make).
QList<Migration> MeasurementMigrations();

} // namespace qor
