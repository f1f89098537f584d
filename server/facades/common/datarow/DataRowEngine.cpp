/*
 * Turns facade calls on a module's data rows into rights checks and versioned reads and writes on
 * its DataRowTable. Reads check the journal type or the row itself and lay the result out with the
 * module's fields. Saves go through RecordsetSave, which compares each delta row with the newest
 * stored version, moves the newest version on and inserts a full new one. Signing and removal lock
 * the newest version before they write. An engine's only state is a shared pointer to its table,
 * so copies of an engine work on the same table.
 */
#include "DataRowEngine.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "StoredLimits.h"

namespace qor {

namespace {

// A row that is not there shows nothing, so it needs no right.
void RequireReadableIfAny(const CallContext& context, const std::optional<DataRowValues>& row)
{
    // Either branch settles the rights of the call: a found row is checked, a missing one is noted
    // explicitly because no other check will run for it.
    if (row)
        RequireReadable(context, *row);
    else
        context.NoteRightsChecked();
}

// Zero or one row as the list that LayoutRowsToDataSet takes. An empty optional thus becomes a
// recordset with fields but no rows.
QList<DataRowValues> RowsOf(const std::optional<DataRowValues>& row)
{
    QList<DataRowValues> rows;
    if (row)
        rows << *row;
    return rows;
}

// The newest version of the row, when the caller may change it and it is still the version
// `basedOn` the change was made from.
DataRowValues NewestVersionForChange(CallContext& context, const DataRowTable& table, int dataRowId, const QVariant& basedOn)
{
    const std::optional<DataRowValues> newest = table.Newest(context.Db(), dataRowId);
    if (!newest)
        throw DataRowNotFound();
    // Rights come before the version comparison, so a version conflict is only reported to a
    // caller who may change the row.
    RequireJournalTypeAccess(context, IntOf(*newest, DataRowColumn::JournalTypeID), JournalAccess::Write);
    if (!MayView(context.CurrentSession(), *newest))
        throw FacadeError(kNoWriteAccessCode);
    // A null basedOn counts as a conflict too. With version 4 stored, a change based on 3 fails
    // here and one based on 4 goes on.
    if (basedOn.isNull() || basedOn.toInt() != IntOf(*newest, DataRowColumn::Version))
        throw ConcurrencyError(QStringLiteral("data row %1 has a newer version").arg(dataRowId));
    return *newest;
}

// Saves the rows of one delta within one call. The clock is read once, in the constructor, so all
// versions of the same save share one Created time. The context, table and session are held by
// reference, so an object of this class must not outlive the call.
class RecordsetSave {
public:
    RecordsetSave(CallContext& context, const DataRowTable& table)
        : m_context(context), m_table(table), m_session(context.CurrentSession()), m_now(WallClockMs(Now()))
    {
    }

    DataRowValues Save(const DeltaLayout& layout, const DeltaRow& row)
    {
        // A modified row needs both sides: the originals for the version check and the values for
        // what to store. A deleted row needs only its originals.
        switch (row.status) {
        case RowStatus::New:
            return SaveNew(layout.Values(row.values));
        case RowStatus::Modified:
            return SaveModified(layout.Values(row.originals), layout.Values(row.values));
        case RowStatus::Deleted:
            return SaveDeleted(layout.Values(row.originals));
        case RowStatus::Unchanged:
            break;
        }
        // An Unchanged row leaves the switch and ends here, so a delta must hold changed rows
        // only.
        throw FacadeProtocolError(QStringLiteral("The recordset holds a row that is not part of a delta"));
    }

private:
    DataRowValues SaveNew(DataRowValues values)
    {
        // Checked first because the rights check below needs the journal type, and so that no row
        // id is created for an incomplete row.
        for (DataRowColumn column : {DataRowColumn::PatientID, DataRowColumn::JournalTypeID}) {
            if (values[Col(column)].isNull())
                throw FacadeProtocolError(QStringLiteral("A new data row needs %1").arg(CommonDataRowFields()[Col(column)].name));
        }
        RequireJournalTypeAccess(m_context, IntOf(values, DataRowColumn::JournalTypeID), JournalAccess::Write);
        ClaimForSessionUnit(values);
        // The id, the version and the first signed version are overwritten, whatever the client
        // sent for them in a new row.
        values[Col(DataRowColumn::DataRowID)] = m_table.AddRow(m_context.Db());
        values[Col(DataRowColumn::Version)] = 1;
        values[Col(DataRowColumn::FirstSignedVersion)] = QVariant();
        return Store(std::move(values));
    }

