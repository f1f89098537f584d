/*
 * Reads and saves casebook notes, each made of a note row kept by the data row engine and of
 * keywords and key values kept in two child tables under the same data row id and version. A read
 * takes the row from the engine or a batch query and then fetches the children of that version. A
 * save lets the engine store the new version first, builds the full set of children from the
 * earlier version and the deltas, checks it and writes it under the new version. The engine and
 * the table objects are function-local statics shared by all calls.
 */
#include "CaseBookNotes.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "NoteRules.h"
#include "SqlQuery.h"
#include "SqlValues.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using namespace CaseBookMemoFacade;

// Reads the current row, so the recordset must have one: WithChildren tests IsEmpty first, and the
// saving code reads what SaveRecordset returned.
int IntField(const DataSet& rows, const QString& name)
{
    return rows.FieldByName(name).AsInteger();
}

// The version's children, as the facade hands them out.
NoteRecordsets WithChildren(Database& database, std::unique_ptr<DataSet> note)
{
    QList<LayoutValues> keywords;
    QList<LayoutValues> keyValues;
    if (!note->IsEmpty()) {
        // Both come from the note just read, so the children match its version whether the caller
        // asked for the newest one or a given one.
        const int dataRowId = IntField(*note, QStringLiteral("DataRowID"));
        const int version = IntField(*note, QStringLiteral("Version"));
        keywords = NoteKeywordTable().Read(database, dataRowId, version);
        keyValues = NoteKeyValueTable().Read(database, dataRowId, version);
    }
    return {std::move(note), LayoutRowsToDataSet(KeywordFields(), keywords), LayoutRowsToDataSet(KeyValueFields(), keyValues)};
}

// The note rows' table, for reading several rows at once.
const DataRowTable& NoteTable()
{
    static const DataRowTable table(CaseBookNoteModule());
    return table;
}

// The newest version of each note among the rows, by data row id.
QList<DataRowValues> NewestNotes(Database& database, const QList<int>& dataRowIds)
{
    QList<DataRowValues> rows;
    if (dataRowIds.isEmpty())
        return rows;
    const DataRowTable& table = NoteTable();
    // Column i of the result is read as field i below, so NamedSelectList and FieldDefs must keep
    // the same order. An id that is no note gives no row, and an id repeated in the list gives
    // just one. Rights are not looked at here; GetNoteBatch does that with the rows.
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM %2 v JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                            "AND h.newest_version = v.version WHERE v.data_row_id IN (%3) "
                                            "ORDER BY v.data_row_id")
                                 .arg(table.NamedSelectList(), table.Module().table, SqlIntegerList(dataRowIds)));
    query.Exec();
    const QList<FieldDef>& fields = table.FieldDefs();
    while (query.Next()) {
        DataRowValues values;
        values.reserve(fields.size());
        for (qsizetype i = 0; i < fields.size(); ++i)
            values << StoredFromSql(fields[i], query.Value(int(i)));
        rows << std::move(values);
    }
    return rows;
}

// The common fields of the one note row of a SaveNote delta.
struct NoteDeltaRow {
    RowStatus status;
    LayoutValues values;
    LayoutValues originals;
};

NoteDeltaRow TheNoteRow(const DataSet& note)
{
    const QList<DeltaRow> rows = note.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("SaveNote takes one note row, not %1").arg(rows.size()));
    // The layout covers the common fields alone; whatever else the data set holds reaches the
    // engine through SaveRecordset, which gets it whole.
    const DeltaLayout layout(CommonDataRowFields(), note);
    const DeltaRow& row = rows.first();
    // Originals may be absent, as in a New row, and then stay an empty list that Common must not
    // index. NextChildren therefore tests the status before it calls BasedOnVersion.
    return {row.status, layout.Values(row.values), row.originals.isEmpty() ? LayoutValues() : layout.Values(row.originals)};
}

const QVariant& Common(const LayoutValues& values, DataRowColumn column)
{
    return values[int(column)];
}

// The version a change of the note row was made from.
int BasedOnVersion(const NoteDeltaRow& row)
{
    // Without this test a null would turn into version 0, and the children would be looked up
    // there instead of in the version that was edited.
    const QVariant& version = Common(row.originals, DataRowColumn::Version);
    if (version.isNull())
        throw FacadeProtocolError(QStringLiteral("The note row has no Version"));
    return version.toInt();
}

// Keywords go in first, because each key value has a foreign key to its keyword.
void StoreChildren(Database& database, int dataRowId, int version, const QList<LayoutValues>& keywords,
                   const QList<LayoutValues>& keyValues)
{
    NoteKeywordTable().Insert(database, dataRowId, version, keywords);
    NoteKeyValueTable().Insert(database, dataRowId, version, keyValues);
}

void DeleteNote(CallContext& context, const DataSet& note, const NoteDeltaRow& row)
{
    const int dataRowId = Common(row.originals, DataRowColumn::DataRowID).toInt();
    const int basedOn = BasedOnVersion(row);
    // The children are removed in the reverse order of their foreign keys: key values point at
    // keywords, and keywords at the note rows.
    const bool removed = CaseBookNoteEngine().RemoveUnsigned(context, dataRowId, basedOn, [dataRowId](Database& database) {
        NoteKeyValueTable().RemoveAll(database, dataRowId);
        NoteKeywordTable().RemoveAll(database, dataRowId);
    });
    if (removed)
        return;
    // A note that RemoveUnsigned did not remove gets one more version from the same delta. Its
    // children are copied unchanged: with a change made from version 3 and stored as version 4,
    // the rows of 3 are inserted again under 4, and those of 3 stay.
    const std::unique_ptr<DataSet> saved = CaseBookNoteEngine().SaveRecordset(context, note);
    Database& database = context.Db();
    StoreChildren(database, dataRowId, IntField(*saved, QStringLiteral("Version")),
                  NoteKeywordTable().Read(database, dataRowId, basedOn), NoteKeyValueTable().Read(database, dataRowId, basedOn));
}

