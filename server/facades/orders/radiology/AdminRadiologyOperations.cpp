/*
 * Serves the administration of radiology catalogues, their trees of items and the labs that offer
 * them. Reads go through Select, which demands admin rights; writes begin with RequireSystemAdmin,
 * check the rows they are given and then change the tables. Edited rows arrive as deltas and are
 * written by ApplyEditedRows from the same table descriptions that shape the reads. An import
 * checks the whole file first, then merges it level by level into the stored items and finally
 * deletes those the file no longer has. Changes to catalogues and items are recorded as admin
 * events.
 */
#include "AdminRadiologyOperations.h"

#include "AdminEvents.h"
#include "AdminOperations.h"
#include "AdminRadiologyCatalogFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "ImportedRowMatch.h"
#include "ImportedTree.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <optional>

namespace qor {

namespace {

namespace facade = AdminRadiologyCatalogFacade;

// Serves both directions: Catalogues takes its select list and fields from here, and
// UpdateCatalogues writes by it. A new column therefore reaches both at once.
const EditableTable kCatalogues = {QStringLiteral("radiology_catalogues"),
                                   {{QStringLiteral("cat_id"), IntegerField("CatID")},
                                    {QStringLiteral("name"), TextField("Name", 100), QString()},
                                    {QStringLiteral("active"), BooleanField("Active"), true},
                                    {QStringLiteral("read_only_items"), BooleanField("ReadOnlyItems"), false},
                                    {QStringLiteral("description"), MemoField("Description"), QString()}}};

// Items are read through the hand-written kItemSelect below, so a column added here must be added
// there too. The values 30 and "N" both pass RequireRules.
const EditableTable kItems = {QStringLiteral("radiology_catalogue_items"),
                              {{QStringLiteral("item_id"), IntegerField("ItemID")},
                               {QStringLiteral("cat_id"), IntegerField("CatID"), {}, true},
                               {QStringLiteral("parent_item_id"), IntegerField("ParentItemID")},
                               {QStringLiteral("folder"), BooleanField("Folder"), false},
                               {QStringLiteral("name"), TextField("Name", 100), QString()},
                               {QStringLiteral("code"), TextField("Code", 20), QString()},
                               {QStringLiteral("description"), MemoField("Description"), QString()},
                               {QStringLiteral("info_url"), MemoField("InfoURL"), QString()},
                               {QStringLiteral("required_location"), BooleanField("RequiredLocation"), false},
                               {QStringLiteral("required_creatinin"), BooleanField("RequiredCreatinin"), false},
                               {QStringLiteral("required_length_weight"), BooleanField("RequiredLengthWeight"), false},
                               {QStringLiteral("max_creatinin_age"), IntegerField("MaxCreatininAge"), 30},
                               {QStringLiteral("price"), {QStringLiteral("Price"), FieldType::Currency}},
                               {QStringLiteral("location"), TextField("Location", 1), QStringLiteral("N")}}};

// An empty code is stored as '' and read as null.
const QString kItemSelect = QStringLiteral(
    "SELECT item_id AS ItemID, cat_id AS CatID, parent_item_id AS ParentItemID, folder AS Folder, "
    "name AS Name, NULLIF(code, '') AS Code, description AS Description, info_url AS InfoURL, "
    "required_location AS RequiredLocation, required_creatinin AS RequiredCreatinin, "
    "required_length_weight AS RequiredLengthWeight, max_creatinin_age AS MaxCreatininAge, "
    "price AS Price, location AS Location FROM radiology_catalogue_items WHERE %1 "
    "ORDER BY folder DESC, name, item_id");

// Must agree in name and order with the columns that Labs selects.
QList<FieldDef> LabFields()
{
    return {IntegerField("AddressID"), TextField("Name", 200), TextField("Address1", 200), BooleanField("Active")};
}

// A shorter form of a catalogue, without ReadOnlyItems; it must agree with the columns that
// LabCatalogues selects.
QList<FieldDef> LabCatalogueFields()
{
    return {IntegerField("CatID"), TextField("Name", 100), MemoField("Description"), BooleanField("Active")};
}

// The one way by which this code answers read operations, so the rights check cannot be forgotten
// in a single one of them.
FacadeDataSet Select(CallContext& context, const QString& sql, const QList<FieldDef>& fields, const QVariantHash& bindings)
{
    RequireAdminRights(context);
    return SelectRows(context, sql, fields, bindings);
}

// The condition becomes part of the statement text. Callers pass fixed SQL and hand over values
// through bindings. The condition "1 = 0" gives no rows but still all fields.
FacadeDataSet Catalogues(CallContext& context, const QString& condition, const QVariantHash& bindings = {})
{
    return Select(context,
                  QStringLiteral("SELECT %1 FROM radiology_catalogues WHERE %2 ORDER BY name, cat_id")
                      .arg(kCatalogues.SelectList(), condition),
                  kCatalogues.Fields(), bindings);
}

// The condition fills the %1 of kItemSelect and must be fixed SQL as well. Folders come first,
// then names; the item id settles equal names, so the order is stable.
FacadeDataSet Items(CallContext& context, const QString& condition, const QVariantHash& bindings = {})
{
    return Select(context, kItemSelect.arg(condition), kItems.Fields(), bindings);
}

// For conditions that name their value :id.
QVariantHash Id(int id)
{
    return {{QStringLiteral("id"), id}};
}

// Callers select the constant 1, so a valid value means that a row was found, whatever its columns
// hold.
bool Exists(CallContext& context, const QString& select, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), select);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query.ExecScalar().isValid();
}