    DataRowValues SaveModified(const DataRowValues& originals, DataRowValues values)
    {
        const DataRowValues newest = NewestForChange(originals);
        // The write right was checked for the stored journal type, so the row must stay under it.
        // No unit is filled in here as it is for a new row; the delta has to carry the stored one.
        for (DataRowColumn column : {DataRowColumn::PatientID, DataRowColumn::JournalTypeID, DataRowColumn::UnitID}) {
            if (values[Col(column)] != newest[Col(column)])
                throw FacadeProtocolError(QStringLiteral("A data row keeps its patient, journal type and unit"));
        }
        return StoreNextVersion(newest, std::move(values));
    }

    DataRowValues SaveDeleted(const DataRowValues& originals)
    {
        const DataRowValues newest = NewestForChange(originals);
        // The copy starts from the stored version, so other values in the delta have no effect on
        // a deletion.
        DataRowValues values = newest;
        values[Col(DataRowColumn::Deleted)] = true;
        return StoreNextVersion(newest, std::move(values));
    }

    DataRowValues NewestForChange(const DataRowValues& originals)
    {
        // The row id comes from the originals, so a DataRowID edited among the new values cannot
        // redirect the change to another row.
        return NewestVersionForChange(m_context, m_table, IntOf(originals, DataRowColumn::DataRowID),
                                      originals[Col(DataRowColumn::Version)]);
    }

    DataRowValues StoreNextVersion(const DataRowValues& newest, DataRowValues values)
    {
        const int dataRowId = IntOf(newest, DataRowColumn::DataRowID);
        const int version = IntOf(newest, DataRowColumn::Version);
        // This catches a save that came in after the newest version was read. If two calls both
        // read version 4, both try to move it to 5; the one that no longer finds 4 fails here and
        // inserts nothing.
        if (!m_table.AdvanceNewest(m_context.Db(), dataRowId, version, version + 1))
            throw ConcurrencyError(QStringLiteral("data row %1 has a newer version").arg(dataRowId));
        // Set after the client's values so that the stored identity wins. Carrying
        // FirstSignedVersion forward lets RemoveUnsigned judge the whole history by the newest
        // version.
        values[Col(DataRowColumn::DataRowID)] = dataRowId;
        values[Col(DataRowColumn::Version)] = version + 1;
        values[Col(DataRowColumn::FirstSignedVersion)] = newest[Col(DataRowColumn::FirstSignedVersion)];
        return Store(std::move(values));
    }

    // A new row belongs to the session's unit; null stands for it.
    void ClaimForSessionUnit(DataRowValues& values) const
    {
        // A reference into values, so filling it in changes the row that gets stored.
        QVariant& unit = values[Col(DataRowColumn::UnitID)];
        if (unit.isNull())
            unit = m_session.unitId;
        if (unit.toInt() != m_session.unitId)
            throw FacadeError(kNotUnitMemberCode, QStringLiteral("A data row can only be saved for the unit of the session"));
    }

    // Fills what the server decides and inserts the version.
    DataRowValues Store(DataRowValues values)
    {
        // Defaults replace nulls only; a date, an owner or a flag that the client set stays.
        DefaultTo(values, DataRowColumn::DataDate, m_now);
        DefaultTo(values, DataRowColumn::OwnedBy, m_session.userDataId);
        for (DataRowColumn flag : {DataRowColumn::UseTime, DataRowColumn::Private, DataRowColumn::Draft, DataRowColumn::Deleted})
            DefaultTo(values, flag, false);
        // From here on values are overwritten and not defaulted. Clearing the signature matters
        // for later versions, whose values may be taken from a signed one.
        values[Col(DataRowColumn::Created)] = m_now;
        values[Col(DataRowColumn::CreatedBy)] = m_session.userDataId;
        values[Col(DataRowColumn::SignedBy)] = QVariant();
        values[Col(DataRowColumn::SignedDate)] = QVariant();
        m_table.InsertVersion(m_context.Db(), values);
        // Returned with everything the server filled in, so the client receives the version as it
        // was stored.
        return values;
    }

    static void DefaultTo(DataRowValues& values, DataRowColumn column, const QVariant& value)
    {
        if (values[Col(column)].isNull())
            values[Col(column)] = value;
    }

