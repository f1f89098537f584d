/*
 * Sends incidents through the client proxy to an embedded server and looks at what ends up in the
 * table, in the request log and in the error codes. SetUp creates one unit, one user and a
 * session, whose ticket the tests pass along with a sample incident. The suite runs once for each
 * backend.
 */
#include "CoreSchema.h"
#include "DataSetValue.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeErrors.h"
#include "IncidentFacadeOperations.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

class IncidentFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + IncidentMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterIncidentFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // After a skip in the base SetUp there is nothing to add rows to, and this function would
        // otherwise carry on.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unitId = rows.AddUnit("Norrby");
        m_userId = rows.AddUser({"anna", "pw"});
        m_ticket = OpenSession(m_userId, m_unitId);
    }

    // Each text is different, so two swapped columns would show up in the comparison, and the
    // report has a line break that must survive storage.
    static Incident SampleIncident()
    {
        return {QDateTime(QDate(2024, 5, 2), QTime(14, 30, 5)), "WS-17", "anna.b", "QorClient", "1.0.3", "embedded",
                "-Customer info-\nAccess violation in module 7"};
    }

    static int AddIncident(const QString& ticket, const Incident& incident)
    {
        // The fields are passed one by one in the order of the operation's arguments. Several are
        // of the same type, so the compiler would not notice a swap.
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, IncidentFacade::AddIncident, incident.IncidentDateTime,
                                 incident.ComputerName, incident.LANUserName, incident.SoftwareClient, incident.SoftwareVersion,
                                 incident.FacadeServer, incident.BugReport);
    }

    int m_unitId = 0;
    int m_userId = 0;
    QString m_ticket;
};

TEST_P(IncidentFacadeTest, AnIncidentIsStoredWithTheSessionsUser)
{
    const Incident incident = SampleIncident();
    const int first = AddIncident(m_ticket, incident);
    // An empty incident is accepted too: its texts are empty and its time is invalid.
    const int second = AddIncident(m_ticket, Incident{});
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);

    SqlQuery query(Db(), "SELECT incident_date_time, computer_name, lan_user_name, software_client, software_version, "
                         "facade_server, bug_report, user_id, unit_id FROM incidents WHERE incident_id = :id");
    query.Bind("id", first).Exec();
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Value(0).toLongLong(), WallClockMs(incident.IncidentDateTime));
    const QStringList texts = {incident.ComputerName,    incident.LANUserName,  incident.SoftwareClient,
                               incident.SoftwareVersion, incident.FacadeServer, incident.BugReport};
    // Column 0 is the time, so text i is found in column i + 1.
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(query.Value(i + 1).toString(), texts[i]) << "column " << i + 1;
    EXPECT_EQ(query.Value(7).toInt(), m_userId);
    EXPECT_EQ(query.Value(8).toInt(), m_unitId);

    const QVariant unknownTime =
        SqlQuery(Db(), "SELECT incident_date_time FROM incidents WHERE incident_id = :id").Bind("id", second).ExecScalar();
    // The invalid time must be stored as NULL and not as some number.
    EXPECT_TRUE(unknownTime.isNull());
}

// Both limits are tried at one character too many, 1048577 for the report and 201 for the computer
// name. The report is then tried at exactly 1048576, which must pass.
TEST_P(IncidentFacadeTest, TextsOverTheirLengthAreRefusedAndNothingStored)
{
    Incident longReport = SampleIncident();
    longReport.BugReport = QString(kMaxBugReportLength + 1, QLatin1Char('x'));
    Incident longName = SampleIncident();
    longName.ComputerName = QString(kMaxIncidentTextLength + 1, QLatin1Char('w'));
    for (const Incident& incident : {longReport, longName}) {
        try {
            AddIncident(m_ticket, incident);
            ADD_FAILURE() << "an over-long incident was stored";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
        }
    }
    Incident atTheLimit = SampleIncident();
    atTheLimit.BugReport = QString(kMaxBugReportLength, QLatin1Char('x'));
    AddIncident(m_ticket, atTheLimit);
    // The one row is the incident at the limit, so neither refused one was stored.
    EXPECT_EQ(CoreRows(Db()).Count("incidents"), 1);
}

TEST_P(IncidentFacadeTest, TheRequestLogHoldsNothingOfTheReport)
{
    // The capture has to start before the call, or the lines of the request would be missed.
    const test::CapturedLog log;
    AddIncident(m_ticket, SampleIncident());
    const QStringList lines = log.Lines();
    // Shows that the call was logged at all; without this, an empty log would pass the checks
    // below.
    ASSERT_FALSE(lines.filter("IncidentFacade.AddIncident").isEmpty());
    // The ticket is on the list as well, since it must not appear in the log any more than the
    // texts.
    for (const QString& secret : QStringList{"Access violation", "WS-17", "anna.b", m_ticket})
        EXPECT_TRUE(lines.filter(secret).isEmpty()) << secret.toStdString();
}

TEST_P(IncidentFacadeTest, AnIncidentNeedsASession)
{
    try {
        // SetUp opened no session with this ticket, so the call must fail before anything is
        // stored.
        AddIncident("0123456789abcdef0123456789abcdef", SampleIncident());
        ADD_FAILURE() << "an incident without a session was stored";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kSessionNotFoundCode);
    }
    EXPECT_EQ(CoreRows(Db()).Count("incidents"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, IncidentFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
