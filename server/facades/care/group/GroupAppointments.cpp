/*
 * Stores and reads group appointments together with their linked groups, booked patients, planner
 * items, attendance and data rows. A save checks the participants, finds or inserts the
 * appointment, and then writes times, links, patients and one planner item per participant under
 * that id. The appointment row carries the times of its first booked participant, while each
 * planner item keeps its own. Planner items refer to the appointment by its id as text, the other
 * tables by number. Access to a stored appointment follows from its unit, and deleting only sets
 * flags.
 */
#include "GroupAppointments.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowEngine.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "GroupRows.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "TmItems.h"
#include "StoredLimits.h"

#include <QSet>
#include <QUuid>
#include <QXmlStreamReader>

namespace qor {

namespace {

using namespace GroupFacade::Fields;
using GroupFacade::AppointmentRecordsets;

// The same definitions serve the empty recordset of a new appointment and the rows of a stored
// one, so both have the same shape.
QList<FieldDef> LinkFields()
{
    return {IntegerField(kGrGroupId), IntegerField(kGrAppointmentId), TextField(kName, 200), IntegerField(kCreatorGrGroupId)};
}

// Shared by planner bookings and by plain appointment rows. The latter select NULL for the user
// and the resource to fit this layout.
QList<FieldDef> AppointmentFields()
{
    return {IntegerField(kGrAppointmentId), DateTimeField(kAppStart), DateTimeField(kAppStop),
            TextField(kDescription, 200),   MemoField(kTodo),         IntegerField(kUserId),
            IntegerField(kTMResourceId),    IntegerField(kUnitId),    BooleanField(kDeleted)};
}

QList<FieldDef> BookedPatientFields()
{
    return {IntegerField(kPatientId), TextField(kName, 200), DateTimeField(kBirthDate), TextField(kCodeNumberType, 10),
            TextField(kCodeNumber, 40)};
}

std::unique_ptr<DataSet> Empty(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// The planner's gr_appointment_id column holds text, so appointment 42 is looked up there as "42".
// Use this for queries on tm_items and the plain number elsewhere.
QString ItemKey(int appointmentId)
{
    return QString::number(appointmentId);
}

// A deleted appointment counts as missing. As the access check goes through here, a deleted
// appointment can no longer be read, saved or deleted by its id.
int AppointmentUnit(Database& database, int appointmentId)
{
    const QVariant unit =
        SqlQuery(database,
                 QStringLiteral("SELECT unit_id FROM gr_appointments WHERE gr_appointment_id = :id AND deleted = FALSE"))
            .Bind(QStringLiteral("id"), appointmentId)
            .ExecScalar();
    if (unit.isNull())
        throw FacadeError(GroupFacade::kAppointmentMissingCode);
    return unit.toInt();
}

// The unit comes from the stored row, never from the caller. A missing appointment raises its own
// code before membership is looked at.
void RequireAppointmentAccess(const CallContext& context, int appointmentId)
{
    RequireUnitMember(context, AppointmentUnit(context.Db(), appointmentId));
}

FacadeDataSet Rows(CallContext& context, const QString& sql, const QVariantHash& bindings, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), sql);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, fields);
}

// A row that names neither a user nor a resource is no participant. AppointmentRecordsetsOf
// returns such a row for an appointment without bookings.
bool IsParticipant(const DataSet& rows)
{
    return GroupIdOf(rows, kUserId) > 0 || GroupIdOf(rows, kTMResourceId) > 0;
}

// 1062 unless a participant stays booked, 1064 for a booking that stops before it starts.
void CheckParticipants(DataSet& appointments)
{
    bool anyBooked = false;
    for (appointments.First(); !appointments.Eof(); appointments.Next()) {
        if (!IsParticipant(appointments))
            continue;
        // Equal times pass: 10:00 to 10:00 is accepted, 10:00 to 09:59 is not. The check also
        // covers participants marked as deleted, because their times are written too.
        if (appointments.FieldByName(kAppStop).AsDateTime() < appointments.FieldByName(kAppStart).AsDateTime())
            throw FacadeError(GroupFacade::kStopBeforeStartCode);
        // A participant marked as deleted does not count, so a save that removes the last one is
        // refused.
        anyBooked = anyBooked || !GroupValueOf(appointments, kDeleted).toBool();
    }
    if (!anyBooked)
        throw FacadeError(GroupFacade::kNoParticipantCode);
}

