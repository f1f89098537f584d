/*
 * Fills a database with demo patient groups, each with members, a leader, planned appointments and
 * one attended appointment. AddGroupDemoData first ensures the category terms, since their ids go
 * into the group rows, then hands each entry of kGroups to AddDemoGroup. That resolves names and
 * code numbers to ids and gives up before its first insert if the unit, the leader or a member is
 * missing or a group of that name exists, so a repeated run adds no second copy. Dates are counted
 * from the current day.
 */
#include "GroupDemoData.h"

#include "Clock.h"
#include "ContactRows.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "GroupFacade.h"
#include "SqlQuery.h"

#include <QHash>
#include <QUuid>

namespace qor {

namespace {

// One occasion, turned into rows by AddAppointment, which sets the hours itself.
struct DemoAppointment {
    int daysFromToday;
    const char* description;
    // An empty string is stored as null, not as empty text.
    const char* todo;
};

// A group of a unit with its leader, its members by code number and its appointments; the first
// appointment is past and attended by the first two members.
struct DemoGroup {
    const char* unit;
    const char* leader; // login name
    const char* journalType;
    const char* name;
    // Must be one of kCategories; another name yields a null category id, since the lookup is a
    // plain hash access.
    const char* category;
    const char* comment;
    const char* contactComment;
    // Order matters: the first two become the attending patients. One code number without a
    // patient keeps the whole group out.
    QList<const char*> members;
    // Must hold at least one entry, because AddDemoGroup takes first() unconditionally.
    QList<DemoAppointment> appointments;
};

// Märta, Søren and Līga go to the back school at Norrby (the child of the demo stays out); Søren
// and Märta, both treated for high blood pressure, exercise with the heart group at Østerby.
const DemoGroup kGroups[] = {
    {"Vårdcentralen Norrby",
     "anna",
     "Primary care",
     "Back school",
     "Rehabilitation",
     "Exercises for a healthy back.",
     "Back school, posture exercises.",
     {"194803122383", "0503721961", "11089012757"},
     {{-7, "Back school: posture", "Bring comfortable clothes."},
      {7, "Back school: lifting", ""},
      {14, "Back school: lifting", ""}}},
    {"Lægehuset Østerby",
     "mads",
     "Almen praksis",
     "Motion for hjertet",
     "Rehabilitation",
     "Træning og gode råd ved forhøjet blodtryk, otte gange.",
     "Motion for hjertet, konditionstræning.",
     {"0503721961", "194803122383"},
     {{-3, "Motion for hjertet: kondition", "Tag løbesko og en vandflaske med."}, {4, "Motion for hjertet: styrke", ""}}},
};

const char* const kCategories[] = {"Rehabilitation", "Patient education"};

QVariant IdOf(DemoWriter& rows, const QString& select, const QString& name)
{
    return rows.Find(select, {{QStringLiteral("name"), name}});
}

// Inserts without looking for an existing group, so the caller must have ruled out a duplicate.
// RETURNING hands back the generated id that the patient, user and appointment rows refer to.
int AddGroup(Database& database, const DemoGroup& group, const QVariant& unitId, const QVariant& category,
             const QVariant& journalTypeId, const QVariant& contactType)
{
    // The period from 30 days back to 60 days ahead encloses the demo appointments, which lie
    // between 7 days back and 14 ahead.
    const QDate today = Now().date();
    return SqlQuery(database, QStringLiteral("INSERT INTO gr_groups (unit_id, name, category_id, start_date, end_date, "
                                             "journal_type_id, contact_type_id, comment) VALUES (:unit, :name, :category, "
                                             ":start, :end, :journal, :contact, :comment) RETURNING gr_group_id"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("name"), Utf8(group.name))
        .Bind(QStringLiteral("category"), category)
        .Bind(QStringLiteral("start"), today.addDays(-30))
        .Bind(QStringLiteral("end"), today.addDays(60))
        .Bind(QStringLiteral("journal"), journalTypeId)
        .Bind(QStringLiteral("contact"), contactType)
        .Bind(QStringLiteral("comment"), Utf8(group.comment))
        .ExecScalar()
        .toInt();
}

// For statements whose result is not needed. Values are bound by name, so the unspecified
// iteration order of the hash has no effect.
void Insert(Database& database, const QString& sql, const QVariantHash& bindings)
{
    SqlQuery query(database, sql);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    query.Exec();
}

// Writes the appointment, its link to the group, one row per booked patient and one planner item
// per user in participants. The appointment comes first because its generated id is the key of all
// the others. Patients get no planner item here.
int AddAppointment(Database& database, int groupId, const QVariant& unitId, const DemoAppointment& appointment,
                   const QList<QVariant>& participants, const QList<int>& patients)
{
    // With daysFromToday 7 on 1 March, start is 8 March 10:00 and stop 11:00; the users' planner
    // items then begin at 10:00:00.001.
    const QDateTime start(Now().date().addDays(appointment.daysFromToday), QTime(10, 0));
    const QDateTime stop = start.addSecs(60 * 60);
    const QString todo = QString::fromUtf8(appointment.todo);
    const int id = SqlQuery(database, QStringLiteral("INSERT INTO gr_appointments (creator_gr_group_id, unit_id, app_start, "
                                                     "app_stop, description, todo) VALUES (:group, :unit, :start, :stop, "
                                                     ":description, :todo) RETURNING gr_appointment_id"))
                       .Bind(QStringLiteral("group"), groupId)
                       .Bind(QStringLiteral("unit"), unitId)
                       .Bind(QStringLiteral("start"), start)
                       .Bind(QStringLiteral("stop"), stop)
                       .Bind(QStringLiteral("description"), QString::fromUtf8(appointment.description))
                       .Bind(QStringLiteral("todo"), todo.isEmpty() ? QVariant() : QVariant(todo))
                       .ExecScalar()
                       .toInt();
    Insert(database, QStringLiteral("INSERT INTO gr_appointment_groups (gr_appointment_id, gr_group_id) VALUES (:id, :group)"),
           {{QStringLiteral("id"), id}, {QStringLiteral("group"), groupId}});
    for (const int patient : patients)
        Insert(database,
               QStringLiteral("INSERT INTO gr_appointment_patients (gr_appointment_id, patient_id) VALUES (:id, :patient)"),
               {{QStringLiteral("id"), id}, {QStringLiteral("patient"), patient}});
    // Users are booked a millisecond after the appointment's start, as the editor books them.
    for (const QVariant& user : participants)
        Insert(database,
               QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, app_start, app_stop, description, "
                              "todo, gr_appointment_id, created_by, created) VALUES (:item, :unit, :user, :start, "
                              ":stop, :description, :todo, :key, :user, :at)"),
               {{QStringLiteral("item"), QUuid::createUuid().toString(QUuid::WithBraces).toUpper()},
                {QStringLiteral("unit"), unitId},
                {QStringLiteral("user"), user},
                {QStringLiteral("start"), start.addMSecs(1)},
                {QStringLiteral("stop"), stop},
                {QStringLiteral("description"), QString::fromUtf8(appointment.description)},
                {QStringLiteral("todo"), todo.isEmpty() ? QVariant() : QVariant(todo)},
                {QStringLiteral("key"), QString::number(id)},
                {QStringLiteral("at"), Now()}});
    return id;
}

// Who runs a demo group and where: its unit, leader and casebook type, and the leader's casebook
// for the attendance contacts.
struct GroupPlace {
    QVariant unitId;
    QVariant leader;
    // May be incomplete even after AddDemoGroup has passed its check; that costs the group its
    // contacts but not its attendance.
    DemoCasebook casebook;
};

// The attendance of the patients and the leader, with a contact of the group's type in each
// attending patient's casebook.
void RecordAttendance(Database& database, int appointmentId, const QDateTime& date, const QList<int>& attending,
                      const GroupPlace& place, const QVariant& contactType, const QString& contactName,
                      const QString& contactComment)
{
    // Rows written through this table belong to the contact engine's module, so the link rows
    // below must carry the id of that same module.
    const DataRowTable table(ContactEngine().Module());
    Insert(database, QStringLiteral("INSERT INTO gr_attending_users (gr_appointment_id, user_id) VALUES (:id, :user)"),
           {{QStringLiteral("id"), appointmentId}, {QStringLiteral("user"), place.leader}});
    for (const int patient : attending) {
        Insert(database,
               QStringLiteral("INSERT INTO gr_attending_patients (gr_appointment_id, patient_id) VALUES (:id, :patient)"),
               {{QStringLiteral("id"), appointmentId}, {QStringLiteral("patient"), patient}});
        // Attendance is already stored at this point, so a missing casebook or contact type leaves
        // out just the contact and its link.
        if (!place.casebook.IsComplete() || contactType.isNull())
            continue;
        // The module's own columns follow the kDataRowColumnCount common ones: type, name and
        // comment at offsets 0, 1 and 2. The DataRowID in these values is also what ties the
        // contact to the appointment in the link row below.
        DataRowValues values = DemoFirstVersion(database, table, place.casebook, patient, date);
        values[kDataRowColumnCount] = contactType;
        values[kDataRowColumnCount + 1] = contactName;
        values[kDataRowColumnCount + 2] = contactComment;
        table.InsertVersion(database, values);
        Insert(database,
               QStringLiteral("INSERT INTO gr_appointment_data_rows (gr_appointment_id, patient_id, module_id, "
                              "data_row_id) VALUES (:id, :patient, :module, :row)"),
               {{QStringLiteral("id"), appointmentId},
                {QStringLiteral("patient"), patient},
                {QStringLiteral("module"), GroupFacade::kContactModuleId},
                {QStringLiteral("row"), values[int(DataRowColumn::DataRowID)]}});
    }
}

// The categories' term ids, in the order of kCategories.
QHash<QString, QVariant> EnsureCategories(DemoWriter& rows)
{
    // Keyed by name for the lookup in AddGroupDemoData. A QHash keeps no order, so the position in
    // kCategories goes into sort_order instead: 0 for the first name, 1 for the second.
    QHash<QString, QVariant> categories;
    int order = 0;
    for (const char* name : kCategories) {
        const QVariant term = rows.EnsureTerm(Utf8(name));
        // The term alone does not make a category; its entry in the category list does, so that is
        // ensured separately.
        rows.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                    QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :order)"),
                    {{QStringLiteral("list"), GroupFacade::kCategoryTermListId},
                     {QStringLiteral("term"), term},
                     {QStringLiteral("order"), order++}});
        categories.insert(Utf8(name), term);
    }
    return categories;
}

