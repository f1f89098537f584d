/*
 * Reads and edits measure registers, where a register is a row in measure_lists and its folder
 * tree lies in measure_items, linked by parent_item_id. The registration at the end binds the read
 * operations to administrators and the writing ones to system administrators. Edits arrive as the
 * delta of a dataset: the rows are checked and journalled first, then saved in one step, and the
 * key of the last saved row goes back to the caller. An import creates a missing register through
 * the same path but merges its entries with SQL of its own. A refusal is thrown as a FacadeError,
 * which ends the call before the save.
 */
#include "AdminMeasureOperations.h"

#include "AdminEvents.h"
#include "AdminMeasureFacade.h"
#include "AdminOperations.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "ImportedRowMatch.h"
#include "ImportedTree.h"
#include "LookupRows.h"
#include "SqlQuery.h"
#include "StoreError.h"

namespace qor {

namespace {

namespace facade = AdminMeasureFacade;

// The field names are also looked up as text in UpdateLists, so a rename here has to be repeated
// there.
const EditableTable kLists = {QStringLiteral("measure_lists"),
                              {{QStringLiteral("measure_list_id"), IntegerField("MeasureListID")},
                               {QStringLiteral("name"), TextField("Name", 100), QString()},
                               {QStringLiteral("active"), BooleanField("Active"), true}}};

// These field names have to match the aliases in kItemSelect, because Items reads that statement's
// rows with kItems.Fields(). A new column also needs a place in the UPDATE and INSERT of
// MergeIntoRegister, which do not use this table.
const EditableTable kItems = {QStringLiteral("measure_items"),
                              {{QStringLiteral("measure_item_id"), IntegerField("MeasureItemID")},
                               {QStringLiteral("measure_list_id"), IntegerField("MeasureListID"), {}, true},
                               {QStringLiteral("parent_item_id"), IntegerField("ParentMeasureItemID")},
                               {QStringLiteral("folder"), BooleanField("Folder"), false},
                               {QStringLiteral("name"), TextField("Name", 500), QString()},
                               {QStringLiteral("code"), TextField("Code", 10), QString()},
                               {QStringLiteral("description"), MemoField("Description")}}};

// An empty code is stored as '' and read as null.
const QString kItemSelect = QStringLiteral(
    "SELECT measure_item_id AS MeasureItemID, measure_list_id AS MeasureListID, parent_item_id AS "
    "ParentMeasureItemID, folder AS Folder, name AS Name, NULLIF(code, '') AS Code, description AS Description "
    "FROM measure_items WHERE %1 ORDER BY folder DESC, name, measure_item_id");

// The condition becomes part of the SQL text, so callers pass fixed text with placeholders and
// hand the values over in the bindings.
FacadeDataSet Lists(CallContext& context, const QString& condition, const QVariantHash& bindings)
{
    return SelectRows(context, QStringLiteral("SELECT %1 FROM measure_lists WHERE %2").arg(kLists.SelectList(), condition),
                      kLists.Fields(), bindings);
}

// The shared read path for entries, which gives them one order: folder DESC puts folders before
// procedures, then the name decides, and the id settles equal names. As in Lists, the condition is
// SQL text and values belong in the bindings.
FacadeDataSet Items(CallContext& context, const QString& condition, const QVariantHash& bindings)
{
    return SelectRows(context, kItemSelect.arg(condition), kItems.Fields(), bindings);
}

QVariantHash Id(const QVariant& id)
{
    return {{QStringLiteral("id"), id}};
}

// The select must name its placeholder :id. A missing row is recognised by the invalid value
// ExecScalar gives back, so the callers select the constant 1 rather than a column.
bool Exists(CallContext& context, const QString& select, const QVariant& id)
{
    return SqlQuery(context.Db(), select).Bind(QStringLiteral("id"), id).ExecScalar().isValid();
}

// An unknown id gives an empty string and no refusal. That suits the event texts this is used for;
// ClearList goes through NameOf instead because it has to refuse an unknown register.
QString ListName(CallContext& context, const QVariant& listId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT name FROM measure_lists WHERE measure_list_id = :id"))
        .Bind(QStringLiteral("id"), listId)
        .ExecScalar()
        .toString();
}

// A register still offered by a casebook type or named by a recorded procedure is refused by the
// references of those tables.
QList<qint64> ApplyUnlessInUse(CallContext& context, const EditableTable& table, const DataSet& delta)
{
    try {
        return ApplyEditedRows(context.Db(), table, delta);
    } catch (const StoreError& error) {
        // Only a broken constraint is turned into a refusal the user can act on; other store
        // failures travel on unchanged.
        if (error.Kind() != StoreErrorKind::Constraint)
            throw;
        throw FacadeError(facade::kListInUseCode);
    }
}

// Saves added, changed and deleted registers and returns the last saved key, which ImportList
// relies on as the id of a register it has just created.
int UpdateLists(CallContext& context, const DataSet& lists)
{
    if (lists.DeltaRows().isEmpty())
        return 0; // nothing to save
    // This loop runs to its end before anything is recorded, so one deleted register that still
    // has entries refuses the whole delta with its own code, before the store is asked to delete.
    for (const qint64 id : DeletedKeysOf(lists, QStringLiteral("MeasureListID")))
        if (Exists(context, QStringLiteral("SELECT 1 FROM measure_items WHERE measure_list_id = :id"), id))
            throw FacadeError(facade::kListNotEmptyCode);
    // For a deleted row the name is read from the values before the edit, which is what the last
    // argument of DeltaCell selects; for other rows it is the new name.
    for (const DeltaRow& row : lists.DeltaRows())
        RecordAdminRowEvent(context, QStringLiteral("MeaL"), row,
                            DeltaCell(lists, row, QStringLiteral("Name"), row.status == RowStatus::Deleted).toString(),
                            QString());
    return LastSavedKey(lists, QStringLiteral("MeasureListID"), ApplyUnlessInUse(context, kLists, lists));
}

// A new entry stands at the top of an existing register or under a folder of the same register; a
// stored entry keeps its place.
void RequirePlace(CallContext& context, const DataSet& items, const DeltaRow& row)
{
    const QVariant listId = DeltaCell(items, row, QStringLiteral("MeasureListID"));
    const QVariant parentId = DeltaCell(items, row, QStringLiteral("ParentMeasureItemID"));
    // A change needs no lookup in the store: it passes when register, parent and folder flag equal
    // their values before the edit. If the parent was 3 and is now null, the two cells differ and
    // the row is refused.
    if (row.status == RowStatus::Modified) {
        for (const QString& field :
             {QStringLiteral("MeasureListID"), QStringLiteral("ParentMeasureItemID"), QStringLiteral("Folder")})
            if (DeltaCell(items, row, field) != DeltaCell(items, row, field, true))
                throw FacadeError(facade::kItemPlaceInvalidCode);
        return;
    }
    // Without a parent it is enough that the register exists. With one, a single query asks three
    // things at once: the parent exists, it lies in the same register and it is a folder. Parent 7
    // of register 1 given for a row of register 2 finds no row and is refused. The parent must
    // already be stored, because the delta is applied only after the checks, so a new folder and
    // its new content take two calls.
    const bool placed = parentId.isNull()
                            ? Exists(context, QStringLiteral("SELECT 1 FROM measure_lists WHERE measure_list_id = :id"), listId)
                            : !SelectRows(context,
                                          QStringLiteral("SELECT measure_item_id AS MeasureItemID FROM measure_items "
                                                         "WHERE measure_item_id = :parent AND measure_list_id = :list "
                                                         "AND folder = TRUE"),
                                          {IntegerField("MeasureItemID")},
                                          {{QStringLiteral("parent"), parentId}, {QStringLiteral("list"), listId}})
                                   ->IsEmpty();
    if (!placed)
        throw FacadeError(facade::kItemPlaceInvalidCode);
}

// A name of blanks only counts as missing. The trimming is for this test alone; the name is saved
// as it was given. ImportList applies the same rule.
void RequireName(const DataSet& items, const DeltaRow& row)
{
    if (DeltaCell(items, row, QStringLiteral("Name")).toString().trimmed().isEmpty())
        throw FacadeError(facade::kItemNameMissingCode);
}

// The keys the store gave the new entries, in delta order.
QList<qint64> SaveItems(CallContext& context, const DataSet& items)
{
    // Each row is checked and then journalled, and nothing is saved until the loop ends. A refusal
    // at the third row therefore comes after two events were recorded, and these depend on the
    // call's transaction being given up with the exception.
    for (const DeltaRow& row : items.DeltaRows()) {
        if (row.status == RowStatus::Deleted) {
            // The store is asked as it stands before the delta, so a folder cannot be deleted
            // together with its content; the content has to go in an earlier call.
            if (Exists(context, QStringLiteral("SELECT 1 FROM measure_items WHERE parent_item_id = :id"),
                       DeltaCell(items, row, QStringLiteral("MeasureItemID"), true)))
                throw FacadeError(facade::kItemHasSubItemsCode);
        } else {
            RequireName(items, row);
            RequirePlace(context, items, row);
        }
        // A deleted row is described by its values before the edit, both for its own name and for
        // the register it belonged to.
        const bool deleted = row.status == RowStatus::Deleted;
        RecordAdminRowEvent(context, QStringLiteral("MeaI"), row,
                            DeltaCell(items, row, QStringLiteral("Name"), deleted).toString(),
                            ListName(context, DeltaCell(items, row, QStringLiteral("MeasureListID"), deleted)));
    }
    return ApplyEditedRows(context.Db(), kItems, items);
}

int UpdateItems(CallContext& context, const DataSet& items)
{
    return LastSavedKey(items, QStringLiteral("MeasureItemID"), SaveItems(context, items));
}

// Empties a register but keeps its row. A round deletes the entries that are nobody's parent, so a
// chain of folder, sub-folder and procedure takes three rounds. The IS NOT NULL in the subquery is
// essential: top entries have a null parent, and NOT IN against a set with a null is never true,
// so no row would be deleted and the loop would not end.
void ClearList(CallContext& context, int listId)
{
    // Read before the deletes, so an unknown register is refused with nothing touched; the name is
    // needed for the event as well.
    const QString name = NameOf(
        context, {QStringLiteral("SELECT name FROM measure_lists WHERE measure_list_id = :id"), facade::kMeasureListUnknownCode},
        listId);
    // Children before their folders: the deepest entries go first, round by round.
    while (Exists(context, QStringLiteral("SELECT 1 FROM measure_items WHERE measure_list_id = :id"), listId))
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM measure_items WHERE measure_list_id = :id AND measure_item_id "
                                              "NOT IN (SELECT parent_item_id FROM measure_items WHERE parent_item_id "
                                              "IS NOT NULL)"))
            .Bind(QStringLiteral("id"), listId)
            .Exec();
    // One event stands for the whole clearing, recorded as a change of the register, since the
    // register itself stays.
    RecordAdminEvent(context, QStringLiteral("MeaL"), AdminEventAction::Modify, name, QString());
}

