/*
 * Serves the waiting-list calls: reading, saving and listing entries and their stored versions. An
 * entry travels as three data sets, its own row, its patients and its data-row links. Access hangs
 * on the unit that owns the entry's list, so reads go from entry to list to unit before any
 * content is fetched. A save writes the row, replaces the children, reads the result back and
 * files that as a snapshot under the new version number, so these steps must keep their order.
 */
#include "TmWaitList.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "PlannerAccess.h"
#include "PlannerRows.h"
#include "QueryToDataSet.h"
#include "RecordsetSnapshot.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "TmWaitListFacade.h"

namespace qor {

namespace {

using TmWaitListFacade::WaitingTriple;

// The select list shared by the single read and the patient listing. Both queries must give
// tm_wait_entries the alias e. The names after AS are those EntryFields declares, in the same
// order, so a new column has to be added in both places.
const QString kEntryColumns = QStringLiteral(
    "e.tm_w_item_id AS TmWItemID, e.tm_wait_list_id AS TmWaitListID, e.user_id AS UserID, "
    "e.tm_resource_id AS TmResourceID, e.tm_code_id AS TmCodeID, e.description AS Description, e.why AS Why, "
    "e.todo AS ToDo, e.priority AS Priority, e.category_id AS CategoryID, e.book_before AS BookBefore, "
    "e.waited_since AS WaitedSince, e.called AS Called, e.booked AS Booked, e.deleted AS Deleted, "
    "e.tm_item_id AS TmItemID, e.tm_item_link_id AS TmItemLinkID, e.version AS TmWItemVersion");

// The client-side layout of an entry row, also used for the empty row set of a new entry. The
// patient listing appends its own three fields to it.
QList<FieldDef> EntryFields()
{
    // The id fields are 38 wide because a GUID has 36 characters and is kept with its two braces.
    return {TextField("TmWItemID", 38),  IntegerField("TmWaitListID"), IntegerField("UserID"),
            IntegerField("TmResourceID"), IntegerField("TmCodeID"),    TextField("Description", 200),
            MemoField("Why"),            MemoField("ToDo"),           IntegerField("Priority"),
            IntegerField("CategoryID"),  DateTimeField("BookBefore"), DateTimeField("WaitedSince"),
            BooleanField("Called"),      BooleanField("Booked"),      BooleanField("Deleted"),
            TextField("TmItemID", 38),   TextField("TmItemLinkID", 38), IntegerField("TmWItemVersion")};
}

QList<FieldDef> PatientFields() { return {IntegerField("PatientID"), TextField("PatientName", 200)}; }
QList<FieldDef> LinkFields() { return {IntegerField("DataRowID"), IntegerField("ModuleID"), IntegerField("JournalTypeID")}; }

// The unit of the list; 347 for an unknown list.
int UnitOfList(Database& database, const QVariant& listId)
{
    // A null list id matches no row in SQL, so an entry saved without a list is refused with 347
    // as well.
    const QVariant unit = SqlQuery(database, QStringLiteral("SELECT unit_id FROM tm_wait_lists WHERE tm_wait_list_id = :id"))
                              .Bind(QStringLiteral("id"), listId)
                              .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kWaitListNotFoundCode);
    return unit.toInt();
}

// The entry's list, or nothing for an unknown entry.
QVariant ListOfEntry(Database& database, const QString& entryId)
{
    return SqlQuery(database, QStringLiteral("SELECT tm_wait_list_id FROM tm_wait_entries WHERE tm_w_item_id = :id"))
        .Bind(QStringLiteral("id"), entryId)
        .ExecScalar();
}

// Turns a client's entry id into the stored form and checks access on the way. Malformed text
// gives 346, an unknown entry 344, and a caller outside the unit is stopped by RequireUnitMember.
// Callers should query with the returned id, not with the text they were given, since that may
// lack braces or be in lower case.
QString RequireReadableEntry(const CallContext& context, const QString& entryId)
{
    const QString id = RequireGuidText(entryId);
    const QVariant list = ListOfEntry(context.Db(), id);
    if (list.isNull())
        throw FacadeError(kWaitingEntryNotFoundCode);
    RequireUnitMember(context, UnitOfList(context.Db(), list));
    return id;
}

// Reads without any rights check, so callers must have checked the unit first. The id has to be in
// its upper-case brace form already. SaveEntry uses it too, to see what was really stored.
WaitingTriple ReadStoredEntry(Database& database, const QString& id)
{
    SqlQuery entry(database, QStringLiteral("SELECT %1 FROM tm_wait_entries e WHERE e.tm_w_item_id = :id").arg(kEntryColumns));
    entry.Bind(QStringLiteral("id"), id).Exec();
    // Sorting by the row id of the link table gives a stable patient order. The join leaves out a
    // link whose patient row does not exist.
    SqlQuery patients(database, QStringLiteral("SELECT wp.patient_id AS PatientID, p.name AS PatientName "
                                               "FROM tm_wait_entry_patients wp JOIN patients p ON p.patient_id = wp.patient_id "
                                               "WHERE wp.tm_w_item_id = :id ORDER BY wp.tm_wait_patient_id"));
    patients.Bind(QStringLiteral("id"), id).Exec();
    SqlQuery links(database, QStringLiteral("SELECT data_row_id AS DataRowID, module_id AS ModuleID, "
                                            "journal_type_id AS JournalTypeID FROM tm_wait_entry_links "
                                            "WHERE tm_w_item_id = :id ORDER BY tm_wait_link_row_id"));
    links.Bind(QStringLiteral("id"), id).Exec();
    // The order entry, patients, links is the one SaveEntry unpacks and snapshots, so the three
    // must not be swapped.
    return {QueryToDataSet(entry, EntryFields()), QueryToDataSet(patients, PatientFields()),
            QueryToDataSet(links, LinkFields())};
}

WaitingTriple ReadEntry(CallContext& context, const QString& entryId)
{
    return ReadStoredEntry(context.Db(), RequireReadableEntry(context, entryId));
}

// Access follows the list the entry is on now, not the one it was on in the requested version. The
// content comes from the stored snapshot, so later changes to the entry do not show in it.
WaitingTriple ReadEntryVersion(CallContext& context, const QString& entryId, int version)
{
    const QString id = RequireReadableEntry(context, entryId);
    const QVariant content = SqlQuery(context.Db(), QStringLiteral("SELECT content FROM tm_wait_entry_versions "
                                                                   "WHERE tm_w_item_id = :id AND version = :version"))
                                 .Bind(QStringLiteral("id"), id)
                                 .Bind(QStringLiteral("version"), version)
                                 .ExecScalar();
    return TripleOfVersion(content, kWaitingEntryNotFoundCode);
}

// Maps an unset reference to null: 0, -1 and text that is no number become null, while 7 is passed
// on unchanged. This keeps a client's zero from being stored as the id of a user, resource or
// code.
QVariant PositiveOrNull(const QVariant& value)
{
    return value.isNull() || value.toInt() <= 0 ? QVariant() : value;
}

// Inserts or updates the entry's own row, without checking rights. An update overwrites each
// column it names, so the data set must carry the full row: a description left null clears the
// stored one.
void WriteEntryRow(CallContext& context, const QString& id, bool isNew, const DataSet& entry)
{
    // Both statements share their placeholders except :by and :at. The version is counted in the
    // database: an insert stores 1, and an update of version 4 gives 5, whatever version the
    // client sent.
    SqlQuery query(context.Db(),
                   isNew ? QStringLiteral("INSERT INTO tm_wait_entries (tm_w_item_id, tm_wait_list_id, user_id, "
                                          "tm_resource_id, tm_code_id, description, why, todo, priority, category_id, "
                                          "book_before, waited_since, called, booked, deleted, tm_item_id, "
                                          "tm_item_link_id, version, created_by, created) VALUES (:id, :list, :user, "
                                          ":resource, :code, :description, :why, :todo, :priority, :category, :before, "
                                          ":since, :called, :booked, :deleted, :item, :link, 1, :by, :at)")
                         : QStringLiteral("UPDATE tm_wait_entries SET tm_wait_list_id = :list, user_id = :user, "
                                          "tm_resource_id = :resource, tm_code_id = :code, description = :description, "
                                          "why = :why, todo = :todo, priority = :priority, category_id = :category, "
                                          "book_before = :before, waited_since = :since, called = :called, "
                                          "booked = :booked, deleted = :deleted, tm_item_id = :item, "
                                          "tm_item_link_id = :link, version = version + 1 WHERE tm_w_item_id = :id"));
    // An entry without a waiting date counts as waiting from this moment. This holds for an update
    // too, so a client has to send the old date back to keep the patient's place in the order.
    const QVariant since = ValueOf(entry, "WaitedSince");
    query.Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("list"), ValueOf(entry, "TmWaitListID"))
        .Bind(QStringLiteral("user"), PositiveOrNull(ValueOf(entry, "UserID")))
        .Bind(QStringLiteral("resource"), PositiveOrNull(ValueOf(entry, "TmResourceID")))
        .Bind(QStringLiteral("code"), PositiveOrNull(ValueOf(entry, "TmCodeID")))
        .Bind(QStringLiteral("description"), ValueOf(entry, "Description"))
        .Bind(QStringLiteral("why"), ValueOf(entry, "Why"))
        .Bind(QStringLiteral("todo"), ValueOf(entry, "ToDo"))
        .Bind(QStringLiteral("priority"), ValueOf(entry, "Priority").toInt())
        .Bind(QStringLiteral("category"), ValueOf(entry, "CategoryID"))
        .Bind(QStringLiteral("before"), ValueOf(entry, "BookBefore"))
        .Bind(QStringLiteral("since"), since.isNull() ? QVariant(WallClockMs(Now())) : since)
        .Bind(QStringLiteral("called"), FlagOf(entry, "Called"))
        .Bind(QStringLiteral("booked"), FlagOf(entry, "Booked"))
        .Bind(QStringLiteral("deleted"), FlagOf(entry, "Deleted"))
        .Bind(QStringLiteral("item"), OptionalGuid(ValueOf(entry, "TmItemID")))
        .Bind(QStringLiteral("link"), OptionalGuid(ValueOf(entry, "TmItemLinkID")));
    // Only the INSERT has these two placeholders. An update leaves the creator and the creation
    // time as they were.
    if (isNew)
        query.Bind(QStringLiteral("by"), context.CurrentSession().userId).Bind(QStringLiteral("at"), WallClockMs(Now()));
    query.Exec();
}

