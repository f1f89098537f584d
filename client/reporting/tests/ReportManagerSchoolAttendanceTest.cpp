/*
 * Checks which teachers a form report lists for a pupil, by comparing attendance dates with a
 * clock held on one fixed day. The suite setup writes classes, contacts and attendance straight
 * into the server's SQLite database and remembers the patient ids in a static map. Before each
 * server test a new form is stored; the test then lets the manager build a report from it and
 * reads the report's pipelines and the recorded server calls. The tests of CurrentSchoolClassId at
 * the end need no server: they give it rows built in memory.
 */
#include "DataSet.h"
#include "Database.h"
#include "FrameDataServerFixture.h"
#include "LayoutXml.h"
#include "ManualClock.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"
#include "SqlQuery.h"
#include "ZVParty.h"
#include "ZVReport.h"
#include "ZVReportManager.h"

#include <QHash>
#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

// The attendance dates of the suite and the in-memory periods are chosen around this day, so
// moving it changes which rows count as running.
const QDate kToday(2025, 3, 10);

QDateTime Day(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

// Demo pupils on a spring day: Kjærgaard in last year's class "7A" and this year's "8A", Bērziņa
// in classes that ended or have not begun, Öberg in none. Printed by the administrator.
class ReportManagerSchoolAttendanceTest : public test::FrameDataServerTest {
protected:
    // Runs once, before the first test of the suite, so the rows are shared by its tests and must
    // not be changed by them. The base setup comes first because ServerName() is read right after
    // it.
    static void SetUpTestSuite()
    {
        FrameDataServerTest::SetUpTestSuite();
        // section(':', 1) drops the text up to the first colon and keeps the rest, later colons
        // included: "a:b:c" would give "b:c".
        Database database(QStringLiteral("sqlite:") + ServerName().section(QLatin1Char(':'), 1));
        const int unitId = IdOf(database, "SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // The two classes have different contacts, so picking the wrong one shows up as wrong
        // names and not just as a wrong count.
        const int lastYears = AddClass(database, unitId, "7A", {"admin"});
        const int thisYears = AddClass(database, unitId, "8A", {"mads", "anna"});
        const int kjaergaard = PatientIdOf(database, kKjaergaard);
        AddAttendance(database, kjaergaard, lastYears, Day(2023, 8, 15), Day(2024, 6, 14));
        // This period contains 2025-03-10 while the row before it ended in June 2024, so one of
        // this patient's two rows is running.
        AddAttendance(database, kjaergaard, thisYears, Day(2024, 8, 15), Day(2025, 6, 13));
        const int berzina = PatientIdOf(database, kBerzina);
        // The id is not needed here, but the call also fills PatientIds(), where FormReportFor
        // looks this patient up.
        PatientIdOf(database, kOberg);
        // This row ends on 2025-03-09 and the next one starts on 2025-03-11. The test day falls
        // exactly in the gap, so an error of one day at either end would yield a class.
        AddAttendance(database, berzina, lastYears, Day(2023, 8, 15), Day(2025, 3, 9));
        AddAttendance(database, berzina, thisYears, Day(2025, 3, 11), Day(2025, 6, 13));
    }

    static constexpr auto kOberg = "19480312-2383";
    static constexpr auto kKjaergaard = "050372-1961";
    static constexpr auto kBerzina = "110890-12757";

    static int IdOf(Database& database, const char* select)
    {
        return SqlQuery(database, QString::fromUtf8(select)).ExecScalar().toInt();
    }

    // Looks the patient up once for the suite.
    static int PatientIdOf(Database& database, const char* codeNumber)
    {
        // The constants carry a dash but the query is bound without it: "050372-1961" is looked up
        // as "0503721961". The map keeps the dashed form as its key, so callers pass the same
        // constant in both places.
        const int id = SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"))
                           .Bind(QStringLiteral("code"), QString::fromLatin1(codeNumber).remove(QLatin1Char('-')))
                           .ExecScalar()
                           .toInt();
        PatientIds().insert(QString::fromLatin1(codeNumber), id);
        return id;
    }

    // Static because the suite setup, which has no fixture object, fills the map and the later
    // fixture objects read it.
    static QHash<QString, int>& PatientIds()
    {
        static QHash<QString, int> ids;
        return ids;
    }

    static int AddClass(Database& database, int unitId, const char* name, const QStringList& contactLogins)
    {
        SqlQuery(database, QStringLiteral("INSERT INTO school_classes (unit_id, name) VALUES (:unit, :name)"))
            .Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Exec();
        // Reads back the id of the row just inserted. This relies on ids that grow and on no other
        // insert into the table in between.
        const int classId = IdOf(database, "SELECT MAX(class_id) FROM school_classes");
        // INSERT ... SELECT takes the user id from the login. A login that matches no user inserts
        // nothing and raises no SQL error, so a misspelt one would surface as a missing teacher in
        // the test.
        for (const QString& login : contactLogins)
            SqlQuery(database, QStringLiteral("INSERT INTO class_contacts (class_id, user_id, description) "
                                              "SELECT :class, user_id, 'Form teacher' FROM users WHERE login_name = :login"))
                .Bind(QStringLiteral("class"), classId)
                .Bind(QStringLiteral("login"), login)
                .Exec();
        return classId;
    }

    static void AddAttendance(Database& database, int patientId, int classId, const QDateTime& starts, const QDateTime& ends)
    {
        SqlQuery(database, QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, start_date, end_date) "
                                          "VALUES (:patient, :class, :starts, :ends)"))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("class"), classId)
            .Bind(QStringLiteral("starts"), starts)
            .Bind(QStringLiteral("ends"), ends)
            .Exec();
    }

    // StoreForm comes last because it calls the server through the facade of m_frameData, after
    // the session has been started.
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("admin"));
        m_party.SetFrameData(&m_frameData);
        m_party.SetJournalTypeID(Ids().primaryCareJournalTypeId);
        m_manager.Party = &m_party;
        m_formId = StoreForm();
    }

    // Stores an active form with an empty default layout and returns its id. The row is posted
    // before the save, and the id is then taken from a fresh list, not from the row that was sent.
    int StoreForm()
    {
        auto forms = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::NewDocForm);
        forms->Append();
        forms->FieldByName(QStringLiteral("FormName")).SetAsString(QStringLiteral("School report"));
        forms->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        forms->FieldByName(QStringLiteral("Form")).SetAsBytes(SaveLayout(Layout()));
        forms->Post();
        FacadeProxy::Call(m_frameData.Facade(), ReportFacade::SaveDocForms, *forms);
        auto all = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::GetDocForms);
        // Takes the last row for the form just saved, which holds as long as the list puts the
        // newest form at the end.
        all->Last();
        return all->FieldByName(QStringLiteral("DocFormId")).AsInteger();
    }

    // The form report for the patient, with the server calls it made.
    std::unique_ptr<TZVReport> FormReportFor(const char* codeNumber)
    {
        // The patient is fetched before the call log is cleared, so the counts checked later cover
        // just the building of the report. The patient must already be in PatientIds().
        m_party.Patient().Assign(m_frameData.GetPatient(PatientIds().value(QString::fromLatin1(codeNumber))));
        Calls().Forget();
        return m_manager.CreateFormReport(m_formId);
    }

    // Walks the rows from the first to the last and leaves the cursor at the end.
    static QStringList NamesOf(DataSet& rows)
    {
        QStringList names;
        for (rows.First(); !rows.Eof(); rows.Next())
            names << rows.FieldByName(QStringLiteral("Name")).AsString();
        return names;
    }

    // Ten o'clock lies between the midnights that bound the stored periods. The clock is declared
    // first, so it exists before the party and the manager and outlives them; likewise the party
    // outlives the manager that points to it.
    test::ManualClock m_clock{QDateTime(kToday, QTime(10, 0))};
    TZVParty m_party;
    TZVReportManager m_manager;
    int m_formId = 0;
};

