/*
 * Reads, lists, saves and versions appointments, and holds time slots as reservations, all in
 * tm_items and its child tables. An appointment travels as a triple of data sets: the item, its
 * patients and its data-row links. Reading checks the stored row and then loads the triple; saving
 * checks rights, writes the row, replaces the children and lastly stores a snapshot, in that
 * order. A reservation is a tm_items row with pending TRUE, which saving under the same id turns
 * into an appointment. Lists blank what the caller may not read rather than leave the row out.
 */
#include "TmItems.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "PlannerAccess.h"
#include "PlannerRows.h"
#include "QueryToDataSet.h"
#include "RecordsetSnapshot.h"
#include "SessionStore.h"
#include "SqlQuery.h"
#include "StoredLimits.h"
#include "Tickets.h"

namespace qor {

namespace {

// Reads tm_items under the alias i, which a query using this text must give it. The columns stand
// in the same order as in ItemFields, so a new one goes into both, and into the INSERT and UPDATE
// of WriteItemRow if it is to be saved.
const QString kItemColumns = QStringLiteral(
    "i.tm_item_id AS TmItemID, i.tm_item_link_id AS TmItemLinkID, i.tm_item_serial_id AS TmItemSerialID, "
    "i.unit_id AS UnitID, i.user_id AS UserID, i.tm_resource_id AS TmResourceID, i.tm_code_id AS TmCodeID, "
    "i.app_start AS AppStart, i.app_stop AS AppStop, i.description AS Description, i.why AS Why, i.todo AS ToDo, "
    "i.private AS Private, i.arrived AS Arrived, i.notified AS Notified, i.cancel_type AS CancelType, "
    "i.deleted AS Deleted, i.pending AS Pending, i.gr_appointment_id AS GrAppointmentID, "
    "i.repetition_link AS RepetitionLink, i.version AS Version, i.created_by AS CreatedBy, i.created AS Created");

QList<FieldDef> ItemFields()
{
    return {TextField("TmItemID", 38),
            TextField("TmItemLinkID", 38),
            TextField("TmItemSerialID", 38),
            IntegerField("UnitID"),
            IntegerField("UserID"),
            IntegerField("TmResourceID"),
            IntegerField("TmCodeID"),
            DateTimeField("AppStart"),
            DateTimeField("AppStop"),
            TextField("Description", 200),
            MemoField("Why"),
            MemoField("ToDo"),
            BooleanField("Private"),
            BooleanField("Arrived"),
            BooleanField("Notified"),
            IntegerField("CancelType"),
            BooleanField("Deleted"),
            BooleanField("Pending"),
            TextField("GrAppointmentID", 38),
            BooleanField("RepetitionLink"),
            IntegerField("Version"),
            IntegerField("CreatedBy"),
            DateTimeField("Created")};
}

QList<FieldDef> PatientFields()
{
    return {IntegerField("PatientID"), TextField("PatientName", 200), TextField("SMSPhoneNumber", 40),
            TextField("SMSReminderID", 38), DateTimeField("SMSNotifyDate")};
}

QList<FieldDef> LinkFields()
{
    return {IntegerField("DataRowID"), IntegerField("ModuleID"), IntegerField("JournalTypeID")};
}

QList<FieldDef> ItemListFields()
{
    QList<FieldDef> fields = ItemFields();
    // The extra fields follow the item's own in the order in which ReadItemList selects them.
    fields << TextField("UnitName", 200) << TextField("UserName", 200) << TextField("ResourceName", 100)
           << TextField("CodeName", 100) << IntegerField("PatientCount") << IntegerField("DataRowCount")
           << BooleanField("InterpreterNeeded") << IntegerField("PatientID") << TextField("PatientName", 200)
           << TextField("CodeNumber", 40) << TextField("CodeNumberType", 10) << DateTimeField("BirthDate")
           << TextField("NMark", 2) << TextField("MobilePhone", 40);
    return fields;
}

// Builds a subquery for one column of the appointment's first patient, the one with the lowest
// tm_item_patient_id. Since each use sorts the same way, the separate subqueries for name, birth
// date and the rest speak of the same patient. Without patients the value is null. The column
// becomes part of the SQL text, so it must be a fixed name and not input.
QString FirstPatient(const QString& column)
{
    return QStringLiteral("(SELECT %1 FROM tm_item_patients ip JOIN patients p ON p.patient_id = ip.patient_id "
                          "WHERE ip.tm_item_id = i.tm_item_id ORDER BY ip.tm_item_patient_id LIMIT 1)")
        .arg(column);
}

void Blank(DataSet& rows, const QStringList& fields, const QVariant& value)
{
    for (const QString& field : fields)
        rows.FieldByName(field).SetValue(value);
}

// Content of rows the caller may not read becomes null; the time stays.
void HideUnreadable(const CallContext& context, DataSet& rows)
{
    // The caller's rights are fetched once and then tried against each row of the list.
    const ItemReader reader = ItemReaderOf(context);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (reader.CanRead(rows.FieldByName("UnitID").AsInteger(), rows.FieldByName("Private").AsBoolean(),
                           rows.FieldByName("UserID").Value(), rows.FieldByName("CreatedBy").AsInteger()))
            continue;
        rows.Edit();
        Blank(rows,
              {"Description", "Why", "ToDo", "PatientID", "PatientName", "CodeNumber", "CodeNumberType", "BirthDate", "NMark",
               "MobilePhone"},
              QVariant());
        // Counts and the interpreter flag become 0 and false instead of null, so an unreadable row
        // looks like one without patients or links. Its unit, user, resource and code stay visible
        // along with the time.
        Blank(rows, {"PatientCount", "DataRowCount"}, 0);
        rows.FieldByName("InterpreterNeeded").SetAsBoolean(false);
        rows.Post();
    }
    rows.AcceptChanges();
    // The loop leaves the cursor past the last row, so it goes back for whoever reads the rows
    // next.
    rows.First();
}

// The part of a tm_items row needed to decide on access before anything is handed out or
// overwritten. userId stays a QVariant because the column can be null, which a plain int could not
// tell from 0.
struct StoredItem {
    int unitId = 0;
    bool isPrivate = false;
    bool pending = false;
    QVariant userId;
    int createdBy = 0;
    int version = 0;
};

// Looks the row up without a rights check and finds reservations too, so it is for the callers to
// decide what pending and the creator mean to them.
std::optional<StoredItem> FindItem(Database& database, const QString& itemId)
{
    SqlQuery query(database, QStringLiteral("SELECT unit_id, private, pending, user_id, created_by, version "
                                            "FROM tm_items WHERE tm_item_id = :id"));
    query.Bind(QStringLiteral("id"), itemId).Exec();
    if (!query.Next())
        return std::nullopt;
    // Positions 0 to 5 follow the SELECT above, so the two must change together.
    return StoredItem{query.Value(0).toInt(), query.Value(1).toBool(), query.Value(2).toBool(),
                      query.Value(3),         query.Value(4).toInt(),  query.Value(5).toInt()};
}

// 101, 103 and 116 as ReadAppointment says.
StoredItem RequireReadableItem(const CallContext& context, const QString& itemId)
{
    const std::optional<StoredItem> item = FindItem(context.Db(), itemId);
    if (!item)
        throw FacadeError(kTmItemNotFoundCode);
    // Pending is tried before the rights, so even the maker of a reservation cannot open it as an
    // appointment.
    if (item->pending)
        throw FacadeError(kTmItemNotAvailableCode);
    if (!ItemReaderOf(context).CanRead(item->unitId, item->isPrivate, item->userId, item->createdBy))
        throw FacadeError(kTmItemAccessDeniedCode);
    return *item;
}

// Loads the triple with three queries and asks nothing about rights, so that check lies with the
// callers. Patients are sorted by the same row id that FirstPatient goes by, so the first row here
// is the patient shown in lists.
TmClientFacade::AppointmentTriple ReadStoredTriple(Database& database, const QString& itemId)
{
    SqlQuery items(database, QStringLiteral("SELECT %1 FROM tm_items i WHERE i.tm_item_id = :id").arg(kItemColumns));
    items.Bind(QStringLiteral("id"), itemId).Exec();
    SqlQuery patients(database, QStringLiteral("SELECT ip.patient_id AS PatientID, p.name AS PatientName, "
                                               "ip.sms_phone_number AS SMSPhoneNumber, ip.sms_reminder_id AS SMSReminderID, "
                                               "ip.sms_notify_date AS SMSNotifyDate FROM tm_item_patients ip "
                                               "JOIN patients p ON p.patient_id = ip.patient_id "
                                               "WHERE ip.tm_item_id = :id ORDER BY ip.tm_item_patient_id"));
    patients.Bind(QStringLiteral("id"), itemId).Exec();
    SqlQuery links(database, QStringLiteral("SELECT data_row_id AS DataRowID, module_id AS ModuleID, "
                                            "journal_type_id AS JournalTypeID FROM tm_item_links "
                                            "WHERE tm_item_id = :id ORDER BY tm_item_link_row_id"));
    links.Bind(QStringLiteral("id"), itemId).Exec();
    return {QueryToDataSet(items, ItemFields()), QueryToDataSet(patients, PatientFields()), QueryToDataSet(links, LinkFields())};
}

// Treats 0 like null: an item sent with TmCodeID 0 is stored with a NULL code, not with an id that
// has no row.
QVariant NullableId(const Field& field)
{
    return field.IsNull() || field.AsInteger() == 0 ? QVariant() : QVariant(field.AsInteger());
}

// The item id a row is stored under, and whether that item exists.
std::pair<QString, std::optional<StoredItem>> StoredIdOf(Database& database, const DataSet& items)
{
    const QString given = ValueOf(items, "TmItemID").toString();
    // The id is put in upper case so that one sent in small letters finds the row it was saved
    // under. A well-formed id without a row is kept and becomes the id of a new appointment, while
    // a missing or malformed one gets a fresh GUID. An empty second half of the pair is what makes
    // WriteItemRow insert.
    if (IsGuidText(given.toUpper())) {
        const QString id = given.toUpper();
        return {id, FindItem(database, id)};
    }
    return {NewGuidText(), std::nullopt};
}

// Inserts when stored is empty and updates otherwise. An insert starts at version 1; an update
// adds 1 and leaves created_by and created as they were. Both set pending to FALSE, which is how a
// reservation becomes an appointment: made with the default version 1, it stands at version 2
// after its first save. Rights are not checked here, so the caller must have done so.
void WriteItemRow(CallContext& context, const QString& itemId, const std::optional<StoredItem>& stored, const DataSet& items,
                  int unitId, const PlannerOwner& owner)
{
    const bool isNew = !stored.has_value();
    // Text beyond its limit is refused before any SQL runs.
    RequireStoredWithinLimits({ValueOf(items, "Why"), ValueOf(items, "ToDo")});
    RequireWithinLimit(ValueOf(items, "Description"), kAppointmentDescriptionLimit);
    SqlQuery query(context.Db(),
                   isNew ? QStringLiteral("INSERT INTO tm_items (tm_item_id, tm_item_link_id, tm_item_serial_id, unit_id, "
                                          "user_id, tm_resource_id, tm_code_id, app_start, app_stop, description, why, "
                                          "todo, private, arrived, notified, cancel_type, deleted, pending, "
                                          "gr_appointment_id, repetition_link, version, created_by, created) VALUES "
                                          "(:id, :link, :serial, :unit, :user, :resource, :code, :start, :stop, :description, "
                                          ":why, :todo, :private, :arrived, :notified, :cancel, :deleted, FALSE, :group, "
                                          ":repetition, 1, :by, :at)")
                         : QStringLiteral("UPDATE tm_items SET tm_item_link_id = :link, tm_item_serial_id = :serial, "
                                          "unit_id = :unit, user_id = :user, tm_resource_id = :resource, "
                                          "tm_code_id = :code, app_start = :start, app_stop = :stop, "
                                          "description = :description, why = :why, todo = :todo, private = :private, "
                                          "arrived = :arrived, notified = :notified, cancel_type = :cancel, "
                                          "deleted = :deleted, pending = FALSE, gr_appointment_id = :group, "
                                          "repetition_link = :repetition, version = version + 1 WHERE tm_item_id = :id"));
    // The names bound here occur in both statements. An owner id of 0 goes in as NULL, because
    // user_id and tm_resource_id are foreign keys and 0 would have to exist as a row.
    query.Bind(QStringLiteral("id"), itemId)
        .Bind(QStringLiteral("link"), OptionalGuid(ValueOf(items, "TmItemLinkID")))
        .Bind(QStringLiteral("serial"), OptionalGuid(ValueOf(items, "TmItemSerialID")))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("user"), owner.userId > 0 ? QVariant(owner.userId) : QVariant())
        .Bind(QStringLiteral("resource"), owner.IsResource() ? QVariant(owner.resourceId) : QVariant())
        .Bind(QStringLiteral("code"), NullableId(items.FieldByName("TmCodeID")))
        .Bind(QStringLiteral("start"), items.FieldByName("AppStart").Value())
        .Bind(QStringLiteral("stop"), items.FieldByName("AppStop").Value())
        .Bind(QStringLiteral("description"), ValueOf(items, "Description"))
        .Bind(QStringLiteral("why"), ValueOf(items, "Why"))
        .Bind(QStringLiteral("todo"), ValueOf(items, "ToDo"))
        .Bind(QStringLiteral("private"), FlagOf(items, "Private"))
        .Bind(QStringLiteral("arrived"), FlagOf(items, "Arrived"))
        .Bind(QStringLiteral("notified"), FlagOf(items, "Notified"))
        .Bind(QStringLiteral("cancel"), ValueOf(items, "CancelType"))
        .Bind(QStringLiteral("deleted"), FlagOf(items, "Deleted"))
        .Bind(QStringLiteral("group"), OptionalGuid(ValueOf(items, "GrAppointmentID")))
        .Bind(QStringLiteral("repetition"), FlagOf(items, "RepetitionLink"));
    // Only the INSERT has :by and :at, so they are bound for a new row alone.
    if (isNew)
        query.Bind(QStringLiteral("by"), context.CurrentSession().userId).Bind(QStringLiteral("at"), WallClockMs(Now()));
    query.Exec();
}