// Returns the first positive id, or 0 when no row has one. The cursor is moved, so callers must
// position it again before they read a row.
int FirstIdOf(DataSet& rows, const QString& field)
{
    for (rows.First(); !rows.Eof(); rows.Next())
        if (const int id = GroupIdOf(rows, field); id > 0)
            return id;
    return 0;
}

// The first booked participant row gives the appointment its times and texts.
void LocateFirstBooked(DataSet& appointments)
{
    // The result is the cursor position itself. CheckParticipants has to run first, as it
    // guarantees that such a row exists; otherwise the cursor would end up past the last row.
    for (appointments.First(); !appointments.Eof(); appointments.Next())
        if (IsParticipant(appointments) && !GroupValueOf(appointments, kDeleted).toBool())
            return;
}

// The zero times are placeholders that WriteAppointmentTimes overwrites later in the same save.
// The unit is taken from the group, so an appointment belongs to the unit of the group that
// created it.
int InsertAppointment(CallContext& context, int groupId)
{
    RequireGroupAccess(context, groupId);
    return SqlQuery(context.Db(),
                    QStringLiteral("INSERT INTO gr_appointments (creator_gr_group_id, unit_id, app_start, app_stop) "
                                   "VALUES (:group, :unit, 0, 0) RETURNING gr_appointment_id"))
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("unit"), GroupUnit(context.Db(), groupId))
        .ExecScalar()
        .toInt();
}

// Reads the row the cursor stands on, so LocateFirstBooked must have been called just before. The
// limits are checked ahead of the update, so a text that is too long leaves the row as it was.
void WriteAppointmentTimes(CallContext& context, int appointmentId, const DataSet& first)
{
    RequireStoredWithinLimits({GroupValueOf(first, kTodo)});
    RequireWithinLimit(GroupValueOf(first, kDescription), kAppointmentDescriptionLimit);
    SqlQuery(context.Db(), QStringLiteral("UPDATE gr_appointments SET app_start = :start, app_stop = :stop, "
                                          "description = :description, todo = :todo WHERE gr_appointment_id = :id"))
        .Bind(QStringLiteral("start"), first.FieldByName(kAppStart).Value())
        .Bind(QStringLiteral("stop"), first.FieldByName(kAppStop).Value())
        .Bind(QStringLiteral("description"), GroupValueOf(first, kDescription))
        .Bind(QStringLiteral("todo"), GroupValueOf(first, kTodo))
        .Bind(QStringLiteral("id"), appointmentId)
        .Exec();
}

void ReplaceLinks(CallContext& context, int appointmentId, DataSet& groupLinks)
{
    const int creator = SqlQuery(context.Db(), QStringLiteral("SELECT creator_gr_group_id FROM gr_appointments "
                                                              "WHERE gr_appointment_id = :id"))
                            .Bind(QStringLiteral("id"), appointmentId)
                            .ExecScalar()
                            .toInt();
    // Starting with the creator keeps its link even when the caller leaves it out. With creator 5
    // and the rows 7, 5, 7 the list becomes 5, 7.
    QList<int> groups{creator};
    for (groupLinks.First(); !groupLinks.Eof(); groupLinks.Next())
        if (const int group = GroupIdOf(groupLinks, kGrGroupId); group > 0 && !groups.contains(group)) {
            // Access to each added group is checked before the delete below, so a refused group
            // leaves the old links in place.
            RequireGroupAccess(context, group);
            groups << group;
        }
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM gr_appointment_groups WHERE gr_appointment_id = :id"))
        .Bind(QStringLiteral("id"), appointmentId)
        .Exec();
    for (const int group : groups)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO gr_appointment_groups (gr_appointment_id, gr_group_id) "
                                              "VALUES (:id, :group)"))
            .Bind(QStringLiteral("id"), appointmentId)
            .Bind(QStringLiteral("group"), group)
            .Exec();
}

