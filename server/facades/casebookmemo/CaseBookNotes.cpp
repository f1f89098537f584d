/*
 * Reads and saves casebook notes, each a data row of the shared engine with two kinds of children,
 * keywords and key values, stored per data row id and version. A read joins the engine's row with
 * the children of that same version. A save lets the engine write the note first, then works out
 * the full child lists from the version the caller edited plus the deltas, checks them and stores
 * them under the new version. The child rows of a version are therefore complete in themselves.
 */
#include "CaseBookNotes.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "NoteRules.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using namespace CaseBookMemoFacade;

int IntField(const DataSet& rows, const QString& name)
{
    return rows.FieldByName(name).AsInteger();
}

// The version's children, as the facade hands them out.
NoteRecordsets WithChildren(Database& database, std::unique_ptr<DataSet> note)
{
    QList<LayoutValues> keywords;
    QList<LayoutValues> keyValues;
    // An empty note has no id or version to look children up by; the caller still gets both child
    // record sets, with their fields and no rows.
    if (!note->IsEmpty()) {
        const int dataRowId = IntField(*note, QStringLiteral("DataRowID"));
        const int version = IntField(*note, QStringLiteral("Version"));
        keywords = NoteKeywordTable().Read(database, dataRowId, version);
        keyValues = NoteKeyValueTable().Read(database, dataRowId, version);
    }
    return {std::move(note), LayoutRowsToDataSet(KeywordFields(), keywords),
            LayoutRowsToDataSet(KeyValueFields(), keyValues)};
}

// The common fields of the one note row of a SaveNote delta.
struct NoteDeltaRow {
    RowStatus status;
    LayoutValues values;
    // Empty when the delta row carries no originals.
    LayoutValues originals;
};

// Zero rows are refused as well as two, since the children that come with the call could not be
// tied to one note.
NoteDeltaRow TheNoteRow(const DataSet& note)
{
    const QList<DeltaRow> rows = note.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("SaveNote takes one note row, not %1").arg(rows.size()));
    // The values are laid out by CommonDataRowFields, which is what lets Common index them by
    // DataRowColumn.
    const DeltaLayout layout(CommonDataRowFields(), note);
    const DeltaRow& row = rows.first();
    return {row.status, layout.Values(row.values), row.originals.isEmpty() ? LayoutValues() : layout.Values(row.originals)};
}

// The enumerator's number is the position in the list, so the list must not be empty: originals
// may be asked for only when the delta row had them.
const QVariant& Common(const LayoutValues& values, DataRowColumn column)
{
    return values[int(column)];
}

// The version a change of the note row was made from.
int BasedOnVersion(const NoteDeltaRow& row)
{
    // Taken from the originals, as the caller's starting point. A null is refused because toInt
    // would turn it into version 0.
    const QVariant& version = Common(row.originals, DataRowColumn::Version);
    if (version.isNull())
        throw FacadeProtocolError(QStringLiteral("The note row has no Version"));
    return version.toInt();
}

void StoreChildren(Database& database, int dataRowId, int version, const QList<LayoutValues>& keywords,
                   const QList<LayoutValues>& keyValues)
{
    NoteKeywordTable().Insert(database, dataRowId, version, keywords);
    NoteKeyValueTable().Insert(database, dataRowId, version, keyValues);
}

// Has two outcomes. If the engine removes the note, its children go with it in the callback. If
// not, the deletion is saved as a version of its own, which gets a copy of the children of the
// version it was made from: with basedOn 3 and a saved version 4, the rows of 3 are stored again
// under 4.
void DeleteNote(CallContext& context, const DataSet& note, const NoteDeltaRow& row)
{
    const int dataRowId = Common(row.originals, DataRowColumn::DataRowID).toInt();
    const int basedOn = BasedOnVersion(row);
    const bool removed = CaseBookNoteEngine().RemoveUnsigned(context, dataRowId, basedOn, [dataRowId](Database& database) {
        NoteKeyValueTable().RemoveAll(database, dataRowId);
        NoteKeywordTable().RemoveAll(database, dataRowId);
    });
    if (removed)
        return;
    const std::unique_ptr<DataSet> saved = CaseBookNoteEngine().SaveRecordset(context, note);
    Database& database = context.Db();
    StoreChildren(database, dataRowId, IntField(*saved, QStringLiteral("Version")),
                  NoteKeywordTable().Read(database, dataRowId, basedOn),
                  NoteKeyValueTable().Read(database, dataRowId, basedOn));
}