// Deletes the item's patients and links and inserts the ones given, so the data sets must hold the
// full lists: with two patients stored and one given, one remains. The item row must already
// exist, as both tables refer to it.
void ReplaceChildren(Database& database, const QString& itemId, DataSet& patients, DataSet& links)
{
    for (const QString& table : {QStringLiteral("tm_item_patients"), QStringLiteral("tm_item_links")})
        SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE tm_item_id = :id").arg(table))
            .Bind(QStringLiteral("id"), itemId)
            .Exec();
    SqlQuery addPatient(database, QStringLiteral("INSERT INTO tm_item_patients (tm_item_id, patient_id, sms_phone_number, "
                                                 "sms_reminder_id, sms_notify_date) VALUES (:id, :patient, :phone, "
                                                 ":reminder, :notify)"));
    // Going back to the first row matters, because SaveAppointmentTriple passes the same data sets
    // again for each item, after an earlier pass has run them to the end.
    for (patients.First(); !patients.Eof(); patients.Next())
        addPatient.Bind(QStringLiteral("id"), itemId)
            .Bind(QStringLiteral("patient"), patients.FieldByName("PatientID").Value())
            .Bind(QStringLiteral("phone"), ValueOf(patients, "SMSPhoneNumber"))
            .Bind(QStringLiteral("reminder"), OptionalGuid(ValueOf(patients, "SMSReminderID")))
            .Bind(QStringLiteral("notify"), ValueOf(patients, "SMSNotifyDate"))
            .Exec();
    InsertDataRowLinks(database, QStringLiteral("tm_item_links"), QStringLiteral("tm_item_id"), itemId, links);
}

