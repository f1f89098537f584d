/*
 * Reads, stores and removes the follow-up of a document and lists the users who can be chosen for
 * it. Rights come from the document: reading goes through Documents::ReadableDocument and changing
 * through Documents::ChangeableDocument, before document_watch is touched. Read and Remove check
 * no rights themselves, so a caller has to do so first. A save works through the delta row by row
 * and replaces or deletes the follow-up of the document a row names.
 */
#include "DocumentWatch.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "Documents.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "SqlValues.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using namespace DocumentFacade;

// WatchFields' order.
enum Column { DataRowId, UserId, WatchFrom, DoneBefore, Comment };

// The selected column is the user's own id, so a null scalar means that no row matched: either the
// user data id is unknown or its user is not a member of the unit.
bool IsUnitUser(Database& database, int userDataId, int unitId)
{
    return !SqlQuery(database, QStringLiteral("SELECT d.user_data_id FROM user_data d "
                                              "JOIN user_units m ON m.user_id = d.user_id "
                                              "WHERE d.user_data_id = :user AND m.unit_id = :unit"))
                .Bind(QStringLiteral("user"), userDataId)
                .Bind(QStringLiteral("unit"), unitId)
                .ExecScalar()
                .isNull();
}

// Makes its checks before the first write, so a refused row leaves the stored follow-up as it was.
void Store(CallContext& context, const LayoutValues& values)
{
    if (values[DataRowId].isNull())
        throw FacadeProtocolError(QStringLiteral("A follow-up needs its DataRowID"));
    const int dataRowId = values[DataRowId].toInt();
    const DataRowValues document = Documents::ChangeableDocument(context, dataRowId);
    if (values[WatchFrom].isNull())
        throw FacadeProtocolError(QStringLiteral("A follow-up needs WatchFrom"));
    // The unit is the document's own, which need not be the caller's. A null UserId skips the test
    // and stores a follow-up without a tracker.
    if (!values[UserId].isNull() && !IsUnitUser(context.Db(), values[UserId].toInt(), IntOf(document, DataRowColumn::UnitID)))
        throw FacadeProtocolError(QStringLiteral("The follow-up names a user outside the document's unit"));
    RequireStoredWithinLimits({values[Comment]});
    // data_row_id is the table's primary key, so the old row has to go before the insert. This way
    // New and Modified rows take the same path, whether or not a follow-up exists.
    DocumentWatch::Remove(context.Db(), dataRowId);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO document_watch (data_row_id, user_data_id, watch_from, "
                                          "done_before, comment) VALUES (?, ?, ?, ?, ?)"))
        .Bind(0, dataRowId)
        .Bind(1, SqlParameter(values[UserId]))
        .Bind(2, SqlParameter(values[WatchFrom]))
        .Bind(3, SqlParameter(values[DoneBefore]))
        .Bind(4, SqlParameter(values[Comment]))
        .Exec();
}

} // namespace

namespace DocumentWatch {

FacadeDataSet Read(Database& database, int dataRowId)
{
    SqlQuery query(database, QStringLiteral("SELECT data_row_id AS DataRowID, user_data_id AS UserId, "
                                            "watch_from AS WatchFrom, done_before AS DoneBefore, comment AS Comment "
                                            "FROM document_watch WHERE data_row_id = :id"));
    query.Bind(QStringLiteral("id"), dataRowId).Exec();
    return QueryToDataSet(query, WatchFields());
}

void Remove(Database& database, int dataRowId)
{
    SqlQuery(database, QStringLiteral("DELETE FROM document_watch WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Exec();
}

FacadeDataSet GetDocWatch(CallContext& context, int dataRowId)
{
    if (dataRowId <= 0) {
        // No rights function runs on this path, so the check is noted by hand. The read then finds
        // no row and returns an empty recordset with the layout's fields.
        context.NoteRightsChecked(); // a document not saved yet has none
        return Read(context.Db(), dataRowId);
    }
    Documents::ReadableDocument(context, dataRowId);
    return Read(context.Db(), dataRowId);
}

void SaveDocWatch(CallContext& context, const DataSet& watch)
{
    const DeltaLayout layout(WatchFields(), watch);
    if (watch.DeltaRows().isEmpty())
        context.NoteRightsChecked(); // an empty delta changes no follow-up
    for (const DeltaRow& row : watch.DeltaRows()) {
        if (row.status == RowStatus::Deleted) {
            const LayoutValues originals = layout.Values(row.originals);
            // A deleted row is identified by its original values. The right to change the document
            // is required for removing a follow-up just as for storing one.
            Documents::ChangeableDocument(context, originals[DataRowId].toInt());
            Remove(context.Db(), originals[DataRowId].toInt());
        } else {
            Store(context, layout.Values(row.values));
        }
    }
}

// Lists each user_data row of the unit's members, so a user with two such rows appears under both
// ids; IsUnitUser accepts either of them.
FacadeDataSet GetWatchUsers(CallContext& context, int unitId, int journalTypeId)
{
    RequireUnitMember(context, unitId);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(), QStringLiteral("SELECT d.user_data_id AS UserId, d.name AS Name, u.active AS Active "
                                                "FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                                "JOIN user_units m ON m.user_id = u.user_id "
                                                "WHERE m.unit_id = :unit ORDER BY d.name, d.user_data_id"));
    query.Bind(QStringLiteral("unit"), unitId).Exec();
    return QueryToDataSet(query, WatchUserFields());
}

} // namespace DocumentWatch

} // namespace qor