// The recordset is the complete new list: patients not in it lose their booking, and an empty one
// removes them all.
void ReplacePatients(CallContext& context, int appointmentId, DataSet& patients)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM gr_appointment_patients WHERE gr_appointment_id = :id"))
        .Bind(QStringLiteral("id"), appointmentId)
        .Exec();
    QSet<int> added;
    for (patients.First(); !patients.Eof(); patients.Next()) {
        const int patient = GroupIdOf(patients, kPatientId);
        // Skips rows without a patient and repeated ones, so 12, 12, 0 stores patient 12 once.
        if (patient <= 0 || added.contains(patient))
            continue;
        added.insert(patient);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO gr_appointment_patients (gr_appointment_id, patient_id) "
                                              "VALUES (:id, :patient)"))
            .Bind(QStringLiteral("id"), appointmentId)
            .Bind(QStringLiteral("patient"), patient)
            .Exec();
    }
}

// The participant's planner item of the appointment: updated when it exists, else added; the
// planner keeps each state as a version.
void WriteBooking(CallContext& context, int appointmentId, int unitId, const DataSet& row)
{
    const int userId = GroupIdOf(row, kUserId);
    const int resourceId = GroupIdOf(row, kTMResourceId);
    // A column name cannot be bound as a parameter, so it is put into the text; it is one of two
    // fixed names. When a row has both ids, the user wins here and in the insert below.
    const QString owner = userId > 0 ? QStringLiteral("user_id") : QStringLiteral("tm_resource_id");
    // The search does not filter on deleted, so a participant who was removed and is booked again
    // gets the old item back instead of a second one.
    const QVariant itemId = SqlQuery(context.Db(),
                                     QStringLiteral("SELECT tm_item_id FROM tm_items WHERE gr_appointment_id = :key "
                                                    "AND %1 = :owner")
                                         .arg(owner))
                                .Bind(QStringLiteral("key"), ItemKey(appointmentId))
                                .Bind(QStringLiteral("owner"), userId > 0 ? userId : resourceId)
                                .ExecScalar();
    const bool isNew = itemId.isNull();
    RequireStoredWithinLimits({GroupValueOf(row, kTodo)});
    RequireWithinLimit(GroupValueOf(row, kDescription), kAppointmentDescriptionLimit);
    // The update leaves unit, owner, key and creator alone; these are set once by the insert. It
    // raises the version by one, where the insert starts at 1.
    SqlQuery query(context.Db(),
                   isNew ? QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, tm_resource_id, app_start, "
                                          "app_stop, description, todo, deleted, gr_appointment_id, version, created_by, "
                                          "created) VALUES (:id, :unit, :user, :resource, :start, :stop, :description, "
                                          ":todo, :deleted, :key, 1, :by, :at)")
                         : QStringLiteral("UPDATE tm_items SET app_start = :start, app_stop = :stop, "
                                          "description = :description, todo = :todo, deleted = :deleted, "
                                          "version = version + 1 WHERE tm_item_id = :id"));
    // New ids are GUIDs in braces and upper case; an existing item keeps the id found above.
    const QString id = isNew ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : itemId.toString();
    query.Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("start"), row.FieldByName(kAppStart).Value())
        .Bind(QStringLiteral("stop"), row.FieldByName(kAppStop).Value())
        .Bind(QStringLiteral("description"), GroupValueOf(row, kDescription))
        .Bind(QStringLiteral("todo"), GroupValueOf(row, kTodo))
        .Bind(QStringLiteral("deleted"), GroupValueOf(row, kDeleted).toBool());
    // These parameters occur only in the insert. Exactly one of user and resource gets a value and
    // the other is bound as null, which the lookup above and the sorting of bookings rely on.
    if (isNew)
        query.Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("user"), userId > 0 ? QVariant(userId) : QVariant())
            .Bind(QStringLiteral("resource"), userId > 0 ? QVariant() : QVariant(resourceId))
            .Bind(QStringLiteral("key"), ItemKey(appointmentId))
            .Bind(QStringLiteral("by"), context.CurrentSession().userId)
            .Bind(QStringLiteral("at"), WallClockMs(Now()));
    query.Exec();
    // Has to follow the write, since KeepVersion is given only the id and the row must already
    // hold the new state.
    KeepVersion(context, id);
}

bool IsBooked(CallContext& context, int appointmentId, int patientId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM gr_appointment_patients "
                                                 "WHERE gr_appointment_id = :id AND patient_id = :patient"))
               .Bind(QStringLiteral("id"), appointmentId)
               .Bind(QStringLiteral("patient"), patientId)
               .ExecScalar()
               .toInt() > 0;
}

