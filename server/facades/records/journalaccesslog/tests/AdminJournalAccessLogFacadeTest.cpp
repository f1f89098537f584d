/*
 * Calls the administrator's log facade through FacadeProxy against an embedded server and compares
 * the rows served with openings written straight into the table. SetUp adds two patients and an
 * administrator session to the units, users and journal types of CasebookWorld; Open writes a log
 * row and Find turns an answer into short texts. The tests cover filters and day bounds, paging,
 * the lookups, and the refusal of other callers.
 */
#include "AdminJournalAccessLogFacade.h"
#include "AdminJournalAccessLogOperations.h"
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "DataRowTable.h"
#include "FrameSetSchema.h"
#include "JournalSchema.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace openings = AdminJournalAccessLogFacade;

// A fixed day keeps the expected rows independent of the clock.
const QDate kDay(2026, 3, 2);

class AdminJournalAccessLogFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    // Norrby is given both journal types and Söderby just the primary one, though Open writes to
    // the table directly and isn't held to these levels.
    AdminJournalAccessLogFacadeTest() : CasebookWorld({.norrby = {.primary = 2, .school = 1}, .soderby = {.primary = 2}}) {}

    QList<Migration> Migrations() const override
    {
        // The admin area comes last because its index is built on journal_access_log, which an
        // earlier migration has to create.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               JournalMigrations() + AdminJournalAccessLogMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminJournalAccessLogFacade(dispatcher); }

    void SetUp() override
    {
        CasebookWorld::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this test the
        // lines below would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        m_karin = test::AddTestPatient(Db(), {.name = "Karin Lund", .codeNumber = "19500101-1234"});
        m_olle = test::AddTestPatient(Db(), {.name = "Olle Berg", .codeNumber = "19600101-5678"});
        test::CoreRows rows(Db());
        // The session belongs to Norrby, yet the tests expect openings from Söderby as well: the
        // search is not bound to the administrator's own unit.
        m_admin = {kEmbeddedServerName, OpenSession(rows.AddUser({"sysadmin", "pw"}), m_norrby, kSystemAdminLevel)};
    }

    // An opening at the time given on kDay (or dayOffset days from it), closed five minutes later.
    void Open(int patientId, int journalTypeId, bool byAnna, int unitId, QTime at, int dayOffset = 0)
    {
        const qint64 opened = WallClockMs(QDateTime(kDay.addDays(dayOffset), at));
        // user_id and user_data_id must belong to the same person, since FindOpenings filters by
        // the first and takes the name from the second.
        SqlQuery(Db(), "INSERT INTO journal_access_log (patient_id, journal_type_id, user_id, user_data_id, unit_id, "
                       "opened_at, closed_at) VALUES (:patient, :type, :user, :data, :unit, :opened, :closed)")
            .Bind("patient", patientId)
            .Bind("type", journalTypeId)
            .Bind("user", byAnna ? m_annaUserId : m_boUserId)
            .Bind("data", byAnna ? m_annaDataId : m_boDataId)
            .Bind("unit", unitId)
            .Bind("opened", opened)
            .Bind("closed", opened + 300000)
            .Exec();
    }

    // "Unit|Casebook|Patient|opened hh:mm" of each row, in the order served.
    QStringList Find(int unitId, int journalTypeId, int patientId, int userId, int firstRow = 0)
    {
        // The two times lie seven seconds apart, and no opening in the tests falls between them.
        // Rows at 08:00 or 23:30 are found just because the search widens both ends to whole days.
        const FacadeDataSet rows = FacadeProxy::Call(m_admin, openings::FindOpenings, unitId, journalTypeId, patientId, userId,
                                                     QDateTime(kDay, QTime(10, 11, 48)), QDateTime(kDay, QTime(10, 11, 55)),
                                                     firstRow);
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << QStringList{rows->FieldByName("UnitName").AsString(), rows->FieldByName("JournalTypeName").AsString(),
                                 rows->FieldByName("PatientName").AsString(),
                                 rows->FieldByName("AccessDateTime").AsDateTime().toString("HH:mm")}
                         .join('|');
        return texts;
    }

    int m_karin = 0;
    int m_olle = 0;
    FacadeSession m_admin;
};

