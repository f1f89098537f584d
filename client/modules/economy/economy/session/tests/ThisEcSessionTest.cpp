/*
 * Checks how a cash register session is opened, joined, refused, read from command parameters and
 * cleared. The tests put sessions, events and user rights straight into the test database, drive a
 * TThisEcSession through its fields and methods, and read the outcome back through facade calls or
 * row counts. EcCashRegID must be set before OpenSession, which takes only the user. Time comes
 * from a manual clock, so a new session's start can be compared exactly.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomySessionTest.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "OpenModuleCommand.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

class ThisEcSessionTest : public test::EconomySessionTest {
protected:
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    // "type:amount" of the session's events, in order.
    QStringList Events(const FacadeSession& caller, int trSessionId)
    {
        const FacadeDataSet events = FacadeProxy::Call(caller, GetSessionEvents, trSessionId);
        QStringList texts;
        for (events->First(); !events->Eof(); events->Next())
            texts << QStringLiteral("%1:%2")
                         .arg(events->FieldByName(kEventType).AsInteger())
                         .arg(events->FieldByName(kAmount).AsCurrencyRaw());
        return texts;
    }

    void OpenDesk1()
    {
        m_session->EcCashRegID = m_desk1;
        m_session->OpenSession(m_annaUserId);
    }

    // Stands at 09:00 on 5 November; no test here moves it, so new sessions must start at exactly
    // this moment.
    test::ManualClock m_clock{At(5, 9)};
};

TEST_P(ThisEcSessionTest, ANewSessionCarriesTheBalanceAndChangeFundOfTheLastClosedOne)
{
    // lastEvents holds the type and raw amount of the events in the register's last closed
    // session. The cash balance case sums 0 + 12345678 - 1 into one type 2 event of 12345677, and
    // the change fund case sums 5000000 - 10001 into a type 101 event of 4989999. A sum of zero,
    // such as 5000 - 5000, writes no event, and the type 100 amount of 99 in the last case enters
    // neither sum.
    const struct Case {
        const char* what;
        QList<std::pair<int, qint64>> lastEvents;
        QStringList opened;
    } cases[] = {
        {"no earlier session", {}, {"1:0", "8:0"}},
        {"a last session that ended at zero", {{1, 0}, {2, 5'000}, {3, -5'000}, {101, 0}}, {"1:0", "8:0"}},
        {"a cash balance", {{1, 0}, {2, 1'234'5678}, {4, -1}}, {"1:0", "2:12345677", "8:0"}},
        {"a change fund", {{1, 0}, {101, 500'0000}, {103, -1'0001}}, {"1:0", "101:4989999", "8:0"}},
        {"both", {{2, 10'0000}, {101, 20'0000}, {100, 99}}, {"1:0", "2:100000", "101:200000", "8:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A register per case keeps one case's sessions from being the last closed session of the
        // next.
        const int desk = AddCashRegister(m_clinic, m_norrby, QString::fromLatin1(c.what), {m_annaUserId});
        if (!c.lastEvents.isEmpty()) {
            // This older session must not count: with its 777 the cash balance case would open
            // with 12346454 instead of 12345677.
            AddCashEvent(AddCashSession(desk, At(1), At(1, 17)), 2, 777, At(1, 9));
            const int last = AddCashSession(desk, At(2), At(2, 17));
            for (const auto& [type, amount] : c.lastEvents)
                AddCashEvent(last, type, amount, At(2, 9));
        }
        TThisEcSession session(m_frameData);
        session.EcCashRegID = desk;
        session.OpenSession(m_annaUserId);
        EXPECT_TRUE(session.IsOpen);
        EXPECT_EQ(session.Start, At(5, 9));
        EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenCashSession, desk), std::make_tuple(session.TrSessionID, At(5, 9)));
        EXPECT_EQ(Events(Anna(), session.TrSessionID), c.opened);
    }
}

TEST_P(ThisEcSessionTest, EveryUserJoinsAnOpenSessionWithOneLogOnEvent)
{
    // Without a closing time the session stays open, and it has no events of its own, which the
    // expected event list relies on.
    const int open = AddCashSession(m_desk1, At(4));
    SqlQuery(Db(), QStringLiteral("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)"))
        .Bind(QStringLiteral("user"), m_boUserId)
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_cash_register_users (ec_cash_reg_id, user_id) VALUES (:desk, :user)"))
        .Bind(QStringLiteral("desk"), m_desk1)
        .Bind(QStringLiteral("user"), m_boUserId)
        .Exec();
    // The repeated call must not log the user on again: the expected list has one 8:0 per user
    // although this user opens twice.
    OpenDesk1();
    OpenDesk1();
    EXPECT_EQ(m_session->TrSessionID, open);
    EXPECT_EQ(m_session->Start, At(4));
    EXPECT_TRUE(m_session->IsOpen);

    test::FakeFrameDataServices boAtNorrby = m_frameData;
    boAtNorrby.ticket = OpenSession(m_boUserId, m_norrby, kNoAdminLevel, m_boDataId);
    boAtNorrby.user.SetID(m_boUserId);
    TThisEcSession bos(boAtNorrby);
    bos.EcCashRegID = m_desk1;
    bos.OpenSession(m_boUserId);
    EXPECT_EQ(bos.TrSessionID, open);
    // No 1:0 is expected, because the session was joined and not newly opened.
    EXPECT_EQ(Events(Anna(), open), QStringList({"8:0", "8:0"}));
    const FacadeDataSet events = FacadeProxy::Call(Anna(), GetSessionEvents, open);
    EXPECT_EQ(Column(*events, kUserID), QStringList({QString::number(m_annaUserId), QString::number(m_boUserId)}));
}

TEST_P(ThisEcSessionTest, ACashRegisterTheUserDoesNotUseIsNotOpened)
{
    m_session->EcCashRegID = m_deskS;
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_session->OpenSession(m_annaUserId); }), 244);
    EXPECT_FALSE(m_session->IsOpen);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ec_cash_sessions")), 0);
}

TEST_P(ThisEcSessionTest, CommandParametersNameTheModuleCashRegisterSessionAndCompany)
{
    // One code rule makes the loading of the module's rules visible: the record count is 1 when
    // the parameters are accepted and 0 when they are not.
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_code_rules (ec_module_id, ec_cash_reg_code) VALUES (:module, 'M:O')"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Exec();
    // A missing, non-numeric or zero module id gives false and EcModuleID 0, yet the other
    // parameters are still read, as the cash register 7 of the second case shows.
    const struct Case {
        const char* what;
        QList<std::pair<QString, QString>> params;
        bool result;
        int moduleId;
        int cashRegId;
        int sessionId;
        int addressId;
        const char* addressName;
    } cases[] = {
        {"all of them",
         {{"EcModuleID", QString::number(m_clinic)},
          {"EcModuleName", "Clinic"},
          {"EcCashRegID", "7"},
          {"EcCashRegName", "Desk"},
          {"SessionID", "9"},
          {"AddressID", "11"},
          {"AddressName", "Acme"}},
         true,
         m_clinic,
         7,
         9,
         11,
         "Acme"},
        {"no module", {{"EcCashRegID", "7"}}, false, 0, 7, 0, 0, ""},
        {"a module that is no number", {{"EcModuleID", "x1"}}, false, 0, 0, 0, 0, ""},
        {"module 0", {{"EcModuleID", "0"}}, false, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TThisEcSession session(m_frameData);
        TZVOpenModuleCommand command;
        for (const auto& [name, value] : c.params)
            command.ParamCommand().ParamList().AddParam(name, value);
        EXPECT_EQ(session.ReadCommandParams(command), c.result);
        EXPECT_EQ(session.EcModuleID, c.moduleId);
        EXPECT_EQ(session.EcCashRegID, c.cashRegId);
        EXPECT_EQ(session.TrSessionID, c.sessionId);
        EXPECT_EQ(session.Company.AddressID, c.addressId);
        EXPECT_EQ(session.Company.Name, QString::fromLatin1(c.addressName));
        EXPECT_EQ(session.ModuleCodeRules().RecordCount(), c.result ? 1 : 0);
    }
}

TEST_P(ThisEcSessionTest, ClearingThePatientClearsTheCompanyOnlyWhenItIsThePatientsDefaultPayer)
{
    // With IsPreset true the company falls back to id 0 and an empty name; with false, id 8 and
    // its name survive. The flag itself keeps its value in both rounds.
    for (const bool preset : {true, false}) {
        SCOPED_TRACE(preset);
        m_session->Patient.PatientID = 5;
        m_session->Patient.AgeStatus = 2;
        m_session->Relative.RelativeID = 3;
        m_session->GroupRegistration = true;
        m_session->Company = {.AddressID = 8, .Name = QStringLiteral("Acme"), .IsPreset = preset};
        m_session->ClearPatient();
        EXPECT_EQ(m_session->Patient.PatientID, 0);
        EXPECT_EQ(m_session->Patient.AgeStatus, 0);
        EXPECT_EQ(m_session->Relative.RelativeID, 0);
        EXPECT_FALSE(m_session->GroupRegistration);
        EXPECT_EQ(m_session->Company.AddressID, preset ? 0 : 8);
        EXPECT_EQ(m_session->Company.Name, preset ? QString() : QStringLiteral("Acme"));
        EXPECT_EQ(m_session->Company.IsPreset, preset);
    }
}

TEST_P(ThisEcSessionTest, TheWorkDateIsTodayUntilOneIsChosenAndTheCashRegisterIsForgottenWhole)
{
    EXPECT_EQ(m_session->GetWorkDate(), QDate(2026, 11, 5));
    m_session->WorkDate = At(2, 15);
    EXPECT_EQ(m_session->GetWorkDate(), QDate(2026, 11, 2));
    // Opening a session first gives ClearCashRegister a session id and an open state to reset
    // together with the register's id and name.
    OpenDesk1();
    m_session->EcCashRegName = QStringLiteral("Desk 1");
    m_session->ClearCashRegister();
    EXPECT_EQ(m_session->EcCashRegID, 0);
    EXPECT_EQ(m_session->EcCashRegName, QString());
    EXPECT_EQ(m_session->TrSessionID, 0);
    EXPECT_FALSE(m_session->IsOpen);
}

INSTANTIATE_TEST_SUITE_P(Backends, ThisEcSessionTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
