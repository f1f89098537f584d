/*
 * Answers the administration console's calls on planner codes, resources, waiting lists, planner
 * access and web booking settings, straight from the database. RegisterAdminTmFacades ties each
 * call to a function here; reads check for administrator rights and return rows, while writes,
 * except for planner codes, check the unit concerned. A save takes a delta set, leaves early when
 * it has no rows, checks rights, refuses or clears what hangs on deleted rows, and then hands the
 * delta to ApplyEditedRows with the table's description. That order matters, because the later
 * steps write on the strength of the earlier checks. No state is kept between calls; the session
 * and the database come with the CallContext.
 */
#include "AdminTmOperations.h"

#include "AdminTmFacades.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QSet>

#include <initializer_list>
#include <optional>

namespace qor {

namespace {

using Bindings = QList<std::pair<QString, QVariant>>;

// Ties each database column to the field the client sees, with the value a new row gets where one
// is listed, such as a DefLength of 15. Reading and saving share this description, so a column
// added here turns up in both. Planner codes name no owner column, unlike the three tables below.
const EditableTable kTmCodes = {QStringLiteral("tm_codes"),
                                {
                                    {QStringLiteral("tm_code_id"), IntegerField("TmCodeID")},
                                    {QStringLiteral("name"), TextField("Name", 100), {}, true},
                                    {QStringLiteral("color"), IntegerField("Color"), 0},
                                    {QStringLiteral("description"), TextField("Description", 200), QString()},
                                    {QStringLiteral("active"), BooleanField("Active"), true},
                                    {QStringLiteral("def_length"), IntegerField("DefLength"), 15},
                                    {QStringLiteral("cps_shared"), BooleanField("CPSShared"), false},
                                }};

// A resource keeps the unit that owns it.
const EditableTable kTmResources = {QStringLiteral("tm_resources"),
                                    {
                                        {QStringLiteral("tm_resource_id"), IntegerField("TmResourceID")},
                                        {QStringLiteral("name"), TextField("Name", 100), {}, true},
                                        {QStringLiteral("description"), TextField("Description", 200), QString()},
                                        {QStringLiteral("active"), BooleanField("Active"), true},
                                        {QStringLiteral("unit_id"), IntegerField("OwnedBy"), {}, true},
                                    },
                                    QStringLiteral("unit_id")};

// A waiting list keeps the unit that owns it; a new one without a unit gets the caller's.
const EditableTable kTmWaitLists = {QStringLiteral("tm_wait_lists"),
                                    {
                                        {QStringLiteral("tm_wait_list_id"), IntegerField("TmWaitListID")},
                                        {QStringLiteral("name"), TextField("Name", 100), {}, true},
                                        {QStringLiteral("description"), TextField("Description", 200)},
                                        {QStringLiteral("unit_id"), IntegerField("UnitID"), {}, true},
                                    },
                                    QStringLiteral("unit_id")};

// A unit has at most one settings row; a new one gets the server's defaults for the numbers.
const EditableTable kTmUnitSettings = {
    QStringLiteral("tm_unit_settings"),
    {
        {QStringLiteral("tm_unit_settings_id"), IntegerField("TmUnitSettingsID")},
        {QStringLiteral("unit_id"), IntegerField("UnitID"), {}, true},
        {QStringLiteral("web_bookable_after"), IntegerField("WebBookableAfter"), kDefaultWebBookableAfter},
        {QStringLiteral("web_bookable_before"), IntegerField("WebBookableBefore"), kDefaultWebBookableBefore},
        {QStringLiteral("web_cancel_before"), IntegerField("WebCancelBefore"), kDefaultWebCancelBefore},
        {QStringLiteral("web_cancelation_type"), IntegerField("WebCancelationType")},
        {QStringLiteral("web_info_general"), MemoField("WebInfoGeneral")},
        {QStringLiteral("web_info_conditions"), MemoField("WebInfoConditions")},
        {QStringLiteral("sms_message"), MemoField("SMSMessage")},
    },
    QStringLiteral("unit_id")};

// The statement's columns carry the names of the fields and stand in their order; keep the two in
// step when changing either.
QCborArray Rows(CallContext& context, const QString& statement, const QList<FieldDef>& fields, const Bindings& bindings = {})
{
    SqlQuery query(context.Db(), statement);
    // A value that a statement needs in two places is bound under two names by the callers, as
    // with unit and shared in UnitResources.
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return RowsResult(query, fields);
}

// The where text is pasted into the statement as it stands, so it must be built from fixed text,
// with values passed as bindings. It may also be an ORDER BY alone, or empty for the whole table.
QCborArray TableRows(CallContext& context, const EditableTable& table, const QString& where, const Bindings& bindings = {})
{
    return Rows(context, QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, where), table.Fields(),
                bindings);
}

// Meant for statements that select a constant: a row found yields a valid 1, no row yields an
// invalid variant. What the row holds plays no part.
bool Exists(CallContext& context, const QString& statement, const Bindings& bindings)
{
    SqlQuery query(context.Db(), statement);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return query.ExecScalar().isValid();
}

// Nothing is reported back about the rows touched, so a DELETE that finds no row passes quietly.
// Unlink and the clean-up of deleted lists and resources rely on that.
void Exec(CallContext& context, const QString& statement, const Bindings& bindings)
{
    SqlQuery query(context.Db(), statement);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    query.Exec();
}

// The condition that finds the link row; the bindings are named as the link table's columns.
QString LinkCondition(const Bindings& link)
{
    // With the columns tm_resource_id and unit_id this gives "tm_resource_id = :tm_resource_id AND
    // unit_id = :unit_id". The same pairs can therefore be handed on as the bindings. An empty
    // link would leave nothing after WHERE.
    QStringList conditions;
    for (const auto& [column, value] : link)
        conditions << QStringLiteral("%1 = :%1").arg(column);
    return conditions.join(QStringLiteral(" AND "));
}

// Adds the row of the link table unless it is there.
void LinkOnce(CallContext& context, const QString& table, const Bindings& link)
{
    // A repeated call ends here, so sharing or linking twice is no error and leaves one row.
    if (Exists(context, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table, LinkCondition(link)), link))
        return;
    QStringList columns;
    QStringList values;
    // Placeholders are the column names with a colon, so the link serves as bindings for the
    // INSERT just as it did for the check above.
    for (const auto& [column, value] : link) {
        columns << column;
        values << QLatin1Char(':') + column;
    }
    Exec(context, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), values.join(u',')), link);
}

