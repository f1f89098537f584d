/*
 * Answers the status-check calls, which RegisterStatusCheckFacade binds to the functions here or
 * to the shared DataRowEngine. The engine keeps the versioned data row; this code adds the item
 * rows, which are stored per data row and version. Reading gets the row from the engine first and
 * then the items of exactly that version. Saving goes the same way: the engine writes the new
 * version, and a full set of items is stored under the id and version it answers. Lists for a
 * patient are built by copying row and item fields into a new data set.
 */
#include "StatusCheckRows.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StatusCheckFacade.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using namespace StatusCheckFacade;

const QString kDataRowID = QStringLiteral("DataRowID");
const QString kVersion = QStringLiteral("Version");
const QString kDeleted = QStringLiteral("Deleted");
const QString kJournalTypeID = QStringLiteral("JournalTypeID");

// Has the fields but no records, either to be filled by the caller or to be the answer itself.
FacadeDataSet EmptyDataSet(const QList<FieldDef>& fields)
{
    return LayoutRowsToDataSet(fields, {});
}

// Checks no rights itself: callers pass the id and version of a row they got from the engine. A
// version without items gives an empty set.
FacadeDataSet ItemsOf(Database& database, int dataRowId, int version)
{
    SqlQuery query(database, QStringLiteral("SELECT data_row_id AS DataRowID, version AS Version, item_id AS ItemID, "
                                            "item_name AS ItemName, item_value AS ItemValue, sort_order AS SortOrder, "
                                            "comment AS Comment, remark AS Remark FROM status_check_items "
                                            "WHERE data_row_id = :row AND version = :version ORDER BY sort_order"));
    query.Bind(QStringLiteral("row"), dataRowId).Bind(QStringLiteral("version"), version);
    return ExecToDataSet(query, ItemFieldDefs());
}

// The row with the items of its version; no items without a row.
StatusCheckRecord WithItems(CallContext& context, FacadeDataSet row)
{
    if (row->IsEmpty())
        return {std::move(row), EmptyDataSet(ItemFieldDefs())};
    row->First();
    // Fetched before the return statement, because a braced list is evaluated from left to right:
    // std::move(row) would empty the pointer before the id and version were read from it.
    FacadeDataSet items = ItemsOf(context.Db(), row->FieldByName(kDataRowID).AsInteger(), row->FieldByName(kVersion).AsInteger());
    return {std::move(row), std::move(items)};
}

// A text longer than its column takes is refused before it reaches the database.
QString Bounded(const DataSet& item, const QString& field, int size)
{
    const QString text = item.FieldByName(field).AsString();
    // A text of exactly this size passes. size() counts UTF-16 units, so a character outside the
    // basic plane, such as an emoji, counts as two.
    if (text.size() > size)
        throw FacadeProtocolError(QStringLiteral("%1 holds at most %2 characters").arg(field).arg(size));
    return text;
}

void InsertItem(Database& database, int dataRowId, int version, int sortOrder, const DataSet& item)
{
    using namespace ItemFields;
    // The comment column is TEXT and has no size for Bounded to check, so the comment is held to
    // the general limits for stored texts instead.
    RequireStoredWithinLimits({item.FieldByName(kComment).AsString()});
    SqlQuery(database, QStringLiteral("INSERT INTO status_check_items (data_row_id, version, sort_order, item_id, "
                                      "item_name, item_value, comment, remark) VALUES (:row, :version, :sort, :item, "
                                      ":name, :value, :comment, :remark)"))
        .Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("version"), version)
        .Bind(QStringLiteral("sort"), sortOrder)
        .Bind(QStringLiteral("item"), item.FieldByName(kItemID).AsInteger())
        .Bind(QStringLiteral("name"), Bounded(item, kItemName, kItemNameSize))
        .Bind(QStringLiteral("value"), Bounded(item, kItemValue, kItemValueSize))
        .Bind(QStringLiteral("comment"), item.FieldByName(kComment).AsString())
        .Bind(QStringLiteral("remark"), item.FieldByName(kRemark).AsBoolean())
        .Exec();
}

// The items as the version's item rows, by their SortOrder, numbered again from 0.
void StoreItems(Database& database, int dataRowId, int version, DataSet& items)
{
    // Sorted before the walk, and the sort stays set on the caller's data set. The new numbers
    // close gaps and part duplicates: 2, 5, 5 is stored as 0, 1, 2. The primary key over data row,
    // version and sort order would refuse the same number twice.
    items.SetSort(ItemFields::kSortOrder);
    int sortOrder = 0;
    for (items.First(); !items.Eof(); items.Next())
        InsertItem(database, dataRowId, version, sortOrder++, items);
}

bool IsTemplateOf(Database& database, int templateId, int journalTypeId)
{
    // The selected column is never null in the table, so a null result means that no row matched.
    return !SqlQuery(database, QStringLiteral("SELECT template_term_id FROM status_templates "
                                              "WHERE template_term_id = :template AND journal_type_id = :type"))
                .Bind(QStringLiteral("template"), templateId)
                .Bind(QStringLiteral("type"), journalTypeId)
                .ExecScalar()
                .isNull();
}

