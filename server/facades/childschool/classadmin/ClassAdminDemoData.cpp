/*
 * Fills a demo database with classes, pupils, attendances, contacts and notes, dated from the
 * school year of today. Nearly all rows go through DemoWriter::Ensure, which pairs a SELECT for
 * the existing row with the INSERT for a new one, and whose count both entry points return.
 * AddClassAdminDemoData makes two classes without school or year; AddSchoolDemoData then gives
 * them both and builds the rest around them. Ids travel between the steps as QVariant, and a null
 * one from a lookup of the unit, school or author ends the work early. The order of steps matters,
 * as later ones find by name what earlier ones stored.
 */
#include "ClassAdminDemoData.h"

#include "Clock.h"
#include "Database.h"
#include "DemoWriter.h"
#include "PatientNameKey.h"
#include "SqlQuery.h"

#include <QDate>
#include <QVariantHash>

namespace qor {

namespace {

const auto kUnitName = QStringLiteral("Vårdcentralen Norrby");
const auto kSchoolName = QStringLiteral("Norrby skola");
const auto kNoteAuthor = QStringLiteral("anna");

struct DemoPerson {
    const char* name;
    const char* title;
};

// kContacts refers to these persons by name, so a name changed here has to change there too, or
// PersonId finds no row.
const DemoPerson kSchoolPersons[] = {
    {"Karin Holm", "Klasslärare"},
    {"Per Sandberg", "Kurator"},
};

struct DemoPupil {
    // The key by which EnsurePupil finds the patient; the other fields are used for a new patient
    // only, apart from the classes.
    const char* codeNumber;
    // Repeats the first eight digits of codeNumber, as 20150901 and {2015, 9, 1}; keep the two in
    // step.
    QDate birthDate;
    const char* name;
    const char* sex;
    const char* lastYearsClass; // nullptr: none
    // Set for each pupil, as AddSchoolDemoData uses it without a test for nullptr. The first
    // character of a class name becomes the grade.
    const char* thisYearsClass;
};

// Björn Lindqvist is a patient of the foundation demo data; the others are added here.
const DemoPupil kPupils[] = {
    {"201509014419", {2015, 9, 1}, "Lindqvist, Björn", "M", "2B", "3B"},
    {"201603122381", {2016, 3, 12}, "Nyberg, Elsa", "F", "2B", "3B"},
    {"201511204578", {2015, 11, 20}, "Holm, Oskar", "M", nullptr, "3B"},
    {"201601083627", {2016, 1, 8}, "Ek, Maja", "F", "2A", "3A"},
    {"201507046116", {2015, 7, 4}, "Berg, Liam", "M", "2A", "3A"},
    {"201605222833", {2016, 5, 22}, "Sandberg, Noah", "M", nullptr, "3A"},
};

// One entry makes two rows in AddContacts: a contact of the class and a mentorship for the school
// year.
struct DemoContact {
    // Looked up among this year's classes of the school, so it has to be a name that some pupil
    // has as thisYearsClass.
    const char* className;
    const char* person;
    const char* description;
    const char* mentee; // code number of the pupil the person mentors this year; nullptr for none
};

const DemoContact kContacts[] = {
    {"3B", "Karin Holm", "Form teacher", "201509014419"},
    {"3A", "Per Sandberg", "School counsellor", "201601083627"},
};

// The position sets the sort order, from 1 for the first, and the first entry is also the type of
// the demo activity. A new type belongs at the end if the others are to keep their numbers.
const char* const kActivityTypes[] = {"Health talk", "Vaccination", "Health check", "Group activity"};

QString Text(const char* text)
{
    // The tables hold letters outside ASCII, so the bytes are read as UTF-8.
    return QString::fromUtf8(text);
}

// The first day of the school year that the day falls in: school years start on 15 August.
QDate SchoolYearStart(const QDate& day)
{
    const QDate thisYears(day.year(), 8, 15);
    // The 15th itself belongs to the new year: 15 August 2025 gives that day, 14 August 2025 gives
    // 15 August 2024.
    return day >= thisYears ? thisYears : thisYears.addYears(-1);
}

// The classes of the unit that Björn Lindqvist attended: "2B" the school year before today's,
// "3B" today's; SchoolDemoData gives them their school and school years.
struct DemoFirstClass {
    const char* name;
    // Keep to 0 or 1: AddClassAdminDemoData subtracts the number from the year, but
    // AddSchoolDemoData takes whatever is not 0 as last year.
    int schoolYearsBack;
};

const DemoFirstClass kFirstClasses[] = {{"2B", 1}, {"3B", 0}};
// The same number as in the first row of kPupils, so that both functions mean one patient and
// EnsurePupil finds him instead of adding a second.
const auto kFirstPupilCodeNumber = QStringLiteral("201509014419");

// A school year as the steps pass it on: the id for the references, the two days for the dates of
// attendances and mentorships. Both days belong to the year.
struct DemoYear {
    QVariant id;
    QDate starts;
    QDate ends;
};

// The school year starting on that day, named like "2025/26".
DemoYear EnsureSchoolYear(DemoWriter& rows, const QDate& starts)
{
    // The last day, not the first day after: a year from 15 August 2025 ends on 14 August 2026,
    // and the next one starts the day after.
    const QDate ends = starts.addYears(1).addDays(-1);
    // The second part is padded to two digits: 2025 gives "2025/26", 2008 gives "2008/09" and 2099
    // gives "2099/00".
    const QString name = QStringLiteral("%1/%2").arg(starts.year()).arg((starts.year() + 1) % 100, 2, 10, QLatin1Char('0'));
    // The name alone identifies the year. If it is stored already, its own dates stay as they are,
    // and the DemoYear returned still carries the computed ones.
    const QVariant id =
        rows.Ensure(QStringLiteral("SELECT school_year_id FROM school_years WHERE name = :name"),
                    QStringLiteral("INSERT INTO school_years (name, start_date, end_date) VALUES (:name, :starts, :ends)"),
                    {{QStringLiteral("name"), name},
                     {QStringLiteral("starts"), starts.startOfDay()},
                     {QStringLiteral("ends"), ends.startOfDay()}});
    return {id, starts, ends};
}

QVariant EnsureSchool(DemoWriter& rows)
{
    // The address is looked up and not created; the null returned without it makes
    // AddSchoolDemoData stop.
    const QVariant addressId = rows.Find(QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
                                         {{QStringLiteral("name"), kSchoolName}});
    if (addressId.isNull())
        return {};
    // A school is keyed by its address, so the address id serves as the school id in all later
    // steps. A school that is already stored keeps its active flag.
    rows.Ensure(QStringLiteral("SELECT address_id FROM schools WHERE address_id = :school"),
                QStringLiteral("INSERT INTO schools (address_id, active) VALUES (:school, TRUE)"),
                {{QStringLiteral("school"), addressId}});
    for (const DemoPerson& person : kSchoolPersons)
        rows.Ensure(QStringLiteral("SELECT person_id FROM address_persons WHERE address_id = :school AND name = :name"),
                    QStringLiteral("INSERT INTO address_persons (address_id, name, title) VALUES (:school, :name, :title)"),
                    {{QStringLiteral("school"), addressId},
                     {QStringLiteral("name"), Text(person.name)},
                     {QStringLiteral("title"), Text(person.title)}});
    return addressId;
}

// The classes of the unit named so that have no school year yet are the school's in that year.
void PlaceFirstClass(Database& database, const QVariant& unitId, const QVariant& schoolId, const DemoYear& year,
                     const QString& name)
{
    // The condition on school_year_id leaves a class alone once it is placed, so a second run
    // changes nothing. The start date ties the class to the right year: with a year from 15 August
    // 2025, "3B" is taken only if an attendance in it starts on that very day. This is an UPDATE
    // outside DemoWriter, so it does not add to the count of rows.
    SqlQuery(database, QStringLiteral("UPDATE school_classes SET address_id = :school, school_year_id = :year "
                                      "WHERE unit_id = :unit AND name = :label AND school_year_id IS NULL "
                                      "AND class_id IN (SELECT class_id FROM school_attendance WHERE start_date = :starts)"))
        .Bind(QStringLiteral("school"), schoolId)
        .Bind(QStringLiteral("year"), year.id)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("label"), name)
        .Bind(QStringLiteral("starts"), year.starts.startOfDay())
        .Exec();
}

QVariant EnsureClass(DemoWriter& rows, const QVariant& unitId, const QVariant& schoolId, const DemoYear& year,
                     const QString& name)
{
    // A class is one row per school year, school and name, so "3B" exists anew each year. A class
    // without a year does not match here, which is why PlaceFirstClass has to run first: otherwise
    // a second "2B" and "3B" would be added beside the unplaced ones. The unit is not compared,
    // only stored.
    return rows.Ensure(QStringLiteral("SELECT class_id FROM school_classes WHERE school_year_id = :year "
                                      "AND address_id = :school AND name = :label"),
                       QStringLiteral("INSERT INTO school_classes (unit_id, name, address_id, school_year_id) "
                                      "VALUES (:unit, :label, :school, :year)"),
                       {{QStringLiteral("unit"), unitId},
                        {QStringLiteral("label"), name},
                        {QStringLiteral("school"), schoolId},
                        {QStringLiteral("year"), year.id}});
}

QVariant EnsurePupil(Database& database, DemoWriter& rows, const DemoPupil& pupil)
{
    // The SELECT below uses only :code; the other values are for the INSERT.
    const QVariantHash bindings = {{QStringLiteral("code"), Text(pupil.codeNumber)},
                                   {QStringLiteral("birth"), pupil.birthDate.startOfDay()},
                                   {QStringLiteral("name"), Text(pupil.name)},
                                   {QStringLiteral("sex"), Text(pupil.sex)},
                                   {QStringLiteral("created"), Now()}};
    // Ensure returns an id whether it found or added the row, so the count before and after tells
    // the two apart.
    const int before = rows.Added();
    const QVariant patientId = rows.Ensure(
        QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
        QStringLiteral("INSERT INTO patients (code_number, code_number_type, birth_date, name, sex, address1, zip_code, "
                       "city, country, created) VALUES (:code, 'C', :birth, :name, :sex, 'Skolvägen 3', '21120', "
                       "'Malmö', 'Sverige', :created)"),
        bindings);
    // A patient who was there before keeps his name key and code number rows untouched.
    if (rows.Added() == before)
        return patientId;
    // The INSERT writes no name key, and the key needs the new id, so it is stored as a step of
    // its own right after.
    StorePatientNameKey(database, patientId.toLongLong(), Text(pupil.name));
    rows.Ensure(QStringLiteral("SELECT patient_id FROM patient_code_numbers WHERE patient_id = :patient"),
                QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                               "VALUES (:patient, :code, 'C', :created)"),
                {{QStringLiteral("patient"), patientId},
                 {QStringLiteral("code"), Text(pupil.codeNumber)},
                 {QStringLiteral("created"), Now()}});
    return patientId;
}