// Needs the full pair of columns in the link: any column left out would widen the DELETE to
// further rows. A link that is not there is no error.
void Unlink(CallContext& context, const QString& table, const Bindings& link)
{
    Exec(context, QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, LinkCondition(link)), link);
}

// 197 unless the caller administers the unit (or the whole system).
void RequireAdminOfUnit(const CallContext& context, int unitId)
{
    // Comes first, so someone who is no administrator at all is turned away before the level in
    // this unit is looked up.
    RequireAdminRights(context);
    if (AdminLevelOf(context.Db(), context.CurrentSession().userId, unitId) == kNoAdminLevel)
        throw FacadeError(kAdminRightsRequiredCode);
    // Reached only when both checks have passed, since each failure leaves by an exception.
    context.NoteRightsChecked();
}

// Deltas without rows (none for a delta not sent) change nothing, of no unit: true, and the
// check of rights is void.
bool NothingToSave(const CallContext& context, std::initializer_list<const DataSet*> deltas)
{
    // One delta with rows is enough to go on: an empty list delta sent with two category rows
    // gives false, and the save proceeds. Null stands for a delta that was not sent and is
    // skipped.
    for (const DataSet* delta : deltas)
        if (delta && !delta->DeltaRows().isEmpty())
            return false;
    // With no rows there is no unit to ask rights for, so the check is noted here; the callers
    // return straight after and reach none of their own.
    context.NoteRightsChecked();
    return true;
}

// The delta's rows as they are now and as they were read: every unit they name.
void RequireAdminOfOwners(const CallContext& context, const DataSet& delta, const QString& ownerField)
{
    // Still needed when the delta names no unit, as when only categories are saved with a waiting
    // list: the loop below then runs zero times.
    RequireAdminRights(context);
    // A row read with unit 3 that now says 5 asks for rights in both units, and one unit without
    // rights refuses the whole save.
    for (const qint64 unitId : DeltaValuesOf(delta, ownerField))
        RequireAdminOfUnit(context, int(unitId));
}

// A unit's address as the console's unit lists show it, from unit_addresses d.
const QString kUnitAddressColumns = QStringLiteral("NULLIF(d.address1, '') AS Address1, NULLIF(d.address2, '') AS Address2, "
                                                   "NULLIF(d.zip_code, '') AS ZipCode, NULLIF(d.city, '') AS City");

// Goes with kUnitAddressColumns: UnitID and Name first, then the address in the order of that
// text. A unit with no address row and one with blank address columns look alike to the client,
// because the LEFT JOIN and NULLIF both give null.
QList<FieldDef> UnitAddressFields()
{
    return {IntegerField("UnitID"),     TextField("Name", 200),   TextField("Address1", 100),
            TextField("Address2", 100), TextField("ZipCode", 20), TextField("City", 100)};
}

// --- planner codes

QCborArray PlannerCodes(CallContext& context, const QString& where, const Bindings& bindings = {})
{
    // The rights check sits here so that the three registered calls that read codes need none of
    // their own. Unlike WaitLists, this adds no ordering; the caller puts it in the where text.
    RequireAdminRights(context);
    return TableRows(context, kTmCodes, where, bindings);
}