// Guards attendance and data rows. A patient id of 0, as an empty field gives, is refused as well,
// because ReplacePatients stores only positive ids.
void RequireBooked(CallContext& context, int appointmentId, int patientId)
{
    if (!IsBooked(context, appointmentId, patientId))
        throw FacadeError(GroupFacade::kPatientNotBookedCode);
}

// One requested time span of a user or a resource; isUser decides which planner column the id is
// compared with.
struct Occasion {
    bool isUser = true;
    int id = 0;
    QDateTime start;
    int minutes = 0;
};

// The text of one element, which must be the next one and of that name.
QString ElementText(QXmlStreamReader& reader, QLatin1StringView name)
{
    if (!reader.readNextStartElement() || reader.name() != name)
        throw FacadeError(GroupFacade::kBadOccasionsCode);
    // Leaves the reader at the end of this element, so the next call finds the sibling that
    // follows. That is why the elements must be read in document order.
    return reader.readElementText();
}

// Spaces around the number are allowed, so " 30 " gives 30, while an empty text or "30.5" is
// refused.
int NumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw FacadeError(GroupFacade::kBadOccasionsCode);
    return value;
}

// Expects ID first, then Occasion with AppStart and Duration in that order; another order raises
// the bad-occasions code.
Occasion ReadOccasion(QXmlStreamReader& reader, bool isUser)
{
    Occasion occasion;
    occasion.isUser = isUser;
    occasion.id = NumberOf(ElementText(reader, QLatin1StringView("ID")));
    if (!reader.readNextStartElement() || reader.name() != QLatin1StringView("Occasion"))
        throw FacadeError(GroupFacade::kBadOccasionsCode);
    // The milliseconds are part of the format: "2026-03-02T09:00:00.000" is read, and the same
    // text without ".000" gives an invalid time that is refused below. The text carries no zone,
    // so it is taken as local time.
    occasion.start = QDateTime::fromString(ElementText(reader, QLatin1StringView("AppStart")),
                                           QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    occasion.minutes = NumberOf(ElementText(reader, QLatin1StringView("Duration")));
    if (!occasion.start.isValid() || occasion.minutes < 0)
        throw FacadeError(GroupFacade::kBadOccasionsCode);
    // Two elements are still open here, and both must be closed for the loop in ReadOccasions to
    // find the next User or Resource. A second Occasion in the same element is passed over by
    // this.
    reader.skipCurrentElement(); // the rest of Occasion
    reader.skipCurrentElement(); // the rest of User or Resource
    return occasion;
}

QList<Occasion> ReadOccasions(const QString& text)
{
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement() || reader.name() != QLatin1StringView("GrAppointments"))
        throw FacadeError(GroupFacade::kBadOccasionsCode);
    QList<Occasion> occasions;
    // The loop ends both at the closing tag and at malformed XML, so hasError must be asked
    // afterwards to tell them apart. A root element without children gives an empty list.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1StringView("User"))
            occasions << ReadOccasion(reader, true);
        else if (reader.name() == QLatin1StringView("Resource"))
            occasions << ReadOccasion(reader, false);
        else
            throw FacadeError(GroupFacade::kBadOccasionsCode);
    }
    if (reader.hasError())
        throw FacadeError(GroupFacade::kBadOccasionsCode);
    return occasions;
}

// A resource's bookings are read only by members of its unit.
void RequireOccasionAccess(const CallContext& context, const Occasion& occasion)
{
    if (occasion.isUser)
        return;
    const QVariant unit = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM tm_resources WHERE tm_resource_id = :id"))
                              .Bind(QStringLiteral("id"), occasion.id)
                              .ExecScalar();
    // An unknown resource, or one without a unit, goes into the check as unit 0.
    RequireUnitMember(context, unit.isNull() ? 0 : unit.toInt());
}

} // namespace

// Links, appointments and patients, in the same order as AppointmentRecordsetsOf returns them.
// Nothing is stored, and the appointment gets its id only on saving.
AppointmentRecordsets NewAppointmentRecordsets()
{
    return {Empty(LinkFields()), Empty(AppointmentFields()), Empty(BookedPatientFields())};
}

