#pragma once

#include "LabFacade.h"

namespace qor {

class CallContext;
class Database;

// The laboratories, their analysis catalogues, the users who refer and the patient's attention
// signals an order names.
namespace LabCatalogs {

// The catalogue tables of the first migration: laboratories (lab_laboratories: an address of
// the register, for one unit or, with a null unit, for every unit), laboratories that keep their
// catalogue outside (lab_external_catalogs, by EID), and the catalogues with their analyses,
// locations, categories, groups, additional information types and which analyses ask for which.
// LabCatalogMigration.h rebuilds them as the console keeps them.
QStringList CatalogTableStatements();

// The active laboratories linked to the unit (the caller must be a member), by name;
// SendEnabled when the address takes the active message type "QorLabOrder".
FacadeDataSet Labs(CallContext& context, int unitId);
// The active catalogues the laboratory offers, by name.
FacadeDataSet LabCatalogs(CallContext& context, int addressId);
bool HasExternalCatalog(CallContext& context, const QString& eid);
// Empty recordsets for an unknown catalogue and for the external catalogue id, whose
// catalogue the server does not hold.
LabFacade::CatalogSet Catalog(CallContext& context, int catId);
// The active and inactive users of the unit (the caller must be a member) with their current
// names, by name; the caller needs read access to the journal type.
FacadeDataSet ReferringUsers(CallContext& context, int unitId, int journalTypeId);
// The casebook's attention signals in force whose category is one of the letters.
FacadeDataSet AttentionSignals(CallContext& context, int patientId, int journalTypeId, const QString& categories);

} // namespace LabCatalogs

} // namespace qor