// Codes belong to no unit, so general administrator rights are enough and no owner is checked.
int SaveTmCodes(CallContext& context, DataSet& codes)
{
    if (NothingToSave(context, {&codes}))
        return 0;
    RequireAdminRights(context);
    // The loop only reads, so one code in use refuses the whole delta before any of it is written.
    for (const qint64 codeId : DeletedKeysOf(codes, QStringLiteral("TmCodeID"))) {
        const Bindings code{{QStringLiteral("code"), codeId}};
        // A code counts as used when a planner item, a slot or a waiting list entry names it. A
        // new table that refers to codes needs its own test here, or such codes could be deleted
        // from under it.
        if (Exists(context, QStringLiteral("SELECT 1 FROM tm_items WHERE tm_code_id = :code"), code) ||
            Exists(context, QStringLiteral("SELECT 1 FROM tm_slots WHERE tm_code_id = :code"), code) ||
            Exists(context, QStringLiteral("SELECT 1 FROM tm_wait_entries WHERE tm_code_id = :code"), code))
            throw FacadeError(kTmCodeInUseCode);
    }
    ApplyEditedRows(context.Db(), kTmCodes, codes);
    // Deleted rows are part of the delta and count too: two new codes and one deleted give 3.
    return int(codes.DeltaRows().size());
}

// --- resources

QCborArray NewResources(CallContext& context)
{
    RequireAdminRights(context);
    // The condition is never true, so the answer has no rows, only the fields a new resource is
    // filled in with.
    return TableRows(context, kTmResources, QStringLiteral("WHERE 1 = 0"));
}

// An unknown id gives an empty result here, not error 1183.
QCborArray Resource(CallContext& context, int resourceId)
{
    RequireAdminRights(context);
    return TableRows(context, kTmResources, QStringLiteral("WHERE tm_resource_id = :id"), {{QStringLiteral("id"), resourceId}});
}

QCborArray UnitResources(CallContext& context, int unitId)
{
    RequireAdminRights(context);
    // Returns resources the unit owns and those shared to it; OwnedBy tells them apart. If unit 2
    // owns A and unit 1 shares B to it, both come back, B with OwnedBy 1. EXISTS keeps a resource
    // that is shared to several units to a single row.
    return Rows(context,
                QStringLiteral("SELECT r.tm_resource_id AS TmResourceID, r.name AS Name, r.description AS Description, "
                               "r.active AS Active, r.unit_id AS OwnedBy, u.name AS OwnedByName FROM tm_resources r "
                               "JOIN units u ON u.unit_id = r.unit_id WHERE r.unit_id = :unit OR EXISTS (SELECT 1 FROM "
                               "tm_resource_shares s WHERE s.tm_resource_id = r.tm_resource_id AND s.unit_id = :shared) "
                               "ORDER BY r.name, r.tm_resource_id"),
                {IntegerField("TmResourceID"), TextField("Name", 100), TextField("Description", 200), BooleanField("Active"),
                 IntegerField("OwnedBy"), TextField("OwnedByName", 200)},
                {{QStringLiteral("unit"), unitId}, {QStringLiteral("shared"), unitId}});
}

// Lists the units the resource is shared to. The owner is not among them, as ShareResource refuses
// to link it, whereas WaitListUnits does include the owner.
QCborArray ResourceUnits(CallContext& context, int resourceId)
{
    RequireAdminRights(context);
    return Rows(context,
                QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name FROM tm_resource_shares s "
                               "JOIN units u ON u.unit_id = s.unit_id WHERE s.tm_resource_id = :resource ORDER BY u.name"),
                {IntegerField("UnitID"), TextField("Name", 200)}, {{QStringLiteral("resource"), resourceId}});
}

// The unit that owns the resource; 1183 when there is none.
int ResourceOwner(CallContext& context, int resourceId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id FROM tm_resources WHERE tm_resource_id = :id"));
    const QVariant owner = query.Bind(QStringLiteral("id"), resourceId).ExecScalar();
    // An invalid value means no row was found. Without this test toInt would turn it into 0 and
    // callers would compare against a unit that is none.
    if (!owner.isValid())
        throw FacadeError(kTmResourceNotFoundCode);
    return owner.toInt();
}

void ShareResource(CallContext& context, int unitId, int resourceId)
{
    // Rights are asked for the unit that receives the resource.
    RequireAdminOfUnit(context, unitId);
    // The owner already has the resource through unit_id, so a share row for it would say the same
    // thing twice. The lookup also refuses an unknown resource, before a link to it could be
    // written.
    if (ResourceOwner(context, resourceId) == unitId)
        throw FacadeError(kTmOwnUnitOfResourceCode);
    LinkOnce(context, QStringLiteral("tm_resource_shares"),
             {{QStringLiteral("tm_resource_id"), resourceId}, {QStringLiteral("unit_id"), unitId}});
}

