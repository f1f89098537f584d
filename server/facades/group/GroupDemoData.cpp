/*
 * Seeds a demonstration group with members, a leader, appointments and attendance, writing
 * straight to the tables with SQL. AddGroupDemoData first looks up the unit, the user, the journal
 * type and the patients, and stops before any write if a needed one is missing or the group
 * already exists. It then ensures the category terms, inserts the group and passes the new id on
 * to the rows that refer to it. Each appointment likewise returns its id, which the attendance and
 * contact rows need. Dates are counted from today, so the group always has one past and two coming
 * appointments at the moment of seeding.
 */
#include "GroupDemoData.h"

#include "Clock.h"
#include "ContactRows.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "GroupFacade.h"
#include "SqlQuery.h"

#include <QUuid>

namespace qor {

namespace {

// Both the name stored by AddGroup and the one searched for at the start of AddGroupDemoData.
// Sharing the constant is what lets a second run recognise the group and add nothing.
const auto kGroupName = QStringLiteral("Back school");

struct DemoAppointment {
    // Negative for a past appointment; AddAppointment adds it to the current date.
    int daysFromToday;
    const char* description;
    // May be empty but not null in the table below; AddAppointment stores an empty text as NULL.
    const char* todo;
};

// The order matters: entry 0 is the past appointment, whose day RecordAttendance also reads to
// date the contacts, while entries 1 and 2 are added without attendance.
const DemoAppointment kAppointments[] = {
    {-7, "Back school: posture", "Bring comfortable clothes."},
    {7, "Back school: lifting", ""},
    {14, "Back school: lifting", ""},
};

// The select must return the id and contain a :name placeholder. AddGroupDemoData tests the result
// with isNull() to tell a missing row from a found one.
QVariant IdOf(DemoWriter& rows, const QString& select, const QString& name)
{
    return rows.Find(select, {{QStringLiteral("name"), name}});
}

// Inserts the group and gets its id in the same statement through RETURNING. A null category,
// journal type or contact type is bound as it is.
int AddGroup(Database& database, const QVariant& unitId, const QVariant& category, const QVariant& journalTypeId,
             const QVariant& contactType)
{
    // The group runs from 30 days back to 60 days ahead, which encloses the appointments at -7, +7
    // and +14 days. Seeded on 31 March, it starts on 1 March and ends on 30 May.
    const QDate today = Now().date();
    return SqlQuery(database, QStringLiteral("INSERT INTO gr_groups (unit_id, name, category_id, start_date, end_date, "
                                             "journal_type_id, contact_type_id, comment) VALUES (:unit, :name, :category, "
                                             ":start, :end, :journal, :contact, :comment) RETURNING gr_group_id"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("name"), kGroupName)
        .Bind(QStringLiteral("category"), category)
        .Bind(QStringLiteral("start"), today.addDays(-30))
        .Bind(QStringLiteral("end"), today.addDays(60))
        .Bind(QStringLiteral("journal"), journalTypeId)
        .Bind(QStringLiteral("contact"), contactType)
        .Bind(QStringLiteral("comment"), QStringLiteral("Exercises for a healthy back."))
        .ExecScalar()
        .toInt();
}

// For statements whose generated key isn't needed; AddGroup and AddAppointment build their own
// queries because they read an id back.
void Insert(Database& database, const QString& sql, const QVariantHash& bindings)
{
    SqlQuery query(database, sql);
    // A hash has no fixed order, which does no harm here because each value is bound by its
    // placeholder's name, not by position.
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    query.Exec();
}

// Writes one appointment in four steps: its own row, the link to the group, the invited patients,
// and a planner booking per participating user. The first step must come first since the others
// store its id. The planner row gets that id as text and a fresh upper-case GUID in braces as its
// own key; the booked user also counts as its creator.
int AddAppointment(Database& database, int groupId, const QVariant& unitId, const DemoAppointment& appointment,
                   const QList<QVariant>& participants, const QList<int>& patients)
{
    // Always 10:00 to 11:00 local time. With daysFromToday at -7 and today the 15th, the
    // appointment falls on the 8th.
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
    // The group is stored twice: as creator on the appointment row and here as a linked group.
    Insert(database, QStringLiteral("INSERT INTO gr_appointment_groups (gr_appointment_id, gr_group_id) VALUES (:id, :group)"),
           {{QStringLiteral("id"), id}, {QStringLiteral("group"), groupId}});
    for (const int patient : patients)
        Insert(database, QStringLiteral("INSERT INTO gr_appointment_patients (gr_appointment_id, patient_id) VALUES (:id, :patient)"),
               {{QStringLiteral("id"), id}, {QStringLiteral("patient"), patient}});
    // Users are booked a millisecond after the appointment's start, as the editor books them.
    for (const QVariant& user : participants)
        Insert(database, QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, app_start, app_stop, description, "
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

// The attendance of the first two patients and the leader, with a contact of the group's type
// in each attending patient's casebook.
void RecordAttendance(Database& database, int appointmentId, const QList<int>& attending, const QVariant& leader,
                      const QVariant& contactType, const QString& contactName)
{
    // Looked up once for all patients. An incomplete casebook doesn't stop the attendance; it only
    // leaves out the contacts in the loop below.
    const DemoCasebook casebook = FindDemoCasebook(database);
    const DataRowTable table(ContactEngine().Module());
    // Rebuilt from entry 0 so that the contacts carry the past appointment's own start, 10:00
    // seven days ago. The id passed in must therefore belong to that entry.
    const QDateTime date(Now().date().addDays(kAppointments[0].daysFromToday), QTime(10, 0));
    Insert(database, QStringLiteral("INSERT INTO gr_attending_users (gr_appointment_id, user_id) VALUES (:id, :user)"),
           {{QStringLiteral("id"), appointmentId}, {QStringLiteral("user"), leader}});
    for (const int patient : attending) {
        Insert(database, QStringLiteral("INSERT INTO gr_attending_patients (gr_appointment_id, patient_id) VALUES (:id, :patient)"),
               {{QStringLiteral("id"), appointmentId}, {QStringLiteral("patient"), patient}});
        // The attendance row above is already written, so a patient counts as attending even where
        // no contact can be made.
        if (!casebook.IsComplete() || contactType.isNull())
            continue;
        // Fills the columns common to data rows; the contact's own columns come after them, from
        // index kDataRowColumnCount on: type, type name, then the text.
        DataRowValues values = DemoFirstVersion(database, table, casebook, patient, date);
        values[kDataRowColumnCount] = contactType;
        values[kDataRowColumnCount + 1] = contactName;
        values[kDataRowColumnCount + 2] = QStringLiteral("Back school, posture exercises.");
        table.InsertVersion(database, values);
        // Ties the contact to the appointment and patient by the DataRowID in the values just
        // inserted, so the row must be stored before this link.
        Insert(database, QStringLiteral("INSERT INTO gr_appointment_data_rows (gr_appointment_id, patient_id, module_id, "
                                        "data_row_id) VALUES (:id, :patient, :module, :row)"),
               {{QStringLiteral("id"), appointmentId},
                {QStringLiteral("patient"), patient},
                {QStringLiteral("module"), GroupFacade::kContactModuleId},
                {QStringLiteral("row"), values[int(DataRowColumn::DataRowID)]}});
    }
}

} // namespace

void AddGroupDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant unitId = IdOf(rows, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                 QString::fromUtf8("Vårdcentralen Norrby"));
    const QVariant anna = IdOf(rows, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"), QStringLiteral("anna"));
    const QVariant primary = IdOf(rows, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                  QStringLiteral("Primary care"));
    // Four are asked for because the members are picked by index up to 3; the size check below
    // keeps those accesses in range.
    const QList<int> living = LivingDemoPatients(database, 0, 4);
    // Every reason to stop is checked before the first write, so a database without the unit, the
    // user or enough patients is left without a partial group.
    if (unitId.isNull() || anna.isNull() || living.size() < 4
        || !IdOf(rows, QStringLiteral("SELECT gr_group_id FROM gr_groups WHERE name = :name"), kGroupName).isNull())
        return;

    // Counts up for each name, whether or not its entry existed: Rehabilitation is given 0 and
    // Patient education 1.
    int order = 0;
    QVariant rehabilitation;
    for (const QString& name : {QStringLiteral("Rehabilitation"), QStringLiteral("Patient education")}) {
        const QVariant term = rows.EnsureTerm(name);
        rows.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                    QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :order)"),
                    {{QStringLiteral("list"), GroupFacade::kCategoryTermListId},
                     {QStringLiteral("term"), term},
                     {QStringLiteral("order"), order++}});
        // Keeps the first term of the loop as the group's category; the second is just added to
        // the list.
        if (rehabilitation.isNull())
            rehabilitation = term;
    }
    const QString contactName = QStringLiteral("Visit");
    // Stays null when the journal type has no "Visit" contact type; the group is then stored
    // without one and RecordAttendance writes no contacts.
    const QVariant contactType = rows.Find(QStringLiteral("SELECT c.term_id FROM contact_types c JOIN terms t ON t.term_id = "
                                                          "c.term_id WHERE c.journal_type_id = :journal AND t.term_name = :name"),
                                           {{QStringLiteral("journal"), primary}, {QStringLiteral("name"), contactName}});

    // Märta, Søren and Līga; the child of the demo stays out of the back school.
    const QList<int> members{living[0], living[2], living[3]};
    // Must precede the patient, user and appointment rows, which all store this id.
    const int groupId = AddGroup(database, unitId, rehabilitation, primary, contactType);
    for (const int patient : members)
        Insert(database, QStringLiteral("INSERT INTO gr_group_patients (gr_group_id, patient_id) VALUES (:group, :patient)"),
               {{QStringLiteral("group"), groupId}, {QStringLiteral("patient"), patient}});
    Insert(database, QStringLiteral("INSERT INTO gr_group_users (gr_group_id, user_id) VALUES (:group, :user)"),
           {{QStringLiteral("group"), groupId}, {QStringLiteral("user"), anna}});

    const int past = AddAppointment(database, groupId, unitId, kAppointments[0], {anna}, members);
    // All three members are invited but only the first two attend, giving the demo a patient who
    // was absent.
    RecordAttendance(database, past, {members[0], members[1]}, anna, contactType, contactName);
    // Each repeat becomes an independent appointment with its own id and planner booking, 7 and 14
    // days ahead.
    for (const DemoAppointment& repeat : {kAppointments[1], kAppointments[2]})
        AddAppointment(database, groupId, unitId, repeat, {anna}, members);
}

} // namespace qor
