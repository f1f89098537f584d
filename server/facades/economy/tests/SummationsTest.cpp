/*
 * Tests how closed cash sessions are gathered into summations and who may read the export files
 * logged for them. SetUp creates two summation types and five sessions at three desks, one of them
 * still open. NewSessions asks which sessions a type has yet to take, the create calls take them,
 * and the tests then look at the tables directly. What is taken is remembered per type, so a
 * session can be in one summation of each type.
 */
#include "DataSetField.h"
#include "EcSummationFacade.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcSummationFacade;

constexpr int kNotEcModuleUser = 1101;
constexpr int kNotUnitMember = 244;
constexpr int kAllRegisters = 0;

class SummationsTest : public test::EconomyWorld {
protected:
    // Days are in November 2026 and the hour defaults to eight, the start of the sessions below.
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        // The tests use "Daily", of mode 0, for the whole module and "Per desk", of mode 1, for a
        // single register.
        m_daily = AddSummationType(m_clinic, QStringLiteral("Daily"), 0);
        m_perDesk = AddSummationType(m_clinic, QStringLiteral("Per desk"), 1);
        m_first = AddCashSession(m_desk1, At(2), At(2, 17));
        // Closed an hour before midnight, to test the edge of the day given as toDate.
        m_second = AddCashSession(m_desk2, At(3), At(3, 23));
        m_third = AddCashSession(m_desk1, At(4), At(4, 17));
        m_theirs = AddCashSession(m_deskS, At(3), At(3, 17));
        AddCashSession(m_desk2, At(5)); // still open
    }

    QStringList NewSessions(int type, const QDateTime& toDate, int ecCashRegId) const
    {
        // Always asks as Anna. A refusal by the server leaves this helper as an exception, which
        // one test relies on.
        const FacadeDataSet sessions = FacadeProxy::Call(Anna(), GetNewSummationSessions, m_clinic, type, toDate, ecCashRegId);
        return Column(*sessions, QStringLiteral("TrSessionID"));
    }
    static QString Id(int id) { return QString::number(id); }

    // Sets the time to 20 November, 14:00. The tests also pass the 30th as toDate, a day still to
    // come, which takes in every closed session.
    test::ManualClock m_clock{At(20, 14)};
    int m_daily = 0;
    int m_perDesk = 0;
    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
    int m_theirs = 0;
};

TEST_P(SummationsTest, TheModulesTypesByNameWithTheirModeAndState)
{
    AddSummationType(m_clinic, QStringLiteral("Archived"), 0, false);
    const FacadeDataSet types = FacadeProxy::Call(Anna(), GetSummationTypes, m_clinic);
    EXPECT_EQ(Column(*types, QStringLiteral("Name")),
              QStringList({QStringLiteral("Archived"), QStringLiteral("Daily"), QStringLiteral("Per desk")}));
    // Modes follow the order of names: Archived 0, Daily 0, Per desk 1.
    EXPECT_EQ(Column(*types, QStringLiteral("Mode")), QStringList({Id(0), Id(0), Id(1)}));
    types->First();
    // The first row is "Archived": inactive types are listed and marked, not left out.
    EXPECT_FALSE(types->FieldByName(QStringLiteral("Active")).AsBoolean());
    // The new module has no cash register, so nobody is a user of it.
    const int other = AddEcModule(QStringLiteral("Other"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetSummationTypes, other); }), kNotEcModuleUser);
}

TEST_P(SummationsTest, TheNewSessionsAreTheClosedOnesUpToTheDayOfEveryRegisterOrOne)
{
    // Desk 2's session stopped late on the 3rd counts for the 3rd; the open one never.
    EXPECT_EQ(NewSessions(m_daily, At(3, 0), kAllRegisters), QStringList({Id(m_first), Id(m_second), Id(m_theirs)}));
    // Sessions are grouped by register and run by time within each: desk 1 on the 2nd and 4th,
    // then desk 2 and desk S on the 3rd.
    EXPECT_EQ(NewSessions(m_daily, At(30), kAllRegisters),
              QStringList({Id(m_first), Id(m_third), Id(m_second), Id(m_theirs)}));
    EXPECT_EQ(NewSessions(m_perDesk, At(30), m_desk1), QStringList({Id(m_first), Id(m_third)}));
    // The earliest session closed on the 2nd, so the 1st gives an empty list and no error.
    EXPECT_TRUE(NewSessions(m_daily, At(1), kAllRegisters).isEmpty());
    const int otherModule = AddEcModule(QStringLiteral("Other"));
    const int foreign = AddSummationType(otherModule, QStringLiteral("Foreign"), 0);
    // Anna may use the clinic, but the type belongs to another module and is treated as not found.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewSessions(foreign, At(30), kAllRegisters); }), kSummationTypeNotFoundCode);
}

