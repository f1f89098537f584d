#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>
#include <QVariant>

namespace qor {

class Database;
class Dispatcher;

// The medical advice rows on the data-row engine (medical_advice_rows), whose seven operations
// the server registers with the other data-row modules; rights are the engine's, per call.
const DataRowEngine& MedicalAdviceEngine();

// The given-to and by-means-of entries of each version of an advice row.
QList<Migration> MedicalAdviceMigrations();

enum class AdviceList { GivenTo, GivenBy };
// Stores the entries (term id, its name) as the list of that version of the advice row.
void StoreAdviceEntries(Database& database, AdviceList list, int dataRowId, int version, const QList<QList<QVariant>>& entries);

// The operations beyond the data-row engine's (MedicalAdviceFacade.h): an advice with its
// entries, the save of both, the two term lists, the casebook's entries and health issues.
void RegisterMedicalAdviceFacade(Dispatcher& dispatcher);

// The given-to terms (term list 2401) and the means (2402) of the demo, added where missing, and
// advice for the demo child Björn Lindqvist in his "Child health" casebook at Norrby, written by
// anna, each about one of his demo health issues (found by name; advice about an issue he does not
// have is left out). No advice when advice rows exist already or the child, casebook or user is
// missing.
void AddMedicalAdviceDemoData(Database& database);

} // namespace qor
