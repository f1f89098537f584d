#include "QorReportPlugin.h"

#include "AddressSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "IntSrvFacadeOperations.h"
#include "IntSrvOperations.h"
#include "MainForm.h"
#include "ReportPluginWorld.h"
#include "SqlQuery.h"

#include <QDBusConnection>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The client's state: its session's ticket and the facade server, the user and the unit.
QString StateText(const QString& ticket, const QString& server, const QString& userId, int unitId)
{
    return QStringLiteral("<QorINSCOMDOC><DOCVER>1.04</DOCVER><HEAD><TICKET>%1</TICKET><FACADE>%2</FACADE>"
                          "<USER><ID>%3</ID></USER><UNIT><ID>%4</ID></UNIT></HEAD></QorINSCOMDOC>")
        .arg(ticket, server, userId)
        .arg(unitId);
}

QStringList Names(DataSet& rows)
{
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << rows.FieldByName(QStringLiteral("Name")).AsString();
    return names;
}

// The integration server's core without a bus, on the report plug-in server with the demo
// plug-in, the integration facade and an address to send to from Norrby, which has an EID.
class QorReportPluginTest : public test::ReportPluginWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return ReportPluginWorld::Migrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() +
               IntSrvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ReportPluginWorld::RegisterFacades(dispatcher);
        RegisterIntSrvFacade(dispatcher);
    }

    void SetUp() override
    {
        ReportPluginWorld::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '7350000000011')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        // A session with the nurse's name data, which a sent message names as its sender.
        const int nurseData = test::CoreRows(Db()).AddUserData(m_nurseId, QStringLiteral("Nurse, Nora"));
        m_nurse = {kEmbeddedServerName, OpenSession(m_nurseId, m_norrby, kNoAdminLevel, nurseData)};
        m_address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES ('Lab Lund') RETURNING address_id"))
                        .ExecScalar()
                        .toInt();
    }

    void SendState(const QString& ticket, const QString& server, const QString& userId)
    {
        m_form.SetState(StateText(ticket, server, userId, m_norrby));
    }
    void SendNursesState() { SendState(m_nurse.ticket, QString::fromLatin1(kEmbeddedServerName), QString::number(m_nurseId)); }

    QStringList Query(TQorReportPlugin& plugin)
    {
        const FacadeDataSet rows = plugin.ExecuteQuery(QUuid::fromString(kDemoPlugin), QStringLiteral("Patients"),
                                                       QStringLiteral("FromYear=1900\r\nToYear=2100\r\nSex=F\r\n"));
        return rows ? Names(*rows) : QStringList{QStringLiteral("no rows")};
    }

    int SentCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM out_messages")).ExecScalar().toInt(); }

    TMainForm m_form{QDBusConnection(QStringLiteral("no-bus"))};
    int m_address = 0;
};

const auto kMessage = QStringLiteral("<QorMessage><Body><QorReport/></Body></QorMessage>");

TEST_P(QorReportPluginTest, WithoutAStateEveryCallFailsAndTheNextTriesAgain)
{
    TQorReportPlugin plugin(m_form);
    EXPECT_THROW(Query(plugin), EIntSrvError) << "no client to ask for its state";
    EXPECT_THROW(plugin.SendMessage(kMessage, m_address), EIntSrvError);
    EXPECT_TRUE(plugin.Ticket().isEmpty());

    SendNursesState();
    EXPECT_EQ(Query(plugin), QStringList{QStringLiteral("Öberg, Märta Åsa")});
    EXPECT_EQ(plugin.Ticket(), m_nurse.ticket);
}

// A plug-in object keeps the session it took first; a new one takes the client's present state.
TEST_P(QorReportPluginTest, TheTicketTakenFirstStaysWhenTheClientSendsAnotherState)
{
    SendNursesState();
    TQorReportPlugin first(m_form);
    ASSERT_GT(first.SendMessage(kMessage, m_address).value_or(0), 0);

    SendState(QStringLiteral("00000000000000000000000000000000"), QString::fromLatin1(kEmbeddedServerName),
              QString::number(m_nurseId));
    EXPECT_EQ(Query(first), QStringList{QStringLiteral("Öberg, Märta Åsa")});
    EXPECT_EQ(first.Ticket(), m_nurse.ticket);

    TQorReportPlugin second(m_form);
    try {
        Query(second);
        ADD_FAILURE() << "the new state's ticket names no session";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kSessionNotFoundCode);
    }
}

TEST_P(QorReportPluginTest, MessagesGoOutOnlyWithTheStatesWholeUserAndUnit)
{
    SendState(m_nurse.ticket, QString::fromLatin1(kEmbeddedServerName), QStringLiteral("x7"));
    TQorReportPlugin noUser(m_form);
    EXPECT_EQ(noUser.SendMessage(kMessage, m_address), std::nullopt);

    SendState(m_nurse.ticket, QString(), QString::number(m_nurseId));
    TQorReportPlugin noServer(m_form);
    EXPECT_EQ(noServer.SendMessage(kMessage, m_address), std::nullopt);
    EXPECT_EQ(noServer.ExecuteQuery(QUuid::fromString(kDemoPlugin), QStringLiteral("Patients"), QString()), nullptr);
    EXPECT_THROW(noServer.SaveCustomSetting(QUuid::fromString(kDemoPlugin), QStringLiteral("Sex=F")), EIntSrvError)
        << "a setting without a server is not dropped silently";
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM report_plugin_settings")).ExecScalar().toInt(), 0);
    EXPECT_EQ(SentCount(), 0);

    SendState(m_nurse.ticket, QString::fromLatin1(kEmbeddedServerName), QString::number(m_nurseId + 1));
    TQorReportPlugin otherUser(m_form);
    try {
        otherUser.SendMessage(kMessage, m_address);
        ADD_FAILURE() << "another user's id is refused by the server";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + IntSrvFacade::kNotCallersUnitOrUserCode);
    }
    EXPECT_EQ(SentCount(), 0);
}

TEST_P(QorReportPluginTest, SettingsAreSavedAndTemplatesFilledWithoutTheVersion)
{
    SendNursesState();
    TQorReportPlugin plugin(m_form);
    plugin.SaveCustomSetting(QUuid::fromString(kDemoPlugin), QStringLiteral("Sex=F"));
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT setting FROM report_plugin_settings WHERE user_id = :user"))
                  .Bind(QStringLiteral("user"), m_nurseId)
                  .ExecScalar()
                  .toString(),
              QStringLiteral("Sex=F"));
    EXPECT_EQ(plugin.Parse(QStringLiteral("<#INTSRVVER>|<#UNIT_ID>")), QStringLiteral("No version|%1").arg(m_norrby));
    EXPECT_NE(m_form.Parse(QStringLiteral("<#INTSRVVER>")), QStringLiteral("No version"));
}

INSTANTIATE_TEST_SUITE_P(Backends, QorReportPluginTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
