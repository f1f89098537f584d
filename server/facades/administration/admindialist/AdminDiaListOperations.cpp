/*
 * Serves the reading, editing, clearing and import of diagnosis registers, their folder trees and
 * their diagnoses. Each of the three tables is described once as an EditableTable, from which both
 * the SELECT statements and the writes are built. A client gets a set of rows, or an empty set
 * shaped for a new row, edits it and sends back the delta. A save checks the delta, removes
 * dependent links, records the events and applies the rows, then checks the stored trees. Refusals
 * are exceptions, some of them thrown after rows were written, so the operations depend on running
 * inside the call's transaction.
 */
#include "AdminDiaListOperations.h"

#include "AdminDiaListFacade.h"
#include "AdminDiaListImport.h"
#include "AdminDiaListLinks.h"
#include "AdminEvents.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "ImportedTree.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <optional>

namespace qor {

namespace {

namespace facade = AdminDiaListFacade;

// The default for none is a null QString, which still makes a valid QVariant, so SelectOf reads ''
// in the column as null. A column listed without any such value, as description is, is read as it
// stands.
EditableColumn Text(const char* column, const char* field, int size, const QString& none = QString())
{
    return {QLatin1String(column), TextField(QLatin1String(field), size), none};
}

// journal_type_id is not listed, so the console neither shows nor supplies it, and the schema has
// to let it be null. active has true in the place of the value for none, but SelectOf wraps text
// columns only and reads it unchanged.
const EditableTable kLists = {QStringLiteral("diagnose_lists"),
                              {{QStringLiteral("dia_list_id"), IntegerField("DiaListID")},
                               {QStringLiteral("name"), TextField("Name", 500), QString()},
                               {QStringLiteral("active"), BooleanField("Active"), true}}};

// A null ParentFolderID marks a folder at the top of its register, which GetDiaListFolders relies
// on. The sizes 10 and 500 match the VARCHAR widths in the schema, so they have to change
// together.
const EditableTable kFolders = {QStringLiteral("diagnose_folders"),
                                {{QStringLiteral("dia_folder_id"), IntegerField("DiaFolderID")},
                                 {QStringLiteral("dia_list_id"), IntegerField("DiaListID"), {}, true},
                                 {QStringLiteral("parent_folder_id"), IntegerField("ParentFolderID")},
                                 Text("code", "Code", 10),
                                 Text("name", "Name", 500),
                                 {QStringLiteral("description"), MemoField("Description")}}};

// Sex and ForceLink are single letters whose permitted values RequireItemRule checks. They differ
// in how none is stored: no sex is '' in the table, no complement is "N", and both reach the
// client as null.
const EditableTable kItems = {QStringLiteral("diagnose_items"),
                              {{QStringLiteral("dia_item_id"), IntegerField("DiaItemID")},
                               {QStringLiteral("dia_list_id"), IntegerField("DiaListID"), {}, true},
                               {QStringLiteral("dia_folder_id"), IntegerField("DiaFolderID"), {}, true},
                               Text("code", "Code", 10),
                               Text("name", "Name", 500),
                               {QStringLiteral("description"), MemoField("Description")},
                               Text("sex", "Sex", 1),
                               // The diagnosis area writes "N" for no complement.
                               Text("force_link", "ForceLink", 1, QStringLiteral("N"))}};

// The rows of a table; a text stored as the column's value for none is read as null.
QString SelectOf(const EditableTable& table, const QString& condition, const QString& order)
{
    QStringList columns;
    // For sex this gives NULLIF(sex, '') AS Sex, for force_link NULLIF(force_link, 'N') AS
    // ForceLink. The value is set between quotes as it stands, so a value for none must hold no
    // apostrophe.
    for (const EditableColumn& column : table.columns)
        columns << (column.nullAs.isValid() && column.field.type == FieldType::String
                        ? QStringLiteral("NULLIF(%1, '%3') AS %2").arg(column.column, column.field.name, column.nullAs.toString())
                        : QStringLiteral("%1 AS %2").arg(column.column, column.field.name));
    // WHERE is written in every case, so the condition must not be empty; a caller that wants all
    // rows passes 1 = 1. The four texts are put in by one call of arg, so a percent sign inside
    // one of them is not taken for a marker.
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
        .arg(columns.join(QStringLiteral(", ")), table.table, condition,
             order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
}

// The rows where the condition holds for ":id"; without an id the shape of a new row.
std::unique_ptr<DataSet> Rows(CallContext& context, const EditableTable& table, const QString& condition, std::optional<int> id,
                              const QString& order = {})
{
    // Without an id the condition is ignored, which is why the callers for a new row pass an empty
    // one. An id that matches nothing gives an empty set too, not an error.
    SqlQuery query(context.Db(), SelectOf(table, id ? condition : QStringLiteral("1 = 0"), order));
    // The condition 1 = 0 has no ":id", so there is nothing to bind without an id.
    if (id)
        query.Bind(QStringLiteral("id"), *id);
    return ExecToDataSet(query, table.Fields());
}

// The statement has to name ":id", which it may use more than once, and should select a constant:
// the answer is whether a first value came back, so any row counts.
bool Exists(CallContext& context, const QString& statement, qint64 id)
{
    SqlQuery query(context.Db(), statement);
    return query.Bind(QStringLiteral("id"), id).ExecScalar().isValid();
}

// Answers an empty text when no register has the id. A null id becomes 0 on the way, so this
// serves to label an event, not to prove that the register exists.
QString ListName(CallContext& context, const QVariant& listId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT name FROM diagnose_lists WHERE dia_list_id = :id"));
    return query.Bind(QStringLiteral("id"), listId.toLongLong()).ExecScalar().toString();
}

// One event per row of the delta: code, the row's name and the name of its register.
void RecordChanges(CallContext& context, const QString& code, const DataSet& delta, bool withList)
{
    // The register's name is read from the store for each row, so the register must still be there
    // when this runs. A new folder "Symptoms" in "Primary" is recorded as DiaF, Symptoms, Primary;
    // for registers themselves withList is false and the second name stays empty.
    for (const DeltaRow& row : delta.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        const QString name = DeltaCell(delta, row, QStringLiteral("Name"), deleted).toString();
        RecordAdminRowEvent(context, code, row, name,
                            withList ? ListName(context, DeltaCell(delta, row, QStringLiteral("DiaListID"), deleted))
                                     : QString());
    }
}

// Looking for folders is enough to tell that a register is in use: a diagnosis always lies in a
// folder, and RequireOneRegisterPerTree keeps that folder in the diagnosis's own register. All
// deleted rows are checked before the first write. Names are not checked, so a register may be
// stored without one.
int SaveLists(CallContext& context, const DataSet& lists)
{
    const QList<qint64> deleted = DeletedKeysOf(lists, QStringLiteral("DiaListID"));
    for (const qint64 id : deleted)
        if (Exists(context, QStringLiteral("SELECT 1 FROM diagnose_folders WHERE dia_list_id = :id"), id))
            throw FacadeError(facade::kDiaListNotEmptyCode);
    RecordChanges(context, QStringLiteral("DiaL"), lists, false);
    // A deleted register is offered to no casebook type any more.
    for (const qint64 id : deleted)
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM diagnose_list_journal_types WHERE dia_list_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    // For a delta of one new row this is the id the store gave it, which ImportList takes as the
    // register to fill.
    return LastSavedKey(lists, QStringLiteral("DiaListID"), ApplyEditedRows(context.Db(), kLists, lists));
}

// A name of blanks counts as missing, since "  " is trimmed to nothing. Deleted rows pass, because
// nothing of them is stored.
void RequireName(const DataSet& delta, const DeltaRow& row)
{
    if (row.status != RowStatus::Deleted && DeltaCell(delta, row, QStringLiteral("Name")).toString().trimmed().isEmpty())
        throw FacadeError(facade::kDiaNameMissingCode);
}

// Every folder with a parent of another register, every diagnosis in a folder of another
// register, refuses the save.
void RequireOneRegisterPerTree(CallContext& context)
{
    // This reads the stored rows of all registers, not the delta, so it has to run after the rows
    // are applied and counts on the exception to undo them. In return it judges the result of the
    // whole delta, whatever the order of its rows. Top folders have no parent and drop out of the
    // first join.
    SqlQuery strays(context.Db(), QStringLiteral("SELECT 1 FROM diagnose_folders f JOIN diagnose_folders p ON p.dia_folder_id = "
                                                 "f.parent_folder_id WHERE p.dia_list_id <> f.dia_list_id UNION ALL "
                                                 "SELECT 1 FROM diagnose_items i JOIN diagnose_folders f ON f.dia_folder_id = "
                                                 "i.dia_folder_id WHERE f.dia_list_id <> i.dia_list_id"));
    if (strays.ExecScalar().isValid())
        throw FacadeError(facade::kDiaOutsideListCode);
}

// The keys the store gave the new folders, in delta order.
QList<qint64> WriteFolders(CallContext& context, const DataSet& folders)
{
    for (const DeltaRow& row : folders.DeltaRows())
        RequireName(folders, row);
    const QList<qint64> deleted = DeletedKeysOf(folders, QStringLiteral("DiaFolderID"));
    // The query sees the store as it was before this delta. A folder is therefore refused even
    // when the same delta deletes its last sub-folder; the contents have to go in an earlier save.
    for (const qint64 id : deleted)
        if (Exists(context,
                   QStringLiteral("SELECT 1 FROM diagnose_folders WHERE parent_folder_id = :id UNION ALL "
                                  "SELECT 1 FROM diagnose_items WHERE dia_folder_id = :id"),
                   id))
            throw FacadeError(facade::kDiaFolderNotEmptyCode);
    // diagnose_item_links refers to folders, so the links into them must be gone before
    // ApplyEditedRows deletes the folders.
    AdminDiaListLinks::ReleaseFolders(context, QSet<qint64>(deleted.begin(), deleted.end()));
    RecordChanges(context, QStringLiteral("DiaF"), folders, true);
    const QList<qint64> stored = ApplyEditedRows(context.Db(), kFolders, folders);
    RequireOneRegisterPerTree(context);
    return stored;
}

// WriteFolders knows the keys of new rows only; LastSavedKey combines them with the delta to find
// the one id the client expects, which for a modified row is the id it already had.
int SaveFolders(CallContext& context, const DataSet& folders)
{
    return LastSavedKey(folders, QStringLiteral("DiaFolderID"), WriteFolders(context, folders));
}

void RequireItemRule(const DataSet& items, const DeltaRow& row)
{
    if (row.status == RowStatus::Deleted)
        return;
    // A null cell turns into an empty text, which equals the QString() in both lists, so null
    // passes. The comparison minds case: "M" is accepted and "m" is refused.
    const QString sex = DeltaCell(items, row, QStringLiteral("Sex")).toString();
    const QString forceLink = DeltaCell(items, row, QStringLiteral("ForceLink")).toString();
    if (!QStringList{QString(), QStringLiteral("M"), QStringLiteral("F")}.contains(sex) ||
        !QStringList{QString(), QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("A")}.contains(forceLink))
        throw FacadeError(facade::kDiaItemRuleInvalidCode);
}

// The keys the store gave the new diagnoses, in delta order.
QList<qint64> WriteItems(CallContext& context, const DataSet& items)
{
    for (const DeltaRow& row : items.DeltaRows())
        RequireItemRule(items, row);
    const QList<qint64> deleted = DeletedKeysOf(items, QStringLiteral("DiaItemID"));
    // A deleted diagnosis can stand at either end of a link, and both columns refer to
    // diagnose_items, so links in both directions must go before the rows do.
    AdminDiaListLinks::ReleaseItems(context, QSet<qint64>(deleted.begin(), deleted.end()));
    RecordChanges(context, QStringLiteral("DiaI"), items, true);
    const QList<qint64> stored = ApplyEditedRows(context.Db(), kItems, items);
    RequireOneRegisterPerTree(context);
    return stored;
}

int SaveItems(CallContext& context, const DataSet& items)
{
    return LastSavedKey(items, QStringLiteral("DiaItemID"), WriteItems(context, items));
}

int FindList(CallContext& context, const QString& name)
{
    // MIN yields a row even when no name matches, holding null, and that null becomes -1. When
    // several registers share the name apart from case, the smallest id is taken, so repeated
    // calls agree.
    SqlQuery query(context.Db(), QStringLiteral("SELECT MIN(dia_list_id) FROM diagnose_lists WHERE LOWER(name) = :name"));
    const QVariant id = query.Bind(QStringLiteral("name"), name.toLower()).ExecScalar();
    return id.isNull() || !id.isValid() ? -1 : id.toInt();
}

// Empties the register but keeps its own row, so its id, name and active mark survive and it can
// be filled again.
void ClearList(CallContext& context, int listId)
{
    const auto run = [&](const char* statement) {
        SqlQuery(context.Db(), QLatin1String(statement)).Bind(QStringLiteral("id"), listId).Exec();
    };
    // The links go first because they refer to diagnoses and folders, then the diagnoses because
    // they refer to folders. The three conditions cover links from the register's diagnoses, links
    // to them and links into its folders.
    run("DELETE FROM diagnose_item_links WHERE dia_item_id IN (SELECT dia_item_id FROM diagnose_items WHERE "
        "dia_list_id = :id) OR link_dia_item_id IN (SELECT dia_item_id FROM diagnose_items WHERE dia_list_id = :id) "
        "OR link_dia_folder_id IN (SELECT dia_folder_id FROM diagnose_folders WHERE dia_list_id = :id)");
    run("DELETE FROM diagnose_items WHERE dia_list_id = :id");
    // Parents and sub-folders go in one statement, since the reference to the parent is checked at
    // the statement's end and not row by row.
    run("DELETE FROM diagnose_folders WHERE dia_list_id = :id");
    RecordAdminEvent(context, QStringLiteral("DiaL"), AdminEventAction::Modify, ListName(context, listId), QString());
}

// The register of the file's name filled with the file's folders, diagnoses and rules in the
// call's one transaction; a stored folder or diagnosis of the file's code keeps its id.
int ImportList(CallContext& context, const DataSet& list, const DataSet& folders, const DataSet& items,
               const DataSet& folderLinks, const DataSet& links)
{
    const QString name = ImportedRegisterName(list);
    // Refuses a folder number given twice and a parent that is no earlier folder.
    [[maybe_unused]] const TImportedTree tree(folders, QStringLiteral("DiaFolderID"), QStringLiteral("ParentFolderID"),
                                              [](const DataSet&, const DeltaRow&) { return true; });
    // These passes over the file come before the first write. CheckEachImportedRow adds the place
    // to a refusal, so the client reads which row it was, as in: Row 2 "Hypertension".
    CheckEachImportedRow(folders, [&folders](const DeltaRow& row) { RequireName(folders, row); });
    CheckEachImportedRow(items, [&items](const DeltaRow& row) {
        if (row.status != RowStatus::New)
            throw FacadeProtocolError(QStringLiteral("An imported register holds new rows only"));
        if (DeltaCell(items, row, QStringLiteral("DiaFolderID")).isNull())
            throw FacadeError(kImportedRowPlaceCode);
        RequireItemRule(items, row);
    });
    // The list's own row is used only when no register has the name. A file with "PRIMARY",
    // inactive, fills the stored "Primary" and leaves it active and spelled as it was.
    int listId = FindList(context, name);
    if (listId == -1)
        listId = SaveLists(context, list);
    AdminDiaListImport::MergeIntoRegister(context, listId, folders, items);
    RequireOneRegisterPerTree(context);
    // A register created by this import gets two events: the one SaveLists records for the new row
    // and this one for its filling.
    RecordAdminEvent(context, QStringLiteral("DiaL"), AdminEventAction::Modify, ListName(context, listId), QString());
    // The rules name diagnoses and folders by name and code, so they can be resolved only once the
    // merge has stored them.
    AdminDiaListLinks::SaveRules(context, listId, folderLinks, links);
    return listId;
}

} // namespace

// Reading is open to administrators, while changing needs a system administrator. The handlers run
// after this function has returned, so the shared conditions are captured by value.
void RegisterAdminDiaListFacade(Dispatcher& dispatcher)
{
    const QString byFolder = QStringLiteral("dia_folder_id = :id");
    const QString byItem = QStringLiteral("dia_item_id = :id");
    // The id ends the order so that folders with equal code and name keep a fixed sequence.
    const QString folderOrder = QStringLiteral("code, name, dia_folder_id");
    dispatcher.Register(facade::GetDiaList, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Rows(context, kLists, QStringLiteral("dia_list_id = :id"), id);
    });
    dispatcher.Register(facade::NewDiaList, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kLists, {}, std::nullopt); });
    dispatcher.Register(facade::GetDiaLists, FacadeCaller::Administrator, [](CallContext& context) {
        // This does not go through Rows, where a missing id would mean an empty set instead of all
        // registers.
        SqlQuery query(context.Db(), SelectOf(kLists, QStringLiteral("1 = 1"), QStringLiteral("name, dia_list_id")));
        return ExecToDataSet(query, kLists.Fields());
    });
    dispatcher.Register(facade::FindDiaList, FacadeCaller::Administrator, FindList);
    dispatcher.Register(facade::GetDiaFolder, FacadeCaller::Administrator,
                        [byFolder](CallContext& context, int id) { return Rows(context, kFolders, byFolder, id); });
    dispatcher.Register(facade::NewDiaFolder, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kFolders, {}, std::nullopt); });
    // Only the top level is answered; a client walks further down with GetDiaSubFolders, one level
    // for each call.
    dispatcher.Register(facade::GetDiaListFolders, FacadeCaller::Administrator, [folderOrder](CallContext& context, int id) {
        return Rows(context, kFolders, QStringLiteral("dia_list_id = :id AND parent_folder_id IS NULL"), id, folderOrder);
    });
    dispatcher.Register(facade::GetDiaSubFolders, FacadeCaller::Administrator, [folderOrder](CallContext& context, int id) {
        return Rows(context, kFolders, QStringLiteral("parent_folder_id = :id"), id, folderOrder);
    });
    dispatcher.Register(facade::GetDiaItem, FacadeCaller::Administrator,
                        [byItem](CallContext& context, int id) { return Rows(context, kItems, byItem, id); });
    dispatcher.Register(facade::NewDiaItem, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kItems, {}, std::nullopt); });
    // The condition used for GetDiaFolder serves here too: dia_folder_id is the key of a folder,
    // but in diagnose_items it selects all diagnoses lying directly in that folder.
    dispatcher.Register(facade::GetDiaFolderItems, FacadeCaller::Administrator, [byFolder](CallContext& context, int id) {
        return Rows(context, kItems, byFolder, id, QStringLiteral("code, name, dia_item_id"));
    });
    dispatcher.Register(facade::UpdateDiaLists, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveLists(context, *rows); });
    dispatcher.Register(facade::UpdateDiaFolders, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveFolders(context, *rows); });
    dispatcher.Register(facade::UpdateDiaItems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveItems(context, *rows); });
    dispatcher.Register(facade::ClearDiaList, FacadeCaller::SystemAdministrator, ClearList);
    dispatcher.Register(facade::ImportDiaList, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& list, const FacadeDataSet& folders,
                           const FacadeDataSet& items, const FacadeDataSet& folderLinks, const FacadeDataSet& links) {
                            return ImportList(context, *list, *folders, *items, *folderLinks, *links);
                        });
    AdminDiaListLinks::Register(dispatcher);
}

} // namespace qor