AppointmentRecordsets AppointmentRecordsetsOf(CallContext& context, int appointmentId)
{
    RequireAppointmentAccess(context, appointmentId);
    // The id is needed in two forms: as a number for the appointment tables and as text for the
    // planner items.
    const QVariantHash id{{QStringLiteral("id"), appointmentId}, {QStringLiteral("key"), ItemKey(appointmentId)}};
    // The CASE puts the creator group first; the other groups follow by name.
    FacadeDataSet links = Rows(context,
                               QStringLiteral(
                                   "SELECT l.gr_group_id AS GrGroupId, l.gr_appointment_id AS GrAppointmentId, "
                                   "g.name AS Name, a.creator_gr_group_id AS CreatorGrGroupId "
                                   "FROM gr_appointment_groups l JOIN gr_groups g ON g.gr_group_id = l.gr_group_id "
                                   "JOIN gr_appointments a ON a.gr_appointment_id = l.gr_appointment_id "
                                   "WHERE l.gr_appointment_id = :id "
                                   "ORDER BY CASE WHEN l.gr_group_id = a.creator_gr_group_id THEN 0 ELSE 1 END, g.name"),
                               id, LinkFields());
    // Users come before resources, each sorted by id. The CASE spells this out because databases
    // differ in where they sort NULL.
    FacadeDataSet bookings = Rows(
        context,
        QStringLiteral(
            "SELECT a.gr_appointment_id AS GrAppointmentId, i.app_start AS AppStart, "
            "i.app_stop AS AppStop, i.description AS Description, i.todo AS Todo, "
            "i.user_id AS UserId, i.tm_resource_id AS TMResourceId, i.unit_id AS UnitId, "
            "i.deleted AS Deleted FROM tm_items i JOIN gr_appointments a "
            "ON a.gr_appointment_id = :id WHERE i.gr_appointment_id = :key "
            "AND i.deleted = FALSE ORDER BY CASE WHEN i.user_id IS NULL THEN 1 ELSE 0 END, COALESCE(i.user_id, i.tm_resource_id)"),
        id, AppointmentFields());
    // Without bookings the appointment's own row is returned, so its times and texts still reach
    // the caller. It names no participant, so saving it unchanged raises the no-participant code.
    if (bookings->RecordCount() == 0)
        bookings = Rows(context,
                        QStringLiteral("SELECT gr_appointment_id AS GrAppointmentId, app_start AS AppStart, "
                                       "app_stop AS AppStop, description AS Description, todo AS Todo, NULL AS UserId, "
                                       "NULL AS TMResourceId, unit_id AS UnitId, deleted AS Deleted FROM gr_appointments "
                                       "WHERE gr_appointment_id = :id"),
                        id, AppointmentFields());
    FacadeDataSet patients = Rows(context,
                                  QStringLiteral("SELECT p.patient_id AS PatientId, p.name AS Name, p.birth_date AS BirthDate, "
                                                 "p.code_number_type AS CodeNumberType, p.code_number AS CodeNumber "
                                                 "FROM gr_appointment_patients b JOIN patients p ON p.patient_id = b.patient_id "
                                                 "WHERE b.gr_appointment_id = :id ORDER BY p.name, p.patient_id"),
                                  id, BookedPatientFields());
    return {std::move(links), std::move(bookings), std::move(patients)};
}

int SaveAppointmentRecord(CallContext& context, DataSet& groupLinks, DataSet& appointments, DataSet& patients, int groupId)
{
    // Runs before the first write, so a refused recordset changes nothing.
    CheckParticipants(appointments);
    int appointmentId = FirstIdOf(appointments, kGrAppointmentId);
    // The id may stand in either recordset. If the participant rows have none but a link row says
    // 42, appointment 42 is updated rather than a new one inserted.
    if (appointmentId == 0)
        appointmentId = FirstIdOf(groupLinks, kGrAppointmentId);
    // For a stored appointment the access follows from its own unit and groupId is not used;
    // groupId matters only for an insert, as the creator.
    if (appointmentId > 0)
        RequireAppointmentAccess(context, appointmentId);
    else
        appointmentId = InsertAppointment(context, groupId);
    const int unitId = AppointmentUnit(context.Db(), appointmentId);

    // FirstIdOf and CheckParticipants have moved the cursor, so it is set again right before the
    // times are read from the current row.
    LocateFirstBooked(appointments);
    WriteAppointmentTimes(context, appointmentId, appointments);
    ReplaceLinks(context, appointmentId, groupLinks);
    ReplacePatients(context, appointmentId, patients);
    // Rows marked as deleted are written too, which is what removes a participant from the
    // planner. A participant whose row is merely absent keeps the stored item.
    for (appointments.First(); !appointments.Eof(); appointments.Next())
        if (IsParticipant(appointments))
            WriteBooking(context, appointmentId, unitId, appointments);
    return appointmentId;
}