// The resource is not looked up, so an unknown one, or one not shared to the unit, leaves the
// table as it was.
void UnshareResource(CallContext& context, int unitId, int resourceId)
{
    RequireAdminOfUnit(context, unitId);
    Unlink(context, QStringLiteral("tm_resource_shares"),
           {{QStringLiteral("tm_resource_id"), resourceId}, {QStringLiteral("unit_id"), unitId}});
}

int SaveResources(CallContext& context, DataSet& resources)
{
    if (NothingToSave(context, {&resources}))
        return 0;
    // Must come before the loop, which already deletes share rows.
    RequireAdminOfOwners(context, resources, QStringLiteral("OwnedBy"));
    for (const qint64 resourceId : DeletedKeysOf(resources, QStringLiteral("TmResourceID"))) {
        const Bindings resource{{QStringLiteral("resource"), resourceId}};
        // Items, periods and waiting list entries block the deletion of a resource; shares do not,
        // they go with it.
        if (Exists(context, QStringLiteral("SELECT 1 FROM tm_items WHERE tm_resource_id = :resource"), resource) ||
            Exists(context, QStringLiteral("SELECT 1 FROM tm_periods WHERE tm_resource_id = :resource"), resource) ||
            Exists(context, QStringLiteral("SELECT 1 FROM tm_wait_entries WHERE tm_resource_id = :resource"), resource))
            throw FacadeError(kTmResourceInUseCode);
        // Done before ApplyEditedRows removes the resource itself, so that no share row is left
        // naming a resource that is gone.
        Exec(context, QStringLiteral("DELETE FROM tm_resource_shares WHERE tm_resource_id = :resource"), resource);
    }
    ApplyEditedRows(context.Db(), kTmResources, resources);
    return int(resources.DeltaRows().size());
}

// Lists every unit, not just those the caller administers, and takes no filter.
QCborArray AllUnits(CallContext& context)
{
    RequireAdminRights(context);
    return Rows(context, QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units ORDER BY name, unit_id"),
                {IntegerField("UnitID"), TextField("Name", 200)});
}

// --- waiting lists

QCborArray WaitLists(CallContext& context, const QString& where, const Bindings& bindings = {})
{
    RequireAdminRights(context);
    // The ordering is added here, so the where text must not bring its own. An empty text gives
    // all lists.
    return TableRows(context, kTmWaitLists, where + QStringLiteral(" ORDER BY name, tm_wait_list_id"), bindings);
}

QCborArray UnitWaitLists(CallContext& context, int unitId)
{
    // Finds lists the unit owns and lists it is linked to. A list comes back once even if both
    // hold, since the links are tested with IN and not joined. Rights are checked in WaitLists.
    return WaitLists(context,
                     QStringLiteral("WHERE unit_id = :unit OR tm_wait_list_id IN (SELECT tm_wait_list_id FROM "
                                    "tm_wait_list_units WHERE unit_id = :linked)"),
                     {{QStringLiteral("unit"), unitId}, {QStringLiteral("linked"), unitId}});
}

QCborArray WaitListCategories(CallContext& context, int waitListId)
{
    RequireAdminRights(context);
    // The order is the one ApplyCategoryChanges gives through sort_order; the term's name decides
    // between equal positions.
    return Rows(context,
                QStringLiteral("SELECT c.tm_wait_list_id AS TmWaitListID, c.term_id AS TermID, t.term_name AS TermName "
                               "FROM tm_wait_list_categories c JOIN terms t ON t.term_id = c.term_id "
                               "WHERE c.tm_wait_list_id = :list ORDER BY c.sort_order, t.term_name"),
                {IntegerField("TmWaitListID"), IntegerField("TermID"), TextField("TermName", 200)},
                {{QStringLiteral("list"), waitListId}});
}

// The terms that categorise the entries of some waiting list.
QCborArray AllCategories(CallContext& context)
{
    // A term used by several waiting lists comes back once, and one used by none is left out.
    RequireAdminRights(context);
    return Rows(context,
                QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM terms t WHERE t.term_id IN "
                               "(SELECT term_id FROM tm_wait_list_categories) ORDER BY t.term_name, t.term_id"),
                {IntegerField("TermID"), TextField("TermName", 200)});
}

// The unit that owns the waiting list; 1184 when there is none.
int WaitListOwner(CallContext& context, int waitListId)
{
    // Checks no rights; callers use the owner to do that or to compare it with a unit.
    // SaveWaitList calls it after the rows are applied, so it also finds a list just added.
    SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id FROM tm_wait_lists WHERE tm_wait_list_id = :id"));
    const QVariant owner = query.Bind(QStringLiteral("id"), waitListId).ExecScalar();
    if (!owner.isValid())
        throw FacadeError(kTmWaitListNotFoundCode);
    return owner.toInt();
}