TEST_P(SummationsTest, ASummationTakesItsSessionsOnceForItsTypeAndNoneLeftMakesNone)
{
    const int summation = FacadeProxy::Call(Anna(), CreateModuleSummation, m_clinic, At(3), 0, m_daily);
    EXPECT_GT(summation, 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_session_id FROM tr_summation_sessions WHERE tr_summation_id = %1 ORDER BY "
                                  "tr_session_id")
                       .arg(summation)),
              QStringList({Id(m_first), Id(m_second), Id(m_theirs)}));
    EXPECT_EQ(NewSessions(m_daily, At(30), kAllRegisters), QStringList{Id(m_third)});
    // Another type still sees every session.
    EXPECT_EQ(NewSessions(m_perDesk, At(30), m_desk1), QStringList({Id(m_first), Id(m_third)}));

    // Everything up to the 3rd is taken already. The answer is 0 instead of an id, and no empty
    // summation is stored, as the count of 1 below shows.
    EXPECT_EQ(FacadeProxy::Call(Anna(), CreateModuleSummation, m_clinic, At(3), 0, m_daily), 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_summations")), QStringList{Id(1)});
}

TEST_P(SummationsTest, ACashRegisterSummationTakesThatRegistersSessionsForItsUsersOnly)
{
    const int summation = FacadeProxy::Call(Anna(), CreateCashRegisterSummation, m_desk1, At(30), 0, m_perDesk);
    EXPECT_GT(summation, 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_session_id, ec_summation_type_id FROM tr_summation_sessions ORDER BY "
                                  "tr_session_id")),
              QStringList({Id(m_first) + QStringLiteral("|") + Id(m_perDesk),
                           Id(m_third) + QStringLiteral("|") + Id(m_perDesk)}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_cash_reg_id FROM tr_summations")), QStringList{Id(m_desk1)});
    // Desk S is in the clinic module too, so the refusal comes from the unit, with code 244 rather
    // than 1101.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), CreateCashRegisterSummation, m_deskS, At(30), 0,
                                                              m_perDesk); }),
              kNotUnitMember);
}

TEST_P(SummationsTest, AnInactiveOrForeignTypeMakesNoSummation)
{
    const int archived = AddSummationType(m_clinic, QStringLiteral("Archived"), 0, false);
    const int otherModule = AddEcModule(QStringLiteral("Other"));
    const int foreign = AddSummationType(otherModule, QStringLiteral("Foreign"), 0);
    // The trace adds the type's number to a failure message, as the three cases share the same
    // checks.
    for (const int type : {archived, foreign, 0}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(test::FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(Anna(), CreateModuleSummation, m_clinic, At(30), 0, type); }),
                  kSummationTypeNotFoundCode);
        EXPECT_EQ(test::FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(Anna(), CreateCashRegisterSummation, m_desk1, At(30), 0, type); }),
                  kSummationTypeNotFoundCode);
    }
    // A refused call must leave nothing behind, neither for the module nor for the register.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT tr_summation_id FROM tr_summations")).isEmpty());
}

TEST_P(SummationsTest, ALoggedExportFileIsReadByTheUsersOfItsSummationsModule)
{
    const int summation = FacadeProxy::Call(Anna(), CreateModuleSummation, m_clinic, At(30), 0, m_daily);
    const int log = AddFileExportLog(summation, QStringLiteral("Bank file"), QStringLiteral("line 1\nline 2"), At(20, 9));
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetFileExportLog, log);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("TrSummationID")).AsInteger(), summation);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Bank file"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Created")).AsDateTime(), At(20, 9));
    EXPECT_EQ(row->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(QStringLiteral("ExportFile")).AsString(), QStringLiteral("line 1\nline 2"));

    // Only one log entry exists, so the next number is sure to be unknown.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetFileExportLog, log + 1); }),
              kFileExportLogNotFoundCode);
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // The update needs no condition, since there is a single summation. Moving it to a module
    // without registers shows that the right to read is judged by the summation's module at the
    // time of the call.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_summations SET ec_module_id = :module")).Bind(QStringLiteral("module"), dental).Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetFileExportLog, log); }), kNotEcModuleUser);
}

INSTANTIATE_TEST_SUITE_P(Backends, SummationsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