TEST_F(ReportManagerSchoolAttendanceTest, TheTeachersAreThoseOfTheClassAttendedToday)
{
    struct Case {
        const char* name;
        const char* codeNumber;
        int attendanceRows;
        QStringList teachers;
        int classContactCalls; // GetClassContacts; NewClassContact otherwise
    };
    // The second case expects "Anna" before "Mads" although the contacts were inserted in the
    // order mads, anna, so the result does not follow the insertion order.
    const Case cases[] = {
        {"NoAttendance", kOberg, 0, {}, 0},
        {"OneCurrentOnePastRow", kKjaergaard, 2, {QStringLiteral("Anna Lindqvist"), QString::fromUtf8("Mads Kjærgaard-Holm")}, 1},
        {"EndedYesterdayAndStartsTomorrow", kBerzina, 2, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto report = FormReportFor(c.codeNumber);
        ASSERT_NE(report, nullptr);
        // The attendance pipeline is not narrowed to the test day: the third case still has 2 rows
        // while its teacher list is empty.
        EXPECT_EQ(report->Context().Resolve(QStringLiteral("PatientSchoolAttendance")).Data().RecordCount(), c.attendanceRows);
        DataSet& teachers = report->Context().Resolve(QStringLiteral("PatientSchoolAttendanceTeachers")).Data();
        EXPECT_EQ(NamesOf(teachers), c.teachers);
        // Also holds for the two cases without teachers: the empty list still has its columns.
        EXPECT_TRUE(teachers.FindField(QStringLiteral("Description")));
        EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetClassContacts")), c.classContactCalls);
        // Exactly one of the two calls is made for each report. With a current class the counts
        // are 1 and 0, without one 0 and 1.
        EXPECT_EQ(Calls().CallsOf(QStringLiteral("NewClassContact")), 1 - c.classContactCalls);
    }
}

TEST_F(ReportManagerSchoolAttendanceTest, BothPipelinesGoUnderTheirOwnNames)
{
    const auto report = FormReportFor(kKjaergaard);
    ASSERT_NE(report, nullptr);
    QStringList names;
    for (const auto& pipeline : report->Context().Pipelines()) {
        EXPECT_EQ(pipeline->UserName(), pipeline->Name());
        names << pipeline->Name();
    }
    const qsizetype attendance = names.indexOf(QStringLiteral("PatientSchoolAttendance"));
    // indexOf gives -1 for a missing name. Without this stop the next check would look at index 0
    // and report a misleading difference; value() itself tolerates an index past the end.
    ASSERT_GE(attendance, 0);
    EXPECT_EQ(names.value(attendance + 1), QStringLiteral("PatientSchoolAttendanceTeachers"));
    EXPECT_EQ(names.count(QStringLiteral("PatientSchoolAttendanceTeachers")), 1);
}

using Period = std::pair<std::optional<QDate>, std::optional<QDate>>; // StartDate, EndDate; nullopt: null

// Attendance rows of the classes 1, 2, ... in the order of the periods, with times of day.
std::unique_ptr<DataSet> AttendanceRows(const QList<Period>& periods)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("StartDate"), FieldType::DateTime});
    rows->AddFieldDef({QStringLiteral("EndDate"), FieldType::DateTime});
    rows->AddFieldDef({QStringLiteral("ClassId"), FieldType::Integer});
    int classId = 0;
    for (const auto& [starts, ends] : periods) {
        rows->Append();
        // A missing date is never set, so the field stays null in the posted row.
        if (starts)
            rows->FieldByName(QStringLiteral("StartDate")).SetAsDateTime(QDateTime(*starts, QTime(8, 30)));
        if (ends)
            rows->FieldByName(QStringLiteral("EndDate")).SetAsDateTime(QDateTime(*ends, QTime(15, 0)));
        // Incremented before use, so the first row gets class 1 and an expected class id is also
        // the position of the row.
        rows->FieldByName(QStringLiteral("ClassId")).SetAsInteger(++classId);
        rows->Post();
    }
    return rows;
}