// A null or 0 id comes out as 0, since an empty QVariant gives 0 as an int; 0 then stands for
// having no such owner.
PlannerOwner OwnerOf(const DataSet& items)
{
    return {NullableId(items.FieldByName("UserID")).toInt(), NullableId(items.FieldByName("TmResourceID")).toInt()};
}

// Start and end may be equal: 09:00 to 09:00 passes, 09:00 to 08:59 throws, and so does a time
// that is not valid.
void RequireTimeOrder(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid() || end < start)
        throw FacadeError(kEndsBeforeStartCode);
}

} // namespace

// Stores the appointment as it now stands in the database, under its current version number. It
// belongs after each write that raises the version, once patients and links are in place. Called
// before ReplaceChildren it would keep the old patients, and a second call at the same number
// would break the primary key of item id and version.
void KeepVersion(CallContext& context, const QString& itemId)
{
    auto [items, patients, links] = ReadStoredTriple(context.Db(), itemId);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tm_item_versions (tm_item_id, version, content, saved_by, saved_at) "
                                          "VALUES (:id, :version, :content, :by, :at)"))
        .Bind(QStringLiteral("id"), itemId)
        .Bind(QStringLiteral("version"), items->FieldByName("Version").AsInteger())
        .Bind(QStringLiteral("content"), SnapshotOf({items.get(), patients.get(), links.get()}))
        .Bind(QStringLiteral("by"), context.CurrentSession().userId)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
}

