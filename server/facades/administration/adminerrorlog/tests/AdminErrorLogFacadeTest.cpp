/*
 * Checks the error log facade through the proxy on each test backend. Incidents are not inserted
 * by SQL but reported through the incident facade, so the tests also show that what one facade
 * stores the other finds. They cover the day range and the filters, paging, the single incident
 * with the lists of values, and the refusal of a unit administrator.
 */
#include "AdminErrorLogFacade.h"
#include "AdminErrorLogOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"
#include "IncidentFacadeOperations.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace errorlog = AdminErrorLogFacade;
using test::CoreRows;

// Both times lie on the same morning, 47 seconds apart, and none of the incidents the search tests
// report falls between them. Any hit therefore shows that the search widens the range to the whole
// day.
const QDateTime kDayStart(QDate(2024, 5, 2), QTime(8, 44, 57));
const QDateTime kDayEnd(QDate(2024, 5, 2), QTime(8, 45, 44));

class AdminErrorLogFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // The order matters: the error log's index needs the incidents table, so its migration comes
    // last.
    QList<Migration> Migrations() const override { return CoreMigrations() + IncidentMigrations() + AdminErrorLogMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterIncidentFacade(dispatcher);
        RegisterAdminErrorLogFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // When the base class has skipped the test, its SetUp still returns here, and the rest
        // must not touch the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int unitId = rows.AddUnit("Norrby");
        // The unit administrator has an admin level too, just not the system one. This makes the
        // refusals below stricter than a test with an ordinary user.
        m_admin = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unitId, kSystemAdminLevel)};
        m_unitAdmin = {kEmbeddedServerName, OpenSession(rows.AddUser({"bo", "pw"}), unitId, kUnitAdminLevel)};
    }

    // Returns the id of the new incident. The LAN user and the server name are the same for all,
    // so the tests can only tell incidents apart by the other columns.
    int Report(const QDateTime& at, const QString& computer, const QString& client, const QString& version,
               const QString& report = QStringLiteral("report"))
    {
        return FacadeProxy::Call(m_admin, IncidentFacade::AddIncident, at, computer, QStringLiteral("lan"), client, version,
                                 QStringLiteral("embedded"), report);
    }

    // Keeps the order of the rows, so comparing the lists checks the sorting as well.
    static QList<int> Ids(DataSet& rows)
    {
        QList<int> ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.FieldByName("IncidentID").AsInteger();
        return ids;
    }

    // Searches the one test day; LAN user and server stay null strings, which must count as no
    // filter.
    FacadeDataSet Find(const QString& computer, const QString& client, const QString& version, int firstRow = 0)
    {
        return FacadeProxy::Call(m_admin, errorlog::FindIncidents, computer, QString(), client, version, QString(), kDayStart,
                                 kDayEnd, firstRow);
    }

    FacadeSession m_admin;
    FacadeSession m_unitAdmin;
};

