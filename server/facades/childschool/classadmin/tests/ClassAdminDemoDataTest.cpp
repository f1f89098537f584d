/*
 * Builds the demo installation with a clock set to a fixed day and checks what the demo data adds,
 * both in the tables and as "anna" sees it through the facades. Setup runs the steps in sequence,
 * foundation data, class data, an address and then school data, and keeps the numbers they report.
 * The tests then check the school year boundary, that a second run adds nothing, and that nothing
 * is added when the demo unit cannot be found.
 */
#include "ClassAdminDemoData.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminFacade.h"
#include "FacadeProxy.h"
#include "AddressSchema.h"
#include "ClassAdminSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "PatientSchema.h"
#include "ReportFacadeOperations.h"
#include "ReportFacade.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "SqlValues.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo installation as the server makes it on a day of the spring term, seen by "anna" at
// Norrby through the report and class facades; the address "Norrby skola" stands in for the
// address demo data.
class ClassAdminDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // This day lies in the school year that began on 15 August 2024, so the current class starts
    // in 2024 and last year's in 2023.
    static inline const QDate kToday = QDate(2025, 3, 10);

    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ReportMigrations() +
               ClassAdminMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() + SchoolMigrations();
    }
    // Both facades are needed: attendance is read through the report facade, contacts and schools
    // through the class facade.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip inside the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        m_added = AddClassAdminDemoData(Db());
        // Has to be there before AddSchoolDemoData runs; the unit's only school is later expected
        // to be this address.
        SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES ('Norrby skola')")).Exec();
        m_schoolAdded = AddSchoolDemoData(Db());
        // The session is opened for a user and a unit that the demo data has just made, so it
        // cannot come earlier.
        m_ticket = OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                               IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"));
        m_pupilId = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // The text is read as UTF-8, which the unit name with its "å" needs to match the stored row.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    int Count(const char* table)
    {
        // A table name cannot be a bound parameter, so it is put into the text; callers pass
        // literals from this file.
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).ExecScalar().toInt();
    }

    // AddClassAdminDemoData takes no date, so this clock is what tells it the day. As a member it
    // is set before SetUp runs, and a test can move it and run the demo data again.
    test::ManualClock m_clock{QDateTime(kToday, QTime(9, 0))};
    // What the two demo data calls in SetUp reported, kept so that ASecondRunAddsNothing can tell
    // a first run that worked from one that added nothing.
    int m_added = 0;
    int m_schoolAdded = 0;
    int m_pupilId = 0;
    QString m_ticket;
};

TEST_P(ClassAdminDemoDataTest, ThePupilAttendsLastYearsClassAndTodaysWithItsContact)
{
    struct Expected {
        const char* className;
        QDate starts;
        QDate ends;
        const char* contact; // nullptr: none
    };
    // The periods join without a gap or overlap: 2B ends on 14 August 2024 and 3B starts the day
    // after. 10 March 2025 falls within the second one, the only one with a contact.
    const Expected expected[] = {
        {"2B", {2023, 8, 15}, {2024, 8, 14}, nullptr},
        {"3B", {2024, 8, 15}, {2025, 8, 14}, "Karin Holm|Form teacher"},
    };
    auto attendance = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ReportFacade::GetSchoolAttendance, m_pupilId);
    // An assertion, because the loop below reads one row for each expected entry and relies on the
    // rows coming in order of start date.
    ASSERT_EQ(attendance->RecordCount(), 2);
    attendance->First();
    for (const Expected& row : expected) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(attendance->FieldByName(QStringLiteral("ClassName")).AsString(), row.className);
        EXPECT_EQ(attendance->FieldByName(QStringLiteral("StartDate")).AsDateTime().date(), row.starts);
        EXPECT_EQ(attendance->FieldByName(QStringLiteral("EndDate")).AsDateTime().date(), row.ends);
        auto contacts = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, ClassAdminFacade::GetClassContacts,
                                          attendance->FieldByName(QStringLiteral("ClassId")).AsInteger());
        ASSERT_EQ(contacts->RecordCount(), row.contact ? 1 : 0);
        // Name and description are joined with a bar to compare in one step, as "Karin Holm|Form
        // teacher".
        if (row.contact) {
            EXPECT_EQ(contacts->FieldByName(QStringLiteral("Name")).AsString() + u'|' +
                          contacts->FieldByName(QStringLiteral("Description")).AsString(),
                      QString::fromUtf8(row.contact));
        }
        attendance->Next();
    }
}