// The condition is SQL text for the WHERE and may use the aliases i, un, r and c; values belong in
// binds. Rows come by start time, with the item id settling ties. Reservations are listed too
// unless the condition leaves them out.
std::unique_ptr<DataSet> ReadItemList(CallContext& context, const QString& condition, const QVariantHash& binds)
{
    // The nine parts go in with one arg call, which replaces the markers in a single pass, so text
    // such as '%1' inside the condition is not taken for a marker. Units can be joined plainly
    // because unit_id is NOT NULL, while resource and code need a LEFT JOIN so that an item
    // without them still shows.
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT %1, un.name AS UnitName, "
                       "(SELECT d.name FROM user_data d WHERE d.user_id = i.user_id "
                       "ORDER BY d.user_data_id DESC LIMIT 1) AS UserName, r.name AS ResourceName, "
                       "c.name AS CodeName, "
                       "(SELECT COUNT(*) FROM tm_item_patients ip WHERE ip.tm_item_id = i.tm_item_id) AS PatientCount, "
                       "(SELECT COUNT(*) FROM tm_item_links il WHERE il.tm_item_id = i.tm_item_id) AS DataRowCount, "
                       "EXISTS (SELECT 1 FROM tm_item_patients ip JOIN patients p ON p.patient_id = ip.patient_id "
                       "WHERE ip.tm_item_id = i.tm_item_id AND p.interpreter_needed = TRUE) AS InterpreterNeeded, "
                       "%2 AS PatientID, %3 AS PatientName, %4 AS CodeNumber, %5 AS CodeNumberType, "
                       "%6 AS BirthDate, %7 AS NMark, %8 AS MobilePhone "
                       "FROM tm_items i JOIN units un ON un.unit_id = i.unit_id "
                       "LEFT JOIN tm_resources r ON r.tm_resource_id = i.tm_resource_id "
                       "LEFT JOIN tm_codes c ON c.tm_code_id = i.tm_code_id "
                       "WHERE %9 ORDER BY i.app_start, i.tm_item_id")
                       .arg(kItemColumns, FirstPatient(QStringLiteral("ip.patient_id")), FirstPatient(QStringLiteral("p.name")),
                            FirstPatient(QStringLiteral("p.code_number")), FirstPatient(QStringLiteral("p.code_number_type")),
                            FirstPatient(QStringLiteral("p.birth_date")), FirstPatient(QStringLiteral("p.n_mark")),
                            FirstPatient(QStringLiteral("p.mobile_phone")), condition));
    query.Bind(binds).Exec();
    std::unique_ptr<DataSet> rows = QueryToDataSet(query, ItemListFields());
    // The query itself knows nothing of rights, so the rows must not leave before this step.
    HideUnreadable(context, *rows);
    return rows;
}