TEST_P(AdminErrorLogFacadeTest, FindsTheIncidentsOfTheDaysThatMatchEveryFilterNewestFirst)
{
    const int morning = Report(QDateTime(QDate(2024, 5, 2), QTime(7, 0)), "WS-1", "Qor", "1.0");
    const int noon = Report(QDateTime(QDate(2024, 5, 2), QTime(12, 0)), "WS-2", "Qor", "1.1");
    const int evening = Report(QDateTime(QDate(2024, 5, 2), QTime(23, 59)), "WS-1", "QorAdmin", "1.0");
    // The next two lie just outside the day, at 00:00 of the following one and 23:59 of the one
    // before. They share computer, client and version with the morning incident, so only the date
    // range can keep them out.
    Report(QDateTime(QDate(2024, 5, 3), QTime(0, 0)), "WS-1", "Qor", "1.0");
    Report(QDateTime(QDate(2024, 5, 1), QTime(23, 59)), "WS-1", "Qor", "1.0");

    // Filters combine with AND: "WS-1" alone finds two incidents, and with "Qor" and "1.0" only
    // the morning one is left. The last case has a known client but an unknown version and finds
    // nothing.
    const struct {
        const char* computer;
        const char* client;
        const char* version;
        QList<int> expected;
    } cases[] = {
        {"", "", "", {evening, noon, morning}},
        {"WS-1", "", "", {evening, morning}},
        {"", "Qor", "", {noon, morning}},
        {"WS-1", "Qor", "1.0", {morning}},
        {"", "Qor", "2.0", {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Ids(*Find(each.computer, each.client, each.version)), each.expected)
            << each.computer << "/" << each.client << "/" << each.version;
}

TEST_P(AdminErrorLogFacadeTest, PagesThroughALongResultWithoutLosingOrRepeatingARow)
{
    QList<int> reported;
    // One incident a minute, five more than a page holds. Each is put at the front of the list,
    // which gives the order the search must return.
    for (int minute = 0; minute < errorlog::kIncidentPageRows + 5; ++minute)
        reported.prepend(Report(QDateTime(QDate(2024, 5, 2), QTime(10, 0).addSecs(60 * minute)), "WS", "Qor", "1"));

    const QList<int> first = Ids(*Find({}, {}, {}));
    // Starts where the first page ended, so it must hold the five oldest incidents.
    const QList<int> second = Ids(*Find({}, {}, {}, first.size()));
    EXPECT_EQ(first.size(), errorlog::kIncidentPageRows);
    // Joining the pages and comparing them with all ids shows a lost, repeated or misplaced row at
    // once.
    EXPECT_EQ(first + second, reported);
    // A negative first row must raise a protocol violation; the ADD_FAILURE line is reached only
    // when the call goes through.
    try {
        Find({}, {}, {}, -1);
        ADD_FAILURE() << "a negative first row was taken";
    } catch (const EOleException& refused) {
        EXPECT_EQ(refused.ErrorCode(), kFacadeProtocolViolation);
    }
}

TEST_P(AdminErrorLogFacadeTest, GivesOneIncidentWholeAndTheValuesToFilterBy)
{
    // The line break in the report must come back unchanged.
    const int id = Report(QDateTime(QDate(2024, 5, 2), QTime(9, 0)), "WS-2", "Qor", "1.1", "line 1\nline 2");
    Report(QDateTime(QDate(2024, 5, 2), QTime(9, 5)), "WS-1", "Qor", "1.0");
    Report(QDateTime(QDate(2024, 5, 2), QTime(9, 9)), "WS-1", "QorAdmin", "3.0");

    const FacadeDataSet incident = FacadeProxy::Call(m_admin, errorlog::GetIncident, id);
    ASSERT_EQ(incident->RecordCount(), 1);
    EXPECT_EQ(incident->FieldByName("BugReport").AsString(), "line 1\nline 2");
    EXPECT_EQ(incident->FieldByName("ComputerName").AsString(), "WS-2");
    EXPECT_EQ(incident->FieldByName("IncidentDateTime").AsDateTime(), QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    // No incident has this id, and the answer is an empty set, not an error.
    EXPECT_EQ(FacadeProxy::Call(m_admin, errorlog::GetIncident, id + 100)->RecordCount(), 0);

    // Each list of values has a single field, so position 0 reads it whatever its name is.
    const auto values = [](FacadeDataSet rows) {
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << rows->Fields().at(0)->AsString();
        return texts;
    };
    // "WS-1" was reported twice but is listed once, and ahead of "WS-2", which was reported first.
    EXPECT_EQ(values(FacadeProxy::Call(m_admin, errorlog::GetComputerNames)), (QStringList{"WS-1", "WS-2"}));
    EXPECT_EQ(values(FacadeProxy::Call(m_admin, errorlog::GetSoftwareClients)), (QStringList{"Qor", "QorAdmin"}));
    // Version "3.0" belongs to "QorAdmin" and must be missing from the versions of "Qor".
    EXPECT_EQ(values(FacadeProxy::Call(m_admin, errorlog::GetSoftwareVersions, "Qor")), (QStringList{"1.0", "1.1"}));
    EXPECT_EQ(values(FacadeProxy::Call(m_admin, errorlog::GetLanUserNames)), (QStringList{"lan"}));
    EXPECT_EQ(values(FacadeProxy::Call(m_admin, errorlog::GetFacadeServers)), (QStringList{"embedded"}));
}

TEST_P(AdminErrorLogFacadeTest, RefusesAnyoneButASystemAdministrator)
{
    // No incident is stored here, so an admitted call would return an empty set; the expected code
    // can only come from the rights check.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_unitAdmin, errorlog::GetIncident, 1); },
        [&] { FacadeProxy::Call(m_unitAdmin, errorlog::GetComputerNames); },
        [&] { FacadeProxy::Call(m_unitAdmin, errorlog::GetSoftwareVersions, "Qor"); },
        [&] { FacadeProxy::Call(m_unitAdmin, errorlog::FindIncidents, "", "", "", "", "", kDayStart, kDayEnd, 0); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminErrorLogFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