// Gives an empty text if there is no such catalogue.
QString CatalogueName(CallContext& context, const QVariant& catId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT name FROM radiology_catalogues WHERE cat_id = :id"))
        .Bind(QStringLiteral("id"), catId)
        .ExecScalar()
        .toString();
}

// Checks and records each row in the loop and writes the rows together at the end. A delta with
// one bad row throws before ApplyEditedRows is reached.
int UpdateCatalogues(CallContext& context, const DataSet& catalogues)
{
    RequireSystemAdmin(context);
    for (const DeltaRow& row : catalogues.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        if (deleted) {
            // A deleted row is known by its original values, which the last argument asks for.
            const QVariant catId = DeltaCell(catalogues, row, QStringLiteral("CatID"), true);
            // A catalogue with items is not deleted along with them: they have to be removed
            // first, for instance by ClearCatalogue.
            if (Exists(context, QStringLiteral("SELECT 1 FROM radiology_catalogue_items WHERE cat_id = :id"),
                       {{QStringLiteral("id"), catId}}))
                throw FacadeError(facade::kCatalogueNotEmptyCode);
            // The links to labs go before the catalogue itself, which ApplyEditedRows deletes
            // after the loop; otherwise they would be left pointing at a missing catalogue.
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM radiology_lab_catalogues WHERE cat_id = :id"))
                .Bind(QStringLiteral("id"), catId)
                .Exec();
        } else if (DeltaCell(catalogues, row, QStringLiteral("Name")).toString().trimmed().isEmpty()) {
            throw FacadeError(facade::kCatalogueNameMissingCode);
        }
        // The name comes from the original values for a deleted row and from the new ones
        // otherwise, so a rename is recorded under its new name.
        RecordAdminRowEvent(context, QStringLiteral("RadC"), row,
                            DeltaCell(catalogues, row, QStringLiteral("Name"), deleted).toString(), QString());
    }
    return LastSavedKey(catalogues, QStringLiteral("CatID"), ApplyEditedRows(context.Db(), kCatalogues, catalogues));
}

// A new item stands at the top of an existing catalogue or in a folder of the same catalogue; a
// stored item keeps its place.
void RequirePlace(CallContext& context, const DataSet& items, const DeltaRow& row)
{
    // Compares the new with the original values. Folder is among them because a folder turned into
    // a plain item would still have items below it.
    if (row.status == RowStatus::Modified) {
        for (const QString& field : {QStringLiteral("CatID"), QStringLiteral("ParentItemID"), QStringLiteral("Folder")})
            if (DeltaCell(items, row, field) != DeltaCell(items, row, field, true))
                throw FacadeError(facade::kItemPlaceInvalidCode);
        return;
    }
    // From here on the row is a new one, since SaveItems calls this for rows that are not deleted.
    const QVariant catId = DeltaCell(items, row, QStringLiteral("CatID"));
    const QVariant parentId = DeltaCell(items, row, QStringLiteral("ParentItemID"));
    // Without a parent the catalogue must exist. With one, a single query checks three things: the
    // parent exists, is a folder and lies in the same catalogue. A row with CatID 4 under folder
    // 12 of catalogue 3 finds nothing and is refused. The catalogue needs no query of its own
    // then, as the parent already belongs to it.
    const bool placed = parentId.isNull()
                            ? Exists(context, QStringLiteral("SELECT 1 FROM radiology_catalogues WHERE cat_id = :cat"),
                                     {{QStringLiteral("cat"), catId}})
                            : Exists(context,
                                     QStringLiteral(
                                         "SELECT 1 FROM radiology_catalogue_items WHERE item_id = :parent AND cat_id = :cat "
                                         "AND folder = TRUE"),
                                     {{QStringLiteral("parent"), parentId}, {QStringLiteral("cat"), catId}});
    if (!placed)
        throw FacadeError(facade::kItemPlaceInvalidCode);
}