TEST_P(ClassAdminDemoDataTest, TodaysSchoolYearStartsOnTheFifteenthOfAugust)
{
    struct Case {
        QDate today;
        QDate currentStarts;
    };
    // The boundary from both sides: 14 August 2025 still belongs to the year that began in 2024,
    // 15 August opens the next, and 2 January 2026 goes back to August of the calendar year
    // before.
    const Case cases[] = {
        {{2025, 8, 14}, {2024, 8, 15}},
        {{2025, 8, 15}, {2025, 8, 15}},
        {{2026, 1, 2}, {2025, 8, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Clears the rows from SetUp or the previous case; the demo data does not repeat what is
        // already there, so the new date would otherwise not show.
        SqlQuery(Db(), QStringLiteral("DELETE FROM school_attendance")).Exec();
        m_clock.Set(QDateTime(c.today, QTime(9, 0)));
        AddClassAdminDemoData(Db());
        // The newest start comes first, so the first row is the current class and last year's is
        // left unread.
        SqlQuery latest(Db(), QStringLiteral("SELECT class_name, start_date FROM school_attendance "
                                             "ORDER BY start_date DESC"));
        latest.Exec();
        ASSERT_TRUE(latest.Next());
        EXPECT_EQ(latest.Value(0).toString(), "3B");
        // The expected date goes through SqlParameter to get the integer form in which the
        // database keeps times, so both sides are compared in the same unit.
        EXPECT_EQ(latest.Value(1).toLongLong(), SqlParameter(c.currentStarts.startOfDay()).toLongLong());
    }
}

TEST_P(ClassAdminDemoDataTest, ASecondRunAddsNothing)
{
    // Without these checks the zeros below would also pass if the demo data had never added
    // anything.
    EXPECT_EQ(m_added, 4);
    EXPECT_GT(m_schoolAdded, 0);
    const char* tables[] = {"school_classes",    "class_contacts", "school_attendance",    "schools",
                            "school_years",      "patients",       "school_pupil_mentors", "class_notes",
                            "school_activities", "school_notes",   "address_persons"};
    // Counts are kept in the order of the table list, so one index serves both. They also catch a
    // row that a second run adds without reporting it.
    QList<int> before;
    for (const char* table : tables)
        before << Count(table);
    EXPECT_EQ(AddClassAdminDemoData(Db()), 0);
    EXPECT_EQ(AddSchoolDemoData(Db()), 0);
    for (qsizetype index = 0; index < before.size(); ++index)
        EXPECT_EQ(Count(tables[index]), before[index]) << tables[index];
}

TEST_P(ClassAdminDemoDataTest, WithoutTheDemoUnitNothingIsAdded)
{
    // The demo data finds its unit by name, so renaming the unit is enough to make it missing.
    SqlQuery(Db(), QStringLiteral("UPDATE units SET name = 'Renamed' WHERE name = 'Vårdcentralen Norrby'")).Exec();
    // Tables are emptied in the listed order, with school_classes last because rows such as the
    // contacts refer to classes by id.
    for (const char* table :
         {"class_contacts", "class_notes", "school_attendance", "school_notes", "school_activities", "school_classes"})
        SqlQuery(Db(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))).Exec();
    EXPECT_EQ(AddClassAdminDemoData(Db()), 0);
    EXPECT_EQ(AddSchoolDemoData(Db()), 0);
    EXPECT_EQ(Count("school_classes"), 0);
}

TEST_P(ClassAdminDemoDataTest, TheSchoolShowsEveryKindOfRecord)
{
    using namespace ClassAdminFacade;
    using namespace ClassAdminFacade::Fields;
    const FacadeSession anna{kEmbeddedServerName, m_ticket};
    // Walks to the end and leaves the cursor on the last row. The school's address id is read from
    // that position below, without another First.
    const auto texts = [](DataSet& rows, const QString& field) {
        QStringList values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName(field).AsString();
        return values;
    };
    auto schools = FacadeProxy::Call(anna, GetUnitSchools, IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"));
    ASSERT_EQ(texts(*schools, kName), QStringList{"Norrby skola"});
    const int school = schools->FieldByName(kAddressId).AsInteger();
    auto years = FacadeProxy::Call(anna, GetSchoolYears);
    EXPECT_EQ(texts(*years, kName), (QStringList{"2023/24", "2024/25"}));
    // Years come in ascending order, so the last is 2024/25, the one that contains kToday. The
    // same step further down picks 3B after 3A.
    years->Last();
    auto classes = FacadeProxy::Call(anna, GetClasses, years->FieldByName(kSchoolYearId).AsInteger(), school, false);
    EXPECT_EQ(texts(*classes, kName), (QStringList{"3A", "3B"}));
    classes->Last();
    const int thirdB = classes->FieldByName(kClassId).AsInteger();
    // Asks for the pupils as of midnight on kToday, which lies within the attendance period of 3B.
    auto pupils = FacadeProxy::Call(anna, GetClassPupils, thirdB, QDateTime(kToday, QTime(0, 0)), false);
    EXPECT_EQ(texts(*pupils, kName), (QStringList{"Holm, Oskar", "Lindqvist, Björn", "Nyberg, Elsa"}));
    EXPECT_EQ(texts(*FacadeProxy::Call(anna, GetPupilMentors, m_pupilId), kName), QStringList{"Karin Holm"});
    EXPECT_EQ(texts(*FacadeProxy::Call(anna, GetClassNotes, thirdB), kTitle), QStringList{"Parents' meeting"});
    auto summary = FacadeProxy::Call(anna, GetActivitySummary,
                                     IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"));
    ASSERT_EQ(summary->RecordCount(), 1);
    // Hours and minutes are two parts of one total: 90 minutes shows as 1 and 30, not as 1 and 90.
    EXPECT_EQ(summary->FieldByName(QStringLiteral("NrOfHoursByMe")).AsInteger(), 1);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("NrOfMinutesByMe")).AsInteger(), 30);
    EXPECT_EQ(FacadeProxy::Call(anna, GetActivityTypes)->RecordCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
