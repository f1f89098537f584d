/*
 * Checks that a flush sends the log's entries in order, returns how many were accepted and keeps
 * the rest. Tests write entries through TZVError::WriteLog, then call Flush(), which reaches
 * FakeIncidentFacade through a session of the fake server. The facade's hooks make a chosen call
 * fail or write to the log while a send is under way. Assertions then compare what the facade
 * stored with what LoggedTexts() still finds.
 */
#include "FlushErrorLog.h"

#include "Error.h"
#include "ErrorLogFixture.h"
#include "FakeFacadeServer.h"
#include "IncidentFacade.h"
#include "OsUser.h"
#include "ZVError.h"

#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace qor;
using qor::test::ErrorLogFixture;
using qor::test::FakeReportContext;

namespace {

struct SentIncident {
    QString Ticket;
    Incident Sent;
};

// Stores what it is sent; refuses the calls a test marks, and runs a test's action during a call.
class FakeIncidentFacade {
public:
    FakeIncidentFacade()
    {
        // The handler captures this, so the fake must stay at one address for as long as its
        // server can be called.
        m_server.On(IncidentFacade::AddIncident, [this](const test::FakeFacadeCall& call, const QDateTime& time,
                                                        const QString& computer, const QString& lanUser, const QString& client,
                                                        const QString& version, const QString& server, const QString& report) {
            return AddIncident(call.ticket, {time, computer, lanUser, client, version, server, report});
        });
    }

    FacadeSession Session(const QString& ticket) const { return m_server.Session(ticket); }

    int AddIncident(const QString& ticket, const Incident& incident)
    {
        // Counting comes first, so hooks see call numbers from 1 and failed calls count too. The
        // hook runs before the incident is stored: if it throws, the entry is missing from sent,
        // just as after a refusal.
        ++calls;
        if (duringCall)
            duringCall(calls);
        if (refuse && refuse(calls))
            throw Exception(QStringLiteral("The server refused the incident"));
        sent.append({ticket, incident});
        // Ids follow the number stored, so the first accepted incident gets 1001.
        return 1000 + int(sent.size());
    }

    QStringList SentReports() const
    {
        QStringList reports;
        for (const SentIncident& s : sent)
            reports.append(s.Sent.BugReport);
        return reports;
    }

    int calls = 0;
    QList<SentIncident> sent;
    std::function<bool(int call)> refuse;
    std::function<void(int call)> duringCall;

private:
    test::FakeFacadeServer m_server;
};

class FlushErrorLogTest : public ErrorLogFixture {
protected:
    void WriteEntries(const QStringList& texts)
    {
        for (const QString& text : texts) {
            TZVError::WriteLog(text);
            // One second between entries gives them distinct times: with the fixture's clock, the
            // first is stamped 14:05:30.250 and the second 14:05:31.250.
            clock.AdvanceMSecs(1000);
        }
    }

    int Flush() { return FlushErrorLog(facade.Session(context.Ticket), context); }

