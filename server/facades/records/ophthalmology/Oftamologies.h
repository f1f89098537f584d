#pragma once

#include "DataRowEngine.h"

namespace qor {

class Database;
class Dispatcher;

// The ophthalmology rows on the data-row engine (oftamology_rows), whose seven operations the
// server registers with the other data-row modules; rights are the engine's, per call.
const DataRowEngine& OftamologyEngine();

// The two term lists on the co-class "Oftamology"; they need a session only, as the term
// facade's lists.
void RegisterOftamologyFacade(Dispatcher& dispatcher);

// The visual-acuity and addition terms of the demo (their lists, added where missing) and an
// examination of Märta Öberg in her "Primary care" casebook at Norrby by anna, naming her
// chronic hypertension diagnosis. No row when ophthalmology rows exist already or the patient,
// casebook or user is missing.
void AddOftamologyDemoData(Database& database);

} // namespace qor