void EnsureAttendance(DemoWriter& rows, const QVariant& pupilId, const QVariant& classId, const QString& className,
                      const DemoYear& year)
{
    // One attendance per pupil and class, whatever its dates, so the rows AddClassAdminDemoData
    // made for the same class are found and kept. The grade is the first character of the class
    // name, "3" for "3B"; a name with a grade of two digits would lose the second.
    rows.Ensure(QStringLiteral(
                    "SELECT attendance_id FROM school_attendance WHERE patient_id = :pupil AND class_id = :schoolclass"),
                QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, class_name, start_date, end_date, grade) "
                               "VALUES (:pupil, :schoolclass, :label, :starts, :ends, :grade)"),
                {{QStringLiteral("pupil"), pupilId},
                 {QStringLiteral("schoolclass"), classId},
                 {QStringLiteral("label"), className},
                 {QStringLiteral("starts"), year.starts.startOfDay()},
                 {QStringLiteral("ends"), year.ends.startOfDay()},
                 {QStringLiteral("grade"), className.left(1)}});
}

QVariant PersonId(DemoWriter& rows, const QVariant& schoolId, const char* name)
{
    // The school is part of the search because persons of other addresses may bear the same name.
    return rows.Find(QStringLiteral("SELECT person_id FROM address_persons WHERE address_id = :school AND name = :name"),
                     {{QStringLiteral("school"), schoolId}, {QStringLiteral("name"), Text(name)}});
}

