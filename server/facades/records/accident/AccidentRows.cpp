/*
 * Serves the accident facade on top of the shared data-row engine. The engine stores, versions and
 * signs the accident rows, while this code keeps the body parts in a table of their own, keyed by
 * row id and version, and joins them to the rows on reading. A save checks the terms against their
 * lists, lets the engine write the new version and then stores that version's body parts. The list
 * operations drop deleted accidents and put the body parts into one text per row.
 */
#include "AccidentRows.h"

#include "AccidentFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AccidentFacade;

const QString kDataRowID = QStringLiteral("DataRowID");
const QString kVersion = QStringLiteral("Version");
const QString kDeleted = QStringLiteral("Deleted");

// A term belongs to one or more lists, in their set order; body parts belong to one version of
// an accident.
const QStringList kAccidentTables = {
    QStringLiteral("CREATE TABLE accident_terms (list_kind CHAR(1) NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (list_kind, term_id))"),
    QStringLiteral("CREATE TABLE accident_body_parts (data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, "
                   "sort_order INTEGER NOT NULL, body_part_id INTEGER NOT NULL, body_part_text VARCHAR(100) NOT NULL, "
                   "PRIMARY KEY (data_row_id, version, sort_order))"),
};

// The enum's character is the stored list_kind, so Event becomes "E". Changing a character would
// cut the list off from its stored terms.
QString ListKind(AccidentTermList list)
{
    return QString(QChar::fromLatin1(char(list)));
}

// Reads one list in its set order; the term id decides between terms with the same sort_order, so
// the order is stable.
FacadeDataSet Terms(CallContext& context, AccidentTermList list)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM accident_terms a "
                                                "JOIN terms t ON t.term_id = a.term_id WHERE a.list_kind = :list "
                                                "ORDER BY a.sort_order, t.term_id"));
    query.Bind(QStringLiteral("list"), ListKind(list));
    return ExecToDataSet(query, TermFieldDefs());
}

// A match returns its term_id, which is never null in this table, so a null result means the term
// is not listed. A null termId equals nothing in SQL and gives false as well.
bool IsInList(Database& database, AccidentTermList list, const QVariant& termId)
{
    return !SqlQuery(database, QStringLiteral("SELECT term_id FROM accident_terms WHERE list_kind = :list AND term_id = :term"))
                .Bind(QStringLiteral("list"), ListKind(list))
                .Bind(QStringLiteral("term"), termId)
                .ExecScalar()
                .isNull();
}

// The parts come in the order they were saved; a version without parts gives an empty set with the
// same fields.
FacadeDataSet BodyPartsOf(Database& database, int dataRowId, int version)
{
    SqlQuery query(database, QStringLiteral("SELECT body_part_id AS BodyPart, body_part_text AS BodyPartText "
                                            "FROM accident_body_parts WHERE data_row_id = :row AND version = :version "
                                            "ORDER BY sort_order"));
    query.Bind(QStringLiteral("row"), dataRowId).Bind(QStringLiteral("version"), version);
    return ExecToDataSet(query, BodyPartFieldDefs());
}

// The row with the body parts of its version; none without a row, which serves nothing of any
// unit (the engine checked the caller's right to a row it found).
AccidentRecord WithBodyParts(CallContext& context, FacadeDataSet row)
{
    if (row->IsEmpty()) {
        // No row was found, so there is no unit to check a right against. The call is marked as
        // checked here because the engine had no row to do it for.
        context.NoteRightsChecked();
        return {std::move(row), LayoutRowsToDataSet(BodyPartFieldDefs(), {})};
    }
    row->First();
    FacadeDataSet parts = BodyPartsOf(context.Db(), row->FieldByName(kDataRowID).AsInteger(),
                                      row->FieldByName(kVersion).AsInteger());
    // The row is moved only now, after its id and version have served to read the parts.
    return {std::move(row), std::move(parts)};
}

