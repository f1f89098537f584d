#pragma once

#include "Rights.h"

#include <QString>

namespace qor {

class CallContext;
class DataSet;
struct ChildCareRecordKind;

// Child care rows belong to the units their centre is linked to: a registration to its centre's,
// a child's admissions and care periods to the centres the child is registered at (a newest
// version not deleted); those of a child registered nowhere to any unit, as the rest of its
// casebook. Each check raises FacadeError 244 unless the caller's unit holds the row.

// The child care records are of the child health casebook types, those that offer the child
// development module (the console binds modules 1 to 31 to a type; the client offers the child
// care module in every casebook): 15 (read) or 242 (write) unless the caller has that access to
// one of them at the session's unit (RequireJournalTypeAccess), none when no type of the unit
// offers it.
void RequireChildCareAccess(const CallContext& context, JournalAccess need);

void RequireCentreOfUnit(const CallContext& context, int centreId);
// A patient not on record passes: the operation answers for it.
void RequireChildOfUnit(const CallContext& context, int patientId);
// The stored record by its newest version; an unknown key passes.
void RequireRecordOfUnit(const CallContext& context, const ChildCareRecordKind& kind, const QString& itemId);
// The row a client saves, by its own centre or child.
void RequireRowOfUnit(const CallContext& context, const ChildCareRecordKind& kind, const DataSet& row);
// The condition (alias t, a registration) of a centre linked to the caller's unit, bound as :unit.
QString CentreOfUnitCondition();

} // namespace qor