// Null is accepted for both values. Otherwise the location must be one of the four letters, with
// spaces around it ignored, and the age at least 1: 1 passes, 0 and -5 do not.
void RequireRules(const DataSet& items, const DeltaRow& row)
{
    const QVariant location = DeltaCell(items, row, QStringLiteral("Location"));
    const QVariant maxAge = DeltaCell(items, row, QStringLiteral("MaxCreatininAge"));
    const bool locationKnown =
        location.isNull() ||
        QStringList{QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("B")}.contains(
            location.toString().trimmed());
    if (!locationKnown || (!maxAge.isNull() && maxAge.toInt() < 1))
        throw FacadeError(facade::kItemRulesInvalidCode);
}

// The texts and rules of an item that is written.
void RequireItem(const DataSet& items, const DeltaRow& row)
{
    // A name of spaces alone counts as missing. Rows of an import pass through here too, so both
    // ways of writing keep the same rules.
    if (DeltaCell(items, row, QStringLiteral("Name")).toString().trimmed().isEmpty())
        throw FacadeError(facade::kItemNameMissingCode);
    RequireRules(items, row);
}

// The keys the store gave the new items, in delta order.
QList<qint64> SaveItems(CallContext& context, const DataSet& items)
{
    // The checks look at what is stored before this delta, since nothing is written until the loop
    // is done. A folder and its last item therefore cannot be deleted in one delta: the item is
    // still stored when the folder is checked. In the same way, a new item cannot name a folder
    // that is added beside it.
    for (const DeltaRow& row : items.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        if (deleted) {
            if (Exists(context, QStringLiteral("SELECT 1 FROM radiology_catalogue_items WHERE parent_item_id = :id"),
                       {{QStringLiteral("id"), DeltaCell(items, row, QStringLiteral("ItemID"), true)}}))
                throw FacadeError(facade::kItemHasSubItemsCode);
        } else {
            // Looks at the row alone, so a bad text or rule is found before RequirePlace queries
            // the database.
            RequireItem(items, row);
            RequirePlace(context, items, row);
        }
        // Records the item's name with that of its catalogue, both from the original values if the
        // row is deleted.
        RecordAdminRowEvent(context, QStringLiteral("RadI"), row,
                            DeltaCell(items, row, QStringLiteral("Name"), deleted).toString(),
                            CatalogueName(context, DeltaCell(items, row, QStringLiteral("CatID"), deleted)));
    }
    return ApplyEditedRows(context.Db(), kItems, items);
}

// Returns one key for the whole delta, chosen by LastSavedKey from the rows and the keys of the
// new items.
int UpdateItems(CallContext& context, const DataSet& items)
{
    RequireSystemAdmin(context);
    return LastSavedKey(items, QStringLiteral("ItemID"), SaveItems(context, items));
}

// Empties a catalogue but keeps the catalogue itself and its links to labs. Every item carries its
// cat_id, so one statement removes all levels without walking the tree.
void ClearCatalogue(CallContext& context, int catId)
{
    RequireSystemAdmin(context);
    // Checked first because a deletion that matches no rows would pass without an error, and an
    // event without a catalogue name would be recorded.
    if (!Exists(context, QStringLiteral("SELECT 1 FROM radiology_catalogues WHERE cat_id = :id"), Id(catId)))
        throw FacadeError(facade::kCatalogueUnknownCode);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM radiology_catalogue_items WHERE cat_id = :id"))
        .Bind(QStringLiteral("id"), catId)
        .Exec();
    // One event for the whole catalogue, so the item name stays empty.
    RecordAdminEvent(context, QStringLiteral("RadI"), AdminEventAction::Delete, QString(), CatalogueName(context, catId));
}