    CallContext& m_context;
    const DataRowTable& m_table;
    const Session& m_session;
    const qint64 m_now;
};

} // namespace

// The table is const and shared, so an engine copy held by a registered handler keeps it alive.
DataRowEngine::DataRowEngine(DataRowModule module) : m_table(std::make_shared<const DataRowTable>(std::move(module))) {}

const DataRowModule& DataRowEngine::Module() const
{
    return m_table->Module();
}

QList<Migration> DataRowEngine::TableMigrations() const
{
    return m_table->TableMigrations();
}

void DataRowEngine::Register(Dispatcher& dispatcher) const
{
    const DataRowOperations operations(Module().coClass);
    // The handlers capture this copy, so they do not depend on the lifetime of the engine Register
    // was called on.
    const DataRowEngine engine = *this;
    // NewRecordset returns field definitions without rows, hence AnyUser; the operations below
    // read or write stored rows.
    dispatcher.Register(operations.NewRecordset, FacadeCaller::AnyUser, [engine](CallContext&) { return engine.NewRecordset(); });
    dispatcher.Register(operations.SaveRecordset, FacadeCaller::UnitData,
                        [engine](CallContext& context, const std::unique_ptr<DataSet>& rs) {
                            return engine.SaveRecordset(context, *rs);
                        });
    dispatcher.Register(operations.GetDataRows, FacadeCaller::UnitData,
                        [engine](CallContext& context, int patientId, int journalTypeId) {
                            return engine.GetDataRows(context, patientId, journalTypeId);
                        });
    dispatcher.Register(operations.GetDataRow, FacadeCaller::UnitData,
                        [engine](CallContext& context, int dataRowId) { return engine.GetDataRow(context, dataRowId); });
    dispatcher.Register(operations.SignDataRow, FacadeCaller::UnitData,
                        [engine](CallContext& context, int dataRowId, int version) {
                            engine.SignDataRow(context, dataRowId, version);
                        });
    dispatcher.Register(operations.GetDataRowVersion, FacadeCaller::UnitData,
                        [engine](CallContext& context, int dataRowId, int version) {
                            return engine.GetDataRowVersion(context, dataRowId, version);
                        });
    dispatcher.Register(operations.GetMiniDataRows, FacadeCaller::UnitData,
                        [engine](CallContext& context, int patientId, int journalTypeId, int maxRows) {
                            return engine.GetMiniDataRows(context, patientId, journalTypeId, maxRows);
                        });
    DataRowMsgOut(m_table).Register(dispatcher);
}

std::unique_ptr<DataSet> DataRowEngine::NewRecordset() const
{
    return LayoutRowsToDataSet(m_table->FieldDefs(), {});
}

std::unique_ptr<DataSet> DataRowEngine::SaveRecordset(CallContext& context, const DataSet& delta) const
{
    const DeltaLayout layout(m_table->FieldDefs(), delta);
    // Runs over the whole delta before the first row is saved.
    RequireDeltaFieldsWithinLimits(delta, ModuleFields(m_table->Module()), kDataRowMemoLimit, kDataRowPictureLimit);
    RecordsetSave save(context, *m_table);
    if (delta.DeltaRows().isEmpty())
        context.NoteRightsChecked(); // an empty delta changes no row
    QList<DataRowValues> saved;
    for (const DeltaRow& row : delta.DeltaRows())
        saved << save.Save(layout, row);
    return LayoutRowsToDataSet(m_table->FieldDefs(), saved);
}

bool DataRowEngine::RemoveUnsigned(CallContext& context, int dataRowId, int version,
                                   const std::function<void(Database&)>& removeDependents) const
{
    const DataRowValues newest = NewestVersionForChange(context, *m_table, dataRowId, version);
    // The newest version answers for all older ones: a row first signed at version 2 still carries
    // 2 at version 5.
    if (!newest[Col(DataRowColumn::FirstSignedVersion)].isNull())
        return false;
    // Taken before the dependents go. If a save has moved the row past `version` since the check
    // above, the call stops with nothing removed.
    if (!m_table->LockNewest(context.Db(), dataRowId, version))
        throw ConcurrencyError(QStringLiteral("data row %1 has a newer version").arg(dataRowId));
    removeDependents(context.Db());
    m_table->Remove(context.Db(), dataRowId);
    return true;
}

std::unique_ptr<DataSet> DataRowEngine::GetDataRows(CallContext& context, int patientId, int journalTypeId) const
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Rows are not checked one by one here; the session's unit is passed along so that the listing
    // leaves out other units' private rows. No row limit is given.
    return LayoutRowsToDataSet(m_table->FieldDefs(), m_table->NewestOfPatient(context.Db(), patientId, journalTypeId,
                                                                              context.CurrentSession().unitId, std::nullopt));
}

