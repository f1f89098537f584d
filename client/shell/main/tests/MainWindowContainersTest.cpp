#include "ZVImageViewList.h"
#include "BusMessages.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "MacroCommand.h"
#include "MainWindowFixture.h"
#include "ModuleIds.h"

namespace qor::test {
namespace {

TEST_F(ContainerTest, TheLoginShowsMyWorkWithTheLoginUserAsCareProvider)
{
    ShowAndLogIn(QStringLiteral("anna"));

    ASSERT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_EQ(Window().LastCasebookIndex(), 0);
    TZVFramesetContainer* myWork = Window().MyWorkContainer();
    ASSERT_NE(myWork, nullptr);
    EXPECT_EQ(Window().ActiveContainer(), myWork);
    EXPECT_EQ(myWork->Kind(), ContainerType::ctUser);
    EXPECT_TRUE(myWork->isVisible());
    EXPECT_TRUE(myWork->IsFramesetBuilt());
    EXPECT_EQ(myWork->Party().CareLiable().ID(), FrameData()->LoginUser().ID());
    EXPECT_EQ(FrameData()->GetContainers().size(), 1);
}

TEST_F(ContainerTest, AJournalCommandOpensTheCasebookOnceAndSwitchesBetweenContainers)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_EQ(Window().LastCasebookIndex(), 1);
    TZVFramesetContainer* casebook = Window().ContainerAt(1);
    EXPECT_EQ(casebook->Kind(), ContainerType::ctCasebook);
    EXPECT_EQ(casebook->Party().Patient().ID(), m_maerta);
    EXPECT_EQ(casebook->Party().Patient().Name(), "Öberg, Märta Åsa");
    EXPECT_EQ(casebook->Party().JournalTypeID(), m_primaryCare);
    EXPECT_EQ(casebook->Party().EditRule(), 3);
    EXPECT_TRUE(casebook->Party().AllowEdit());
    EXPECT_TRUE(casebook->NoPopUps());
    EXPECT_TRUE(casebook->isVisible());
    EXPECT_FALSE(Window().MyWorkContainer()->isVisible());
    EXPECT_EQ(Window().FindContainer(m_maerta, m_primaryCare), 1);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_childHealth), -1);

    // "My work" answers to (0, 0) and leaves the last casebook as it was.
    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_EQ(Window().LastCasebookIndex(), 1);
    EXPECT_TRUE(Window().MyWorkContainer()->isVisible());

    // The open casebook is activated, not opened again.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveContainer(), casebook);
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // Each container's module buttons stand on the information line while it is shown.
    auto* strip = Control<QWidget>(Window(), "pnlImageView");
    EXPECT_EQ(casebook->ImageView().parentWidget(), strip);
    EXPECT_EQ(Window().MyWorkContainer()->ImageView().parentWidget(), strip);
    EXPECT_TRUE(casebook->ImageView().isVisibleTo(strip));
    EXPECT_FALSE(Window().MyWorkContainer()->ImageView().isVisibleTo(strip));
}

TEST_F(ContainerTest, TheUnitsAccessLevelDecidesWhetherAndHowTheCasebookOpens)
{
    struct AccessCase {
        const char* user;
        const char* journalType;
        int level;
        bool allowEdit;
        bool allowNew;
    };
    const AccessCase cases[] = {
        {"mads", "School health", 0, false, false}, {"admin", "School health", 1, false, false},
        {"anna", "School health", 3, true, true},   {"mads", "Child health", 2, true, true},
        {"anna", "Child health", 3, true, true},
    };
    for (const AccessCase& access : cases) {
        SCOPED_TRACE(std::string(access.user) + " " + access.journalType);
        m_window.reset();
        ScriptedDialogs dialogs;
        if (access.level == 0)
            dialogs.AnswerMessage(mrOk);
        ShowAndLogIn(QString::fromLatin1(access.user));

        Window().ExecuteCommand(OpenCommand(JournalType(access.journalType), m_maerta));

        if (access.level == 0) {
            ASSERT_EQ(dialogs.Calls().size(), 1u);
            EXPECT_EQ(dialogs.Calls()[0].text, "You don´t have read access to this type of casebook!");
            EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtInformation);
            EXPECT_EQ(Window().ContainerCount(), 1);
            EXPECT_EQ(Window().ActiveIndex(), 0);
            EXPECT_TRUE(Window().MyWorkContainer()->isVisible());
            continue;
        }
        EXPECT_TRUE(dialogs.Calls().empty());
        ASSERT_EQ(Window().ContainerCount(), 2);
        const TZVParty& party = Window().ActiveContainer()->Party();
        EXPECT_EQ(party.EditRule(), access.level);
        EXPECT_EQ(party.AllowEdit(), access.allowEdit);
        EXPECT_EQ(party.AllowNew(), access.allowNew);
    }
}