// A waiting list goes with its categories, further units and access levels, never with its entries.
void ClearDeletedWaitLists(CallContext& context, const DataSet& lists)
{
    for (const qint64 listId : DeletedKeysOf(lists, QStringLiteral("TmWaitListID"))) {
        const Bindings list{{QStringLiteral("list"), listId}};
        // Entries are tested before the list's links are deleted, so a list that is refused here
        // has not lost its own categories, units or access levels.
        if (Exists(context, QStringLiteral("SELECT 1 FROM tm_wait_entries WHERE tm_wait_list_id = :list"), list))
            throw FacadeError(kTmWaitListInUseCode);
        Exec(context, QStringLiteral("DELETE FROM tm_wait_list_categories WHERE tm_wait_list_id = :list"), list);
        Exec(context, QStringLiteral("DELETE FROM tm_wait_list_units WHERE tm_wait_list_id = :list"), list);
        Exec(context, QStringLiteral("DELETE FROM tm_wait_list_access_levels WHERE tm_wait_list_id = :list"), list);
    }
}

// Has to run before the owners are checked, so that the unit filled in is checked like one the
// client sent. With session unit 7, a new list without a unit gets 7, and the caller must then
// administer unit 7.
void GiveNewListsTheCallersUnit(const CallContext& context, DataSet& lists)
{
    Field& unit = lists.FieldByName(QStringLiteral("UnitID"));
    for (lists.First(); !lists.Eof(); lists.Next()) {
        // Only new rows with no unit are touched; a new list that names a unit keeps it, and so
        // does a row that was read earlier.
        if (lists.UpdateStatus() == RowStatus::New && unit.IsNull()) {
            lists.Edit();
            unit.SetAsInteger(context.CurrentSession().unitId);
            lists.Post();
        }
    }
}

// The list whose categories change: the one the category rows name, or the one new or changed
// list row; none when nothing changes.
std::optional<qint64> ListOfCategories(const DataSet& lists, const QList<qint64>& newIds, const DataSet& categories)
{
    if (categories.DeltaRows().isEmpty())
        return std::nullopt;
    // A set, so that the category rows and the list row may both name the list and still count as
    // one.
    QSet<qint64> named;
    for (const qint64 listId : DeltaValuesOf(categories, QStringLiteral("TmWaitListID"))) {
        // Zero and negative ids name no stored list. If the categories carry -1 and the one new
        // list was stored as 42, the set ends up holding just 42, from newIds below.
        if (listId > 0)
            named.insert(listId);
    }
    const QList<DeltaRow> rows = lists.DeltaRows();
    // With a single new row, the first of newIds is that row's id, provided newIds comes from
    // applying this same delta. With several list rows none is picked, and the category rows alone
    // must settle it.
    if (rows.size() == 1 && rows.first().status == RowStatus::New)
        named.insert(newIds.first());
    else if (rows.size() == 1 && rows.first().status == RowStatus::Modified)
        named.insert(ToPublic(FieldType::Integer, rows.first().values[lists.FieldByName(QStringLiteral("TmWaitListID")).Index()])
                         .toLongLong());
    // Neither none nor several will do: category rows naming 4 beside a changed list 5 give two
    // ids and are refused. A deleted list adds nothing here; if the categories still name it, the
    // id goes through and WaitListOwner answers 1184.
    if (named.size() != 1)
        throw FacadeProtocolError(QStringLiteral("The categories are saved with the one waiting list they belong to"));
    return *named.begin();
}

// Deleted rows leave the list, new ones join it at its end, a changed row does both.
void ApplyCategoryChanges(CallContext& context, qint64 listId, const DataSet& categories)
{
    const int term = categories.FieldByName(QStringLiteral("TermID")).Index();
    // Takes either the originals or the current values of a row, because a changed category has
    // one term to remove and another to add.
    const auto termOf = [term](const QList<QVariant>& cells) { return ToPublic(FieldType::Integer, cells[term]).toLongLong(); };
    const QList<DeltaRow> rows = categories.DeltaRows();
    // All removals run before the first insert. If one row changes term 5 to 6 and another 6 to 5,
    // both are removed and then both added. Row by row, 6 would be skipped as present and then
    // deleted by the second row.
    for (const DeltaRow& row : rows) {
        if (row.status != RowStatus::New)
            Exec(context, QStringLiteral("DELETE FROM tm_wait_list_categories WHERE tm_wait_list_id = :list AND term_id = :term"),
                 {{QStringLiteral("list"), listId}, {QStringLiteral("term"), termOf(row.originals)}});
    }
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            continue;
        const Bindings category{{QStringLiteral("list"), listId}, {QStringLiteral("term"), termOf(row.values)}};
        // A term already in the list keeps its place and is not added twice, even if two rows of
        // the delta bring it.
        if (Exists(context,
                   QStringLiteral("SELECT 1 FROM tm_wait_list_categories WHERE tm_wait_list_id = :list AND term_id = :term"),
                   category))
            continue;
        // Positions 0, 1 and 4 make the next one 5; gaps left by removed terms are not closed. For
        // a list without categories MAX is null, COALESCE gives 0, and the aggregate still returns
        // the one row the INSERT needs.
        Exec(context,
             QStringLiteral("INSERT INTO tm_wait_list_categories (tm_wait_list_id, term_id, sort_order) SELECT :list, :term, "
                            "COALESCE(MAX(sort_order) + 1, 0) FROM tm_wait_list_categories WHERE tm_wait_list_id = :of"),
             category + Bindings{{QStringLiteral("of"), listId}});
    }
}