TmClientFacade::AppointmentTriple ReadAppointment(CallContext& context, const QString& itemId)
{
    const QString id = RequireGuidText(itemId);
    // Called for its refusals only; ReadStoredTriple would return the row to anyone.
    RequireReadableItem(context, id);
    return ReadStoredTriple(context.Db(), id);
}

// Access is judged by the appointment as it stands now, not by what the old version holds. One
// that has since been made private also closes its earlier versions to those who may no longer
// read it.
TmClientFacade::AppointmentTriple ReadAppointmentVersion(CallContext& context, const QString& itemId, int version)
{
    const QString id = RequireGuidText(itemId);
    RequireReadableItem(context, id);
    const QVariant content = SqlQuery(context.Db(), QStringLiteral("SELECT content FROM tm_item_versions "
                                                                   "WHERE tm_item_id = :id AND version = :version"))
                                 .Bind(QStringLiteral("id"), id)
                                 .Bind(QStringLiteral("version"), version)
                                 .ExecScalar();
    return TripleOfVersion(content, kTmItemVersionNotFoundCode);
}

// Gives three data sets without rows but with the fields ReadAppointment returns, so a new
// appointment has the same shape as a stored one.
TmClientFacade::AppointmentTriple NewAppointmentTriple()
{
    return {EmptyRows(ItemFields()), EmptyRows(PatientFields()), EmptyRows(LinkFields())};
}