    // The second text has a line break, so the tests using this list also show that a multi-line
    // entry is sent and kept as one.
    const QStringList five{"e1", "e2\nsecond line", "e3", "e4", "e5"};
    FakeReportContext context;
    FakeIncidentFacade facade;
};

TEST_F(FlushErrorLogTest, AllSentLeavesNoLog)
{
    WriteEntries(five);

    EXPECT_EQ(Flush(), 5);

    EXPECT_EQ(facade.SentReports(), five);
    EXPECT_FALSE(QFileInfo::exists(Log().Path()));
}

TEST_F(FlushErrorLogTest, EmptyLogSendsNothing)
{
    EXPECT_EQ(Flush(), 0);
    EXPECT_EQ(facade.calls, 0);
}

TEST_F(FlushErrorLogTest, IncidentCarriesTheEntryAndTheClient)
{
    // Taken before WriteEntries, which moves the clock on after writing. The incident must carry
    // the time of the error, not the flush time one second later.
    const QDateTime written = clock.Now();
    WriteEntries({QStringLiteral("Access violation\nat Save")});

    ASSERT_EQ(Flush(), 1);

    ASSERT_EQ(facade.sent.size(), 1);
    const SentIncident& s = facade.sent[0];
    EXPECT_EQ(s.Ticket, context.Ticket);
    EXPECT_EQ(s.Sent.IncidentDateTime, written);
    EXPECT_EQ(s.Sent.ComputerName, QSysInfo::machineHostName());
    EXPECT_EQ(s.Sent.LANUserName, OsUserName());
    EXPECT_EQ(s.Sent.SoftwareClient, QStringLiteral("QorClient"));
    EXPECT_EQ(s.Sent.SoftwareVersion, context.ClientVersion());
    EXPECT_EQ(s.Sent.FacadeServer, context.ServerName());
    EXPECT_EQ(s.Sent.BugReport, QStringLiteral("Access violation\nat Save"));
}

TEST_F(FlushErrorLogTest, TicketTravelsOnlyAsTheTicket)
{
    WriteEntries({QStringLiteral("e1")});

    ASSERT_EQ(Flush(), 1);

    // The ticket reaches the server as the call's own argument; here the text fields of the
    // incident itself are searched for it.
    const Incident& sent = facade.sent[0].Sent;
    for (const QString& field :
         {sent.ComputerName, sent.LANUserName, sent.SoftwareClient, sent.SoftwareVersion, sent.FacadeServer, sent.BugReport})
        EXPECT_FALSE(field.contains(context.Ticket)) << field.toStdString();
}

// One way for a send to fail: raise throws from inside the facade call, and name becomes the
// test's suffix.
struct RefusalCase {
    const char* name;
    std::function<void()> raise;
};

class FlushErrorLogRefusals : public FlushErrorLogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FlushErrorLogRefusals, FailureOnTheThirdKeepsItAndTheRestForTheNextFlush)
{
    WriteEntries(five);
    const auto raise = GetParam().raise;
    facade.duringCall = [&](int call) {
        if (call == 3)
            raise();
    };

    // Calls 1 and 2 store e1 and e2, and call 3 throws. The exception must not leave Flush(),
    // which still reports the two that got through.
    EXPECT_EQ(Flush(), 2);

    EXPECT_EQ(facade.SentReports(), five.mid(0, 2));
    EXPECT_EQ(LoggedTexts(), five.mid(2));

    facade.duringCall = nullptr;
    // The call counter is not reset, so this flush makes calls 4 to 6, for e3 to e5. Sending e1 or
    // e2 again would show up in the comparison with five.
    EXPECT_EQ(Flush(), 3);
    EXPECT_EQ(facade.SentReports(), five) << "each entry is sent once";
    EXPECT_FALSE(QFileInfo::exists(Log().Path()));
}

// The generator names the cases by failure kind instead of by index; GoogleTest wants such names
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Failures, FlushErrorLogRefusals,
                         ::testing::Values(RefusalCase{"QorException",
                                                       [] { throw Exception(QStringLiteral("Server not reachable")); }},
                                           RefusalCase{"StdException", [] { throw std::runtime_error("connection reset"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlushErrorLogTest, FirstEntryRefusedKeepsTheWholeLog)
{
    WriteEntries(five);
    facade.refuse = [](int) { return true; };

    EXPECT_EQ(Flush(), 0);

    EXPECT_EQ(facade.calls, 1) << "the flush stops at the first refusal";
    EXPECT_EQ(LoggedTexts(), five);
}

TEST_F(FlushErrorLogTest, EntriesWrittenDuringTheFlushStay)
{
    WriteEntries({QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")});
    // Each send adds an entry behind those being flushed. Deleting the whole file after the last
    // send would lose all three.
    facade.duringCall = [](int call) { TZVError::WriteLog(QStringLiteral("new %1").arg(call)); };

    EXPECT_EQ(Flush(), 3);

    EXPECT_EQ(facade.SentReports(), QStringList({"e1", "e2", "e3"}));
    EXPECT_EQ(LoggedTexts(), QStringList({"new 1", "new 2", "new 3"}));
}

TEST_F(FlushErrorLogTest, EntryWrittenDuringARefusedSendStaysAfterTheKeptOnes)
{
    WriteEntries({QStringLiteral("e1"), QStringLiteral("e2")});
    facade.duringCall = [](int call) { TZVError::WriteLog(QStringLiteral("new %1").arg(call)); };
    // Call 1 logs "new 1" and stores e1; call 2 logs "new 2" and is then refused. So e2 stays,
    // ahead of both new entries although "new 1" was written before the refusal.
    facade.refuse = [](int call) { return call == 2; };

    EXPECT_EQ(Flush(), 1);

    EXPECT_EQ(LoggedTexts(), QStringList({"e2", "new 1", "new 2"}));
}

} // namespace