// Tells the import helpers where the items lie: their table and the columns for the key, the
// catalogue and the parent.
const RegisterRowsTable kItemRows{QStringLiteral("radiology_catalogue_items"), QStringLiteral("item_id"),
                                  QStringLiteral("cat_id"), QStringLiteral("parent_item_id"), true};

// One level of the file's items (their folders stored already) written over the stored items
// they take the place of, the others added: the keys of the level's rows, in delta order.
QList<qint64> MergeLevel(CallContext& context, int catId, TStoredRegisterRows& stored, const DataSet& level)
{
    // Reads the catalogue's items anew for each level, so the rows written for the levels above
    // are included.
    SqlQuery query(context.Db(), kItemSelect.arg(QStringLiteral("cat_id = :id")));
    const std::unique_ptr<DataSet> items = ExecToDataSet(query.Bind(QStringLiteral("id"), catId), kItems.Fields());
    // Runs parallel to the rows of the level: an id for a row that replaces a stored item, nothing
    // for one that is added.
    QList<std::optional<qint64>> taken;
    for (const DeltaRow& row : level.DeltaRows()) {
        const QString code = DeltaCell(level, row, QStringLiteral("Code")).toString();
        const QString name = DeltaCell(level, row, QStringLiteral("Name")).toString();
        // The parent belongs to the match. It is already a stored key here, because the folders of
        // this level were written before it.
        const std::optional<qint64> id = stored.Take(code, name, DeltaCell(level, row, QStringLiteral("ParentItemID")));
        taken.append(id);
        if (id) {
            items->Locate(QStringLiteral("ItemID"), *id);
            items->Edit();
        } else {
            items->Append();
        }
        // ItemID is left out: a replaced item keeps its stored id, and an added one gets its id
        // from the store. All other fields are overwritten, so an empty value in the file also
        // clears the stored one.
        for (const FieldDef& def : kItems.Fields())
            if (def.name != QStringLiteral("ItemID"))
                items->FieldByName(def.name).SetValue(DeltaCell(level, row, def.name));
        items->Post();
    }
    // Returns keys for the added rows only, so they have to be put back between the replaced ones.
    const QList<qint64> added = ApplyEditedRows(context.Db(), kItems, *items);
    QList<qint64> keys;
    qsizetype next = 0;
    for (const std::optional<qint64>& id : taken) {
        // With taken = {7, none, 9, none} and added = {21, 22} the keys become {7, 21, 9, 22}. The
        // counter moves on only for added rows.
        keys.append(id ? *id : added.value(next++));
        // Reports replaced and added rows alike, so that neither kind is among the untaken ones
        // deleted at the end of the import.
        stored.Took(keys.last());
    }
    return keys;
}

// The catalogue of the file's name filled with the file's items in the call's one transaction:
// each takes the place of the stored item of its code, or of its name without a code, which so
// keeps its id; stored items the file does not have go.
int ImportCatalogue(CallContext& context, const DataSet& catalogue, const DataSet& items)
{
    RequireSystemAdmin(context);
    // The catalogue is found by this name, not by an id from the file.
    const QString name = ImportedRegisterName(catalogue);
    // The tree is built and all rows are checked before the first write. The callback tells it
    // which rows are folders and may hold others.
    const TImportedTree tree(items, QStringLiteral("ItemID"), QStringLiteral("ParentItemID"),
                             [](const DataSet& rows, const DeltaRow& row) {
                                 return DeltaCell(rows, row, QStringLiteral("Folder")).toBool();
                             });
    // RequirePlace is not used here: parents in the file are the file's own ids, which mean
    // nothing in the database until tree.Write has stored them.
    CheckEachImportedRow(items, [&items](const DeltaRow& row) { RequireItem(items, row); });
    // Several catalogues may share a name; the lowest id is taken, so repeating an import reaches
    // the same one. MIN gives a row holding null if none matches, which is why the next statement
    // tests for null and not just for a valid value.
    const QVariant found = SqlQuery(context.Db(),
                                    QStringLiteral("SELECT MIN(cat_id) FROM radiology_catalogues WHERE name = :name"))
                               .Bind(QStringLiteral("name"), name)
                               .ExecScalar();
    // Only a new catalogue is written from the file. One that is found keeps its stored
    // description and flags, and just its items change.
    const int catId = found.isValid() && !found.isNull() ? found.toInt() : UpdateCatalogues(context, catalogue);
    TStoredRegisterRows stored(context.Db(), kItemRows, catId);
    // Each level is handed to MergeLevel, and the keys it returns become the parents of the next
    // level. CatID is set to the catalogue found or made here, whatever the file says.
    tree.Write({{QStringLiteral("CatID"), catId}},
               [&](const DataSet& level) { return MergeLevel(context, catId, stored, level); });
    // Must wait until the last level is merged: before that, a stored item without a match may
    // still be claimed by a deeper row.
    DeleteRegisterRows(context.Db(), kItemRows, stored.Untaken());
    // One event stands for the whole import instead of one for each item.
    RecordAdminEvent(context, QStringLiteral("RadI"), AdminEventAction::Modify, QString(), CatalogueName(context, catId));
    return catId;
}