void AddContacts(DemoWriter& rows, const QVariant& schoolId, const DemoYear& year)
{
    // Relies on the persons from EnsureSchool and on the classes and patients from the pupil loop,
    // so it has to run after both.
    for (const DemoContact& contact : kContacts) {
        const QVariant personId = PersonId(rows, schoolId, contact.person);
        const QVariant classId = rows.Find(QStringLiteral("SELECT class_id FROM school_classes WHERE school_year_id = :year "
                                                          "AND address_id = :school AND name = :label"),
                                           {{QStringLiteral("year"), year.id},
                                            {QStringLiteral("school"), schoolId},
                                            {QStringLiteral("label"), Text(contact.className)}});
        // The description is not compared, so a contact already stored for this class and person
        // keeps its own text.
        rows.Ensure(QStringLiteral("SELECT person_id FROM class_contacts WHERE class_id = :schoolclass AND person_id = :person"),
                    QStringLiteral("INSERT INTO class_contacts (class_id, person_id, description) "
                                   "VALUES (:schoolclass, :person, :description)"),
                    {{QStringLiteral("schoolclass"), classId},
                     {QStringLiteral("person"), personId},
                     {QStringLiteral("description"), Text(contact.description)}});
        const QVariant menteeId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                            {{QStringLiteral("code"), Text(contact.mentee)}});
        // The start date is part of the key, so a run in a later school year adds a new mentorship
        // beside the old one.
        rows.Ensure(QStringLiteral("SELECT school_pupil_mentor_id FROM school_pupil_mentors WHERE patient_id = :pupil "
                                   "AND person_id = :person AND start_date = :starts"),
                    QStringLiteral("INSERT INTO school_pupil_mentors (patient_id, person_id, start_date, end_date) "
                                   "VALUES (:pupil, :person, :starts, :ends)"),
                    {{QStringLiteral("pupil"), menteeId},
                     {QStringLiteral("person"), personId},
                     {QStringLiteral("starts"), year.starts.startOfDay()},
                     {QStringLiteral("ends"), year.ends.startOfDay()}});
    }
}

