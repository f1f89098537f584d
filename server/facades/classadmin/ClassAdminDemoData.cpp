/*
 * Adds demo school classes with a contact person each and places one pupil in them, in school
 * years counted back from today. The unit and the pupil are looked up once, then AddClass handles
 * each entry of kClasses. A single DemoWriter goes through all the steps, so its count at the end
 * covers the whole run. Each insert is paired with a query for the same row, which is what lets
 * the function run again on a filled database.
 */
#include "ClassAdminDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

#include <QDate>
#include <QVariantHash>

namespace qor {

namespace {

struct DemoClass {
    const char* name;
    int schoolYearsBack; // 0: today's school year
    const char* contactLogin;
    const char* contactDescription;
};

const DemoClass kClasses[] = {
    {"2B", 1, "admin", "Form teacher"},
    {"3B", 0, "anna", "School physician"},
};

const auto kUnitName = QStringLiteral("Vårdcentralen Norrby");
const auto kPupilCodeNumber = QStringLiteral("201509014419");

// The first day of the school year that today falls in.
QDate SchoolYearStart(const QDate& today)
{
    // On 2026-08-14 the school year began on 2025-08-15; on 2026-08-15 it begins that same day.
    const QDate thisYears(today.year(), 8, 15);
    return today >= thisYears ? thisYears : thisYears.addYears(-1);
}

// The class comes first because the contact and the attendance both need its id. A missing contact
// user skips just the contact, while a missing pupil ends the work after it.
void AddClass(DemoWriter& rows, const DemoClass& demo, const QVariant& unitId, const QVariant& pupilId)
{
    const QVariant classId = rows.Ensure(
        QStringLiteral("SELECT class_id FROM school_classes WHERE unit_id = :unit AND name = :label"),
        QStringLiteral("INSERT INTO school_classes (unit_id, name) VALUES (:unit, :label)"),
        {{QStringLiteral("unit"), unitId}, {QStringLiteral("label"), QString::fromLatin1(demo.name)}});
    const QVariant userId = rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                      {{QStringLiteral("login"), QString::fromLatin1(demo.contactLogin)}});
    // An existing contact is recognised by class and user alone, so a description changed in
    // kClasses does not reach a row that is already there.
    if (!userId.isNull())
        rows.Ensure(QStringLiteral("SELECT user_id FROM class_contacts WHERE class_id = :schoolclass AND user_id = :user"),
                    QStringLiteral("INSERT INTO class_contacts (class_id, user_id, description) "
                                   "VALUES (:schoolclass, :user, :description)"),
                    {{QStringLiteral("schoolclass"), classId},
                     {QStringLiteral("user"), userId},
                     {QStringLiteral("description"), QString::fromLatin1(demo.contactDescription)}});
    if (pupilId.isNull())
        return;
    // On 2026-03-01 the current school year began on 2025-08-15, so a class one year back runs
    // from 2024-08-15 to 2025-08-14.
    const QDate starts = SchoolYearStart(Today()).addYears(-demo.schoolYearsBack);
    // The match is on pupil and class, not on dates. A run in a later school year finds the old
    // row and keeps its dates, so they stay tied to the day of the first run.
    rows.Ensure(QStringLiteral("SELECT attendance_id FROM school_attendance WHERE patient_id = :pupil AND class_id = :schoolclass"),
                QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, class_name, start_date, end_date) "
                               "VALUES (:pupil, :schoolclass, :label, :starts, :ends)"),
                {{QStringLiteral("pupil"), pupilId},
                 {QStringLiteral("schoolclass"), classId},
                 {QStringLiteral("label"), QString::fromLatin1(demo.name)},
                 {QStringLiteral("starts"), starts.startOfDay()},
                 {QStringLiteral("ends"), starts.addYears(1).addDays(-1).startOfDay()}});
}

} // namespace

int AddClassAdminDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), kUnitName}});
    if (unitId.isNull())
        return 0;
    const QVariant pupilId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), kPupilCodeNumber}});
    for (const DemoClass& demo : kClasses)
        AddClass(rows, demo, unitId, pupilId);
    return rows.Added();
}

} // namespace qor