// Name and address come from the addresses table, so a lab whose address row is gone does not
// appear. Inactive labs are listed too, with their flag.
FacadeDataSet Labs(CallContext& context)
{
    return Select(context,
                  QStringLiteral("SELECT l.address_id AS AddressID, a.name AS Name, a.address1 AS Address1, "
                                 "l.active AS Active FROM radiology_labs l JOIN addresses a ON a.address_id = l.address_id "
                                 "ORDER BY a.name, l.address_id"),
                  LabFields(), {});
}

// Lists the catalogues linked to one lab, inactive ones included. A lab without links, or an
// unknown one, gives no rows.
FacadeDataSet LabCatalogues(CallContext& context, int addressId)
{
    return Select(context,
                  QStringLiteral("SELECT c.cat_id AS CatID, c.name AS Name, c.description AS Description, "
                                 "c.active AS Active FROM radiology_lab_catalogues l "
                                 "JOIN radiology_catalogues c ON c.cat_id = l.cat_id WHERE l.address_id = :address "
                                 "ORDER BY c.name, c.cat_id"),
                  LabCatalogueFields(), {{QStringLiteral("address"), addressId}});
}

// For conditions that name their value :address.
QVariantHash Address(int addressId)
{
    return {{QStringLiteral("address"), addressId}};
}

// A lab is an address with a row in radiology_labs, so the address must exist first. The first
// call for it inserts that row, and later calls change its active flag.
void SetLab(CallContext& context, int addressId, bool active)
{
    RequireSystemAdmin(context);
    if (!Exists(context, QStringLiteral("SELECT 1 FROM addresses WHERE address_id = :address"), Address(addressId)))
        throw FacadeError(facade::kAddressUnknownCode);
    // Both statements use the same two names, so the bindings below fit whichever is chosen.
    const QString statement = Exists(context, QStringLiteral("SELECT 1 FROM radiology_labs WHERE address_id = :address"),
                                     Address(addressId))
                                  ? QStringLiteral("UPDATE radiology_labs SET active = :active WHERE address_id = :address")
                                  : QStringLiteral("INSERT INTO radiology_labs (address_id, active) VALUES (:address, :active)");
    SqlQuery(context.Db(), statement).Bind(QStringLiteral("address"), addressId).Bind(QStringLiteral("active"), active).Exec();
}

// Removes the links before the lab, so none is left pointing at a missing lab. The address itself
// stays. An address that is not a lab matches no rows and causes no error.
void DeleteLab(CallContext& context, int addressId)
{
    RequireSystemAdmin(context);
    for (const QString& statement : {QStringLiteral("DELETE FROM radiology_lab_catalogues WHERE address_id = :address"),
                                     QStringLiteral("DELETE FROM radiology_labs WHERE address_id = :address")})
        SqlQuery(context.Db(), statement).Bind(QStringLiteral("address"), addressId).Exec();
}

