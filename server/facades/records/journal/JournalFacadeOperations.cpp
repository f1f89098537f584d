/*
 * Carries out the journal calls: reading a patient's rows, logging when a casebook is opened and
 * closed, caching rendered rows per user and marking rows private. RegisterJournalFacade ties each
 * call to a copy of one JournalOperations, and the copies share a single JournalRows. Calls that
 * name a data row first find its table and the head of its newest version, then check access
 * against that head. Calls for a whole journal check the casebook type and leave the choice of
 * rows to JournalRows.
 */
#include "JournalFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "JournalFacade.h"
#include "JournalRows.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "SqlValues.h"
#include "StoreError.h"
#include "Zlib.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace qor {

namespace {

namespace Fields = JournalFacade::Fields;

// The newest version's head of one row, as the module's table holds it.
struct RowHead {
    int journalTypeId = 0;
    // The unit the row belongs to. It decides who may read the row while it is private and who may
    // change that mark.
    int unitId = 0;
    int version = 0;
    bool isPrivate = false;
    // Kept with the head so that later statements on the same row need no second lookup of its
    // module.
    QString table;
};

// Works in two steps: the module list gives the table, and that table gives the head. The result
// is empty both when no module is found for the row and when its table has no line for the newest
// version, so callers treat the two alike.
std::optional<RowHead> HeadOf(Database& database, const JournalRows& rows, int dataRowId)
{
    const std::optional<DataRowModule> module = rows.ModuleOf(database, dataRowId);
    if (!module)
        return std::nullopt;
    // The table holds a line per version. The join on newest_version picks the one that counts,
    // and the table name is put into the text because SQL cannot bind a name as a parameter.
    SqlQuery query(database, QStringLiteral("SELECT v.journal_type_id, v.unit_id, v.version, v.is_private FROM %1 v "
                                            "JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                            "AND h.newest_version = v.version WHERE v.data_row_id = :id")
                                 .arg(module->table));
    query.Bind(QStringLiteral("id"), dataRowId).Exec();
    if (!query.Next())
        return std::nullopt;
    return RowHead{query.Value(0).toInt(), query.Value(1).toInt(), query.Value(2).toInt(), query.Value(3).toBool(),
                   module->table};
}

// The heads of those of the rows a listed module holds, by row id: one statement for the tables,
// one per table for the heads.
QHash<int, RowHead> HeadsOf(Database& database, const JournalRows& rows, const QList<int>& dataRowIds)
{
    QHash<int, RowHead> heads;
    // An empty list would produce "IN ()", which not every database accepts.
    if (dataRowIds.isEmpty())
        return heads;
    QMap<QString, QList<int>> byTable;
    SqlQuery tables(database, QStringLiteral("SELECT data_row_id, module_table FROM data_rows WHERE data_row_id IN (%1)")
                                  .arg(SqlIntegerList(dataRowIds)));
    tables.Exec();
    while (tables.Next())
        byTable[tables.Value(1).toString()] << tables.Value(0).toInt();
    // Walks the module list and not the map, so rows in a table that no listed module has drop out
    // of the result. Three rows spread over two listed tables cost three statements: one to find
    // the tables and one for each table.
    for (const DataRowModule& module : rows.Modules()) {
        const QList<int> ids = byTable.take(module.table);
        if (ids.isEmpty())
            continue;
        SqlQuery query(database, QStringLiteral("SELECT v.data_row_id, v.journal_type_id, v.unit_id, v.version, "
                                                "v.is_private FROM %1 v JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                                "AND h.newest_version = v.version WHERE v.data_row_id IN (%2)")
                                     .arg(module.table, SqlIntegerList(ids)));
        query.Exec();
        while (query.Next())
            heads.insert(query.Value(0).toInt(), RowHead{query.Value(1).toInt(), query.Value(2).toInt(), query.Value(3).toInt(),
                                                         query.Value(4).toBool(), module.table});
    }
    return heads;
}

// One record of a SaveDataCache dataset.
struct Rendering {
    int dataRowId = 0;
    int version = 0;
    // The compressed row as the client sent it. CheckRendering tests it before it is stored.
    QByteArray data;
};

// By row id; a row sent twice keeps its last record.
QMap<int, Rendering> RenderingsOf(DataSet& cache)
{
    QMap<int, Rendering> renderings;
    for (cache.First(); !cache.Eof(); cache.Next()) {
        const int dataRowId = cache.FieldByName(Fields::kDataRowID).AsInteger();
        // Insert replaces an earlier entry with the same key: row 7 sent with version 2 and then
        // with version 3 leaves version 3. The map also puts the rows in ascending order of id.
        renderings.insert(dataRowId, {dataRowId, cache.FieldByName(Fields::kVersion).AsInteger(),
                                      cache.FieldByName(Fields::kData).AsBytes()});
    }
    return renderings;
}

// Carries the column definitions without rows, so the caller gets the same columns as in a filled
// reply.
std::unique_ptr<DataSet> EmptyDataSet(const QList<FieldDef>& fields)
{
    auto empty = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        empty->AddFieldDef(def);
    return empty;
}

// Whether the viewer's unit (the session's, ScopeUnitId) reads the row.
bool MayRead(int accessLevel, int viewerUnitId, const RowHead& head)
{
    // Both conditions must hold. A private row of unit 5 is closed to unit 6 even if unit 6 has
    // write access to the type, and unit 5 itself still needs at least read access.
    return accessLevel >= int(JournalAccess::Read) && (!head.isPrivate || head.unitId == viewerUnitId);
}

// Looks up the access level with each call, which suits a single row. SaveDataCache calls the
// other overload with levels it has already collected.
bool MayRead(const CallContext& context, int viewerUnitId, const RowHead& head)
{
    return MayRead(JournalTypeAccessLevel(context.Db(), viewerUnitId, head.journalTypeId), viewerUnitId, head);
}

// One statement: the opening is added unless the caller's earlier one is still open.
void RecordOpening(Database& database, const Session& session, int patientId, int journalTypeId)
{
    // Selecting constants with NOT EXISTS makes the check and the insert a single statement, which
    // adds no line while an open one exists. The casts give types to parameters that stand in a
    // select list, where there is no target column to take them from. The new line counts as open
    // because closed_at is left out.
    SqlQuery record(database, QStringLiteral("INSERT INTO journal_access_log (patient_id, journal_type_id, user_id, "
                                             "user_data_id, unit_id, opened_at) SELECT CAST(? AS INTEGER), "
                                             "CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), "
                                             "CAST(? AS INTEGER), CAST(? AS BIGINT) WHERE NOT EXISTS (SELECT 1 FROM "
                                             "journal_access_log WHERE patient_id = ? AND journal_type_id = ? "
                                             "AND user_id = ? AND unit_id = ? AND closed_at IS NULL)"));
    // The position runs on through both loops: 0 to 5 are the inserted values and 6 to 9 are the
    // conditions of NOT EXISTS. The order of the two lists has to follow the order of the question
    // marks.
    int position = 0;
    for (const QVariant& value : {QVariant(patientId), QVariant(journalTypeId), QVariant(session.userId),
                                  QVariant(session.userDataId), QVariant(session.unitId), QVariant(WallClockMs(Now()))})
        record.Bind(position++, value);
    // The user data id is stored but not compared, so a user whose data id changes while a
    // casebook is open does not get a second open line.
    for (const int value : {patientId, journalTypeId, session.userId, session.unitId})
        record.Bind(position++, value);
    record.Exec();
}

// Holds no state of a call. Session, unit and database come from the CallContext each time, so one
// object can serve every caller.
class JournalOperations {
public:
    explicit JournalOperations(QList<DataRowModule> modules) : m_rows(std::make_shared<JournalRows>(std::move(modules))) {}

    // The rows go into the reply in the wire form they are read into.
    QCborArray GetJournal(CallContext& context, int patientId, int journalTypeId) const
    {
        // Comes before the log entry is prepared, so a refused call leaves no opening behind.
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
        // The log entry is a write, so it is handed over as a function that gets its own Database.
        // It captures copies of the session and the ids and does not touch the context when it
        // runs.
        context.SetWriteAfterRead([session = context.CurrentSession(), patientId, journalTypeId](Database& database) {
            RecordOpening(database, session, patientId, journalTypeId);
        });
        // The last argument takes the place where GetNewDataRows passes the client's highest row
        // id; 0 stands for the journal from its beginning. The casebook type is used for the
        // access check and the log, while the rows are asked for by session and patient.
        return {FacadeValue::FromDataSetCbor(m_rows->OfPatientCbor(context.Db(), context.CurrentSession(), patientId, 0))};
    }

    // Touches only the lines of the calling user in the current unit. If nothing is open, the
    // update matches no line and the call still succeeds. The condition on closed_at keeps the
    // times of earlier closings, and the next GetJournal then adds a new line.
    void CloseJournal(CallContext& context, int patientId, int journalTypeId) const
    {
        // RecordOpening stored the session's unit, so the line is found only if the scope unit is
        // the same one.
        const int unitId = context.ScopeUnitId();
        SqlQuery(context.Db(), QStringLiteral("UPDATE journal_access_log SET closed_at = :at WHERE patient_id = :patient "
                                              "AND journal_type_id = :type AND user_id = :user AND unit_id = :unit "
                                              "AND closed_at IS NULL"))
            .Bind(QStringLiteral("at"), WallClockMs(Now()))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("type"), journalTypeId)
            .Bind(QStringLiteral("user"), context.CurrentSession().userId)
            .Bind(QStringLiteral("unit"), unitId)
            .Exec();
    }

    // Makes the same access check as GetJournal but writes nothing to the access log. The two date
    // calls also get their rows from here.
    std::unique_ptr<DataSet> GetNewDataRows(CallContext& context, int patientId, int journalTypeId, int maxDataRowId) const
    {
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
        return m_rows->OfPatient(context.Db(), context.CurrentSession(), patientId, maxDataRowId);
    }

    // Every client module of the data-row modules, once, in the order of the module list (a client
    // module may keep rows in several tables); which of them a user sees in a casebook the client's
    // user rights decide.
    std::unique_ptr<DataSet> GetModuleList() const
    {
        auto list = std::make_unique<DataSet>();
        list->AddFieldDef(IntegerField(Fields::kModuleID));
        list->AddFieldDef(IntegerField(Fields::kSortorder));
        int sortorder = 0;
        QSet<int> listed;
        for (const DataRowModule& module : m_rows->Modules()) {
            // Counted before the skip, so the number is the position in the module list and may
            // have gaps. Modules with the ids 10, 0, 10 and 12 give 10 at position 1 and 12 at
            // position 4.
            ++sortorder;
            if (module.moduleId == 0 || listed.contains(module.moduleId))
                continue;
            listed.insert(module.moduleId);
            list->Append();
            list->FieldByIndex(0).SetAsInteger(module.moduleId);
            list->FieldByIndex(1).SetAsInteger(sortorder);
            list->Post();
        }
        // Settles the appended rows as the dataset's accepted state before it is returned, with
        // the cursor on the first of them.
        list->AcceptChanges();
        list->First();
        return list;
    }

    std::unique_ptr<DataSet> GetDataRow(CallContext& context, int dataRowId) const
    {
        // Serves both the filled and the empty reply, so the columns stay the same. The names go
        // with the aliases in the SELECT below; a new column has to be added in both places.
        static const QList<FieldDef> fields = {DateTimeField(Fields::kDataDate),
                                               BooleanField(Fields::kDeleted),
                                               IntegerField(Fields::kOwnedBy),
                                               IntegerField(Fields::kSignedBy),
                                               DateTimeField(Fields::kSignedDate),
                                               IntegerField(Fields::kLastVersion),
                                               IntegerField(Fields::kFirstSignedVersion),
                                               BooleanField(Fields::kDraft),
                                               BooleanField(Fields::kUseTime),
                                               BooleanField(Fields::kPrivate),
                                               TextField(Fields::kOwnedByName, 200),
                                               TextField(Fields::kOwnedByTitle, 100)};
        const int viewerUnitId = context.ScopeUnitId();
        const std::optional<RowHead> head = HeadOf(context.Db(), *m_rows, dataRowId);
        // An unknown row gives an empty reply, while a row the unit may not read raises an error.
        // The head has to be found first because the access check needs its type, unit and
        // privacy.
        if (!head)
            return EmptyDataSet(fields);
        if (!MayRead(context, viewerUnitId, *head))
            throw FacadeError(kNoReadAccessCode);
        // Reads the newest version, as HeadOf does. The LEFT JOIN keeps a row whose owner has no
        // line in user_data; the owner's name and title are then null.
        SqlQuery query(context.Db(),
                       QStringLiteral("SELECT v.data_date AS DataDate, v.deleted AS Deleted, v.owned_by AS OwnedBy, "
                                      "v.signed_by AS SignedBy, v.signed_date AS SignedDate, v.version AS LastVersion, "
                                      "v.first_signed_version AS FirstSignedVersion, v.draft AS Draft, "
                                      "v.use_time AS UseTime, v.is_private AS Private, d.name AS OwnedByName, "
                                      "d.title AS OwnedByTitle FROM %1 v JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                      "AND h.newest_version = v.version LEFT JOIN user_data d ON d.user_data_id = v.owned_by "
                                      "WHERE v.data_row_id = :id")
                           .arg(head->table));
        query.Bind(QStringLiteral("id"), dataRowId).Exec();
        return QueryToDataSet(query, fields);
    }

    // Rows that are unknown, out of date or not readable are passed over without an error, so one
    // such row does not stop the others from being cached. Data that does not decompress does end
    // the call, and since all rows are checked before the first write, nothing has been deleted or
    // inserted by then.
    void SaveDataCache(CallContext& context, DataSet& cache) const
    {
        const Session& session = context.CurrentSession();
        const int viewerUnitId = context.ScopeUnitId();
        const QMap<int, Rendering> renderings = RenderingsOf(cache);
        // Fetches the heads together, so the number of statements depends on the number of tables
        // and not on the number of rows.
        const QHash<int, RowHead> heads = HeadsOf(context.Db(), *m_rows, renderings.keys());
        // Fills up as types appear: a hundred rows of two types need two lookups of the access
        // level.
        QHash<int, int> accessLevels; // by journal type
        QList<int> kept;
        for (const Rendering& rendering : renderings) {
            // A rendering counts only for the newest version. If the client sends version 3 and
            // the row has reached version 4 meanwhile, the rendering is dropped.
            const auto head = heads.constFind(rendering.dataRowId);
            if (head == heads.cend() || head->version != rendering.version)
                continue;
            if (!accessLevels.contains(head->journalTypeId))
                accessLevels.insert(head->journalTypeId, JournalTypeAccessLevel(context.Db(), viewerUnitId, head->journalTypeId));
            if (!MayRead(accessLevels.value(head->journalTypeId), viewerUnitId, *head))
                continue;
            // Comes after the cheaper tests, so data of rows that are passed over is not
            // decompressed.
            CheckRendering(rendering.data);
            kept << rendering.dataRowId;
        }
        // Also keeps an empty list out of the IN clause of the DELETE below.
        if (kept.isEmpty())
            return;
        // Removes this user's earlier renderings of the kept rows, whatever their version, so that
        // the inserts replace them. The cached lines of other users stay as they are.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM journal_data_cache WHERE user_id = :user AND data_row_id IN (%1)")
                                   .arg(SqlIntegerList(kept)))
            .Bind(QStringLiteral("user"), session.userId)
            .Exec();
        const qint64 now = WallClockMs(Now());
        SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO journal_data_cache (data_row_id, user_id, version, data, "
                                                     "stored_at) VALUES (?, ?, ?, ?, ?)"));
        // The same statement object is bound anew for each row. The lookup in renderings finds its
        // key because kept was filled from that map.
        for (int dataRowId : std::as_const(kept)) {
            const Rendering& rendering = renderings[dataRowId];
            insert.Bind(0, dataRowId).Bind(1, session.userId).Bind(2, rendering.version).Bind(3, rendering.data).Bind(4, now);
            insert.Exec();
        }
    }

