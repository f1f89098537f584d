#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <memory>

namespace qor {

class CallContext;
class DataSet;
class Dispatcher;

// The contacts' data rows (ContactFacade.h), listed with the server's data-row engines.
const DataRowEngine& ContactEngine();

// The contact types each casebook type offers (contact_types: journal type, term, favourite,
// order) and the casebook types that force the contact reminder (contact_reminder_forced).
// After the term and core areas.
QList<Migration> ContactMigrations();

// ContactFacade.h's own operations. The contacts are read with the data-row engine's rights
// (15 without read access to the journal type); the types and the forced reminder are the
// installation's catalogue, for every session.
void RegisterContactFacade(Dispatcher& dispatcher);

// The answer of GetContactTypes, for other areas that offer the contact types.
std::unique_ptr<DataSet> ContactTypeRows(CallContext& context, int journalTypeId);

} // namespace qor
