/*
 * Decides whether a session may read data rows. Reading takes two things: read access to the row's
 * casebook type and, for a private row, a session in the row's own unit.
 */
#include "DataRowAccess.h"

#include "CallContext.h"
#include "DataRowEngine.h"
#include "FacadeError.h"
#include "Rights.h"

#include <QSet>

namespace qor {

FacadeError DataRowNotFound()
{
    return FacadeError(kDataRowNotFoundCode, QStringLiteral("Data row not found"));
}

// Covers the private flag alone, so a true answer still leaves the casebook type to be checked.
bool MayView(const Session& session, const DataRowValues& row)
{
    return !FlagOf(row, DataRowColumn::Private) || IntOf(row, DataRowColumn::UnitID) == session.unitId;
}

void RequireReadable(const CallContext& context, const DataRowValues& row)
{
    RequireJournalTypeAccess(context, IntOf(row, DataRowColumn::JournalTypeID), JournalAccess::Read);
    if (!MayView(context.CurrentSession(), row))
        throw FacadeError(kNoReadAccessCode);
}

// One unreadable row refuses the whole list. Access is checked once for each casebook type: rows
// of types 3, 3 and 5 take two access checks but three of the private flag.
void RequireAllReadable(const CallContext& context, const QList<DataRowValues>& rows)
{
    QSet<int> journalTypes;
    for (const DataRowValues& row : rows) {
        const int journalTypeId = IntOf(row, DataRowColumn::JournalTypeID);
        if (!journalTypes.contains(journalTypeId)) {
            RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
            journalTypes.insert(journalTypeId);
        }
        if (!MayView(context.CurrentSession(), row))
            throw FacadeError(kNoReadAccessCode);
    }
    // With no rows the loop has checked nothing, so the context is told explicitly that the rights
    // check is done.
    if (rows.isEmpty())
        context.NoteRightsChecked();
}

} // namespace qor