std::unique_ptr<DataSet> DataRowEngine::GetDataRowsWithDeleted(CallContext& context, int patientId, int journalTypeId) const
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return LayoutRowsToDataSet(m_table->FieldDefs(),
                               m_table->NewestOfPatient(context.Db(), patientId, journalTypeId, context.CurrentSession().unitId,
                                                        std::nullopt, DataRowTable::DeletedRows::Listed));
}

std::unique_ptr<DataSet> DataRowEngine::GetPatientDataRows(CallContext& context, int patientId) const
{
    Database& db = context.Db();
    const Session& session = context.CurrentSession();
    const int unitId = context.ScopeUnitId();
    // The type ids are read out completely first, so this query is done before the loop below runs
    // further queries on the same database.
    SqlQuery types(db, QStringLiteral("SELECT journal_type_id FROM journal_types ORDER BY journal_type_id"));
    types.Exec();
    QList<int> typeIds;
    while (types.Next())
        typeIds << types.Value(0).toInt();
    QList<DataRowValues> rows;
    // A journal type the caller may not read is skipped instead of refused, so it does not cost
    // the caller the rows of the other types.
    for (int typeId : typeIds)
        if (UserJournalTypeAccess(db, session.userId, unitId, typeId) >= int(JournalAccess::Read))
            rows += m_table->NewestOfPatient(db, patientId, typeId, unitId, std::nullopt);
    return LayoutRowsToDataSet(m_table->FieldDefs(), rows);
}

std::unique_ptr<DataSet> DataRowEngine::GetDataRow(CallContext& context, int dataRowId) const
{
    // Fetched before the check, because the row's own journal type and privacy decide who may read
    // it.
    const std::optional<DataRowValues> row = m_table->Newest(context.Db(), dataRowId);
    RequireReadableIfAny(context, row);
    return LayoutRowsToDataSet(m_table->FieldDefs(), RowsOf(row));
}

void DataRowEngine::SignDataRow(CallContext& context, int dataRowId, int version) const
{
    const std::optional<DataRowValues> newest = m_table->Newest(context.Db(), dataRowId);
    if (!newest)
        throw DataRowNotFound();
    // Needed beside the sign right: it also refuses another unit's private row, which a check of
    // the journal type alone would let through.
    RequireReadable(context, *newest);
    RequireJournalTypeAccess(context, IntOf(*newest, DataRowColumn::JournalTypeID), JournalAccess::Sign);
    // The lock is tried only when the versions match, and it fails if the row has moved on since
    // it was read. Both cases give the same code.
    if (version != IntOf(*newest, DataRowColumn::Version) || !m_table->LockNewest(context.Db(), dataRowId, version))
        throw FacadeError(kNotLatestVersionCode, QStringLiteral("Not the latest version. Unable to sign."));
    if (!m_table->SignVersion(context.Db(), dataRowId, version, context.CurrentSession().userDataId, WallClockMs(Now())))
        throw FacadeError(kDataRowSignedAlreadyCode, QStringLiteral("The data row version is signed already"));
}

std::unique_ptr<DataSet> DataRowEngine::GetDataRowVersion(CallContext& context, int dataRowId, int version) const
{
    const std::optional<DataRowValues> row = m_table->Version(context.Db(), dataRowId, version);
    // The requested version is checked by its own values first, then the row by its newest ones
    // below; both must be readable.
    RequireReadableIfAny(context, row);
    // A row made private later hides its older versions too.
    if (row)
        RequireReadable(context, *m_table->Newest(context.Db(), dataRowId));
    return LayoutRowsToDataSet(m_table->FieldDefs(), RowsOf(row));
}

std::unique_ptr<DataSet> DataRowEngine::GetMiniDataRows(CallContext& context, int patientId, int journalTypeId, int maxRows) const
{
    // Zero passes; only a negative count is refused.
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("MaxRows must not be negative"));
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return LayoutRowsToDataSet(m_table->FieldDefs(), m_table->NewestOfPatient(context.Db(), patientId, journalTypeId,
                                                                              context.CurrentSession().unitId, maxRows));
}

} // namespace qor