void DeleteAppointmentRecord(CallContext& context, int appointmentId)
{
    // Must come before the update, because a deleted appointment is no longer found by the check.
    // For the same reason a second delete raises the missing code.
    RequireAppointmentAccess(context, appointmentId);
    SqlQuery(context.Db(), QStringLiteral("UPDATE gr_appointments SET deleted = TRUE WHERE gr_appointment_id = :id"))
        .Bind(QStringLiteral("id"), appointmentId)
        .Exec();
    SqlQuery booked(context.Db(), QStringLiteral("SELECT tm_item_id FROM tm_items WHERE gr_appointment_id = :key "
                                                 "AND deleted = FALSE"));
    booked.Bind(QStringLiteral("key"), ItemKey(appointmentId)).Exec();
    // The ids are collected first, so the planner rows are not changed while the query over them
    // is still being read.
    QStringList items;
    while (booked.Next())
        items << booked.Value(0).toString();
    for (const QString& item : items) {
        SqlQuery(context.Db(), QStringLiteral("UPDATE tm_items SET deleted = TRUE, version = version + 1 WHERE tm_item_id = :id"))
            .Bind(QStringLiteral("id"), item)
            .Exec();
        // Each item gets its own kept version, so the removal is recorded in the planner like any
        // other change.
        KeepVersion(context, item);
    }
}

// Goes through the links, so it also lists appointments that another group created and this group
// takes part in.
FacadeDataSet GroupAppointmentRows(CallContext& context, int groupId)
{
    RequireGroupAccess(context, groupId);
    return Rows(context,
                QStringLiteral("SELECT a.gr_appointment_id AS GrAppointmentId, a.app_start AS AppStart, a.app_stop AS AppStop, "
                               "a.description AS Description, a.todo AS Todo, NULL AS UserId, NULL AS TMResourceId, "
                               "a.unit_id AS UnitId, a.deleted AS Deleted FROM gr_appointments a "
                               "JOIN gr_appointment_groups l ON l.gr_appointment_id = a.gr_appointment_id "
                               "WHERE l.gr_group_id = :group AND a.deleted = FALSE ORDER BY a.app_start, a.gr_appointment_id"),
                {{QStringLiteral("group"), groupId}}, AppointmentFields());
}