void AddLabCatalogue(CallContext& context, int addressId, int catId)
{
    RequireSystemAdmin(context);
    // Both ends are checked separately, so the caller learns which of the two is unknown.
    if (!Exists(context, QStringLiteral("SELECT 1 FROM radiology_labs WHERE address_id = :address"), Address(addressId)))
        throw FacadeError(facade::kLabUnknownCode);
    if (!Exists(context, QStringLiteral("SELECT 1 FROM radiology_catalogues WHERE cat_id = :cat"),
                {{QStringLiteral("cat"), catId}}))
        throw FacadeError(facade::kCatalogueUnknownCode);
    const QVariantHash link = {{QStringLiteral("address"), addressId}, {QStringLiteral("cat"), catId}};
    // Adding a link that exists already succeeds without writing, so a repeated call does not
    // create a second row.
    if (Exists(context, QStringLiteral("SELECT 1 FROM radiology_lab_catalogues WHERE address_id = :address AND cat_id = :cat"),
               link))
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO radiology_lab_catalogues (address_id, cat_id) VALUES (:address, :cat)"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("cat"), catId)
        .Exec();
}

// Removing a link that does not exist matches no rows and is no error. Lab and catalogue both
// stay.
void RemoveLabCatalogue(CallContext& context, int addressId, int catId)
{
    RequireSystemAdmin(context);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM radiology_lab_catalogues WHERE address_id = :address AND cat_id = :cat"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("cat"), catId)
        .Exec();
}

} // namespace

// The caller level given here and the check inside each handler go together: reads ask for an
// administrator, writes for a system administrator. An operation moved to another level has to
// change in both places.
void RegisterAdminRadiologyFacade(Dispatcher& dispatcher)
{
    // No row meets "1 = 0", so the client receives an empty data set with all fields, ready for a
    // new catalogue. NewRadiologyItem does the same for items.
    dispatcher.Register(facade::NewRadiologyCatalog, FacadeCaller::Administrator,
                        [](CallContext& context) { return Catalogues(context, QStringLiteral("1 = 0")); });
    dispatcher.Register(facade::GetRadiologyCatalog, FacadeCaller::Administrator, [](CallContext& context, int catId) {
        return Catalogues(context, QStringLiteral("cat_id = :id"), Id(catId));
    });
    dispatcher.Register(facade::GetRadiologyCatalogs, FacadeCaller::Administrator,
                        [](CallContext& context) { return Catalogues(context, QStringLiteral("1 = 1")); });
    dispatcher.Register(facade::NewRadiologyItem, FacadeCaller::Administrator,
                        [](CallContext& context) { return Items(context, QStringLiteral("1 = 0")); });
    dispatcher.Register(facade::GetRadiologyItem, FacadeCaller::Administrator, [](CallContext& context, int itemId) {
        return Items(context, QStringLiteral("item_id = :id"), Id(itemId));
    });
    // Gives one level only, the direct children of the folder; deeper levels take further calls.
    dispatcher.Register(facade::GetRadiologyFolderItems, FacadeCaller::Administrator, [](CallContext& context, int itemId) {
        return Items(context, QStringLiteral("parent_item_id = :id"), Id(itemId));
    });
    // Gives just the top level, the items without a parent. A client opens the tree from here and
    // goes on with GetRadiologyFolderItems.
    dispatcher.Register(facade::GetRadiologyCatalogItems, FacadeCaller::Administrator, [](CallContext& context, int catId) {
        return Items(context, QStringLiteral("cat_id = :id AND parent_item_id IS NULL"), Id(catId));
    });
    dispatcher.Register(facade::UpdateRadiologyCatalogs, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateCatalogues(context, *rows); });
    dispatcher.Register(facade::UpdateRadiologyItems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateItems(context, *rows); });
    dispatcher.Register(facade::ClearRadiologyCatalog, FacadeCaller::SystemAdministrator, ClearCatalogue);
    dispatcher.Register(facade::ImportRadiologyCatalog, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& catalogue, const FacadeDataSet& items) {
                            return ImportCatalogue(context, *catalogue, *items);
                        });
    dispatcher.Register(facade::SetRadiologyLab, FacadeCaller::SystemAdministrator, SetLab);
    dispatcher.Register(facade::DeleteRadiologyLab, FacadeCaller::SystemAdministrator, DeleteLab);
    dispatcher.Register(facade::AddRadiologyLabCatalog, FacadeCaller::SystemAdministrator, AddLabCatalogue);
    dispatcher.Register(facade::RemoveRadiologyLabCatalog, FacadeCaller::SystemAdministrator, RemoveLabCatalogue);
    dispatcher.Register(facade::GetRadiologyLabs, FacadeCaller::Administrator, Labs);
    dispatcher.Register(facade::GetRadiologyLabCatalogs, FacadeCaller::Administrator, LabCatalogues);
}

} // namespace qor