int Save(CallContext& context, const FacadeDataSet& row, const FacadeDataSet& items, bool sign)
{
    const QList<DeltaRow> delta = row->DeltaRows();
    // No change at all is refused as well: whoever alters only the items must still send a changed
    // row, since the items need a new version to belong to.
    if (delta.size() != 1)
        throw FacadeError(kOneStatusCheckPerSaveCode, QStringLiteral("A status check is saved one at a time"));
    const DataRowEngine& engine = StatusCheckEngine();
    // Comes before the items because it yields the id and version they are stored under.
    const FacadeDataSet saved = engine.SaveRecordset(context, *row);
    saved->First();
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    // Looks at the row as saved, not as sent. Only a new check is tested, so an older one can
    // still be changed after its casebook type has stopped offering the template.
    if (delta.first().status == RowStatus::New && !IsTemplateOf(context.Db(), saved->FieldByName(Fields::kSectionID).AsInteger(),
                                                                saved->FieldByName(kJournalTypeID).AsInteger()))
        throw FacadeError(kUnknownTemplateCode, QStringLiteral("The casebook type offers no such template"));
    // A deleting version keeps the items of the one before it, and those the caller sent are
    // ignored: a deletion saved as version 3 gets a copy of version 2's items.
    if (saved->FieldByName(kDeleted).AsBoolean())
        StoreItems(context.Db(), dataRowId, version, *ItemsOf(context.Db(), dataRowId, version - 1));
    else
        StoreItems(context.Db(), dataRowId, version, *items);
    // Signed last, when the version has its items.
    if (sign)
        engine.SignDataRow(context, dataRowId, version);
    return dataRowId;
}

// The data row's fields with Comment answered as SectionComment.
QList<FieldDef> SectionFields()
{
    // Row and item both have a field named Comment. PatientItems puts them into one record, so the
    // row's has to go by another name.
    QList<FieldDef> fields = StatusCheckEngine().NewRecordset()->FieldDefs();
    for (FieldDef& field : fields)
        if (field.name == Fields::kComment)
            field.name = Fields::kSectionComment;
    return fields;
}

// Undoes the renaming of SectionFields, to find the row's field for an answered one; other names
// pass unchanged.
QString SourceName(const QString& field)
{
    return field == Fields::kSectionComment ? Fields::kComment : field;
}

// Appends a record whose fields take the values of the row's (and the item's) fields of their
// names.
void AppendSection(DataSet& to, const DataSet& row, const DataSet* item = nullptr)
{
    to.Append();
    for (Field* field : to.Fields()) {
        // The item's field wins where both have the name, except for DataRowID and Version, which
        // are taken from the row. Comment is thus the item's, while SectionComment, which no item
        // has, falls through to the row's Comment. A field the item lacks must exist in the row.
        const Field* own = item ? item->FindField(field->FieldName()) : nullptr;
        field->SetValue(own && field->FieldName() != kDataRowID && field->FieldName() != kVersion
                            ? own->Value()
                            : row.FieldByName(SourceName(field->FieldName())).Value());
    }
    to.Post();
}

// The casebook's status checks the caller may read that are not deleted, by DataDate.
FacadeDataSet CurrentChecks(CallContext& context, int patientId, int journalTypeId)
{
    FacadeDataSet rows = StatusCheckEngine().GetDataRows(context, patientId, journalTypeId);
    // The filter stays on the data set handed out, so callers walking it with First and Next do
    // not meet deleted checks.
    rows->SetFilter([](const Record& record) { return !record[kDeleted].AsBoolean(); });
    rows->SetFiltered(true);
    // DataRowID settles the order of checks with the same DataDate.
    rows->SetSort(QStringLiteral("DataDate ASC, DataRowID ASC"));
    return rows;
}

// CurrentChecks with the deleted checks' newest versions among them.
FacadeDataSet ChecksWithDeleted(CallContext& context, int patientId, int journalTypeId)
{
    FacadeDataSet rows = StatusCheckEngine().GetDataRowsWithDeleted(context, patientId, journalTypeId);
    // The same order as in CurrentChecks, so a deleted check stands among the others by its date.
    rows->SetSort(QStringLiteral("DataDate ASC, DataRowID ASC"));
    return rows;
}

// The checks with SectionComment in place of Comment, in their order.
FacadeDataSet SectionsOf(DataSet& rows)
{
    FacadeDataSet checks = EmptyDataSet(SectionFields());
    for (rows.First(); !rows.Eof(); rows.Next())
        AppendSection(*checks, rows);
    // Appended records count as new until they are accepted; the answer should hold plain rows,
    // not pending changes.
    checks->AcceptChanges();
    checks->First();
    return checks;
}