// Makes the stored patients and links equal to the given sets by deleting the old rows and
// inserting the new ones. An empty set therefore removes what was there. The entry row must have
// been written before, as the new rows refer to its id.
void ReplaceEntryChildren(Database& database, const QString& id, DataSet& patients, DataSet& links)
{
    // Table names cannot be bound as parameters. They are put into the text here, which is fine as
    // long as they come from these two literals.
    for (const QString& table : {QStringLiteral("tm_wait_entry_patients"), QStringLiteral("tm_wait_entry_links")})
        SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE tm_w_item_id = :id").arg(table)).Bind(QStringLiteral("id"), id).Exec();
    SqlQuery addPatient(database, QStringLiteral("INSERT INTO tm_wait_entry_patients (tm_w_item_id, patient_id) "
                                                 "VALUES (:id, :patient)"));
    // The one prepared statement is bound anew for each patient. First() rewinds the set, so the
    // position it arrives in does not matter.
    for (patients.First(); !patients.Eof(); patients.Next())
        addPatient.Bind(QStringLiteral("id"), id).Bind(QStringLiteral("patient"), patients.FieldByName("PatientID").Value()).Exec();
    InsertDataRowLinks(database, QStringLiteral("tm_wait_entry_links"), QStringLiteral("tm_w_item_id"), id, links);
}