int SaveWaitList(CallContext& context, DataSet& lists, const DataSet* categories)
{
    // Categories may be null, when the client sent none, or come with an empty list delta, when
    // only the categories changed.
    if (NothingToSave(context, {&lists, categories}))
        return 0;
    RequireAdminRights(context);
    GiveNewListsTheCallersUnit(context, lists);
    RequireAdminOfOwners(context, lists, QStringLiteral("UnitID"));
    // The links of deleted lists go before ApplyEditedRows deletes the lists themselves, and after
    // the owners' rights are checked.
    ClearDeletedWaitLists(context, lists);
    // The ids of new lists are known only from here on, which is why the categories are handled
    // last.
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kTmWaitLists, lists);
    if (categories) {
        if (const std::optional<qint64> listId = ListOfCategories(lists, newIds, *categories)) {
            // The owner is read from the database, since the category rows carry no unit. When
            // only categories were sent, this is the one check against the list's unit.
            RequireAdminOfUnit(context, WaitListOwner(context, int(*listId)));
            ApplyCategoryChanges(context, *listId, *categories);
        }
    }
    // Counts list rows only, so a save that changed nothing but categories returns 0.
    return int(lists.DeltaRows().size());
}

void AddWaitListUnit(CallContext& context, int waitListId, int unitId)
{
    RequireAdminOfUnit(context, unitId);
    // The owner has the list already, so adding it is quietly accepted; ShareResource treats the
    // same case as an error. An unknown list ends in 1184.
    if (WaitListOwner(context, waitListId) == unitId)
        return;
    LinkOnce(context, QStringLiteral("tm_wait_list_units"),
             {{QStringLiteral("tm_wait_list_id"), waitListId}, {QStringLiteral("unit_id"), unitId}});
}

void RemoveWaitListUnit(CallContext& context, int waitListId, int unitId)
{
    RequireAdminOfUnit(context, unitId);
    // The owner has no link row to delete, so the call would change nothing; the error tells the
    // caller that the owner cannot be removed this way.
    if (WaitListOwner(context, waitListId) == unitId)
        throw FacadeError(kTmOwnUnitOfWaitListCode);
    Unlink(context, QStringLiteral("tm_wait_list_units"),
           {{QStringLiteral("tm_wait_list_id"), waitListId}, {QStringLiteral("unit_id"), unitId}});
}

// The owner first, then the further units by name.
QCborArray WaitListUnits(CallContext& context, int waitListId)
{
    RequireAdminRights(context);
    // The join fixes l to the one list asked for, so each unit can be compared with its owner. An
    // unknown list therefore gives no rows, not 1184. The LEFT JOIN keeps units without an
    // address.
    return Rows(context,
                QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, ") + kUnitAddressColumns +
                    QStringLiteral(" FROM units u JOIN tm_wait_lists l ON l.tm_wait_list_id = :owned "
                                   "LEFT JOIN unit_addresses d ON d.unit_id = u.unit_id WHERE u.unit_id = l.unit_id "
                                   "OR u.unit_id IN (SELECT unit_id FROM tm_wait_list_units WHERE tm_wait_list_id = :linked) "
                                   "ORDER BY CASE WHEN u.unit_id = l.unit_id THEN 0 ELSE 1 END, u.name"),
                UnitAddressFields(), {{QStringLiteral("owned"), waitListId}, {QStringLiteral("linked"), waitListId}});
}

// 1620 for an access level that does not exist.
void RequireAccessLevel(CallContext& context, int accessLevelId)
{
    // Tests existence, not rights. Callers check the unit first, so a caller without rights gets
    // 197 whether or not the level exists.
    if (!Exists(context, QStringLiteral("SELECT 1 FROM access_levels WHERE access_level_id = :level"),
                {{QStringLiteral("level"), accessLevelId}}))
        throw FacadeError(kTmAccessLevelNotFoundCode);
}

QCborArray AccessLevelWaitLists(CallContext& context, int accessLevelId)
{
    // Rights are checked in WaitLists; a level that does not exist gives an empty result.
    return WaitLists(context,
                     QStringLiteral("WHERE tm_wait_list_id IN (SELECT tm_wait_list_id FROM tm_wait_list_access_levels "
                                    "WHERE access_level_id = :level)"),
                     {{QStringLiteral("level"), accessLevelId}});
}