void AddClassNote(DemoWriter& rows, const QVariant& classId, const QVariant& authorId, const DemoYear& year)
{
    // Whatever note the class already has, also one written by a user, keeps the demo note away.
    // The creation day follows the school year: 14 days after 15 August is 29 August.
    rows.Ensure(QStringLiteral("SELECT note_id FROM class_notes WHERE class_id = :schoolclass"),
                QStringLiteral("INSERT INTO class_notes (note_id, version, class_id, title, note, created, created_by) "
                               "VALUES ('{5E0C9B1A-3D2F-4C61-9B7E-2A8D4F6C1E30}', 1, :schoolclass, :title, :text, "
                               ":created, :author)"),
                {{QStringLiteral("schoolclass"), classId},
                 {QStringLiteral("title"), QStringLiteral("Parents' meeting")},
                 {QStringLiteral("text"), QStringLiteral("Health talks in class 3 are presented at the parents' meeting "
                                                         "in September.")},
                 {QStringLiteral("created"), year.starts.addDays(14).startOfDay()},
                 {QStringLiteral("author"), authorId}});
}

void AddActivity(DemoWriter& rows, const QVariant& unitId, const QVariant& schoolId, const DemoYear& year,
                 const QVariant& authorId)
{
    // Keeps the term id of the first type for the activity below.
    QVariant firstType;
    int order = 0;
    for (const char* name : kActivityTypes) {
        // The name is stored as a term, and the activity type is a row that points to it, so the
        // term has to come first.
        const QVariant termId = rows.EnsureTerm(Text(name));
        // The counter goes up for each name, even if its row exists, so the numbers follow the
        // position in the list: "Health check" gets 3 whether or not the two before it were added
        // now.
        rows.Ensure(QStringLiteral("SELECT term_id FROM school_activity_types WHERE term_id = :term"),
                    QStringLiteral("INSERT INTO school_activity_types (term_id, sort_order) VALUES (:term, :order)"),
                    {{QStringLiteral("term"), termId}, {QStringLiteral("order"), ++order}});
        if (firstType.isNull())
            firstType = termId;
    }
    // Found by school, year and heading, so each school year gets an activity of its own; the unit
    // and the type matter for a new row only.
    const QVariant activityId =
        rows.Ensure(QStringLiteral("SELECT school_note_heading_id FROM school_activities WHERE school_id = :school "
                                   "AND school_year_id = :year AND heading = :heading"),
                    QStringLiteral("INSERT INTO school_activities (unit_id, school_id, school_year_id, heading, heading_type) "
                                   "VALUES (:unit, :school, :year, :heading, :type)"),
                    {{QStringLiteral("unit"), unitId},
                     {QStringLiteral("school"), schoolId},
                     {QStringLiteral("year"), year.id},
                     {QStringLiteral("heading"), QStringLiteral("Health talks class 3")},
                     {QStringLiteral("type"), firstType}});
    // One note is enough to keep this one away. It records 1 hour and 30 minutes and is dated 30
    // days into the year, 14 September.
    rows.Ensure(QStringLiteral("SELECT school_note_id FROM school_notes WHERE school_note_heading_id = :activity"),
                QStringLiteral("INSERT INTO school_notes (school_note_heading_id, note, created_date, created_by, hours, "
                               "minutes) VALUES (:activity, :text, :created, :author, 1, 30)"),
                {{QStringLiteral("activity"), activityId},
                 {QStringLiteral("text"), QStringLiteral("Talks with the pupils of 3B about sleep and food.")},
                 {QStringLiteral("created"), year.starts.addDays(30).startOfDay()},
                 {QStringLiteral("author"), authorId}});
}

} // namespace

int AddClassAdminDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), kUnitName}});
    // Unlike the unit, the pupil may be missing; the loop then makes the classes alone.
    const QVariant pupilId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), kFirstPupilCodeNumber}});
    // Nothing has been written up to here, so 0 is the true count.
    if (unitId.isNull())
        return 0;
    const QDate thisYearStarts = SchoolYearStart(Today());
    for (const DemoFirstClass& demo : kFirstClasses) {
        const QString name = Text(demo.name);
        // Searched without a year, as these classes have none at first. A class that has since
        // been given its school and year is found as well and not added again.
        const QVariant classId =
            rows.Ensure(QStringLiteral("SELECT class_id FROM school_classes WHERE unit_id = :unit AND name = :label"),
                        QStringLiteral("INSERT INTO school_classes (unit_id, name) VALUES (:unit, :label)"),
                        {{QStringLiteral("unit"), unitId}, {QStringLiteral("label"), name}});
        // The class above is kept even without the pupil; just the attendance is left out.
        if (pupilId.isNull())
            continue;
        // On 1 October 2025 this gives 15 August 2025 for "3B" and 15 August 2024 for "2B".
        // PlaceFirstClass later looks for exactly these start dates, so both have to be worked out
        // the same way.
        const QDate starts = thisYearStarts.addYears(-demo.schoolYearsBack);
        rows.Ensure(QStringLiteral("SELECT attendance_id FROM school_attendance WHERE patient_id = :pupil "
                                   "AND class_id = :schoolclass"),
                    QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, class_name, start_date, end_date) "
                                   "VALUES (:pupil, :schoolclass, :label, :starts, :ends)"),
                    {{QStringLiteral("pupil"), pupilId},
                     {QStringLiteral("schoolclass"), classId},
                     {QStringLiteral("label"), name},
                     {QStringLiteral("starts"), starts.startOfDay()},
                     {QStringLiteral("ends"), starts.addYears(1).addDays(-1).startOfDay()}});
    }
    return rows.Added();
}

int AddSchoolDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), kUnitName}});
    if (unitId.isNull())
        return 0;
    const QVariant schoolId = EnsureSchool(rows);
    // Without the address no row has been added yet, and the steps below would have no school to
    // refer to.
    if (schoolId.isNull())
        return rows.Added();
    // Last year is derived from the start of this one, so this one comes first: on 1 October 2025
    // the two are "2025/26" and "2024/25".
    const DemoYear thisYear = EnsureSchoolYear(rows, SchoolYearStart(Today()));
    const DemoYear lastYear = EnsureSchoolYear(rows, thisYear.starts.addYears(-1));
    // Has to come before the pupil loop, where EnsureClass would otherwise miss the classes that
    // have no year yet and add them again.
    for (const DemoFirstClass& demo : kFirstClasses)
        PlaceFirstClass(database, unitId, schoolId, demo.schoolYearsBack == 0 ? thisYear : lastYear, Text(demo.name));
    for (const DemoPupil& pupil : kPupils) {
        const QVariant pupilId = EnsurePupil(database, rows, pupil);
        if (pupil.lastYearsClass) {
            const QString name = Text(pupil.lastYearsClass);
            // The class is ensured first and its id goes straight into the attendance. Pupils who
            // share a class find the row that the first of them made.
            EnsureAttendance(rows, pupilId, EnsureClass(rows, unitId, schoolId, lastYear, name), name, lastYear);
        }
        const QString name = Text(pupil.thisYearsClass);
        // Every pupil has a class this year, so this also makes sure that the classes named in
        // kContacts exist before AddContacts looks them up.
        EnsureAttendance(rows, pupilId, EnsureClass(rows, unitId, schoolId, thisYear, name), name, thisYear);
    }
    AddContacts(rows, schoolId, thisYear);
    const QVariant authorId = rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                        {{QStringLiteral("login"), kNoteAuthor}});
    // The author is stored with the class note and the activity note, so without that user both
    // are left out together with the activity. The classes, pupils and contacts added before stay
    // and are counted.
    if (authorId.isNull())
        return rows.Added();
    // The pupil loop has made or found "3B" for this year, so the class is there by now. Year and
    // school are needed in the search, as other years have a "3B" too.
    const QVariant noteClass = rows.Find(QStringLiteral("SELECT class_id FROM school_classes WHERE school_year_id = :year "
                                                        "AND address_id = :school AND name = '3B'"),
                                         {{QStringLiteral("year"), thisYear.id}, {QStringLiteral("school"), schoolId}});
    AddClassNote(rows, noteClass, authorId, thisYear);
    AddActivity(rows, unitId, schoolId, thisYear, authorId);
    return rows.Added();
}

} // namespace qor