FacadeDataSet BusyTimeRows(CallContext& context, const QString& occasions)
{
    RequireUnitMember(context, context.CurrentSession().unitId);
    const QList<Occasion> asked = ReadOccasions(occasions);
    // All requested spans are checked before any booking is read, so one refused resource refuses
    // the whole call.
    for (const Occasion& occasion : asked)
        RequireOccasionAccess(context, occasion);
    FacadeDataSet busy = Empty({IntegerField(kGrAppointmentId), DateTimeField(kAppStart), DateTimeField(kAppStop),
                                IntegerField(kBusyUserId), IntegerField(kBusyResourceId)});
    // An item can match several requested spans, for example a long booking across two of them,
    // and is listed only once.
    QSet<QString> listed;
    for (const Occasion& occasion : asked) {
        // Both comparisons include the limits. For a span from 10:00 to 10:30, a booking that ends
        // at 10:00 or starts at 10:30 is listed too.
        SqlQuery query(context.Db(), QStringLiteral("SELECT tm_item_id, gr_appointment_id, app_start, app_stop, user_id, "
                                                    "tm_resource_id FROM tm_items WHERE %1 = :owner AND deleted = FALSE "
                                                    "AND app_start <= :stop AND app_stop >= :start ORDER BY app_start")
                                         .arg(occasion.isUser ? QStringLiteral("user_id") : QStringLiteral("tm_resource_id")));
        // The minutes are widened to 64 bits before the multiplication, so a large duration cannot
        // overflow an int; 30 minutes become 1800 seconds.
        query.Bind(QStringLiteral("owner"), occasion.id)
            .Bind(QStringLiteral("start"), occasion.start)
            .Bind(QStringLiteral("stop"), occasion.start.addSecs(qint64(occasion.minutes) * 60))
            .Exec();
        while (query.Next()) {
            const QString item = query.Value(0).toString();
            if (listed.contains(item))
                continue;
            listed.insert(item);
            bool isGroupAppointment = false;
            // The key is text, and only one that reads as a number marks a group appointment. For
            // other planner items the id field stays unset.
            const int appointment = query.Value(1).toString().toInt(&isGroupAppointment);
            busy->Append();
            if (isGroupAppointment)
                busy->FieldByName(kGrAppointmentId).SetAsInteger(appointment);
            // The planner stores its times as wall-clock milliseconds, so they are converted
            // before they go into date fields.
            busy->FieldByName(kAppStart).SetAsDateTime(FromWallClockMs(query.Value(2).toLongLong()));
            busy->FieldByName(kAppStop).SetAsDateTime(FromWallClockMs(query.Value(3).toLongLong()));
            if (!query.Value(4).isNull())
                busy->FieldByName(kBusyUserId).SetAsInteger(query.Value(4).toInt());
            if (!query.Value(5).isNull())
                busy->FieldByName(kBusyResourceId).SetAsInteger(query.Value(5).toInt());
            busy->Post();
        }
    }
    // Makes the appended rows count as unchanged data, and the cursor then goes back to the first
    // row for the reader.
    busy->AcceptChanges();
    busy->First();
    return busy;
}

// Patients first, then users. An appointment without recorded attendance gives two empty
// recordsets, not an error.
GroupFacade::AttendanceRecordsets AttendanceRecordsetsOf(CallContext& context, int appointmentId)
{
    RequireAppointmentAccess(context, appointmentId);
    const QVariantHash id{{QStringLiteral("id"), appointmentId}};
    return {Rows(context,
                 QStringLiteral("SELECT patient_id AS PatientId FROM gr_attending_patients WHERE gr_appointment_id = :id "
                                "ORDER BY patient_id"),
                 id, {IntegerField(kPatientId)}),
            Rows(context,
                 QStringLiteral("SELECT user_id AS UserId FROM gr_attending_users WHERE gr_appointment_id = :id "
                                "ORDER BY user_id"),
                 id, {IntegerField(kUserId)})};
}

void SaveAttendanceRecord(CallContext& context, int appointmentId, const QList<int>& patientIds, const QList<int>& userIds)
{
    RequireAppointmentAccess(context, appointmentId);
    // All patients are checked before the first delete, so one who is not booked leaves the stored
    // attendance untouched.
    for (const int patient : patientIds)
        RequireBooked(context, appointmentId, patient);
    // Each list replaces what was stored, so an empty one clears it. The set drops repeated ids:
    // 7, 7, 9 gives two rows. Table and column names are the fixed ones passed below, as they
    // cannot be bound.
    const auto replace = [&](const QString& table, const QString& column, const QList<int>& ids) {
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE gr_appointment_id = :id").arg(table))
            .Bind(QStringLiteral("id"), appointmentId)
            .Exec();
        for (const int id : QSet<int>(ids.begin(), ids.end()))
            SqlQuery(context.Db(),
                     QStringLiteral("INSERT INTO %1 (gr_appointment_id, %2) VALUES (:id, :member)").arg(table, column))
                .Bind(QStringLiteral("id"), appointmentId)
                .Bind(QStringLiteral("member"), id)
                .Exec();
    };
    replace(QStringLiteral("gr_attending_patients"), QStringLiteral("patient_id"), patientIds);
    replace(QStringLiteral("gr_attending_users"), QStringLiteral("user_id"), userIds);
}