FacadeDataSet PatientItems(CallContext& context, int patientId, int journalTypeId)
{
    using namespace ItemFields;
    // Answers one record per item, with the fields of its check repeated in each: a check with
    // four items gives four records, one without items gives none.
    const FacadeDataSet rows = CurrentChecks(context, patientId, journalTypeId);
    QList<FieldDef> fields = SectionFields();
    // The check's fields already include DataRowID and Version; adding the item's would put the
    // same names in twice.
    for (const FieldDef& field : ItemFieldDefs())
        if (field.name != kDataRowID && field.name != kVersion)
            fields << field;
    FacadeDataSet answer = EmptyDataSet(fields);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const FacadeDataSet items = ItemsOf(context.Db(), rows->FieldByName(kDataRowID).AsInteger(),
                                            rows->FieldByName(kVersion).AsInteger());
        for (items->First(); !items->Eof(); items->Next())
            AppendSection(*answer, *rows, items.get());
    }
    answer->AcceptChanges();
    answer->First();
    return answer;
}

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    // Asked before the query, so a caller without read access gets an error and not an empty list.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The table does not keep sort orders apart within a casebook type, so the term id decides
    // between equal ones.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName "
                                                "FROM status_templates s JOIN terms t ON t.term_id = s.template_term_id "
                                                "WHERE s.journal_type_id = :type ORDER BY s.sort_order, t.term_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFieldDefs());
}

FacadeDataSet TemplateItems(CallContext& context, int templateId)
{
    // Needs no casebook type, since the items belong to the template's term and are the same
    // wherever it is offered. DefaultValue and RemarkValue are null for items without one, and an
    // unknown template gives an empty set.
    SqlQuery query(context.Db(), QStringLiteral("SELECT i.item_term_id AS TermID, t.term_name AS TermName, "
                                                "i.default_value_id AS DefaultValue, i.remark_value_id AS RemarkValue, "
                                                "i.sort_order AS SortOrder FROM status_template_items i "
                                                "JOIN terms t ON t.term_id = i.item_term_id "
                                                "WHERE i.template_term_id = :template ORDER BY i.sort_order"));
    query.Bind(QStringLiteral("template"), templateId);
    return ExecToDataSet(query, TemplateItemFieldDefs());
}

FacadeDataSet StatusJournalTypes(CallContext& context, int unitId)
{
    // The unit is a parameter, but only the session's own is accepted; another one is an error,
    // not an empty list.
    if (unitId != context.ScopeUnitId())
        throw FacadeError(kNotSessionUnitCode, QStringLiteral("Only the session's unit's casebook types are listed"));
    // The join with status_templates leaves out casebook types without templates, but repeats a
    // type for each template it has. DISTINCT brings one with three templates back to a single
    // row.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT DISTINCT t.journal_type_id AS JournalTypeID, t.name AS Name "
                                  "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                  "JOIN status_templates s ON s.journal_type_id = t.journal_type_id "
                                  "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active "
                                  "ORDER BY t.name, t.journal_type_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, JournalTypeFieldDefs());
}

} // namespace

void RegisterStatusCheckFacade(Dispatcher& dispatcher)
{
    // The handlers below capture this reference and run long after this function has returned;
    // that works because the engine is a static object in StatusCheckEngine.
    const DataRowEngine& engine = StatusCheckEngine();
    dispatcher.Register(GetTemplates, FacadeCaller::UnitData, Templates);
    dispatcher.Register(GetTemplateItems, FacadeCaller::AnyUser, TemplateItems);
    // Touches neither the database nor the context: the client gets a new recordset and an item
    // set with fields only, to fill in and send to SaveStatusCheck.
    dispatcher.Register(GetNewStatusCheck, FacadeCaller::AnyUser, [&engine](CallContext&) {
        return StatusCheckRecord{engine.NewRecordset(), EmptyDataSet(ItemFieldDefs())};
    });
    dispatcher.Register(GetStatusCheck, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId) {
        return WithItems(context, engine.GetDataRow(context, dataRowId));
    });
    dispatcher.Register(GetStatusCheckVersion, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int dataRowId, int version) {
                            return WithItems(context, engine.GetDataRowVersion(context, dataRowId, version));
                        });
    dispatcher.Register(GetPatientStatusItems, FacadeCaller::UnitData, PatientItems);
    dispatcher.Register(SaveStatusCheck, FacadeCaller::UnitData, Save);
    // Signs a version that was saved earlier; Save with its sign flag set does both in one call.
    dispatcher.Register(SignStatusCheck, FacadeCaller::UnitData, [&engine](CallContext& context, int dataRowId, int version) {
        engine.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetPatientStatusChecks, FacadeCaller::UnitData,
                        [](CallContext& context, int patientId, int journalTypeId) {
                            // The data set behind the star is a temporary that lives until
                            // SectionsOf returns, which is enough because its values are copied
                            // into a new one.
                            return SectionsOf(*CurrentChecks(context, patientId, journalTypeId));
                        });
    dispatcher.Register(GetPatientStatusChecksWithDeleted, FacadeCaller::UnitData,
                        [](CallContext& context, int patientId, int journalTypeId) {
                            return SectionsOf(*ChecksWithDeleted(context, patientId, journalTypeId));
                        });
    dispatcher.Register(GetStatusJournalTypes, FacadeCaller::UnitData, StatusJournalTypes);
}

} // namespace qor