TEST_F(ContainerTest, AnUnknownPatientOpensNothingAndShowsMyWork)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    Window().ExecuteCommand(OpenCommand(m_primaryCare, 987654));

    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ContainerTest, OneCasebookMoreThanTheLimitShowsTheLimitText)
{
    QList<int> patients = {m_maerta,
                           PatientByCode("20150901-4419"),
                           PatientByCode("050372-1961"),
                           PatientByCode("110890-12757"),
                           EnsurePatient(QStringLiteral("limit-1")),
                           EnsurePatient(QStringLiteral("limit-2"))};
    ShowAndLogIn(QStringLiteral("anna"));
    for (int patient : patients.mid(0, 5)) {
        for (int journalType : {m_primaryCare, m_childHealth, m_schoolHealth})
            Window().ExecuteCommand(OpenCommand(journalType, patient));
    }
    ASSERT_EQ(Window().ContainerCount(), 16);
    ASSERT_TRUE(m_dialogs.Calls().empty());
    TZVFramesetContainer* lastOpened = Window().ActiveContainer();

    m_dialogs.AnswerMessage(mrOk);
    Window().ExecuteCommand(OpenCommand(m_primaryCare, patients[5]) + QStringLiteral("miDocument;mcNew#"));

    EXPECT_EQ(Messages(), QList<QString>{"You can only have 15 open casebooks. Please close at least one before open a new."});
    EXPECT_EQ(Window().ContainerCount(), 16);
    EXPECT_EQ(Window().ActiveContainer(), lastOpened);
    EXPECT_FALSE(lastOpened->IsMacroRunning());
    EXPECT_EQ(Window().FindContainer(patients[5], m_primaryCare), -1);
}

TEST_F(ContainerTest, ClosingTheWindowClosesEveryContainer)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    ASSERT_TRUE(Window().close());

    EXPECT_EQ(Window().ContainerCount(), 0);
    EXPECT_EQ(Window().ActiveContainer(), nullptr);
}

TEST_F(ContainerTest, AReLoginAfterTheServerEndedTheSessionKeepsTheContainers)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer* myWork = Window().MyWorkContainer();
    TZVFramesetContainer* casebook = Window().ActiveContainer();
    QCoreApplication::sendPostedEvents();

    ReLogInAfterTheSessionEnded(QStringLiteral("anna"));

    ASSERT_TRUE(Window().IsLoggedIn());
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().MyWorkContainer(), myWork);
    EXPECT_EQ(Window().ContainerAt(1), casebook);
    EXPECT_EQ(Window().ActiveContainer(), casebook);
    EXPECT_EQ(casebook->Party().Patient().ID(), m_maerta);
    // The casebook works on with the new ticket.
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    EXPECT_EQ(Window().ContainerCount(), 3);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The login that follows an ended session goes back to the casebook shown last, also when My
// work was shown at the end.
TEST_F(ContainerTest, AReLoginFromMyWorkShowsTheCasebookShownLast)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer* casebook = Window().ActiveContainer();
    ASSERT_TRUE(Window().ActivateContainer(0, TZVMacroCommand()));
    ASSERT_EQ(Window().ActiveIndex(), 0);
    QCoreApplication::sendPostedEvents();

    ReLogInAfterTheSessionEnded(QStringLiteral("anna"));

    ASSERT_TRUE(Window().IsLoggedIn());
    EXPECT_EQ(Window().ActiveContainer(), casebook);
    EXPECT_TRUE(casebook->isVisible());
    EXPECT_FALSE(Window().MyWorkContainer()->isVisible());
}

// Anna's other unit: the casebooks close and the session, with its ticket, starts again there
// with My work; a unit she is no member of is refused by the server and changes nothing more.
TEST_F(ContainerTest, AUnitChangeMovesTheSessionAndStartsItAgainAtTheUnit)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const QString ticket = Window().UserRec().ticket;
    const int riga = IdOf("SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Rīgas ģimenes ārstu prakse"));
    const int oesterby = IdOf("SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Lægehuset Østerby"));
    QCoreApplication::sendPostedEvents();
    const int started = int(m_busMessages.count(WM_USER + 12));
    const auto sessionsAtRiga = [&] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM sessions s JOIN users u ON u.user_id = s.user_id "
                                             "WHERE u.login_name = 'anna' AND s.ended_at IS NULL AND s.unit_id = :unit"))
            .Bind(QStringLiteral("unit"), riga)
            .ExecScalar()
            .toInt();
    };
    const int before = sessionsAtRiga();

    ASSERT_TRUE(Window().ChangeSessionUnit(riga));
    EXPECT_EQ(sessionsAtRiga(), before + 1) << "the server moved the session";
    EXPECT_EQ(Window().ContainerCount(), 1);
    ASSERT_NE(Window().MyWorkContainer(), nullptr);
    EXPECT_EQ(Window().UserRec().ticket, ticket);
    EXPECT_EQ(Window().UserRec().unitId, riga);
    EXPECT_EQ(FrameData()->UnitID(), riga);
    EXPECT_EQ(Control<QLabel>(Window(), "StatusBarPanel1")->text(), QString::fromUtf8("Rīgas ģimenes ārstu prakse"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_busMessages.count(WM_USER + 12), started + 1) << "the settings were loaded again";

    try {
        Window().ChangeSessionUnit(oesterby);
        ADD_FAILURE() << "a unit of another user was taken";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), kNotUnitMemberCode);
    }
    EXPECT_EQ(Window().UserRec().unitId, riga);
    EXPECT_EQ(FrameData()->UnitID(), riga);
    ASSERT_EQ(Window().ContainerCount(), 1) << "My work is there again";
    // A casebook type Riga reads.
    Window().ExecuteCommand(OpenCommand(m_schoolHealth, m_maerta));
    EXPECT_EQ(Window().ContainerCount(), 2) << "the session works on";
}