// Numbers the parts from 0 in the order given. Row id, version and sort_order form the primary
// key, so a version's parts can be stored only once, while the same body part may occur twice.
void StoreBodyParts(Database& database, int dataRowId, int version, DataSet& parts)
{
    int sortOrder = 0;
    for (parts.First(); !parts.Eof(); parts.Next())
        SqlQuery(database, QStringLiteral("INSERT INTO accident_body_parts (data_row_id, version, sort_order, body_part_id, "
                                          "body_part_text) VALUES (:row, :version, :sort, :part, :text)"))
            .Bind(QStringLiteral("row"), dataRowId)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("sort"), sortOrder++)
            .Bind(QStringLiteral("part"), parts.FieldByName(BodyPartFields::kBodyPart).AsInteger())
            .Bind(QStringLiteral("text"), parts.FieldByName(BodyPartFields::kBodyPartText).AsString())
            .Exec();
}

// The event is required; scene and circumstance may be null; every term of its list.
void RequireListedTerms(Database& database, const DeltaRow& row, const DataSet& delta, DataSet& parts)
{
    const auto value = [&](const QString& field) { return row.values.value(delta.FieldByName(field).Index()); };
    const QVariant event = value(Fields::kEvent);
    // Once a check fails, listed stays false and the remaining queries are skipped.
    bool listed = !event.isNull() && IsInList(database, AccidentTermList::Event, event);
    for (const auto& [field, list] : {std::pair{Fields::kSiteOfAccident, AccidentTermList::Site},
                                      std::pair{Fields::kCircumstance, AccidentTermList::Circumstance}})
        listed = listed && (value(field).isNull() || IsInList(database, list, value(field)));
    // This may stop in the middle of the set; StoreBodyParts goes back to the first row before it
    // reads.
    for (parts.First(); listed && !parts.Eof(); parts.Next())
        listed = IsInList(database, AccidentTermList::BodyPart, parts.FieldByName(BodyPartFields::kBodyPart).Value());
    if (!listed)
        throw FacadeError(kTermNotInListCode, QStringLiteral("The accident names a term that is not of its list"));
}

// Stores one new, changed or deleted accident and returns its row id. The parts sent are the full
// set for the new version, not changes to the previous one: saving "Right leg" over "Left arm" and
// "Head" leaves version 2 with "Right leg" alone.
int Save(CallContext& context, const FacadeDataSet& row, const FacadeDataSet& parts)
{
    const QList<DeltaRow> delta = row->DeltaRows();
    // An unchanged row set has no delta and is refused just like one with two changed rows.
    if (delta.size() != 1)
        throw FacadeError(kOneAccidentPerSaveCode, QStringLiteral("An accident is saved one at a time"));
    // A deletion skips the check, so an accident can still be deleted when one of its terms has
    // since left its list.
    if (delta.first().status != RowStatus::Deleted)
        RequireListedTerms(context.Db(), delta.first(), *row, *parts);
    // The term check comes first, so a refused accident never reaches the engine. The id and
    // version used below are those the engine stored, not those the caller sent.
    const FacadeDataSet saved = AccidentEngine().SaveRecordset(context, *row);
    saved->First();
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    // A deletion is a version too. It gets a copy of the previous version's parts, whatever the
    // caller sent: deleting version 1 writes version 2 and copies the parts of 1 to it, so the
    // deleted accident still shows them.
    if (saved->FieldByName(kDeleted).AsBoolean())
        StoreBodyParts(context.Db(), dataRowId, version, *BodyPartsOf(context.Db(), dataRowId, version - 1));
    else
        StoreBodyParts(context.Db(), dataRowId, version, *parts);
    return dataRowId;
}