    void SetPrivate(CallContext& context, const QList<int>& dataRowIds, bool isPrivate) const
    {
        const Session& session = context.CurrentSession();
        const int unitId = context.ScopeUnitId();
        // Taken once, so the audit lines of one call carry the same time.
        const qint64 now = WallClockMs(Now());
        for (int dataRowId : dataRowIds) {
            // The head is read again for each id, so an id that is listed twice is checked and
            // written twice.
            const std::optional<RowHead> head = HeadOf(context.Db(), *m_rows, dataRowId);
            if (!head)
                throw FacadeError(kJournalRowNotFoundCode, QStringLiteral("Data row not found"));
            // The order of the checks decides the error. Another unit's private row stops here as
            // unreadable; only a row that is not private can get as far as the unit check below,
            // and then only for a caller with write access to its type.
            if (!MayRead(context, unitId, *head))
                throw FacadeError(kNoReadAccessCode);
            RequireJournalTypeAccess(context, head->journalTypeId, JournalAccess::Write);
            if (head->unitId != unitId)
                throw FacadeError(kNotUnitMemberCode,
                                  QStringLiteral("Only the unit of a data row can mark it private or public"));
            // Changes the newest version and leaves the earlier ones as they were. The version
            // comes from the head that was just checked.
            SqlQuery(context.Db(), QStringLiteral("UPDATE %1 SET is_private = :private WHERE data_row_id = :id "
                                                  "AND version = :version")
                                       .arg(head->table))
                .Bind(QStringLiteral("private"), isPrivate)
                .Bind(QStringLiteral("id"), dataRowId)
                .Bind(QStringLiteral("version"), head->version)
                .Exec();
            // The mark is held in the module's table and in data_rows, so both have to be written
            // or they would disagree about the row.
            SqlQuery(context.Db(), QStringLiteral("UPDATE data_rows SET is_private = :private WHERE data_row_id = :id"))
                .Bind(QStringLiteral("private"), isPrivate)
                .Bind(QStringLiteral("id"), dataRowId)
                .Exec();
            // Written even if the mark already had this value, so the audit holds a line for each
            // row a call has set and not just for real changes.
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_privacy_audit (data_row_id, is_private, user_id, "
                                                  "unit_id, changed_at) VALUES (?, ?, ?, ?, ?)"))
                .Bind(0, dataRowId)
                .Bind(1, isPrivate)
                .Bind(2, session.userId)
                .Bind(3, unitId)
                .Bind(4, now)
                .Exec();
        }
    }