TEST_F(ContainerTest, AReLoginSendsTheOpenCasebooksUnitChoiceToTheNewSession)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    QCoreApplication::sendPostedEvents();
    const int loginUnit = Window().UserRec().unitId;
    Window().ActiveContainer()->GetParty().unitFilter = {loginUnit};
    const auto storedUnits = [this] {
        SqlQuery query(Db(), QStringLiteral("SELECT unit_id FROM casebook_unit_filters WHERE patient_id = :patient "
                                            "AND journal_type_id = :type AND private_entries = :private"));
        query.Bind(QStringLiteral("patient"), m_maerta).Bind(QStringLiteral("type"), m_primaryCare);
        query.Bind(QStringLiteral("private"), false).Exec();
        QList<int> units;
        while (query.Next())
            units.append(query.Value(0).toInt());
        return units;
    };
    SqlQuery(Db(), QStringLiteral("DELETE FROM casebook_unit_filters")).Exec();

    ReLogInAfterTheSessionEnded(QStringLiteral("anna"));

    ASSERT_TRUE(Window().IsLoggedIn());
    EXPECT_EQ(storedUnits(), QList<int>{loginUnit});
}

} // namespace
} // namespace qor::test

namespace qor::test {
namespace {

// What showing containers posts and shows in the status bar.
class ContainerShowTest : public ContainerTest {
protected:
    QList<BusPost> PostsOf(uint msg)
    {
        QCoreApplication::sendPostedEvents();
        QList<BusPost> posts;
        for (const BusPost& post : std::as_const(m_busPosts)) {
            if (post.msg == msg)
                posts.append(post);
        }
        return posts;
    }
    void ForgetPosts()
    {
        QCoreApplication::sendPostedEvents();
        m_busPosts.clear();
    }
    QString PatientsPanel() { return Control<QLabel>(Window(), "StatusBarPanel2")->text(); }

    const int m_linnea = PatientByCode("20150901-4419");
};

TEST_F(ContainerShowTest, StatusBarCountsEachPatientOfTheOpenCasebooksOnce)
{
    ShowAndLogIn(QStringLiteral("anna"));
    EXPECT_EQ(PatientsPanel(), "0 Patients");

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(PatientsPanel(), "1 Patients");
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    EXPECT_EQ(PatientsPanel(), "1 Patients");
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_linnea));
    EXPECT_EQ(PatientsPanel(), "2 Patients");
    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_EQ(PatientsPanel(), "2 Patients");

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_linnea));
    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    EXPECT_EQ(PatientsPanel(), "1 Patients");
}

TEST_F(ContainerShowTest, TheFirstShowOfAContainerPostsItsPartyOnce)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const QList<BusPost> myWork = PostsOf(WM_PARTY_ACTIVATED);
    ASSERT_EQ(myWork.size(), 1);
    EXPECT_EQ(myWork[0].lParam, reinterpret_cast<qintptr>(&Window().MyWorkContainer()->Party()));
    ForgetPosts();

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const QList<BusPost> opened = PostsOf(WM_PARTY_ACTIVATED);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].wParam, quintptr(TModuleID::miAll));
    EXPECT_EQ(opened[0].lParam, reinterpret_cast<qintptr>(&Window().ActiveContainer()->Party()));
    ForgetPosts();

    Window().ExecuteCommand(OpenCommand(0, 0));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_TRUE(PostsOf(WM_PARTY_ACTIVATED).isEmpty()) << "the frameset was built already";
}

TEST_F(ContainerShowTest, EachSwitchPostsTheChangeOnceWithTheWindow)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    ForgetPosts();

    Window().ExecuteCommand(OpenCommand(0, 0));
    Window().ExecuteCommand(OpenCommand(0, 0));
    const QList<BusPost> changes = PostsOf(WM_PARTY_CLOSED);

    ASSERT_EQ(changes.size(), 1) << "showing the container shown does not post";
    EXPECT_EQ(changes[0].wParam, quintptr(TModuleID::miAll));
    EXPECT_EQ(changes[0].lParam, reinterpret_cast<qintptr>(&Window()));
}

// Casebooks at 1 to 3, the one at 2 shown; its close shows the one at 1.
TEST_F(ContainerShowTest, ClosingACasebookThatSwitchesToThePreviousOnePostsTheChangeOnce)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_linnea));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, PatientByCode("050372-1961")));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_linnea));
    ForgetPosts();

    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));

    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_EQ(PostsOf(WM_PARTY_CLOSED).size(), 1);
}

} // namespace
} // namespace qor::test
