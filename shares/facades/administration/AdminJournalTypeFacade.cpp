/*
 * Builds the column lists for casebook type and module rows from the header's field names.
 */
#include "AdminJournalTypeFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AdminJournalTypeFacade {

using namespace Fields;
using namespace FieldDefBuilders;

QList<FieldDef> JournalTypeFields()
{
    return {Integer(kJournalTypeID), Text(kName, kNameSize), Flag(kKeywordMustExist), Flag(kForceContact),
            Flag(kCPSShared),        Flag(kUseTime),         Flag(kUnitPrivate)};
}

QList<FieldDef> AccessLevelJournalTypeFields()
{
    // Appends to the temporary list just returned, so JournalTypeFields() itself keeps its seven
    // columns.
    return JournalTypeFields() << Integer(kAccessType);
}

QList<FieldDef> ModuleFields()
{
    return {Integer(kJournalTypeID), Integer(kModuleID), Flag(kActive), Flag(kUnitPrivate), Integer(kSortorder)};
}

} // namespace qor::AdminJournalTypeFacade