// Creates or updates an entry with its children and files the new version, then returns the id so
// that the client learns the one given to a new entry.
QString SaveEntry(CallContext& context, DataSet& entry, DataSet& patients, DataSet& links)
{
    entry.First();
    // Without a row there is no list to check rights on, so an empty set is treated as a malformed
    // call, not as a user error.
    if (entry.Eof())
        throw FacadeProtocolError(QStringLiteral("TmWaitList.SaveWaitingEntry needs the entry row"));
    // This checks the list the entry is going to. The check on the list it comes from follows
    // below, so moving an entry from a list of unit 3 to one of unit 5 takes membership in both.
    RequireUnitMember(context, UnitOfList(context.Db(), ValueOf(entry, "TmWaitListID")));
    // Stored ids are in upper case, so the given one is raised to match them in the lookup.
    const QString given = ValueOf(entry, "TmWItemID").toString().toUpper();
    const bool known = IsGuidText(given) && !ListOfEntry(context.Db(), given).isNull();
    if (known)
        RequireUnitMember(context, UnitOfList(context.Db(), ListOfEntry(context.Db(), given)));
    // A braced GUID that is not stored yet is kept as the id of the new entry. An empty id, or one
    // in another form, gets a fresh GUID.
    const QString id = IsGuidText(given) ? given : NewGuidText();
    WriteEntryRow(context, id, !known, entry);
    ReplaceEntryChildren(context.Db(), id, patients, links);
    // The row is read back because the new version number and the default waiting date are set
    // during the write. After a second save the snapshot is thus filed under version 2 with the
    // content of that version.
    auto [storedEntry, storedPatients, storedLinks] = ReadStoredEntry(context.Db(), id);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tm_wait_entry_versions (tm_w_item_id, version, content) "
                                          "VALUES (:id, :version, :content)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("version"), storedEntry->FieldByName("TmWItemVersion").AsInteger())
        .Bind(QStringLiteral("content"), SnapshotOf({storedEntry.get(), storedPatients.get(), storedLinks.get()}))
        .Exec();
    return id;
}