// Compares the whole name without regard to case. If several registers share a name, the one with
// the lowest id is taken; -1 means none was found.
int FindList(CallContext& context, const QString& name)
{
    const QVariant id = SqlQuery(context.Db(), QStringLiteral("SELECT MIN(measure_list_id) FROM measure_lists "
                                                              "WHERE LOWER(name) = :name"))
                            .Bind(QStringLiteral("name"), name.toLower())
                            .ExecScalar();
    // MIN over no rows still returns one row, holding NULL, so a valid result alone does not mean
    // a match.
    return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

// Tells the shared register helpers which columns hold the id, the register and the parent; both
// the loading and the final delete in MergeIntoRegister use it.
const RegisterRowsTable kItemRows{QStringLiteral("measure_items"), QStringLiteral("measure_item_id"),
                                  QStringLiteral("measure_list_id"), QStringLiteral("parent_item_id"), true};

// The file's entries in their order (each after its folder) in the register: each takes the place
// of the stored entry of its code, or of its name without a code, which keeps its id; stored
// entries the file does not have go.
void MergeIntoRegister(CallContext& context, int listId, const DataSet& items)
{
    TStoredRegisterRows stored(context.Db(), kItemRows, listId);
    // Maps the file's entry numbers to stored ids. If the file's entry 1 is saved as id 40, a
    // later row with parent number 1 gets parent 40.
    QHash<qint64, qint64> keys;
    for (const DeltaRow& row : items.DeltaRows()) {
        const QVariant parentNumber = DeltaCell(items, row, QStringLiteral("ParentMeasureItemID"));
        // value() would give 0 for an unknown number. That does not arise here, because ImportList
        // has already checked that a parent is an earlier folder, whose id is then in the map.
        const QVariant parent = parentNumber.isNull() ? QVariant() : QVariant(keys.value(parentNumber.toLongLong()));
        const QString code = DeltaCell(items, row, QStringLiteral("Code")).toString();
        const QString name = DeltaCell(items, row, QStringLiteral("Name")).toString();
        // An empty description is bound as NULL further down.
        const QString description = DeltaCell(items, row, QStringLiteral("Description")).toString();
        // Take looks for a stored entry to reuse: a match is updated and keeps its id, otherwise a
        // row is inserted and RETURNING supplies the new id. The UPDATE leaves the register alone,
        // because the stored rows were loaded for this one.
        const qint64 id = UpdateOrInsertRegisterRow(
            context.Db(), stored.Take(code, name, parent), listId,
            QStringLiteral("UPDATE measure_items SET parent_item_id = :parent, folder = :folder, name = :name, "
                           "code = :code, description = :description WHERE measure_item_id = :id"),
            QStringLiteral("INSERT INTO measure_items (measure_list_id, parent_item_id, folder, name, code, description) "
                           "VALUES (:register, :parent, :folder, :name, :code, :description) RETURNING measure_item_id"),
            {{QStringLiteral("parent"), parent},
             {QStringLiteral("folder"), DeltaCell(items, row, QStringLiteral("Folder")).toBool()},
             {QStringLiteral("name"), name},
             {QStringLiteral("code"), code},
             {QStringLiteral("description"), description.isEmpty() ? QVariant() : QVariant(description)}});
        // Reports the id as in use, since whatever Untaken() still lists after the loop is
        // deleted.
        stored.Took(id);
        // Only possible after the save, because a new entry has no id before it; the rows below
        // this one look their parent up here.
        keys.insert(DeltaCell(items, row, QStringLiteral("MeasureItemID")).toLongLong(), id);
    }
    // Has to come last: which entries are left over is known only when every row of the file has
    // been matched, and by then the kept entries have moved to their new parents.
    DeleteRegisterRows(context.Db(), kItemRows, stored.Untaken());
}

// The register of the file's name filled with the file's entries in the call's one transaction.
int ImportList(CallContext& context, const DataSet& list, const DataSet& items)
{
    const QString name = ImportedRegisterName(list);
    // Refuses an entry number given twice and a parent that is no earlier folder.
    [[maybe_unused]] const TImportedTree tree(items, QStringLiteral("MeasureItemID"), QStringLiteral("ParentMeasureItemID"),
                                              [](const DataSet& rows, const DeltaRow& row) {
                                                  // A row without a Folder value counts as a procedure
                                                  // and cannot be a parent.
                                                  return DeltaCell(rows, row, QStringLiteral("Folder")).toBool();
                                              });
    // Names are checked for the whole file before the first write, apart from the merge, which
    // does not test them itself.
    CheckEachImportedRow(items, [&items](const DeltaRow& row) { RequireName(items, row); });
    // An existing register is only filled: its stored name and active flag stay, whatever the file
    // says. A file named "wound REGISTER" thus goes into "Wound register" without renaming it.
    int listId = FindList(context, name);
    // A new register goes through UpdateLists, so its creation is journalled too.
    if (listId == -1)
        listId = UpdateLists(context, list);
    MergeIntoRegister(context, listId, items);
    // The name is read back from the store, so the event shows the register's own spelling and not
    // the file's.
    RecordAdminEvent(context, QStringLiteral("MeaL"), AdminEventAction::Modify, ListName(context, listId), QString());
    return listId;
}

} // namespace