// The rows with their body parts' names, each followed by the separator, as BodyPartText.
FacadeDataSet ListForm(CallContext& context, DataSet& rows)
{
    // The result needs a set of its own, since the rows from the engine have no field for the
    // joined text.
    QList<FieldDef> fields = rows.FieldDefs();
    fields << FieldDef{Fields::kBodyPartText, FieldType::String, 0};
    FacadeDataSet list = LayoutRowsToDataSet(fields, {});
    // The loop follows the filter and sort set on the rows, so hidden rows are not copied and the
    // order carries over.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        list->Append();
        for (const FieldDef& field : rows.FieldDefs())
            list->FieldByName(field.name).SetValue(rows.FieldByName(field.name).Value());
        const FacadeDataSet parts = BodyPartsOf(context.Db(), rows.FieldByName(kDataRowID).AsInteger(),
                                                rows.FieldByName(kVersion).AsInteger());
        QString text;
        // The separator also follows the last part: two parts give "Left arm;Right leg;", one
        // gives "Head;" and none gives an empty text.
        for (parts->First(); !parts->Eof(); parts->Next())
            text += parts->FieldByName(BodyPartFields::kBodyPartText).AsString() + kBodyPartSeparator;
        list->FieldByName(Fields::kBodyPartText).SetAsString(text);
        list->Post();
    }
    // The rows were appended one by one; accepting them keeps them from counting as changes of the
    // caller's.
    list->AcceptChanges();
    list->First();
    return list;
}

// Only hides the rows from a walk through the set, so it has to be called before ListForm copies
// them.
void HideDeleted(DataSet& rows)
{
    rows.SetFilter([](const Record& record) { return !record[kDeleted].AsBoolean(); });
    rows.SetFiltered(true);
}

// Oldest first by accident date; the row id settles the order of accidents with the same date.
FacadeDataSet Accidents(CallContext& context, int patientId, int journalTypeId)
{
    const FacadeDataSet rows = AccidentEngine().GetDataRows(context, patientId, journalTypeId);
    HideDeleted(*rows);
    rows->SetSort(QStringLiteral("DataDate ASC, DataRowID ASC"));
    return ListForm(context, *rows);
}

// Sets no sort of its own: the order and the limit of maxRows come from the engine.
FacadeDataSet LatestAccidents(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    const FacadeDataSet rows = AccidentEngine().GetMiniDataRows(context, patientId, journalTypeId, maxRows);
    HideDeleted(*rows);
    return ListForm(context, *rows);
}

} // namespace

// One engine for the whole process, built on the first call.
const DataRowEngine& AccidentEngine()
{
    static const DataRowEngine engine(AccidentModule());
    return engine;
}

// Creates only the term lists and body parts; the accident_rows table is not among these
// statements.
QList<Migration> AccidentMigrations()
{
    return {{QStringLiteral("accident"), 1, QStringLiteral("accident term lists and body parts"), kAccidentTables, {}}};
}

void RegisterAccidentFacade(Dispatcher& dispatcher)
{
    // The lambdas below keep this reference after the function has returned, which holds because
    // the engine is a static object.
    const DataRowEngine& engine = AccidentEngine();
    // A new accident comes with an empty body part set, so the caller has the fields of both sets
    // to fill in and send back.
    dispatcher.Register(GetNewAccident, FacadeCaller::AnyUser, [&engine](CallContext&) {
        return AccidentRecord{engine.NewRecordset(), LayoutRowsToDataSet(BodyPartFieldDefs(), {})};
    });
    dispatcher.Register(GetAccidents, FacadeCaller::UnitData, Accidents);
    dispatcher.Register(GetAccident, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId) {
        return WithBodyParts(context, engine.GetDataRow(context, dataRowId));
    });
    dispatcher.Register(GetAccidentVersion, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId, int version) {
        return WithBodyParts(context, engine.GetDataRowVersion(context, dataRowId, version));
    });
    dispatcher.Register(SaveAccident, FacadeCaller::UnitData, Save);
    dispatcher.Register(SignAccident, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId, int version) {
        engine.SignDataRow(context, dataRowId, version);
    });
    // The term lists hold no patient data and are open to any user, unlike the operations on
    // accidents, which are registered as unit data.
    dispatcher.Register(GetEvents, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, AccidentTermList::Event); });
    dispatcher.Register(GetBodyParts, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, AccidentTermList::BodyPart); });
    dispatcher.Register(GetCircumstances, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, AccidentTermList::Circumstance); });
    dispatcher.Register(GetSitesOfAccident, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, AccidentTermList::Site); });
    dispatcher.Register(GetLatestAccidents, FacadeCaller::UnitData, LatestAccidents);
}

} // namespace qor