// Lists with equal names are put in order by id, so the result does not change from call to call.
// A unit without lists gives an empty set.
std::unique_ptr<DataSet> UnitWaitLists(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tm_wait_list_id AS TmWaitListID, name AS Name FROM tm_wait_lists "
                                                "WHERE unit_id = :unit ORDER BY name, tm_wait_list_id"));
    query.Bind(QStringLiteral("unit"), unitId).Exec();
    return QueryToDataSet(query, {IntegerField("TmWaitListID"), TextField("Name", 100)});
}

// The deleted entries or the others; past: the booked ones, else those still waiting.
std::unique_ptr<DataSet> PatientWaitingEntries(CallContext& context, int patientId, int unitId, bool past, bool deleted)
{
    RequireUnitMember(context, unitId);
    // Both flags are always tested: past false and deleted false gives "e.deleted = FALSE AND
    // e.booked = FALSE". The text is built from fixed words, so no client input reaches the SQL.
    const QString state = QStringLiteral("e.deleted = %1 AND e.booked = %2")
                              .arg(deleted ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                                   past ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // The patient is tested with EXISTS rather than a join, so an entry shared by three patients
    // comes back as one row with PatientCount 3. Longest waiting comes first, with the id deciding
    // between equal times.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, l.name AS TmWaitListName, "
                                  "(SELECT COUNT(*) FROM tm_wait_entry_patients c WHERE c.tm_w_item_id = e.tm_w_item_id) "
                                  "AS PatientCount, (SELECT COUNT(*) FROM tm_wait_entry_links k "
                                  "WHERE k.tm_w_item_id = e.tm_w_item_id) AS DataRowCount FROM tm_wait_entries e "
                                  "JOIN tm_wait_lists l ON l.tm_wait_list_id = e.tm_wait_list_id "
                                  "WHERE l.unit_id = :unit AND %2 AND EXISTS (SELECT 1 FROM tm_wait_entry_patients wp "
                                  "WHERE wp.tm_w_item_id = e.tm_w_item_id AND wp.patient_id = :patient) "
                                  "ORDER BY e.waited_since, e.tm_w_item_id")
                       .arg(kEntryColumns, state));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("patient"), patientId).Exec();
    QList<FieldDef> fields = EntryFields();
    // These follow the entry fields in the order the SELECT adds its extra columns.
    fields << TextField("TmWaitListName", 100) << IntegerField("PatientCount") << IntegerField("DataRowCount");
    return QueryToDataSet(query, fields);
}

} // namespace

// Binds each operation to its handler. The rights checks sit in the handlers themselves, so a new
// operation that touches stored data has to make its own.
void RegisterTmWaitListFacade(Dispatcher& dispatcher)
{
    namespace facade = TmWaitListFacade;
    dispatcher.Register(facade::GetWaitingEntry, ReadEntry);
    // Hands out the three layouts without rows, so the client can fill in a new entry. Nothing is
    // stored and no id is reserved until the entry is saved.
    dispatcher.Register(facade::NewWaitingEntry, [](CallContext&) -> WaitingTriple {
        return {EmptyRows(EntryFields()), EmptyRows(PatientFields()), EmptyRows(LinkFields())};
    });
    dispatcher.Register(facade::GetWaitingEntryVersion, ReadEntryVersion);
    // The lambda owns the three data sets for the length of the call, and SaveEntry only borrows
    // them.
    dispatcher.Register(facade::SaveWaitingEntry, [](CallContext& context, std::unique_ptr<DataSet> entry,
                                                     std::unique_ptr<DataSet> patients, std::unique_ptr<DataSet> links) {
        return SaveEntry(context, *entry, *patients, *links);
    });
    dispatcher.Register(facade::GetUnitWaitLists, UnitWaitLists);
    dispatcher.Register(facade::GetPatientWaitingEntries, PatientWaitingEntries);
}

} // namespace qor