// Binds the operations to the functions above. The lambdas adapt arguments, mostly by choosing a
// condition or unwrapping a dataset; ClearList and FindList already have the right shape and are
// passed directly.
void RegisterAdminMeasureFacade(Dispatcher& dispatcher)
{
    // An unknown id gives an empty dataset, not an error; the same holds for the entry reads
    // below.
    dispatcher.Register(facade::GetMeasureList, FacadeCaller::Administrator, [](CallContext& context, int listId) {
        return Lists(context, QStringLiteral("measure_list_id = :id"), Id(listId));
    });
    // The condition 1 = 0 matches no row, so the client gets an empty dataset with the right
    // fields, appends to it and sends it back as a delta.
    dispatcher.Register(facade::NewMeasureList, FacadeCaller::Administrator,
                        [](CallContext& context) { return Lists(context, QStringLiteral("1 = 0"), {}); });
    dispatcher.Register(facade::UpdateMeasureLists, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& lists) { return UpdateLists(context, *lists); });
    dispatcher.Register(facade::GetMeasureItem, FacadeCaller::Administrator, [](CallContext& context, int itemId) {
        return Items(context, QStringLiteral("measure_item_id = :id"), Id(itemId));
    });
    dispatcher.Register(facade::GetMeasureSubItems, FacadeCaller::Administrator, [](CallContext& context, int itemId) {
        return Items(context, QStringLiteral("parent_item_id = :id"), Id(itemId));
    });
    dispatcher.Register(facade::NewMeasureItem, FacadeCaller::Administrator,
                        [](CallContext& context) { return Items(context, QStringLiteral("1 = 0"), {}); });
    dispatcher.Register(facade::UpdateMeasureItems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& items) { return UpdateItems(context, *items); });
    // Gives the top level only. Deeper levels are fetched folder by folder with
    // GetMeasureSubItems.
    dispatcher.Register(facade::GetMeasureListItems, FacadeCaller::Administrator, [](CallContext& context, int listId) {
        return Items(context, QStringLiteral("measure_list_id = :id AND parent_item_id IS NULL"), Id(listId));
    });
    dispatcher.Register(facade::ClearMeasureList, FacadeCaller::SystemAdministrator, ClearList);
    dispatcher.Register(facade::FindMeasureItemsByCode, FacadeCaller::Administrator,
                        [](CallContext& context, int listId, const QString& code) {
                            // The code is bound and compared with =, so a part of a code finds
                            // nothing and % is an ordinary character.
                            return Items(context, QStringLiteral("measure_list_id = :id AND code = :code"),
                                         {{QStringLiteral("id"), listId}, {QStringLiteral("code"), code}});
                        });
    dispatcher.Register(facade::FindMeasureList, FacadeCaller::Administrator, FindList);
    dispatcher.Register(facade::ImportMeasureList, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& list, const FacadeDataSet& items) {
                            return ImportList(context, *list, *items);
                        });
}

} // namespace qor
