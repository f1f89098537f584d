#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

namespace qor {

class Database;
class Dispatcher;

// The medical advice rows on the data-row engine (medical_advice_rows), whose seven operations
// the server registers with the other data-row modules; rights are the engine's, per call.
const DataRowEngine& MedicalAdviceEngine();

// The given-to and by-means-of entries of each version of an advice row.
QList<Migration> MedicalAdviceMigrations();

// The operations beyond the data-row engine's (MedicalAdviceFacade.h): an advice with its
// entries, the save of both, the two term lists and the casebook's entries.
void RegisterMedicalAdviceFacade(Dispatcher& dispatcher);

} // namespace qor
