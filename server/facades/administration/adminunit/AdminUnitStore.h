#pragma once

#include <QList>

namespace qor {

class CallContext;
class Dispatcher;
struct Migration;

// The unit record's fields the core and frame tables do not keep: fax, mail, home page, logos.
QList<Migration> AdminUnitMigrations();

// Links the unit to the casebook type with full access (nothing when linked already) or removes
// the link, recording the event "JUni"; 1032 and 1035 for an unknown unit or casebook type. A
// unit administrator changes his session's unit's links only, and links it only to a type no
// other unit has (1029); a system administrator any.
void LinkUnitToJournalType(CallContext& context, int journalTypeId, int unitId);
void UnlinkUnitFromJournalType(CallContext& context, int journalTypeId, int unitId);

// 197 without an admin level; 1029 for a unit administrator when a unit other than his session's
// has the casebook type: a change of the type or a new link to it reaches that unit's casebooks.
// Notes the check of rights when it passes.
void RequireJournalTypeInReach(CallContext& context, int journalTypeId);

// AdminUnit, for administrators.
void RegisterAdminUnitFacade(Dispatcher& dispatcher);

} // namespace qor
