/*
 * Fills an empty planner with example data: codes, resources, week templates, appointments and
 * waiting lists. Fixed tables describe the data by position and by days relative to today, and the
 * functions turn those positions into database ids as they insert. Codes and patients are
 * therefore fetched before the appointments that point to them, and lists are made before their
 * entries. The entry point runs only while there are no codes and the main unit and user exist;
 * the other units and the second user are optional.
 */
#include "PlannerDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "PlannerAccess.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// One appointment code. With blue in the high byte, 0x8080FF is red 0xFF, green 0x80 and blue
// 0x80, a light red, and not the light blue it would be on a web page.
struct DemoCode {
    const char* name;
    int color; // a Windows RGB value: blue in the high byte
    const char* description;
    int defaultLength;
};

// The position in this table is the key: appointments and templates refer to a code by its index,
// so insert new codes at the end or adjust those indexes.
const DemoCode kCodes[] = {
    {"Doctor visit", 0x80FF80, "Ordinary visit", 20},
    {"Emergency", 0x8080FF, "Slot kept for the day's acute cases", 15},
    {"Telephone", 0xFFC080, "Telephone consultation", 10},
    {"ECG", 0xC0C0C0, "Electrocardiogram", 30},
};

// One appointment, placed by an offset in days and a time of day, so the data looks current
// whenever it is made.
struct DemoAppointment {
    // Added to the base date given to AddAppointment. In the week table that is a Monday; in the
    // table for today the base is today itself, so 0 there means today on whatever weekday.
    int dayOfWeek; // 0 Monday
    int hour;
    int minute;
    int minutes;
    int code; // index into kCodes
    const char* description;
    const char* why;
    int patient; // index among the first demo patients
    bool arrived = false;
    // A negative value is stored as null, which is why 0 stays usable as a real cancel type.
    int cancelType = -1; // none
};

// Offsets from the Monday of the current week: the row {2, 8, 40, 20, ...} becomes Wednesday from
// 8:40 to 9:00.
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

// The select must return one column and have a :name placeholder. The result is null when nothing
// has that name, and callers test for this to leave out optional units and users.
QVariant IdOf(Database& database, const QString& select, const QString& name)
{
    return SqlQuery(database, select).Bind(QStringLiteral("name"), name).ExecScalar();
}

// Finds the id of the row just inserted as the highest one in the table. This holds only if ids
// grow and nothing else inserts in between, so call it directly after the insert. An empty table
// gives 0. Table and column go into the SQL as text and must be literals.
int LastId(Database& database, const QString& table, const QString& column)
{
    return SqlQuery(database, QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table)).ExecScalar().toInt();
}

// The returned ids stand in the order of kCodes, so codes.at(3) is the id of the ECG code.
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
        // Has to be read inside the loop, before the next insert moves the maximum on.
        ids.append(LastId(database, QStringLiteral("tm_codes"), QStringLiteral("tm_code_id")));
    }
    return ids;
}

// Returns the new id, which the caller needs only for the resource that gets a week template.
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

// A block of equal slots that is repeated on each weekday of a template.
struct DemoSlots {
    int codeId;
    // Counted from midnight: 8 * 60 + 30 is 510, or half past eight.
    int startMinute;
    int length;
    int count;
};