// Name is that of the creator group; other linked groups do not add rows. Only appointments of the
// given unit are listed.
FacadeDataSet PatientAppointmentRows(CallContext& context, int patientId, int unitId)
{
    RequireUnitMember(context, unitId);
    return Rows(context,
                QStringLiteral("SELECT a.app_start AS AppStart, g.name AS Name FROM gr_appointments a "
                               "JOIN gr_groups g ON g.gr_group_id = a.creator_gr_group_id "
                               "JOIN gr_appointment_patients b ON b.gr_appointment_id = a.gr_appointment_id "
                               "WHERE b.patient_id = :patient AND a.unit_id = :unit AND a.deleted = FALSE "
                               "ORDER BY a.app_start, a.gr_appointment_id"),
                {{QStringLiteral("patient"), patientId}, {QStringLiteral("unit"), unitId}},
                {DateTimeField(kAppStart), TextField(kName, 200)});
}

FacadeDataSet UserAppointmentRows(CallContext& context, int userId, int unitId)
{
    RequireUnitMember(context, unitId);
    // The cast turns the numeric id into the text form that planner items use. EXISTS keeps an
    // appointment to one row however many items match.
    return Rows(context,
                QStringLiteral("SELECT a.app_start AS AppStart, g.name AS Name FROM gr_appointments a "
                               "JOIN gr_groups g ON g.gr_group_id = a.creator_gr_group_id "
                               "WHERE a.unit_id = :unit AND a.deleted = FALSE AND EXISTS (SELECT 1 FROM tm_items i "
                               "WHERE i.gr_appointment_id = CAST(a.gr_appointment_id AS VARCHAR(38)) "
                               "AND i.user_id = :user AND i.deleted = FALSE) ORDER BY a.app_start, a.gr_appointment_id"),
                {{QStringLiteral("user"), userId}, {QStringLiteral("unit"), unitId}},
                {DateTimeField(kAppStart), TextField(kName, 200)});
}

void SaveAppointmentDataRows(CallContext& context, const DataRowEngine& engine, int moduleId, DataSet& rows, int appointmentId)
{
    RequireAppointmentAccess(context, appointmentId);
    // Delta rows hold their values by field position, so the position is looked up once for both
    // the new and the original values.
    const int patientColumn = rows.FieldByName(QStringLiteral("PatientID")).Index();
    const QList<DeltaRow> delta = rows.DeltaRows();
    // A correction or removal must concern a booked patient before and after it.
    for (const DeltaRow& row : delta) {
        // Changing a row from patient 12 to patient 15 needs both to be booked. A deleted row is
        // checked only by its original values, a new one only by its new values.
        if (row.status != RowStatus::Deleted)
            RequireBooked(context, appointmentId, row.values.value(patientColumn).toInt());
        if (row.status != RowStatus::New)
            RequireBooked(context, appointmentId, row.originals.value(patientColumn).toInt());
    }
    const FacadeDataSet saved = engine.SaveRecordset(context, rows);
    // The saved versions follow the delta's order; only a new data row gets its link.
    saved->First();
    // Walks the delta and the saved rows side by side. Next must therefore run for every delta
    // row, also for those that get no link, or the following links would take the wrong ids.
    for (const DeltaRow& row : delta) {
        if (row.status == RowStatus::New)
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO gr_appointment_data_rows (gr_appointment_id, patient_id, "
                                                  "module_id, data_row_id) VALUES (:id, :patient, :module, :row)"))
                .Bind(QStringLiteral("id"), appointmentId)
                .Bind(QStringLiteral("patient"), saved->FieldByName(QStringLiteral("PatientID")).AsInteger())
                .Bind(QStringLiteral("module"), moduleId)
                .Bind(QStringLiteral("row"), saved->FieldByName(QStringLiteral("DataRowID")).AsInteger())
                .Exec();
        saved->Next();
    }
}

// Returns only the references, sorted by patient and module; the contents of the data rows are not
// read here.
FacadeDataSet AppointmentDataRowRows(CallContext& context, int appointmentId)
{
    RequireAppointmentAccess(context, appointmentId);
    return Rows(context,
                QStringLiteral("SELECT patient_id AS PatientId, module_id AS ModuleId, data_row_id AS DataRowId "
                               "FROM gr_appointment_data_rows WHERE gr_appointment_id = :id "
                               "ORDER BY patient_id, module_id, data_row_id"),
                {{QStringLiteral("id"), appointmentId}},
                {IntegerField(kPatientId), IntegerField(kModuleId), IntegerField(kDataRowId)});
}

} // namespace qor
