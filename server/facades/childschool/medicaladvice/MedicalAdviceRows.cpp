/*
 * Keeps each medical advice as a versioned data row plus two ordered lists of entries, and serves
 * both through the facade operations. The data-row engine stores the row, numbers its versions and
 * applies the rights; the entries lie beside it, keyed by row id, version and list kind. Reads ask
 * the engine first and take id and version from the row it returns, so entries are fetched only
 * for rows the caller got. A save checks the terms, lets the engine write the row, and stores the
 * entries under the version it reports.
 */
#include "MedicalAdviceRows.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "HealthIssueEngines.h"
#include "LayoutRows.h"
#include "MedicalAdviceFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace MedicalAdviceFacade;
using namespace MedicalAdviceFacade::Fields;

const QString kDataRowID = QStringLiteral("DataRowID");
const QString kVersion = QStringLiteral("Version");
const QString kDeleted = QStringLiteral("Deleted");

// One of an advice's two lists: its kind in the entries table, its fields, its term list.
struct EntryList {
    // Written to list_kind and used to read the entries back, so changing a letter would cut off
    // the entries already stored.
    const char* kind;
    const QString& termField;
    const QString& textField;
    int termList;
    // The fields have to stand in the order in which EntryValues fills a row: term id, text,
    // DataRowID, Version.
    QList<FieldDef> (*fieldDefs)();
};

const EntryList kGivenToList{"T", kGivenTo, kGivenToText, kGivenToTermList, GivenToFieldDefs};
const EntryList kGivenByList{"B", kGivenBy, kGivenByText, kGivenByTermList, GivenByFieldDefs};

// The entries of one version of an advice row, in their order.
const QStringList kMedicalAdviceTables = {
    QStringLiteral("CREATE TABLE medical_advice_entries (data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, "
                   "list_kind CHAR(1) NOT NULL, sort_order INTEGER NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), term_text VARCHAR(100) NOT NULL, "
                   "PRIMARY KEY (data_row_id, version, list_kind, sort_order))"),
};

// Matches the version exactly and never falls back to an earlier one. That is why a new version
// needs its entries written again, even if they are unchanged.
QList<LayoutValues> EntryValues(Database& database, const EntryList& list, int dataRowId, int version)
{
    SqlQuery query(database, QStringLiteral("SELECT term_id, term_text FROM medical_advice_entries "
                                            "WHERE data_row_id = :row AND version = :version AND list_kind = :kind "
                                            "ORDER BY sort_order"));
    query.Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("version"), version)
        .Bind(QStringLiteral("kind"), QString::fromLatin1(list.kind));
    query.Exec();
    QList<LayoutValues> entries;
    while (query.Next())
        entries << LayoutValues{query.Value(0).toInt(), query.Value(1).toString(), dataRowId, version};
    return entries;
}

FacadeDataSet EntriesOf(Database& database, const EntryList& list, int dataRowId, int version)
{
    return LayoutRowsToDataSet(list.fieldDefs(), EntryValues(database, list, dataRowId, version));
}

// The row with the entries of its version; empty lists without a row.
MedicalAdviceRecord WithEntries(CallContext& context, FacadeDataSet row)
{
    // Without a record there is no id or version to read, so this case returns first. The lists
    // still carry their fields, and a client can treat them like filled ones.
    if (row->IsEmpty())
        return {std::move(row), LayoutRowsToDataSet(GivenToFieldDefs(), {}), LayoutRowsToDataSet(GivenByFieldDefs(), {})};
    row->First();
    // Id and version have to be copied before the return: the braces are evaluated from left to
    // right, so the row has already been moved away when the entries are read.
    const int id = row->FieldByName(kDataRowID).AsInteger();
    const int version = row->FieldByName(kVersion).AsInteger();
    return {std::move(row), EntriesOf(context.Db(), kGivenToList, id, version),
            EntriesOf(context.Db(), kGivenByList, id, version)};
}

