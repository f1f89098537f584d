/*
 * Fills the planner's tables with demo data: codes, resources, week templates, appointments around
 * the current date and a waiting list. AddPlannerDemoData looks up the units and users by name,
 * returns early if codes exist or the main unit or user is missing, and then inserts in order of
 * need. The ids of the codes and the room go into the templates, and the codes and the first
 * patients into the appointments. The constant tables point at codes and patients by index, so
 * their order matters.
 */
#include "PlannerDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "PlannerAccess.h"
#include "SqlQuery.h"

namespace qor {

namespace {

struct DemoCode {
    const char* name;
    int color; // a Windows RGB value: blue in the high byte
    const char* description;
    int defaultLength;
};

// DemoAppointment::code and the codes.at calls in AddPlannerDemoData are indexes into this table,
// so a new code belongs at the end. In the colors the low byte is red: 0x8080FF is blue 0x80,
// green 0x80 and red 0xFF, a light red.
const DemoCode kCodes[] = {
    {"Doctor visit", 0x80FF80, "Ordinary visit", 20},
    {"Emergency", 0x8080FF, "Slot kept for the day's acute cases", 15},
    {"Telephone", 0xFFC080, "Telephone consultation", 10},
    {"ECG", 0xC0C0C0, "Electrocardiogram", 30},
};

struct DemoAppointment {
    // Added in days to the base date that AddAppointment is given. For kToday that date is the
    // current day, so 0 there means today, whatever the weekday.
    int dayOfWeek; // 0 Monday
    int hour;
    int minute;
    int minutes;
    int code;      // index into kCodes
    const char* description;
    const char* why;
    int patient;   // index among the first demo patients
    bool arrived = false;
    // A negative value is written as null; from 0 up it is stored as given.
    int cancelType = -1; // none
};

// The entry {2, 8, 40, 20, 0, ...} reads as Wednesday 8:40 to 9:00, a Doctor visit for the first
// demo patient.
const DemoAppointment kWeek[] = {
    {0, 8, 0, 20, 0, "Check-up", "Blood pressure follow-up", 0},
    {0, 9, 20, 20, 0, "Cough", "Cough for three weeks", 1},
    {1, 10, 0, 10, 2, "Lab results", "Call about the lipid results", 2},
    {2, 8, 40, 20, 0, "Diabetes control", "Yearly diabetes control", 0},
    {3, 13, 0, 15, 1, "Acute", "Fever and ear pain", 3},
    {4, 9, 0, 20, 0, "Vaccination", "Travel vaccinations", 1},
};

// The front desk's day: booked on the day the demo is made.
const DemoAppointment kToday[] = {
    {0, 8, 30, 20, 0, "Check-up", "Wound check after stitches", 2, true},
    {0, 9, 15, 15, 1, "Acute", "Sore throat and fever", 3, true},
    {0, 11, 0, 10, 2, "Lab results", "Call about the thyroid values", 0},
    {0, 14, 0, 20, 0, "Knee pain", "Pain in the right knee when walking", 1},
    {0, 15, 30, 20, 0, "Vaccination", "Influenza vaccination", 2, false, 1},
};

// The select must give one column and take one :name parameter. The result stays a QVariant
// because a null one tells the callers that no row has that name.
QVariant IdOf(Database& database, const QString& select, const QString& name)
{
    return SqlQuery(database, select).Bind(QStringLiteral("name"), name).ExecScalar();
}

// Reads the id of a row just inserted as the highest in the table. This holds as long as ids grow
// and no one else inserts in between, so call it straight after the insert. An empty table gives
// 0.
int LastId(Database& database, const QString& table, const QString& column)
{
    return SqlQuery(database, QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table)).ExecScalar().toInt();
}

// The ids come back in the order of kCodes, so codes.at(2) is the id of Telephone whatever number
// the database gave it.
QList<int> AddCodes(Database& database)
{
    QList<int> ids;
    for (const DemoCode& code : kCodes) {
        SqlQuery(database, QStringLiteral("INSERT INTO tm_codes (name, color, description, def_length) VALUES "
                                          "(:name, :color, :description, :length)"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(code.name))
            .Bind(QStringLiteral("color"), code.color)
            .Bind(QStringLiteral("description"), QString::fromUtf8(code.description))
            .Bind(QStringLiteral("length"), code.defaultLength)
            .Exec();
        ids.append(LastId(database, QStringLiteral("tm_codes"), QStringLiteral("tm_code_id")));
    }
    return ids;
}

int AddResource(Database& database, const QVariant& unitId, const QString& name, const QString& description, bool active)
{
    SqlQuery(database, QStringLiteral("INSERT INTO tm_resources (unit_id, name, description, active) VALUES "
                                      "(:unit, :name, :description, :active)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("description"), description)
        .Bind(QStringLiteral("active"), active)
        .Exec();
    return LastId(database, QStringLiteral("tm_resources"), QStringLiteral("tm_resource_id"));
}

// A run of equal slots in one day, with the start in minutes after midnight. A start of 8 * 60
// with length 20 and count 9 begins at minute 480 and covers 180 minutes, up to 660 or 11:00,
// which is where the next run of the first template starts.
struct DemoSlots {
    int codeId;
    int startMinute;
    int length;
    int count;
};

// A five-day week pattern in a seven-day cycle from Monday, the same slots every weekday.
void AddWeekTemplate(Database& database, const QVariant& unitId, const QVariant& userId, const QVariant& resourceId,
                     const QDate& monday, const QList<DemoSlots>& daySlots)
{
    // The period begins 28 days before the given Monday, which is a Monday again, so day 0 of the
    // seven-day cycle is always a Monday. It ends 180 days after the given one, so weeks before
    // and after the current one have slots too.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_periods (unit_id, user_id, tm_resource_id, name, from_date, to_date, "
                                      "num_days, sort_order) VALUES (:unit, :user, :resource, :name, :from, :to, 7, 1)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("resource"), resourceId)
        .Bind(QStringLiteral("name"), QStringLiteral("Ordinary week"))
        .Bind(QStringLiteral("from"), WallClockMs(monday.addDays(-28).startOfDay()))
        .Bind(QStringLiteral("to"), WallClockMs(monday.addDays(180).startOfDay()))
        .Exec();
    // The slots refer to their period, so its id has to be read before they are inserted.
    const int periodId = LastId(database, QStringLiteral("tm_periods"), QStringLiteral("tm_period_id"));
    // Days 0 to 4 are Monday to Friday; days 5 and 6 of the cycle get no rows, which leaves the
    // weekend empty. Three runs of slots make 15 rows.
    for (int day = 0; day < 5; ++day)
        for (const DemoSlots& daySlot : daySlots)
            SqlQuery(database, QStringLiteral("INSERT INTO tm_slots (tm_period_id, tm_code_id, day_of_period, start_time, "
                                          "length, num_slots) VALUES (:period, :code, :day, :start, :length, :count)"))
            .Bind(QStringLiteral("period"), periodId)
                .Bind(QStringLiteral("code"), daySlot.codeId)
                .Bind(QStringLiteral("day"), day)
                .Bind(QStringLiteral("start"), daySlot.startMinute)
                .Bind(QStringLiteral("length"), daySlot.length)
                .Bind(QStringLiteral("count"), daySlot.count)
                .Exec();
}

// Sorting by id gives the patient indexes of the demo appointments a fixed meaning. The list is
// shorter than count when the table holds fewer patients.
QList<int> FirstPatients(Database& database, int count)
{
    SqlQuery query(database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id LIMIT %1").arg(count));
    query.Exec();
    QList<int> ids;
    while (query.Next())
        ids.append(query.Value(0).toInt());
    return ids;
}

void AddAppointment(Database& database, const QVariant& unitId, const QVariant& userId, const QDate& monday,
                    const DemoAppointment& appointment, int codeId, const QList<int>& patients)
{
    // Made here and not by the database, so the patient link below can use it without reading it
    // back.
    const QString id = NewGuidText();
    const QDateTime start(monday.addDays(appointment.dayOfWeek), QTime(appointment.hour, appointment.minute));
    // :user stands twice in the statement, as the appointment's user and as created_by, with one
    // Bind for both.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, tm_code_id, app_start, app_stop, "
                                      "description, why, arrived, cancel_type, created_by, created) VALUES (:id, :unit, :user, :code, "
                                      ":start, :stop, :description, :why, :arrived, :cancel, :user, :at)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("code"), codeId)
        .Bind(QStringLiteral("start"), WallClockMs(start))
        .Bind(QStringLiteral("stop"), WallClockMs(start.addSecs(appointment.minutes * 60)))
        .Bind(QStringLiteral("description"), QString::fromUtf8(appointment.description))
        .Bind(QStringLiteral("why"), QString::fromUtf8(appointment.why))
        .Bind(QStringLiteral("arrived"), appointment.arrived)
        .Bind(QStringLiteral("cancel"), appointment.cancelType < 0 ? QVariant() : QVariant(appointment.cancelType))
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
    // With too few patients the appointment is kept but linked to no one: if the database has two,
    // indexes 0 and 1 get a link and 2 and 3 do not.
    if (appointment.patient < patients.size())
        SqlQuery(database, QStringLiteral("INSERT INTO tm_item_patients (tm_item_id, patient_id) VALUES (:id, :patient)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("patient"), patients.at(appointment.patient))
            .Exec();
}

} // namespace

void AddPlannerDemoData(Database& database)
{
    // Any row in tm_codes stops the whole run, whether it came from here or not, so a second call
    // adds nothing twice.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM tm_codes")).ExecScalar().toInt() > 0)
        return;
    const QVariant norrby = IdOf(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                 QString::fromUtf8("Vårdcentralen Norrby"));
    const QVariant oesterby = IdOf(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                   QString::fromUtf8("Lægehuset Østerby"));
    const QVariant anna = IdOf(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                               QStringLiteral("anna"));
    const QVariant mads = IdOf(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                               QStringLiteral("mads"));
    // This unit and user are required, while oesterby and mads may be missing and only their parts
    // are left out. The check stands before the first insert, so a call that ends here leaves the
    // tables untouched and a later one can still do the work.
    if (norrby.isNull() || anna.isNull())
        return;
    const QList<int> codes = AddCodes(database);
    for (const QVariant& unit : {norrby, oesterby})
        if (!unit.isNull())
            SqlQuery(database, QStringLiteral("INSERT INTO tm_planner_units (unit_id, sms_reminders) VALUES (:unit, TRUE)"))
                .Bind(QStringLiteral("unit"), unit)
                .Exec();
    // Only this resource's id is kept, as it gets a week template below; the other two are just
    // added, the last one as inactive.
    const int room = AddResource(database, norrby, QStringLiteral("Treatment room 1"), QStringLiteral("Minor surgery"), true);
    AddResource(database, norrby, QStringLiteral("ECG"), QStringLiteral("Electrocardiograph"), true);
    AddResource(database, norrby, QStringLiteral("Old X-ray"), QStringLiteral("Out of use"), false);
    SqlQuery(database, QStringLiteral("INSERT INTO tm_user_contacts (user_id, phone_number, mobile_phone, email) VALUES "
                                      "(:user, '+46 8 555 010 10', '+46 70 555 01 01', 'anna.lindqvist@norrby.example')"))
        .Bind(QStringLiteral("user"), anna)
        .Exec();

    const QDate today = Now().date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Wednesday 1 - 3 goes back two days,
    // and on a Sunday 1 - 7 goes back six, to the Monday just past and not the coming one.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // Each weekday gets Doctor visit slots from 8:00 to 11:00, Telephone slots from 11:00 to 11:30
    // and Emergency slots from 13:00 to 14:00. The resource is null because the template belongs
    // to a user.
    AddWeekTemplate(database, norrby, anna, QVariant(), monday,
                    {{codes.at(0), 8 * 60, 20, 9}, {codes.at(2), 11 * 60, 10, 3}, {codes.at(1), 13 * 60, 15, 4}});
    // Here the room owns the template and the user is null: six ECG slots of 30 minutes, from 9:00
    // to 12:00.
    AddWeekTemplate(database, norrby, QVariant(), room, monday, {{codes.at(3), 9 * 60, 30, 6}});
    if (!mads.isNull() && !oesterby.isNull())
        AddWeekTemplate(database, oesterby, mads, QVariant(), monday, {{codes.at(0), 8 * 60 + 30, 15, 12}});

    // Four patients cover the indexes 0 to 3 that kWeek and kToday use; a higher index there needs
    // a higher count here.
    const QList<int> patients = FirstPatients(database, 4);
    for (const DemoAppointment& appointment : kWeek)
        AddAppointment(database, norrby, anna, monday, appointment, codes.at(appointment.code), patients);
    // Today takes the place of the Monday. These entries have a day offset of 0, so they stay on
    // the current date, even at a weekend, when the templates have no slots.
    for (const DemoAppointment& appointment : kToday)
        AddAppointment(database, norrby, anna, today, appointment, codes.at(appointment.code), patients);

    SqlQuery(database, QStringLiteral("INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, 'Minor surgery')"))
        .Bind(QStringLiteral("unit"), norrby)
        .Exec();
}

} // namespace qor
