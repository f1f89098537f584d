#include "FrameDataServerFixture.h"

#include "CodeNumberHandler.h"
#include "FacadeErrors.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "WinMessages.h"

#include <QCoreApplication>
#include <QObject>

namespace qor::test {
namespace {

// A main form that counts the session-expired messages it receives.
class ExpiryReceiver final : public QObject {
public:
    int Received()
    {
        QCoreApplication::sendPostedEvents(this);
        return m_received;
    }

protected:
    bool event(QEvent* event) override
    {
        if (const WinMessageEvent* message = AsWinMessage(event)) {
            if (message->Msg() == 1034 && message->WParam() == 0 && message->LParam() == 0)
                ++m_received;
            return true;
        }
        return QObject::event(event);
    }

private:
    int m_received = 0;
};

// The server code a failing lookup carried; -1 when it did not fail.
template <typename Lookup>
int FailureCode(Lookup lookup, EOleException* failure = nullptr)
{
    try {
        lookup();
    } catch (const EOleException& error) {
        if (failure)
            *failure = error;
        return FacadeErrorCode(error.ErrorCode());
    }
    return -1;
}

// --- Starting and ending the session ---

TEST_F(FrameDataServerTest, StartSessionFillsTheFieldsFromTheLoginAndTheServer)
{
    const LoginResult login = Login("anna");
    m_frameData.StartSession(ServerName(), login);

    EXPECT_EQ(FrameData(), &m_frameData);
    EXPECT_EQ(m_frameData.Ticket(), login.Ticket);
    EXPECT_EQ(m_frameData.ServerName(), ServerName());
    EXPECT_EQ(m_frameData.UnitID(), login.UnitID);
    EXPECT_EQ(m_frameData.UnitName(), QStringLiteral("Vårdcentralen Norrby"));
    EXPECT_EQ(m_frameData.LoginUser().Name(), QStringLiteral("Anna Lindqvist"));
    EXPECT_EQ(m_frameData.LoginUser().DataID(), login.UserDataID);
    EXPECT_EQ(m_frameData.AdminLevel(), 0);

    const TUserRec user = m_frameData.GetUserRec();
    EXPECT_EQ(user.server, ServerName());
    EXPECT_EQ(user.ticket, login.Ticket);
    EXPECT_EQ(user.userDataId, login.UserDataID);
    EXPECT_EQ(user.unitId, login.UnitID);
    EXPECT_EQ(user.customerInfo, login.CustomerInfo);
    EXPECT_EQ(user.loginName, QStringLiteral("anna"));
    EXPECT_EQ(user.userId, login.UserID);
    EXPECT_NO_THROW(GetCodeNumberHandler());
}

TEST_F(FrameDataServerTest, TheSystemAdministratorGetsAdminLevelTwo)
{
    StartSessionAs("admin");
    EXPECT_EQ(m_frameData.AdminLevel(), 2);
}

TEST_F(FrameDataServerTest, EndSessionClearsFieldsCachesHandlersAndTheSessionReaction)
{
    StartSessionAs("anna");
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    m_frameData.SetOnGetContainers([] { return QList<IFramesetContainer*>{nullptr}; });
    m_frameData.GetCaseBookName(Ids().primaryCareJournalTypeId);

    m_frameData.EndSession();

    EXPECT_FALSE(m_frameData.InSession());
    EXPECT_TRUE(m_frameData.Ticket().isEmpty());
    EXPECT_TRUE(m_frameData.ServerName().isEmpty());
    EXPECT_EQ(m_frameData.LoginUser().ID(), -1);
    EXPECT_EQ(m_frameData.Settings(), nullptr);
    EXPECT_TRUE(m_frameData.GetContainers().isEmpty());
    EXPECT_THROW(GetCodeNumberHandler(), CodeNumberError);

    // Without the reaction, a session error is reported like any other.
    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_TRUE(HandleFacadeException(EOleException(kFacadeErrorBase + 13, QStringLiteral("Session not found"))));
    EXPECT_EQ(dialogs.Calls().size(), 1u);

    StartSessionAs("anna");
    m_frameData.GetCaseBookName(Ids().primaryCareJournalTypeId);
    EXPECT_EQ(Calls().CallsOf("GetJournalType"), 1) << "the casebook cache was cleared";
}

TEST_F(FrameDataServerTest, AFailedLoadEndsTheSessionAndPassesTheErrorOn)
{
    LoginResult login = Login("anna");
    login.Ticket = QStringLiteral("not-a-ticket");
    EXPECT_THROW(m_frameData.StartSession(ServerName(), login), EOleException);
    EXPECT_FALSE(m_frameData.InSession());
    EXPECT_THROW(GetCodeNumberHandler(), CodeNumberError);
}

// --- The server ending the session (codes 12 and 13) ---

TEST_F(FrameDataServerTest, ASessionErrorClearsTheTicketAndPostsOneMessageForTwoFailures)
{
    ExpiryReceiver mainForm;
    m_frameData.SetMainForm(&mainForm);
    StartSessionAs("anna");
    EndServerSession();

    EOleException first(0, {});
    EOleException second(0, {});
    EXPECT_EQ(FailureCode([this] { m_frameData.GetUnit(9999); }, &first), 13);
    EXPECT_EQ(FailureCode([this] { m_frameData.GetPatient(Ids().obergPatientId); }, &second), 13);
    EXPECT_TRUE(HandleFacadeException(first));
    EXPECT_TRUE(HandleFacadeException(second));

    EXPECT_TRUE(m_frameData.Ticket().isEmpty());
    EXPECT_EQ(mainForm.Received(), 1);
}

TEST_F(FrameDataServerTest, ANewSessionReportsItsOwnEnd)
{
    ExpiryReceiver mainForm;
    m_frameData.SetMainForm(&mainForm);
    for (int session = 1; session <= 2; ++session) {
        StartSessionAs("anna");
        EndServerSession();
        EOleException failure(0, {});
        ASSERT_EQ(FailureCode([this] { m_frameData.GetPatientPerson(Ids().obergPatientId); }, &failure), 13);
        HandleFacadeException(failure);
        EXPECT_EQ(mainForm.Received(), session);
    }
}

TEST_F(FrameDataServerTest, WithoutAMainFormTheTicketIsClearedSilently)
{
    StartSessionAs("anna");
    EndServerSession();
    EOleException failure(0, {});
    ASSERT_EQ(FailureCode([this] { m_frameData.GetModuleAccess(Ids().primaryCareJournalTypeId); }, &failure), 13);
    ScriptedDialogs noDialogExpected;
    EXPECT_TRUE(HandleFacadeException(failure));
    EXPECT_TRUE(noDialogExpected.Calls().empty());
    EXPECT_TRUE(m_frameData.Ticket().isEmpty());
    EXPECT_FALSE(m_frameData.ServerName().isEmpty());
}

// --- Casebook types ---

struct CaseBookCase {
    const char* label;
    int (*journalTypeId)(const DemoIds& ids);
    const char* name;
    int facadeCalls;
};

class CaseBookNameTest : public FrameDataServerTest, public ::testing::WithParamInterface<CaseBookCase> {};

TEST_P(CaseBookNameTest, IsLoadedOnceAndCached)
{
    StartSessionAs("anna");
    const int journalTypeId = GetParam().journalTypeId(Ids());
    for (int lookup = 0; lookup < 3; ++lookup)
        EXPECT_EQ(m_frameData.GetCaseBookName(journalTypeId), QString::fromUtf8(GetParam().name));
    EXPECT_FALSE(m_frameData.GetCaseBookUseTime(journalTypeId));
    EXPECT_FALSE(m_frameData.GetCaseBookUnitPrivate(journalTypeId));
    EXPECT_EQ(Calls().CallsOf("GetJournalType"), GetParam().facadeCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, CaseBookNameTest,
    ::testing::Values(CaseBookCase{"PatientAdministration", [](const DemoIds&) { return -100; }, "Patientadministration", 0},
                      CaseBookCase{"Known", [](const DemoIds& ids) { return ids.primaryCareJournalTypeId; }, "Primary care", 1},
                      CaseBookCase{"Unknown", [](const DemoIds&) { return 9999; }, "", 1}),
    [](const ::testing::TestParamInfo<CaseBookCase>& info) { return std::string(info.param.label); });

// --- Units and users ---

TEST_F(FrameDataServerTest, UnitsAreLoadedOnce)
{
    StartSessionAs("anna");
    const TZVUnit& unit = m_frameData.GetUnit(m_frameData.UnitID());
    EXPECT_EQ(unit.eid, QStringLiteral("7350000000017"));
    EXPECT_EQ(unit.city, QStringLiteral("Sundbyberg"));
    EXPECT_EQ(&m_frameData.GetUnit(m_frameData.UnitID()), &unit);
    EXPECT_EQ(Calls().CallCount(), 0) << "the login unit was loaded at the start";
    EXPECT_TRUE(m_frameData.GetUnit(9999).name.isEmpty());
    EXPECT_EQ(Calls().CallsOf("GetUnit"), 1);
}

TEST_F(FrameDataServerTest, UsersByDataIdBelowOneAreEmptyWithoutACall)
{
    StartSessionAs("anna");
    for (int dataId : {0, -1}) {
        EXPECT_EQ(m_frameData.GetUserByDataID(dataId).ID(), -1);
        EXPECT_TRUE(m_frameData.GetUserByDataID(dataId).Name().isEmpty());
    }
    EXPECT_EQ(Calls().CallCount(), 0);
}

TEST_F(FrameDataServerTest, AUserByDataIdIsThatVersionAndIsCached)
{
    StartSessionAs("anna");
    const TZVPerson& first = m_frameData.GetUserByDataID(Ids().madsFirstDataId);
    EXPECT_EQ(first.Name(), QStringLiteral("Mads Kjærgaard"));
    EXPECT_EQ(first.ID(), Ids().madsUserId);
    EXPECT_EQ(first.Initial(), QStringLiteral("MK"));
    EXPECT_EQ(&m_frameData.GetUserByDataID(Ids().madsFirstDataId), &first);
    EXPECT_EQ(m_frameData.GetUserByDataID(99999).ID(), -1);
    EXPECT_EQ(Calls().CallsOf("GetUserByDataID"), 2);
}

TEST_F(FrameDataServerTest, AUserByUserIdIsTheNewestVersion)
{
    StartSessionAs("anna");
    const TZVPerson& newest = m_frameData.GetUserByUserID(Ids().madsUserId);
    EXPECT_EQ(newest.DataID(), Ids().madsNewestDataId);
    EXPECT_EQ(newest.Name(), QStringLiteral("Mads Kjærgaard-Holm"));
    EXPECT_EQ(newest.Title(), QStringLiteral("Overlæge"));
    EXPECT_EQ(m_frameData.GetCurrentUserDataID(Ids().madsFirstDataId), Ids().madsNewestDataId);
    EXPECT_EQ(m_frameData.GetCurrentUserDataID(Ids().madsNewestDataId), Ids().madsNewestDataId);
    EXPECT_EQ(Calls().CallsOf("GetUserByUserID"), 1);
    EXPECT_EQ(Calls().CallsOf("GetUserByDataID"), 1) << "the newest version is known from the user id";
}

TEST_F(FrameDataServerTest, AnUnknownUserIdGivesTheEmptyPersonOrNone)
{
    StartSessionAs("anna");
    EXPECT_EQ(m_frameData.GetUserByUserID(99999).ID(), -1);
    EXPECT_EQ(m_frameData.TryUserByUserID(99999), std::nullopt);
    ASSERT_TRUE(m_frameData.TryUserByUserID(Ids().madsUserId).has_value());
    EXPECT_EQ(m_frameData.TryUserByUserID(Ids().madsUserId)->DataID(), Ids().madsNewestDataId);
    EXPECT_EQ(m_frameData.GetCurrentUserDataID(99999), 99999);
}

// --- Access to journal types ---

TEST_F(FrameDataServerTest, ModuleAccessMapsTheUnitsLevelAndIsCachedPerId)
{
    // Norrby's own levels: primary care 3, school health 1 (anna writes school health through her
    // team's level, admin has the unit's).
    StartSessionAs("admin");
    EXPECT_EQ(m_frameData.GetModuleAccess(Ids().primaryCareJournalTypeId), 60);
    EXPECT_EQ(m_frameData.GetModuleAccess(Ids().schoolHealthJournalTypeId), 4);
    EXPECT_EQ(m_frameData.GetModuleAccess(9999), 2);
    EXPECT_EQ(m_frameData.GetModuleAccess(Ids().primaryCareJournalTypeId), 60);
    EXPECT_EQ(Calls().CallsOf("GetAccessLevel"), 3);
}

// --- Terms ---

TEST_F(FrameDataServerTest, ATermIsLoadedOnAMissWithItsValues)
{
    StartSessionAs("anna");
    TzvTerm* smoking = m_frameData.GetTerm(Ids().smokingTermId);
    ASSERT_NE(smoking, nullptr);
    EXPECT_EQ(smoking->termName, QStringLiteral("Smoking"));
    EXPECT_EQ(smoking->description, QStringLiteral("Tobacco use"));
    EXPECT_EQ(smoking->inputKind, TermInputKind::SingleChoice);
    EXPECT_EQ(smoking->ValueNames(), QStringList({"Never smoked", "Former smoker", "Smoker"}));
    smoking->ValueNames();
    EXPECT_EQ(m_frameData.GetTerm(Ids().smokingTermId), smoking);
    EXPECT_EQ(Calls().CallsOf("GetTerm"), 1);
    EXPECT_EQ(Calls().CallsOf("GetTermValues"), 1);
}

TEST_F(FrameDataServerTest, AnUnknownTermIsNull)
{
    StartSessionAs("anna");
    EXPECT_EQ(m_frameData.GetTerm(99999), nullptr);
}

TEST_F(FrameDataServerTest, LoadedTermGroupsAnswerWithoutFurtherCalls)
{
    StartSessionAs("anna");
    m_frameData.LoadTermGroups(1, 2);
    EXPECT_EQ(Calls().CallsOf("GetTermGroup"), 2);
    TzvTerm* bloodPressure = m_frameData.GetTerm(Ids().bloodPressureTermId);
    ASSERT_NE(bloodPressure, nullptr);
    EXPECT_EQ(bloodPressure->unit, QStringLiteral("mmHg"));
    EXPECT_EQ(bloodPressure->inputKind, TermInputKind::Text);
    EXPECT_NE(m_frameData.GetTerm(Ids().smokingTermId), nullptr);
    EXPECT_EQ(Calls().CallsOf("GetTerm"), 0);
}

// --- Patients ---

TEST_F(FrameDataServerTest, APatientIsLoadedOnEveryCallIntoItsOwnValue)
{
    StartSessionAs("anna");
    TZVPatient first = m_frameData.GetPatient(Ids().obergPatientId);
    EXPECT_EQ(first.ID(), Ids().obergPatientId);
    EXPECT_EQ(first.LastName(), QStringLiteral("Öberg"));
    EXPECT_EQ(first.CodeNumber(), QStringLiteral("194803122383"));
    EXPECT_EQ(first.Sex(), QStringLiteral("F"));
    EXPECT_EQ(first.BirthDate().date(), QDate(1948, 3, 12));
    EXPECT_EQ(first.city, QStringLiteral("Sundbyberg"));
    EXPECT_EQ(first.zipCode, QStringLiteral("172 31"));
    first.SetName(QStringLiteral("Changed, By Caller"));

    const TZVPatient second = m_frameData.GetPatient(Ids().obergPatientId);
    EXPECT_EQ(second.Name(), QStringLiteral("Öberg, Märta Åsa"));
    EXPECT_EQ(Calls().CallsOf("GetPatient"), 2);
}

TEST_F(FrameDataServerTest, APatientPersonCarriesThePersonalData)
{
    StartSessionAs("anna");
    const TZVPerson person = m_frameData.GetPatientPerson(Ids().obergPatientId);
    EXPECT_EQ(person.ID(), Ids().obergPatientId);
    EXPECT_EQ(person.Name(), QStringLiteral("Öberg, Märta Åsa"));
    EXPECT_EQ(person.CodeNumberType(), QStringLiteral("C"));
    EXPECT_FALSE(person.Deceased());
}

TEST_F(FrameDataServerTest, AnUnknownPatientHasIdMinusOne)
{
    StartSessionAs("anna");
    EXPECT_EQ(m_frameData.GetPatient(99999).ID(), -1);
    EXPECT_TRUE(m_frameData.GetPatient(99999).Name().isEmpty());
    EXPECT_EQ(m_frameData.GetPatientPerson(99999).ID(), -1);
}

} // namespace
} // namespace qor::test