// The children of the version the note row was made from with the delta applied.
QList<LayoutValues> NextChildren(Database& database, const NoteChildTable& table, const NoteDeltaRow& row, int dataRowId,
                                 const DataSet& delta)
{
    // A version stores its full set of children, not just the changes, so the delta needs the
    // earlier rows as its base; a New note has none.
    NoteChildren children(table, row.status == RowStatus::New ? QList<LayoutValues>()
                                                              : table.Read(database, dataRowId, BasedOnVersion(row)));
    children.Apply(delta);
    return children.Rows();
}

} // namespace

const DataRowEngine& CaseBookNoteEngine()
{
    static const DataRowEngine engine(CaseBookNoteModule());
    return engine;
}

const NoteChildTable& NoteKeywordTable()
{
    // The column names stand in the order of KeywordFields, since values are read and bound by
    // position. The key is the first field alone, so two keywords may share a sort_order, and
    // cbm_key_id then settles their order.
    static const NoteChildTable table(QStringLiteral("casebook_note_keywords"), KeywordFields(),
                                      {QStringLiteral("cbm_key_id"), QStringLiteral("sort_order"), QStringLiteral("term_id"),
                                       QStringLiteral("term_name"), QStringLiteral("term_value"), QStringLiteral("key_text"),
                                       QStringLiteral("parent_cbm_key_id")},
                                      1, QStringLiteral("sort_order, cbm_key_id"));
    return table;
}

const NoteChildTable& NoteKeyValueTable()
{
    // Here the key is the first two fields, so one keyword can have several values as long as
    // their sort_order differs.
    static const NoteChildTable table(QStringLiteral("casebook_note_key_values"), KeyValueFields(),
                                      {QStringLiteral("cbm_key_id"), QStringLiteral("sort_order"), QStringLiteral("term_id"),
                                       QStringLiteral("term_name")},
                                      2, QStringLiteral("cbm_key_id, sort_order"));
    return table;
}

namespace CaseBookNotes {

NoteRecordsets GetNote(CallContext& context, int dataRowId)
{
    return WithChildren(context.Db(), CaseBookNoteEngine().GetDataRow(context, dataRowId));
}

NoteRecordsets GetNoteBatch(CallContext& context, const QList<int>& dataRowIds)
{
    Database& database = context.Db();
    const QList<DataRowValues> rows = NewestNotes(database, dataRowIds);
    // Comes before any child is read, so a refusal for one row ends the whole batch.
    RequireAllReadable(context, rows);
    // The ids are taken from the rows found, not from the request, so ids that are no notes are
    // not looked up in the child tables.
    QList<int> found;
    for (const DataRowValues& row : rows)
        found << IntOf(row, DataRowColumn::DataRowID);
    return {LayoutRowsToDataSet(NoteTable().FieldDefs(), rows),
            LayoutRowsToDataSet(OfRows(KeywordFields()), NoteKeywordTable().ReadNewestOf(database, found)),
            LayoutRowsToDataSet(OfRows(KeyValueFields()), NoteKeyValueTable().ReadNewestOf(database, found))};
}

NoteRecordsets GetNoteVersion(CallContext& context, int dataRowId, int version)
{
    return WithChildren(context.Db(), CaseBookNoteEngine().GetDataRowVersion(context, dataRowId, version));
}

NoteRecordsets NewNote()
{
    return {CaseBookNoteEngine().NewRecordset(), LayoutRowsToDataSet(KeywordFields(), {}),
            LayoutRowsToDataSet(KeyValueFields(), {})};
}

void SaveNote(CallContext& context, const DataSet& note, const DataSet& keywords, const DataSet& keyValues)
{
    const NoteDeltaRow row = TheNoteRow(note);
    // Leaves before the child deltas are touched; a deletion takes its children from the database.
    if (row.status == RowStatus::Deleted)
        return DeleteNote(context, note, row);
    // Text that is too long is refused before the engine stores anything.
    for (const QString& text : {Fields::kTermValue, Fields::kText})
        RequireDeltaWithinLimit(keywords, text, kMemoTextLimit);
    const std::unique_ptr<DataSet> saved = CaseBookNoteEngine().SaveRecordset(context, note);
    // Id and version are those just stored. The version in the delta is the one the change was
    // made from, and NextChildren still needs that one to find the earlier children.
    const int dataRowId = IntField(*saved, QStringLiteral("DataRowID"));
    const int version = IntField(*saved, QStringLiteral("Version"));
    Database& database = context.Db();
    const QList<LayoutValues> nextKeywords = NextChildren(database, NoteKeywordTable(), row, dataRowId, keywords);
    const QList<LayoutValues> nextKeyValues = NextChildren(database, NoteKeyValueTable(), row, dataRowId, keyValues);
    // The checks see the merged rows, not the deltas, because a changed keyword may have a parent
    // that the delta does not mention. For the same reason unchanged keywords have to pass the
    // catalogue check again on each save.
    CheckNoteChildren(nextKeywords, nextKeyValues);
    CheckPredefinedKeywords(database, IntField(*saved, QStringLiteral("JournalTypeID")), nextKeywords);
    StoreChildren(database, dataRowId, version, nextKeywords, nextKeyValues);
    // Signing comes last, when the version has its children. SignedBy only serves as a flag here:
    // its value is not passed on.
    if (!Common(row.values, DataRowColumn::SignedBy).isNull())
        CaseBookNoteEngine().SignDataRow(context, dataRowId, version);
}

} // namespace CaseBookNotes

} // namespace qor