// Saves each item row with the same patients and links, so one call can book several times or
// owners. unitId is only a fallback for rows whose UnitID is null: with unitId 7, a row with null
// is saved in unit 7 and a row with 9 in unit 9. Returns the id of the first item.
QString SaveAppointmentTriple(CallContext& context, DataSet& items, DataSet& patients, DataSet& links, int unitId)
{
    if (items.IsEmpty())
        throw FacadeProtocolError(QStringLiteral("TmClient.SaveAppointment needs at least one item"));
    const ItemReader reader = ItemReaderOf(context);
    QString firstId;
    for (items.First(); !items.Eof(); items.Next()) {
        const Field& unitField = items.FieldByName("UnitID");
        const int itemUnit = unitField.IsNull() ? unitId : unitField.AsInteger();
        // Rows may name different units and owners, so these checks are made again for each row,
        // before it is written.
        RequirePlannerUnit(context, itemUnit);
        const PlannerOwner owner = OwnerOf(items);
        RequireOwnerOfUnit(context, itemUnit, owner);
        RequireTimeOrder(items.FieldByName("AppStart").AsDateTime(), items.FieldByName("AppStop").AsDateTime());
        const auto [itemId, stored] = StoredIdOf(context.Db(), items);
        // The checks above concern the values sent; this one concerns the row already stored under
        // the id. Without it, an appointment the caller may not read could be overwritten by
        // sending its id with a permitted unit. A reservation can be turned into an appointment
        // only by the user who made it, even if others may read the row.
        if (stored && (!reader.CanRead(stored->unitId, stored->isPrivate, stored->userId, stored->createdBy) ||
                       (stored->pending && stored->createdBy != reader.userId)))
            throw FacadeError(kTmItemAccessDeniedCode);
        // The order counts: the children refer to the item row by foreign key, and the snapshot
        // reads all three tables back.
        WriteItemRow(context, itemId, stored, items, itemUnit, owner);
        ReplaceChildren(context.Db(), itemId, patients, links);
        KeepVersion(context, itemId);
        if (firstId.isEmpty())
            firstId = itemId;
    }
    return firstId;
}

