#pragma once

#include "DataRowEngine.h"

namespace qor {

class Database;

// The audiometry rows on the data-row engine (audiometry_rows), whose seven operations the
// server registers with the other data-row modules; rights are the engine's, per call.
const DataRowEngine& AudiometryEngine();

// Two audiometry examinations of the demo patient Märta Öberg in her "Primary care" casebook at
// Norrby, written by anna: thresholds at the thirteen frequencies of both ears. No rows when
// audiometry rows exist already or the patient, casebook or user is missing.
void AddAudiometryDemoData(Database& database);

} // namespace qor