private:
    // Decompresses the data just to see whether it is valid and drops the result; the cache stores
    // the compressed bytes. The size limit applies to the decompressed row, so a small stream that
    // expands too far is refused as well. Whatever decompression throws becomes a protocol error,
    // because the fault lies in what the client sent.
    static void CheckRendering(const QByteArray& data)
    {
        try {
            ZlibDecompress(data, kMaxCachedRowSize);
        } catch (const Exception&) {
            throw FacadeProtocolError(
                QStringLiteral("A cached data row must be one zlib stream of at most %1 bytes").arg(kMaxCachedRowSize));
        }
    }

    // Shared by the copies of this object that the registered handlers hold, and const because
    // those handlers use it side by side.
    std::shared_ptr<const JournalRows> m_rows;
};

// DataDate, DataRowID of the journal's rows that are not deleted.
std::unique_ptr<DataSet> DatesOf(std::unique_ptr<DataSet> journal)
{
    auto dates = std::make_unique<DataSet>();
    dates->AddFieldDef(DateTimeField(Fields::kDataDate));
    dates->AddFieldDef(IntegerField(Fields::kDataRowID));
    DataSet& rows = *journal;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName(Fields::kDeleted).AsBoolean())
            continue;
        dates->Append();
        dates->FieldByIndex(0).SetAsDateTime(rows.FieldByName(Fields::kDataDate).AsDateTime());
        dates->FieldByIndex(1).SetAsInteger(rows.FieldByName(Fields::kDataRowID).AsInteger());
        dates->Post();
    }
    dates->AcceptChanges();
    dates->First();
    return dates;
}

} // namespace