// Meant for a query that names tm_items i, as ReadItemList does; the outer parentheses let it be
// joined to other terms with AND. A booked item passes whatever reserved_by holds, which matters
// because saving does not clear that column. The query also needs the values of OpenSessionBinds,
// as the DELETE in ReserveTimeSlot does.
QString OpenReservationCondition()
{
    return QStringLiteral("(i.pending = FALSE OR %1)").arg(SessionStore::OpenSessionCondition(QStringLiteral("i.reserved_by")));
}

// Holds a slot by inserting a pending item and returns its id. Saving an appointment under that id
// books it, and ReleaseReservation gives it up. The ticket hash ties the row to the session,
// created_by to the user; the first decides how long it lasts, the second who may save or release
// it.
QString ReserveTimeSlot(CallContext& context, int unitId, int userId, int resourceId, const QDateTime& start,
                        const QDateTime& end)
{
    RequirePlannerUnit(context, unitId);
    const PlannerOwner owner{userId, resourceId};
    RequireOwnerOfUnit(context, unitId, owner);
    RequireTimeOrder(start, end);
    // Reservations of sessions that ended or expired (a client that stopped with its booking open)
    // go; they are no longer shown.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM tm_items WHERE pending = TRUE AND NOT %1")
                               .arg(SessionStore::OpenSessionCondition(QStringLiteral("tm_items.reserved_by"))))
        .Bind(context.Sessions().OpenSessionBinds(context.Db()))
        .Exec();
    const QString id = NewGuidText();
    // The version is left to its default of 1. No patients, links or stored versions are written
    // for a reservation, so deleting the row later leaves nothing in the child tables that refers
    // to it.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, tm_resource_id, app_start, "
                                          "app_stop, description, pending, reserved_by, created_by, created) VALUES "
                                          "(:id, :unit, :user, :resource, :start, :stop, '', TRUE, :session, :by, :at)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("user"), owner.userId > 0 ? QVariant(owner.userId) : QVariant())
        .Bind(QStringLiteral("resource"), owner.IsResource() ? QVariant(owner.resourceId) : QVariant())
        .Bind(QStringLiteral("start"), WallClockMs(start))
        .Bind(QStringLiteral("stop"), WallClockMs(end))
        .Bind(QStringLiteral("session"), TicketHash(context.CurrentSession().ticket))
        .Bind(QStringLiteral("by"), context.CurrentSession().userId)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
    return id;
}

// The user is compared, not the session, so another session of the same user can release the
// reservation as well.
void ReleaseReservation(CallContext& context, const QString& reservationId)
{
    const QString id = RequireGuidText(reservationId);
    const std::optional<StoredItem> item = FindItem(context.Db(), id);
    // An unknown id and an item already booked get the same answer, as neither is a reservation.
    if (!item || !item->pending)
        throw FacadeError(kReservationNotFoundCode);
    if (item->createdBy != context.CurrentSession().userId)
        throw FacadeError(kTmItemAccessDeniedCode);
    // The comparison with the creator is the rights check here, since no unit or owner check is
    // called.
    context.NoteRightsChecked();
    // The statement tests pending once more, so an item booked after FindItem read it is not
    // deleted.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM tm_items WHERE tm_item_id = :id AND pending = TRUE"))
        .Bind(QStringLiteral("id"), id)
        .Exec();
}

} // namespace qor