// The children of the version the note row was made from with the delta applied.
QList<LayoutValues> NextChildren(Database& database, const NoteChildTable& table, const NoteDeltaRow& row,
                                 int dataRowId, const DataSet& delta)
{
    // A new note starts from an empty list, and BasedOnVersion is not called for it, as it has no
    // earlier version to name.
    NoteChildren children(table, row.status == RowStatus::New ? QList<LayoutValues>()
                                                               : table.Read(database, dataRowId, BasedOnVersion(row)));
    children.Apply(delta);
    return children.Rows();
}

} // namespace

const DataRowEngine& CaseBookNoteEngine()
{
    // Built on the first call and shared from then on; C++ makes the initialization of a local
    // static safe between threads.
    static const DataRowEngine engine(CaseBookNoteModule());
    return engine;
}

const NoteChildTable& NoteKeywordTable()
{
    static const NoteChildTable table(
        QStringLiteral("casebook_note_keywords"), KeywordFields(),
        {QStringLiteral("cbm_key_id"), QStringLiteral("sort_order"), QStringLiteral("term_id"),
         QStringLiteral("term_name"), QStringLiteral("term_value"), QStringLiteral("key_text"),
         QStringLiteral("parent_cbm_key_id")},
        1, QStringLiteral("sort_order, cbm_key_id"));
    return table;
}

// Key values are ordered by keyword first and then within it, while keywords go by sort_order with
// cbm_key_id settling ties.
const NoteChildTable& NoteKeyValueTable()
{
    static const NoteChildTable table(QStringLiteral("casebook_note_key_values"), KeyValueFields(),
                                      {QStringLiteral("cbm_key_id"), QStringLiteral("sort_order"),
                                       QStringLiteral("term_id"), QStringLiteral("term_name")},
                                      2, QStringLiteral("cbm_key_id, sort_order"));
    return table;
}

namespace CaseBookNotes {

NoteRecordsets GetNote(CallContext& context, int dataRowId)
{
    return WithChildren(context.Db(), CaseBookNoteEngine().GetDataRow(context, dataRowId));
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
    // Leaves before the child deltas are looked at, so a deletion ignores whatever keywords and
    // key values were sent along.
    if (row.status == RowStatus::Deleted)
        return DeleteNote(context, note, row);
    // Checked on the delta, before the engine writes the note.
    for (const QString& text : {Fields::kTermValue, Fields::kText})
        RequireDeltaWithinLimit(keywords, text, kMemoTextLimit);
    // Has to come before the children: the saved row supplies the id, which a new note lacks until
    // now, and the version they are stored under.
    const std::unique_ptr<DataSet> saved = CaseBookNoteEngine().SaveRecordset(context, note);
    const int dataRowId = IntField(*saved, QStringLiteral("DataRowID"));
    const int version = IntField(*saved, QStringLiteral("Version"));
    Database& database = context.Db();
    // The children come from the version in the row's originals, not from the one just saved,
    // which has none yet. For a note edited from version 4 and saved as 5, the rows of 4 are read,
    // the delta is applied and the whole list is stored under 5.
    const QList<LayoutValues> nextKeywords = NextChildren(database, NoteKeywordTable(), row, dataRowId, keywords);
    const QList<LayoutValues> nextKeyValues = NextChildren(database, NoteKeyValueTable(), row, dataRowId, keyValues);
    // The checks see the complete next lists, so keywords carried over unchanged are judged along
    // with the edited ones.
    CheckNoteChildren(nextKeywords, nextKeyValues);
    CheckPredefinedKeywords(database, IntField(*saved, QStringLiteral("JournalTypeID")), nextKeywords);
    StoreChildren(database, dataRowId, version, nextKeywords, nextKeyValues);
    // A SignedBy in the sent row asks for signing. It is done last, when the version already has
    // its children.
    if (!Common(row.values, DataRowColumn::SignedBy).isNull())
        CaseBookNoteEngine().SignDataRow(context, dataRowId, version);
}

} // namespace CaseBookNotes

} // namespace qor