bool IsInList(Database& database, int termList, const QVariant& termId)
{
    // A null id is turned down without a query; in SQL it would not equal any term_id anyway.
    return !termId.isNull() &&
           !SqlQuery(database, QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"))
                .Bind(QStringLiteral("list"), termList)
                .Bind(QStringLiteral("term"), termId)
                .ExecScalar()
                .isNull();
}

void RequireListedTerms(Database& database, const EntryList& list, DataSet& entries)
{
    // Only the id is compared, and the text is stored as the client sent it. An empty list passes.
    for (entries.First(); !entries.Eof(); entries.Next())
        if (!IsInList(database, list.termList, entries.FieldByName(list.termField).Value()))
            throw FacadeError(kEntryNotInListCode, QStringLiteral("The medical advice names a term that is not of its list"));
}

void StoreEntries(Database& database, const EntryList& list, int dataRowId, int version, const QList<LayoutValues>& entries)
{
    // Entries are numbered from 0 in the order given. Only the first two values of each are read,
    // so the four-value rows of EntryValues can be passed in as they are. Nothing is replaced:
    // storing the same list twice for one version breaks the primary key.
    int sortOrder = 0;
    for (const LayoutValues& entry : entries)
        SqlQuery(database, QStringLiteral("INSERT INTO medical_advice_entries (data_row_id, version, list_kind, sort_order, "
                                          "term_id, term_text) VALUES (:row, :version, :kind, :sort, :term, :text)"))
            .Bind(QStringLiteral("row"), dataRowId)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("kind"), QString::fromLatin1(list.kind))
            .Bind(QStringLiteral("sort"), sortOrder++)
            .Bind(QStringLiteral("term"), entry.value(0))
            .Bind(QStringLiteral("text"), entry.value(1).toString().left(kEntryTextSize))
            .Exec();
}

QList<LayoutValues> SentEntries(const EntryList& list, DataSet& entries)
{
    QList<LayoutValues> values;
    // Starts again at the first record, because the check in RequireListedTerms has left the
    // cursor at the end.
    for (entries.First(); !entries.Eof(); entries.Next())
        values << LayoutValues{entries.FieldByName(list.termField).Value(), entries.FieldByName(list.textField).AsString()};
    return values;
}

// Writes one new version of an advice and gives it exactly the entries sent, so an entry the
// client leaves out is absent from the new version but stays in the old one. The returned row
// carries the new version number.
FacadeDataSet Save(CallContext& context, const FacadeDataSet& row, const FacadeDataSet& givenTo, const FacadeDataSet& givenBy)
{
    const QList<DeltaRow> delta = row->DeltaRows();
    // A row without changes has an empty delta and is refused just like two changed rows, so the
    // entries cannot be saved without a change to the row.
    if (delta.size() != 1)
        throw FacadeError(kOneAdvicePerSaveCode, QStringLiteral("A medical advice is saved one at a time"));
    const bool deleting = delta.first().status == RowStatus::Deleted;
    // The check comes before the engine writes, so a term outside its list stops the save with
    // nothing stored. On a delete the sent lists are not looked at.
    if (!deleting) {
        RequireListedTerms(context.Db(), kGivenToList, *givenTo);
        RequireListedTerms(context.Db(), kGivenByList, *givenBy);
    }
    FacadeDataSet saved = MedicalAdviceEngine().SaveRecordset(context, *row);
    saved->First();
    const int id = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    // A delete also creates a version, and it takes over the entries of the one before: deleting
    // version 1 with "Father" leaves version 2 with "Father". Otherwise the deleted row would show
    // empty lists.
    for (const auto& [list, sent] : {std::pair{&kGivenToList, givenTo.get()}, std::pair{&kGivenByList, givenBy.get()}})
        StoreEntries(context.Db(), *list, id, version,
                     deleting ? EntryValues(context.Db(), *list, id, version - 1) : SentEntries(*list, *sent));
    return saved;
}

FacadeDataSet Terms(CallContext& context, int termList)
{
    // The term id settles the order of terms that share a sort_order, so the list comes out the
    // same each time.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM term_list_entries e "
                                                "JOIN terms t ON t.term_id = e.term_id WHERE e.list_id = :list "
                                                "ORDER BY e.sort_order, t.term_id"));
    query.Bind(QStringLiteral("list"), termList);
    return ExecToDataSet(query, TermFieldDefs());
}