// A five-day week pattern in a seven-day cycle from Monday, the same slots every weekday.
void AddWeekTemplate(Database& database, const QVariant& unitId, const QVariant& userId, const QVariant& resourceId,
                     const QDate& monday, const QList<DemoSlots>& daySlots)
{
    // The period starts 28 days before the given Monday. That is four whole weeks, so day 0 of the
    // seven-day cycle is still a Monday; a shift that is no multiple of 7 would move the slots to
    // other weekdays. The owner is either the user or the resource, with null for the other.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_periods (unit_id, user_id, tm_resource_id, name, from_date, to_date, "
                                      "num_days, sort_order) VALUES (:unit, :user, :resource, :name, :from, :to, 7, 1)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("resource"), resourceId)
        .Bind(QStringLiteral("name"), QStringLiteral("Ordinary week"))
        .Bind(QStringLiteral("from"), WallClockMs(monday.addDays(-28).startOfDay()))
        .Bind(QStringLiteral("to"), WallClockMs(monday.addDays(180).startOfDay()))
        .Exec();
    const int periodId = LastId(database, QStringLiteral("tm_periods"), QStringLiteral("tm_period_id"));
    // Days 0 to 4 are Monday to Friday, and days 5 and 6 get no slots. A template with three
    // blocks makes 15 rows.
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

// May return fewer ids than asked for, or none, so callers compare their patient index with the
// size of the list. Ordering by id makes the same patients come first each time.
QList<int> FirstPatients(Database& database, int count)
{
    SqlQuery query(database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id LIMIT %1").arg(count));
    query.Exec();
    QList<int> ids;
    while (query.Next())
        ids.append(query.Value(0).toInt());
    return ids;
}

// The date is the day that offset 0 stands for, which is today and not a Monday when the front
// desk's day is added.
void AddAppointment(Database& database, const QVariant& unitId, const QVariant& userId, const QDate& monday,
                    const DemoAppointment& appointment, int codeId, const QList<int>& patients)
{
    const QString id = NewGuidText();
    const QDateTime start(monday.addDays(appointment.dayOfWeek), QTime(appointment.hour, appointment.minute));
    // The :user placeholder occurs twice, so the booked user is also recorded as the creator. The
    // stop is derived from the start: 20 minutes add 1200 seconds.
    SqlQuery(database,
             QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, tm_code_id, app_start, app_stop, "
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
    // With too few patients in the database the appointment is still made, only without a patient.
    if (appointment.patient < patients.size())
        SqlQuery(database, QStringLiteral("INSERT INTO tm_item_patients (tm_item_id, patient_id) VALUES (:id, :patient)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("patient"), patients.at(appointment.patient))
            .Exec();
}

// One waiting list and its categories. The order of the categories counts twice: entries point to
// them by index, and it becomes their stored sort order.
struct DemoWaitingList {
    const char* name;
    bool atNorrby; // else at Østerby
    QList<const char*> categories;
};

// Entries refer to these lists by index, so a list put in the middle shifts those after it.
const DemoWaitingList kWaitingLists[] = {
    {"Minor surgery", true, {"Mole removal", "Wart treatment"}},
    {"Physiotherapy", true, {"Back", "Knee"}},
    {"Vaccination", false, {}},
};

// One waiting entry, with its dates as whole days from today so that it does not age.
struct DemoWaitingEntry {
    int list;     // index into kWaitingLists
    int category; // index into its categories; -1 none
    const char* priority;
    int waitedDays;   // before today
    // Negative values lie in the past, so the booking window may be open already.
    int bookFromDays; // from today
    int bookBeforeDays;
    bool called;
    int duration; // minutes; 0 none
    const char* why;
    const char* todo;
    int patient; // index among the first demo patients
};

// The rows cover different stages of waiting. The first has waited 40 days and its window, from 20
// to 2 days ago, has passed; the second's is open, from 3 days ago to 25 days ahead; the third's
// opens only in 14 days.
const DemoWaitingEntry kWaitingEntries[] = {
    {0, 0, "H", 40, -20, -2, true, 30, "Changing mole on the back", "Excision and histology", 0},
    {0, 1, "N", 21, -3, 25, false, 20, "Plantar wart for six months", "Cryotherapy", 1},
    {0, 0, "L", 7, 14, 60, false, 20, "Mole on the neck, cosmetic", "Excision", 2},
    {1, 0, "N", 30, -1, 10, false, 45, "Low back pain after lifting", "Exercise programme", 3},
    {1, 1, "H", 10, 0, 7, false, 45, "Knee pain after a fall", "Assessment and training", 0},
    {2, -1, "N", 5, 2, 40, false, 15, "Travel to Thailand in two months", "Hepatitis A and typhoid", 1},
};

// Categories are kept as terms, so each one needs a term id before the list can refer to it.
int AddTerm(Database& database, const QString& name)
{
    SqlQuery(database, QStringLiteral("INSERT INTO terms (term_name) VALUES (:name)")).Bind(QStringLiteral("name"), name).Exec();
    return LastId(database, QStringLiteral("terms"), QStringLiteral("term_id"));
}

// The list's id and its category terms.
QPair<int, QList<int>> AddWaitingList(Database& database, const QVariant& unitId, const DemoWaitingList& list)
{
    SqlQuery(database, QStringLiteral("INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, :name)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("name"), QString::fromUtf8(list.name))
        .Exec();
    // Read before the categories are added, since their rows need the list id.
    const int listId = LastId(database, QStringLiteral("tm_wait_lists"), QStringLiteral("tm_wait_list_id"));
    QList<int> terms;
    for (const char* category : list.categories) {
        terms.append(AddTerm(database, QString::fromUtf8(category)));
        // The term is appended before its order is taken, so the size of the list numbers the
        // categories from 1: "Mole removal" gets 1 and "Wart treatment" 2.
        SqlQuery(database, QStringLiteral("INSERT INTO tm_wait_list_categories (tm_wait_list_id, term_id, sort_order) "
                                          "VALUES (:list, :term, :order)"))
            .Bind(QStringLiteral("list"), listId)
            .Bind(QStringLiteral("term"), terms.last())
            .Bind(QStringLiteral("order"), terms.size())
            .Exec();
    }
    return {listId, terms};
}

// The entry's description as the entry editor writes it: a blank, the code number, a blank, the name.
QString PatientDescription(Database& database, int patientId)
{
    SqlQuery query(database, QStringLiteral("SELECT code_number, name FROM patients WHERE patient_id = :id"));
    query.Bind(QStringLiteral("id"), patientId).Exec();
    // A patient with code number 1001 gives the blank, 1001, a blank and the name. The leading
    // blank is part of the format, so do not trim it. An unknown patient gives an empty
    // description.
    return query.Next() ? u' ' + query.Value(0).toString() + u' ' + query.Value(1).toString() : QString();
}

// Stores one entry and its patient. The pair must be the one AddWaitingList returned for the
// entry's own list, because the category index is looked up in its terms.
void AddWaitingEntry(Database& database, const DemoWaitingEntry& entry, const QPair<int, QList<int>>& list,
                     const QVariant& createdBy, int patientId)
{
    const QString id = NewGuidText();
    const QDate today = Now().date();
    // Index 1 in the physiotherapy list becomes the term id of "Knee", and -1 becomes null. An
    // index past the list's categories would be out of range, so the two tables must agree.
    const QVariant category = entry.category < 0 ? QVariant() : QVariant(list.second.at(entry.category));
    // Dates are stored as the start of their day. The waiting days are subtracted while the
    // booking days are added, so 21, -3 and 25 mean waiting since three weeks ago, bookable from
    // three days ago and before 25 days from now. A duration of 0 is stored as null.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_wait_entries (tm_w_item_id, tm_wait_list_id, description, why, todo, "
                                      "priority, category_id, book_from, book_before, waited_since, called, duration, "
                                      "created_by, created) VALUES (:id, :list, :description, :why, :todo, :priority, "
                                      ":category, :from, :before, :since, :called, :duration, :by, :at)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("list"), list.first)
        .Bind(QStringLiteral("description"), PatientDescription(database, patientId))
        .Bind(QStringLiteral("why"), QString::fromUtf8(entry.why))
        .Bind(QStringLiteral("todo"), QString::fromUtf8(entry.todo))
        .Bind(QStringLiteral("priority"), QString::fromLatin1(entry.priority))
        .Bind(QStringLiteral("category"), category)
        .Bind(QStringLiteral("from"), WallClockMs(today.addDays(entry.bookFromDays).startOfDay()))
        .Bind(QStringLiteral("before"), WallClockMs(today.addDays(entry.bookBeforeDays).startOfDay()))
        .Bind(QStringLiteral("since"), WallClockMs(today.addDays(-entry.waitedDays).startOfDay()))
        .Bind(QStringLiteral("called"), entry.called ? QVariant(WallClockMs(today.addDays(-1).startOfDay())) : QVariant())
        .Bind(QStringLiteral("duration"), entry.duration > 0 ? QVariant(entry.duration) : QVariant())
        .Bind(QStringLiteral("by"), createdBy)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
    // Comes after the entry, as the row refers to its id.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_wait_entry_patients (tm_w_item_id, patient_id) VALUES (:id, :patient)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
}

// The waiting lists of the demo units, a few patients waiting on each.
void AddWaitingLists(Database& database, const QVariant& norrby, const QVariant& oesterby, const QVariant& anna,
                     const QVariant& mads, const QList<int>& patients)
{
    // Runs parallel to kWaitingLists, so an entry's list index can be used on both.
    QList<QPair<int, QList<int>>> lists;
    for (const DemoWaitingList& list : kWaitingLists) {
        const QVariant unit = list.atNorrby ? norrby : oesterby;
        // A list whose unit does not exist still takes a place, with id 0. Leaving it out would
        // shift the later lists and put entries on the wrong one.
        lists.append(unit.isNull() ? QPair<int, QList<int>>{0, {}} : AddWaitingList(database, unit, list));
    }
    for (const DemoWaitingEntry& entry : kWaitingEntries) {
        const bool atNorrby = kWaitingLists[entry.list].atNorrby;
        // An entry is left out if its list was not made, its patient does not exist, or its
        // creator is missing. With three patients, for instance, the entry with patient index 3 is
        // skipped. The first user needs no test here because the entry point has already returned
        // without one.
        if (lists.at(entry.list).first > 0 && entry.patient < patients.size() && (atNorrby || !mads.isNull()))
            AddWaitingEntry(database, entry, lists.at(entry.list), atNorrby ? anna : mads, patients.at(entry.patient));
    }
}

} // namespace

// Order matters below: ids of units and users first, then codes and resources, then the templates
// and bookings that refer to them.
void AddPlannerDemoData(Database& database)
{
    // Existing codes mean the planner is already in use or filled, so a second run adds nothing.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM tm_codes")).ExecScalar().toInt() > 0)
        return;
    const QVariant norrby = IdOf(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                 QString::fromUtf8("Vårdcentralen Norrby"));
    const QVariant oesterby = IdOf(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                   QString::fromUtf8("Lægehuset Østerby"));
    const QVariant riga = IdOf(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                               QString::fromUtf8("Rīgas ģimenes ārstu prakse"));
    const QVariant anna = IdOf(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                               QStringLiteral("anna"));
    const QVariant mads = IdOf(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                               QStringLiteral("mads"));
    // Tested before the first insert. A run that stops here leaves no codes behind, so a later run
    // can still add the data once the unit and user exist.
    if (norrby.isNull() || anna.isNull())
        return;
    const QList<int> codes = AddCodes(database);
    // Only units listed in tm_planner_units pass RequirePlannerUnit, so each demo unit that exists
    // is added.
    for (const QVariant& unit : {norrby, oesterby, riga})
        if (!unit.isNull())
            SqlQuery(database, QStringLiteral("INSERT INTO tm_planner_units (unit_id, sms_reminders) VALUES (:unit, TRUE)"))
                .Bind(QStringLiteral("unit"), unit)
                .Exec();
    // Only this id is kept, because this resource gets its own week template. The third resource
    // is inactive, to have an example of one out of use.
    const int room = AddResource(database, norrby, QStringLiteral("Treatment room 1"), QStringLiteral("Minor surgery"), true);
    AddResource(database, norrby, QStringLiteral("ECG"), QStringLiteral("Electrocardiograph"), true);
    AddResource(database, norrby, QStringLiteral("Old X-ray"), QStringLiteral("Out of use"), false);
    SqlQuery(database, QStringLiteral("INSERT INTO tm_user_contacts (user_id, phone_number, mobile_phone, email) VALUES "
                                      "(:user, '+46 8 555 010 10', '+46 70 555 01 01', 'anna.lindqvist@norrby.example')"))
        .Bind(QStringLiteral("user"), anna)
        .Exec();

    const QDate today = Now().date();
    // Qt numbers the weekdays from 1 for Monday to 7 for Sunday. On a Wednesday this adds 1 - 3 =
    // -2 days, and on a Sunday -6, so the Monday is never after today.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // The blocks are laid out to meet: nine slots of 20 minutes from 8:00 take 180 minutes and end
    // at 11:00, where the telephone slots begin.
    AddWeekTemplate(database, norrby, anna, QVariant(), monday,
                    {{codes.at(0), 8 * 60, 20, 9}, {codes.at(2), 11 * 60, 10, 3}, {codes.at(1), 13 * 60, 15, 4}});
    // A template of a resource: the user is null and the room takes its place.
    AddWeekTemplate(database, norrby, QVariant(), room, monday, {{codes.at(3), 9 * 60, 30, 6}});
    // Needs both the unit and its user, since a template without an owner would belong to nobody.
    if (!mads.isNull() && !oesterby.isNull())
        AddWeekTemplate(database, oesterby, mads, QVariant(), monday, {{codes.at(0), 8 * 60 + 30, 15, 12}});
    if (!riga.isNull())
        AddWeekTemplate(database, riga, anna, QVariant(), monday, {{codes.at(0), 9 * 60, 20, 6}});

    // Four are enough because the highest patient index in the demo tables is 3.
    const QList<int> patients = FirstPatients(database, 4);
    for (const DemoAppointment& appointment : kWeek)
        AddAppointment(database, norrby, anna, monday, appointment, codes.at(appointment.code), patients);
    // Passes today as the base date, so these appointments fall on the day of the run, even at a
    // weekend.
    for (const DemoAppointment& appointment : kToday)
        AddAppointment(database, norrby, anna, today, appointment, codes.at(appointment.code), patients);
    AddWaitingLists(database, norrby, oesterby, anna, mads, patients);
}

} // namespace qor