TEST(CurrentSchoolClassIdTest, TheFirstRowRunningOnTheDayGivesTheClass)
{
    const QDate before = kToday.addDays(-1);
    const QDate after = kToday.addDays(1);
    struct Case {
        const char* name;
        QList<Period> periods;
        std::optional<int> classId;
    };
    // Both end days count as running, a null end means still open, and a null start means not
    // begun. In "PastRowIsSkipped" the first row ends on 2025-03-09 and the second spans
    // 2025-03-09 to 2025-03-11, which gives class 2. When two rows are running, the earlier row
    // wins, not the later start.
    const Case cases[] = {
        {"NoRows", {}, std::nullopt},
        {"StartsAndEndsTodayDespiteTheTimes", {{kToday, kToday}}, 1},
        {"EndedYesterday", {{before, before}}, std::nullopt},
        {"StartsTomorrow", {{after, after}}, std::nullopt},
        {"OpenEndIsStillRunning", {{before, std::nullopt}}, 1},
        {"NoStartHasNotBegun", {{std::nullopt, after}}, std::nullopt},
        {"PastRowIsSkipped", {{before.addYears(-1), before}, {before, after}}, 2},
        {"FirstOfTwoRunningRows", {{before, after}, {kToday, std::nullopt}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CurrentSchoolClassId(*AttendanceRows(c.periods), kToday), c.classId);
    }
}

// The match is row 1 but the cursor is parked on row 2 beforehand, so a search that left it on the
// match would give RecNo 1. The caller's rows must come back as they were, with no filter left on.
TEST(CurrentSchoolClassIdTest, TheRowsKeepTheirCursorAndStayUnfiltered)
{
    const auto rows = AttendanceRows({{kToday, kToday}, {kToday.addYears(-1), kToday.addDays(-1)}});
    rows->Last();
    EXPECT_EQ(CurrentSchoolClassId(*rows, kToday), 1);
    EXPECT_EQ(rows->RecNo(), 2);
    EXPECT_FALSE(rows->Filtered());
    EXPECT_EQ(rows->RecordCount(), 2);
}

} // namespace
} // namespace qor