// Resolves everything first and writes afterwards, in the order the ids become available: the
// group, its patients and leader, the past appointment with its attendance, then the coming ones.
void AddDemoGroup(Database& database, DemoWriter& rows, const DemoGroup& group, const QVariant& category)
{
    const GroupPlace place = {IdOf(rows, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), Utf8(group.unit)),
                              IdOf(rows, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                                   Utf8(group.leader)),
                              FindDemoCasebook(database, Utf8(group.journalType), Utf8(group.unit), Utf8(group.leader))};
    QList<int> members;
    for (const char* codeNumber : group.members)
        if (const QVariant patient = DemoPatientByCode(database, Utf8(codeNumber)); !patient.isNull())
            members << patient.toInt();
    // All or nothing: code numbers without a patient were dropped above, so with two of three
    // members found, 2 < 3 ends the function before a row is written. The group name alone marks
    // an earlier run, whatever unit the existing group belongs to.
    if (place.unitId.isNull() || place.leader.isNull() || members.size() < group.members.size() ||
        !IdOf(rows, QStringLiteral("SELECT gr_group_id FROM gr_groups WHERE name = :name"), Utf8(group.name)).isNull())
        return;
    const QString contactName = QStringLiteral("Visit");
    // Looks for the name among the contact types of the casebook's journal type. If there is none,
    // the group is still created, with a null contact type, and RecordAttendance writes no
    // contacts.
    const QVariant contactType = rows.Find(QStringLiteral("SELECT c.term_id FROM contact_types c JOIN terms t ON t.term_id = "
                                                          "c.term_id WHERE c.journal_type_id = :journal AND t.term_name = :name"),
                                           {{QStringLiteral("journal"), place.casebook.journalTypeId},
                                            {QStringLiteral("name"), contactName}});

    const int groupId = AddGroup(database, group, place.unitId, category, place.casebook.journalTypeId, contactType);
    for (const int patient : members)
        Insert(database, QStringLiteral("INSERT INTO gr_group_patients (gr_group_id, patient_id) VALUES (:group, :patient)"),
               {{QStringLiteral("group"), groupId}, {QStringLiteral("patient"), patient}});
    Insert(database, QStringLiteral("INSERT INTO gr_group_users (gr_group_id, user_id) VALUES (:group, :user)"),
           {{QStringLiteral("group"), groupId}, {QStringLiteral("user"), place.leader}});

    const DemoAppointment& first = group.appointments.first();
    const int past = AddAppointment(database, groupId, place.unitId, first, {place.leader}, members);
    // The time must repeat the 10:00 set in AddAppointment, so that the contact is dated at the
    // appointment's start. Of three members, mid(0, 2) leaves the third booked but absent; of two,
    // both attend.
    RecordAttendance(database, past, QDateTime(Now().date().addDays(first.daysFromToday), QTime(10, 0)), members.mid(0, 2), place,
                     contactType, contactName, Utf8(group.contactComment));
    for (const DemoAppointment& repeat : group.appointments.mid(1))
        AddAppointment(database, groupId, place.unitId, repeat, {place.leader}, members);
}

} // namespace

void AddGroupDemoData(Database& database)
{
    DemoWriter rows(database);
    const QHash<QString, QVariant> categories = EnsureCategories(rows);
    // A group that is skipped does not keep the next one from being added.
    for (const DemoGroup& group : kGroups)
        AddDemoGroup(database, rows, group, categories.value(Utf8(group.category)));
}

} // namespace qor