// The module list is moved into the shared JournalRows. The handlers capture operations by value,
// since the local object is gone once this function returns while the dispatcher keeps calling
// them.
void RegisterJournalFacade(Dispatcher& dispatcher, QList<DataRowModule> modules)
{
    namespace facade = JournalFacade;
    const JournalOperations operations(std::move(modules));
    dispatcher.Register(facade::GetJournal, FacadeCaller::UnitData,
                        [operations](CallContext& context, int patientId, int journalTypeId) {
                            return operations.GetJournal(context, patientId, journalTypeId);
                        });
    // Open to any user, since it reads the module list and no patient data. The integer argument
    // is accepted and ignored.
    dispatcher.Register(facade::GetModuleList, FacadeCaller::AnyUser,
                        [operations](CallContext&, int) { return operations.GetModuleList(); });
    dispatcher.Register(facade::GetDataRow, FacadeCaller::UnitData,
                        [operations](CallContext& context, int dataRowId) { return operations.GetDataRow(context, dataRowId); });
    dispatcher.Register(facade::GetNewDataRows, FacadeCaller::UnitData,
                        [operations](CallContext& context, int patientId, int journalTypeId, int maxDataRowId) {
                            return operations.GetNewDataRows(context, patientId, journalTypeId, maxDataRowId);
                        });
    dispatcher.Register(facade::SaveDataCache, FacadeCaller::UnitData,
                        [operations](CallContext& context, const std::unique_ptr<DataSet>& cache) {
                            operations.SaveDataCache(context, *cache);
                        });
    // Starting from row id 0 gives the dates of the whole journal. The rows come through
    // GetNewDataRows, so read access is checked, yet asking for dates does not count as opening
    // the casebook.
    dispatcher.Register(facade::GetJournalDates, FacadeCaller::UnitData,
                        [operations](CallContext& context, int patientId, int journalTypeId) {
                            return DatesOf(operations.GetNewDataRows(context, patientId, journalTypeId, 0));
                        });
    // The same path as the call above, but from the last row id the client has.
    dispatcher.Register(facade::GetNewDataRowDates, FacadeCaller::UnitData,
                        [operations](CallContext& context, int patientId, int journalTypeId, int lastDataRowId) {
                            return DatesOf(operations.GetNewDataRows(context, patientId, journalTypeId, lastDataRowId));
                        });
    dispatcher.Register(facade::SetPrivate, FacadeCaller::UnitData,
                        [operations](CallContext& context, const QList<int>& ids, bool isPrivate) {
                            operations.SetPrivate(context, ids, isPrivate);
                        });
    dispatcher.Register(facade::CloseJournal, FacadeCaller::UnitData,
                        [operations](CallContext& context, int patientId, int journalTypeId) {
                            operations.CloseJournal(context, patientId, journalTypeId);
                        });
}

} // namespace qor