void AddWaitListAccessLevel(CallContext& context, int waitListId, int accessLevelId)
{
    // Here the unit that owns the list decides, not a unit passed in. The owner is looked up
    // before the rights are checked, so an unknown list gives 1184 even to a caller without
    // rights.
    RequireAdminOfUnit(context, WaitListOwner(context, waitListId));
    RequireAccessLevel(context, accessLevelId);
    LinkOnce(context, QStringLiteral("tm_wait_list_access_levels"),
             {{QStringLiteral("tm_wait_list_id"), waitListId}, {QStringLiteral("access_level_id"), accessLevelId}});
}

// The access level is not checked for existence, as removing one that is unknown or not linked
// deletes nothing.
void RemoveWaitListAccessLevel(CallContext& context, int waitListId, int accessLevelId)
{
    RequireAdminOfUnit(context, WaitListOwner(context, waitListId));
    Unlink(context, QStringLiteral("tm_wait_list_access_levels"),
           {{QStringLiteral("tm_wait_list_id"), waitListId}, {QStringLiteral("access_level_id"), accessLevelId}});
}

QCborArray WaitListAccessLevels(CallContext& context, int waitListId)
{
    RequireAdminRights(context);
    // Reads the same link table as AccessLevelWaitLists, from the side of the list.
    return Rows(context,
                QStringLiteral("SELECT a.access_level_id AS AccessLevelID, a.name AS Name FROM access_levels a "
                               "JOIN tm_wait_list_access_levels l ON l.access_level_id = a.access_level_id "
                               "WHERE l.tm_wait_list_id = :list ORDER BY a.name, a.access_level_id"),
                {IntegerField("AccessLevelID"), TextField("Name", 50)}, {{QStringLiteral("list"), waitListId}});
}

// --- planner access of access levels

void AddAccessUnit(CallContext& context, int unitId, int accessLevelId)
{
    // Rights are asked for the unit being opened to the level; the level itself belongs to no unit
    // in this check.
    RequireAdminOfUnit(context, unitId);
    RequireAccessLevel(context, accessLevelId);
    LinkOnce(context, QStringLiteral("tm_access_units"),
             {{QStringLiteral("access_level_id"), accessLevelId}, {QStringLiteral("unit_id"), unitId}});
}

// Like the other removals it accepts a pair that is not linked, so it can be repeated without
// error.
void RemoveAccessUnit(CallContext& context, int unitId, int accessLevelId)
{
    RequireAdminOfUnit(context, unitId);
    Unlink(context, QStringLiteral("tm_access_units"),
           {{QStringLiteral("access_level_id"), accessLevelId}, {QStringLiteral("unit_id"), unitId}});
}

QCborArray AccessUnits(CallContext& context, int accessLevelId)
{
    RequireAdminRights(context);
    // Starts from the links, so only units opened to this level appear, with or without an
    // address.
    return Rows(context,
                QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, ") + kUnitAddressColumns +
                    QStringLiteral(" FROM units u JOIN tm_access_units a ON a.unit_id = u.unit_id "
                                   "LEFT JOIN unit_addresses d ON d.unit_id = u.unit_id WHERE a.access_level_id = :level "
                                   "ORDER BY u.name, u.unit_id"),
                UnitAddressFields(), {{QStringLiteral("level"), accessLevelId}});
}

// --- web booking settings

QCborArray UnitSettings(CallContext& context, int unitId)
{
    RequireAdminRights(context);
    // A unit that has no settings row gives an empty result; the defaults in kTmUnitSettings are
    // not filled in on reading.
    return TableRows(context, kTmUnitSettings, QStringLiteral("WHERE unit_id = :unit"), {{QStringLiteral("unit"), unitId}});
}

QCborArray SettingsUnits(CallContext& context)
{
    RequireAdminRights(context);
    // The inner join leaves out units that have no settings row.
    return Rows(context,
                QStringLiteral("SELECT u.name AS Name, s.unit_id AS UnitID FROM tm_unit_settings s "
                               "JOIN units u ON u.unit_id = s.unit_id ORDER BY u.name, u.unit_id"),
                {TextField("Name", 200), IntegerField("UnitID")});
}

void SaveUnitSettings(CallContext& context, DataSet& settings)
{
    if (NothingToSave(context, {&settings}))
        return;
    // Settings have nothing hanging on them that is tested or cleared here, so the rows are
    // applied right after the rights check.
    RequireAdminOfOwners(context, settings, QStringLiteral("UnitID"));
    ApplyEditedRows(context.Db(), kTmUnitSettings, settings);
}

} // namespace