// The entries of the newest version of every advice row of the casebook the caller may read.
FacadeDataSet PatientEntries(CallContext& context, const EntryList& list, int patientId, int journalTypeId)
{
    // The engine picks the rows and applies the rights; the entries are then read with one query
    // per row. They end up in a single data set, where DataRowID and Version tell which advice an
    // entry belongs to.
    const FacadeDataSet rows = MedicalAdviceEngine().GetDataRows(context, patientId, journalTypeId);
    QList<LayoutValues> entries;
    for (rows->First(); !rows->Eof(); rows->Next())
        entries << EntryValues(context.Db(), list, rows->FieldByName(kDataRowID).AsInteger(),
                               rows->FieldByName(kVersion).AsInteger());
    return LayoutRowsToDataSet(list.fieldDefs(), entries);
}

// DataRowID, Version and Name of the newest version of every health issue row of the casebook
// the caller may read.
FacadeDataSet PatientHealthIssues(CallContext& context, int patientId, int journalTypeId)
{
    // Asks the health issue engine, so the caller needs the right to read health issues here, not
    // advice.
    const FacadeDataSet rows = HealthIssueEngine().GetDataRows(context, patientId, journalTypeId);
    QList<LayoutValues> issues;
    for (rows->First(); !rows->Eof(); rows->Next())
        issues << LayoutValues{rows->FieldByName(kDataRowID).Value(), rows->FieldByName(kVersion).Value(),
                               rows->FieldByName(kName).Value()};
    return LayoutRowsToDataSet(HealthIssueFieldDefs(), issues);
}

} // namespace

const DataRowEngine& MedicalAdviceEngine()
{
    // Built on the first call and kept until the program ends, which lets the registered handlers
    // hold a reference to it.
    static const DataRowEngine engine(MedicalAdviceModule());
    return engine;
}

// Writes without the term list check and the rights of Save. The caller has to pass listed terms
// and a version that has no entries of this list yet.
void StoreAdviceEntries(Database& database, AdviceList list, int dataRowId, int version, const QList<QList<QVariant>>& entries)
{
    StoreEntries(database, list == AdviceList::GivenTo ? kGivenToList : kGivenByList, dataRowId, version, entries);
}

QList<Migration> MedicalAdviceMigrations()
{
    // Covers only the entries table; the table of the rows comes from the engine's own
    // TableMigrations.
    return {{QStringLiteral("medicaladvice"), 1, QStringLiteral("medical advice entries"), kMedicalAdviceTables, {}}};
}

void RegisterMedicalAdviceFacade(Dispatcher& dispatcher)
{
    const DataRowEngine& engine = MedicalAdviceEngine();
    // Returns the three data sets empty but with their fields, for the client to append to and
    // send to SaveMedicalAdvice. Nothing is read from the database.
    dispatcher.Register(GetNewMedicalAdvice, FacadeCaller::AnyUser, [&engine](CallContext&) {
        return MedicalAdviceRecord{engine.NewRecordset(), LayoutRowsToDataSet(GivenToFieldDefs(), {}),
                                   LayoutRowsToDataSet(GivenByFieldDefs(), {})};
    });
    dispatcher.Register(GetMedicalAdvice, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId) {
        return WithEntries(context, engine.GetDataRow(context, dataRowId));
    });
    dispatcher.Register(GetMedicalAdviceVersion, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int dataRowId, int version) {
                            // The entries follow the version of the row returned, so an old
                            // version shows the lists it had then.
                            return WithEntries(context, engine.GetDataRowVersion(context, dataRowId, version));
                        });
    dispatcher.Register(SaveMedicalAdvice, FacadeCaller::UnitData, Save);
    dispatcher.Register(GetGivenByTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, kGivenByTermList); });
    dispatcher.Register(GetGivenToTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, kGivenToTermList); });
    dispatcher.Register(GetPatientGivenBy, FacadeCaller::UnitData, [](CallContext& context, int patientId, int journalTypeId) {
        return PatientEntries(context, kGivenByList, patientId, journalTypeId);
    });
    dispatcher.Register(GetPatientGivenTo, FacadeCaller::UnitData, [](CallContext& context, int patientId, int journalTypeId) {
        return PatientEntries(context, kGivenToList, patientId, journalTypeId);
    });
    dispatcher.Register(GetPatientHealthIssues, FacadeCaller::UnitData, PatientHealthIssues);
}

} // namespace qor