// Three openings lie on kDay and differ in unit, type, patient or user, so a filter that is
// ignored or applied to the wrong column changes the result.
TEST_P(AdminJournalAccessLogFacadeTest, FiltersTheOpeningsOfTheDaysByUnitCasebookPatientAndUser)
{
    Open(m_karin, m_primary, true, m_norrby, QTime(8, 0));
    Open(m_olle, m_school, true, m_norrby, QTime(12, 0));
    Open(m_karin, m_primary, false, m_soderby, QTime(23, 30));
    // These two lie a day after and a day before kDay, and their 09:00 must turn up in none of the
    // results.
    Open(m_karin, m_primary, true, m_norrby, QTime(9, 0), 1);
    Open(m_karin, m_primary, true, m_norrby, QTime(9, 0), -1);

    const QString soderbyKarin = QString::fromUtf8("Söderby|Primary care|Karin Lund|23:30");
    const QString norrbyOlle = "Norrby|School health|Olle Berg|12:00";
    const QString norrbyKarin = "Norrby|Primary care|Karin Lund|08:00";
    // A 0 leaves that filter out, so the first case returns the whole day, newest first. The last
    // one combines a unit and a type that were never opened together and expects an empty list,
    // not an error.
    const struct {
        int unit, type, patient, user;
        QStringList expected;
    } cases[] = {
        {0, 0, 0, 0, {soderbyKarin, norrbyOlle, norrbyKarin}},
        {m_norrby, 0, 0, 0, {norrbyOlle, norrbyKarin}},
        {0, m_primary, 0, 0, {soderbyKarin, norrbyKarin}},
        {0, 0, m_olle, 0, {norrbyOlle}},
        {0, 0, 0, m_boUserId, {soderbyKarin}},
        {m_soderby, m_school, 0, 0, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Find(each.unit, each.type, each.patient, each.user), each.expected)
            << each.unit << "/" << each.type << "/" << each.patient << "/" << each.user;
}

TEST_P(AdminJournalAccessLogFacadeTest, PagesThroughTheOpeningsWithoutLosingOrRepeatingOne)
{
    // Openings are a minute apart from 06:00, three more than a page holds. QTime wraps at
    // midnight, so the loop has room for at most 1080 of them before the order breaks.
    for (int minute = 0; minute < openings::kOpeningPageRows + 3; ++minute)
        Open(m_karin, m_primary, true, m_norrby, QTime(6, 0).addSecs(60 * minute));
    const QStringList first = Find(0, 0, 0, 0);
    // The second call starts at the number of rows received. Newest first leaves the three oldest,
    // 06:02 to 06:00, for this page, and the first page ends at 06:03.
    const QStringList second = Find(0, 0, 0, 0, int(first.size()));
    EXPECT_EQ(first.size(), openings::kOpeningPageRows);
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(first.last(), "Norrby|Primary care|Karin Lund|06:03");
    EXPECT_EQ(second, (QStringList{"Norrby|Primary care|Karin Lund|06:02", "Norrby|Primary care|Karin Lund|06:01",
                                   "Norrby|Primary care|Karin Lund|06:00"}));
}

TEST_P(AdminJournalAccessLogFacadeTest, FindsPatientsByTheirExactCodeAndListsTheFilters)
{
    // Shares Karin's code on purpose, to show that the search returns both patients; added later,
    // she is expected after Karin in the order by patient_id.
    const int twin = test::AddTestPatient(Db(), {.name = "Karin Twin", .codeNumber = "19500101-1234"});
    const auto ids = [](FacadeDataSet rows, const QString& field) {
        QList<int> found;
        for (rows->First(); !rows->Eof(); rows->Next())
            found << rows->FieldByName(field).AsInteger();
        return found;
    };
    EXPECT_EQ(ids(FacadeProxy::Call(m_admin, openings::FindPatientsByCode, "19600101-5678"), "PatientID"), QList<int>{m_olle});
    EXPECT_EQ(ids(FacadeProxy::Call(m_admin, openings::FindPatientsByCode, "19500101-1234"), "PatientID"),
              (QList<int>{m_karin, twin}));
    // A leading space is enough to miss, as the code is compared untrimmed.
    EXPECT_TRUE(ids(FacadeProxy::Call(m_admin, openings::FindPatientsByCode, " 19600101-5678"), "PatientID").isEmpty());
    // The exact list also checks the order by name, Norrby before Söderby. The next two checks ask
    // merely whether a known id is present, so further types or users don't disturb them.
    EXPECT_EQ(ids(FacadeProxy::Call(m_admin, openings::GetUnits), "UnitID"), (QList<int>{m_norrby, m_soderby}));
    EXPECT_TRUE(ids(FacadeProxy::Call(m_admin, openings::GetJournalTypes), "JournalTypeID").contains(m_school));
    EXPECT_TRUE(ids(FacadeProxy::Call(m_admin, openings::GetUsers), "UserID").contains(m_boUserId));
}

TEST_P(AdminJournalAccessLogFacadeTest, RefusesAnyoneButASystemAdministrator)
{
    const FacadeSession anna{kEmbeddedServerName, m_anna};
    // Wrapped as functions so that the loop can run them one by one and read the error code of
    // each. Plain zeros will do as arguments, because the refusal comes before a search is made.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(anna, openings::FindOpenings, 0, 0, 0, 0, QDateTime(kDay, {}), QDateTime(kDay, {}), 0); },
        [&] { FacadeProxy::Call(anna, openings::GetUnits); },
        [&] { FacadeProxy::Call(anna, openings::FindPatientsByCode, "19600101-5678"); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
}

// Runs the tests above once for each backend that AllBackends names, so the SQL has to work on
// them all.
INSTANTIATE_TEST_SUITE_P(Backends, AdminJournalAccessLogFacadeTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