// Reads and the saving of planner codes are registered for Administrator. Calls that change
// something belonging to a unit are registered for UnitAdministrator, and their functions check
// that unit themselves. A new call of the second kind needs such a check too.
void RegisterAdminTmFacades(Dispatcher& dispatcher)
{
    namespace codes = AdminTmCodeFacade;
    // Lambdas stand where a call needs a fixed where text or its data set unwrapped; other
    // functions are registered directly, so their parameters are the call's parameters.
    dispatcher.Register(codes::GetTmCodes, FacadeCaller::Administrator,
                        [](CallContext& context) { return PlannerCodes(context, QStringLiteral("ORDER BY name, tm_code_id")); });
    dispatcher.Register(codes::GetTmCode, FacadeCaller::Administrator, [](CallContext& context, int codeId) {
        return PlannerCodes(context, QStringLiteral("WHERE tm_code_id = :code"), {{QStringLiteral("code"), codeId}});
    });
    dispatcher.Register(codes::GetNewTmCodes, FacadeCaller::Administrator,
                        [](CallContext& context) { return PlannerCodes(context, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(codes::SaveTmCodes, FacadeCaller::Administrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveTmCodes(context, *rows); });

    namespace resources = AdminTmResourceFacade;
    dispatcher.Register(resources::GetNewResources, FacadeCaller::Administrator, NewResources);
    dispatcher.Register(resources::GetResource, FacadeCaller::Administrator, Resource);
    dispatcher.Register(resources::GetUnitResources, FacadeCaller::Administrator, UnitResources);
    dispatcher.Register(resources::GetResourceUnits, FacadeCaller::Administrator, ResourceUnits);
    dispatcher.Register(resources::ShareResource, FacadeCaller::UnitAdministrator, ShareResource);
    dispatcher.Register(resources::UnshareResource, FacadeCaller::UnitAdministrator, UnshareResource);
    dispatcher.Register(resources::SaveResources, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveResources(context, *rows); });
    dispatcher.Register(resources::GetUnits, FacadeCaller::Administrator, AllUnits);

    namespace lists = AdminTmWaitListFacade;
    dispatcher.Register(lists::GetUnitWaitLists, FacadeCaller::Administrator, UnitWaitLists);
    dispatcher.Register(lists::GetWaitList, FacadeCaller::Administrator, [](CallContext& context, int waitListId) {
        return WaitLists(context, QStringLiteral("WHERE tm_wait_list_id = :id"), {{QStringLiteral("id"), waitListId}});
    });
    dispatcher.Register(lists::GetNewWaitLists, FacadeCaller::Administrator,
                        [](CallContext& context) { return WaitLists(context, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(lists::GetWaitListCategories, FacadeCaller::Administrator, WaitListCategories);
    dispatcher.Register(lists::GetCategories, FacadeCaller::Administrator, AllCategories);
    dispatcher.Register(lists::SaveWaitList, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows, const std::optional<FacadeDataSet>& categories) {
                            // The second data set may be missing from the call; it then becomes
                            // null, which SaveWaitList takes as no change to the categories.
                            return SaveWaitList(context, *rows, categories ? categories->get() : nullptr);
                        });
    // The empty text leaves out the condition, so this returns the lists of all units.
    dispatcher.Register(lists::GetWaitLists, FacadeCaller::Administrator,
                        [](CallContext& context) { return WaitLists(context, QString()); });
    dispatcher.Register(lists::AddUnit, FacadeCaller::UnitAdministrator, AddWaitListUnit);
    dispatcher.Register(lists::RemoveUnit, FacadeCaller::UnitAdministrator, RemoveWaitListUnit);
    dispatcher.Register(lists::GetWaitListUnits, FacadeCaller::Administrator, WaitListUnits);
    dispatcher.Register(lists::GetAccessLevelWaitLists, FacadeCaller::Administrator, AccessLevelWaitLists);
    dispatcher.Register(lists::AddAccessLevel, FacadeCaller::UnitAdministrator, AddWaitListAccessLevel);
    dispatcher.Register(lists::RemoveAccessLevel, FacadeCaller::UnitAdministrator, RemoveWaitListAccessLevel);
    dispatcher.Register(lists::GetWaitListAccessLevels, FacadeCaller::Administrator, WaitListAccessLevels);

    namespace access = AdminTmAccessFacade;
    dispatcher.Register(access::AddUnit, FacadeCaller::UnitAdministrator, AddAccessUnit);
    dispatcher.Register(access::RemoveUnit, FacadeCaller::UnitAdministrator, RemoveAccessUnit);
    dispatcher.Register(access::GetUnits, FacadeCaller::Administrator, AccessUnits);

    namespace settings = AdminTmUnitSettingsFacade;
    dispatcher.Register(settings::GetUnitSettings, FacadeCaller::Administrator, UnitSettings);
    dispatcher.Register(settings::GetSettingsUnits, FacadeCaller::Administrator, SettingsUnits);
    // Returns nothing to the client, unlike the other saves, which return a count of rows.
    dispatcher.Register(settings::SaveUnitSettings, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { SaveUnitSettings(context, *rows); });
}

} // namespace qor
