/*
 * Takes the main window through the life of a session: the first login, closing, an expired
 * ticket, a change of user and cancelled logins. Answers to the login dialogs are queued before
 * the step that opens them, and m_seen keeps what each dialog showed. Probe values written into
 * branches of the settings tree and read back from the store tell which branches were saved. After
 * an expired ticket the new login waits in the event queue, so those tests deliver the posted
 * events themselves.
 */
#include "MainWindowFixture.h"

#include "Captions.h"
#include "FramesetSettings.h"
#include "ModuleContexts.h"

namespace qor::test {
namespace {

TEST_F(MainWindowTest, TheFirstShowLogsInThroughTheDialogAndSetsUpTheSession)
{
    ShowAndLogIn(QStringLiteral("anna"));
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(Window().isVisible());
    // One dialog only, without a message and with the user name free to edit; the login after an
    // expired ticket differs in both points.
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_TRUE(m_seen[0].message.isEmpty());
    EXPECT_TRUE(m_seen[0].userNameEnabled);
    ASSERT_NE(FrameData(), nullptr);
    EXPECT_EQ(FrameData()->Ticket(), Window().UserRec().ticket);
    EXPECT_EQ(FrameData()->GetUserRec().loginName, "anna");
    EXPECT_EQ(FrameData()->ServerName(), kServer);
    ASSERT_NE(FrameData()->Settings(), nullptr);
    EXPECT_NE(FrameData()->Settings()->Find(QStringLiteral("dbUser")), nullptr);
    EXPECT_NE(SessionUserRights(), nullptr);
    EXPECT_EQ(Control<QLabel>(Window(), "StatusBarPanel1")->text(), "Vårdcentralen Norrby");
    EXPECT_EQ(Control<QLabel>(Window(), "StatusBarPanel4")->text(), kServer);
    // One login gives one such message; the test of the repeated login clears the list and expects
    // exactly one again.
    EXPECT_EQ(m_busMessages.count(WM_USER + 12), 1);
    EXPECT_TRUE(NotifyTimer().IsActive());
    EXPECT_EQ(NotifyTimer().Interval(), 60000);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The session the login sets up knows the registered modules: their names, what they offer and
// the instances of My work.
TEST_F(MainWindowTest, TheSessionOfTheFirstLoginTellsTheRegisteredModules)
{
    ShowAndLogIn(QStringLiteral("anna"));
    ASSERT_NE(FrameData(), nullptr);
    const int lab = ModuleIDToInt(TModuleID::miLab);

    EXPECT_EQ(FrameData()->GetModuleName(lab), JournalModuleCaption(lab));
    EXPECT_FALSE(FrameData()->GetModuleName(lab).isEmpty());
    // The value is a set of bits, one for each context the module offers itself in, so the three
    // flags are joined with or.
    EXPECT_EQ(FrameData()->GetModuleValue(lab), int(kContextMyWork | kContextCasebook | kContextSettings));
    TZVdaModule* found = FrameData()->FindModule(TModuleID::miLab);
    ASSERT_NE(found, nullptr);
    // The casebook's modules are instances of their own; the session must answer with the one that
    // belongs to My work.
    EXPECT_EQ(found, ShellTestModuleOf(Window().MyWorkContainer()->GetModules())) << "My work's instance";
    EXPECT_EQ(FrameData()->FindModule(TModuleID::miHealthIssue), nullptr) << "no class registered";

    LogInAgain(QStringLiteral("anna"));
    EXPECT_NE(FrameData()->FindModule(TModuleID::miLab), nullptr) << "and so does a later login";
}

TEST_F(MainWindowTest, ACancelledFirstLoginClosesTheWindowWithoutASession)
{
    // The cancel has to be queued before the window is shown, because showing it for the first
    // time brings up the login dialog.
    ExpectCancel();
    Window().show();
    QCoreApplication::sendPostedEvents();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_EQ(FrameData(), nullptr);
    EXPECT_EQ(SessionUserRights(), nullptr);
    EXPECT_FALSE(NotifyTimer().IsActive());
}

TEST_F(MainWindowTest, ClosingWritesOnlyTheChangedBranchesAndLogsOut)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // A copy, because the ticket and the stored settings are looked up with it after the window
    // has logged out.
    const TUserRec session = Window().UserRec();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("from the window"));

    // Someone else stores the user's registry branch meanwhile; the window left that branch alone.
    std::unique_ptr<TRegItem> outside = StoredSettings(session);
    // The window's own tree still holds the old value of this branch. Were closing to write the
    // whole tree, it would overwrite "from outside"; the check after closing relies on that.
    WriteProbe(*outside, QStringLiteral("User"), QStringLiteral("from outside"));
    TZVSettings outsideWriter;
    outsideWriter.SetUserRec(session);
    outsideWriter.SaveChanged(*outside);

    ASSERT_TRUE(Window().close());

    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_FALSE(TicketIsAlive(session.ticket));
    const std::unique_ptr<TRegItem> stored = StoredSettings(session);
    EXPECT_EQ(ProbeValue(*stored, QStringLiteral("dbUser")), "from the window");
    EXPECT_EQ(ProbeValue(*stored, QStringLiteral("User")), "from outside");
    EXPECT_FALSE(NotifyTimer().IsActive());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(MainWindowTest, SaveOnExitDecidesWhetherTheUserBranchIsWritten)
{
    struct SaveCase {
        bool saveOnExit;
        const char* probe;
    };
    // The probe texts differ so that a value left in the store by the first round cannot pass for
    // the result of the second.
    const SaveCase cases[] = {{false, "written with SaveOnExit off"}, {true, "written with SaveOnExit on"}};
    for (const SaveCase& saveCase : cases) {
        // Each round needs a window of its own, since the one before has been closed and logged
        // out.
        m_window.reset();
        ShowAndLogIn(QStringLiteral("mads"));
        const TUserRec session = Window().UserRec();
        // With SaveOnExit off the User branch must keep whatever is stored now, which may come
        // from an earlier run, so the value is read and not assumed to be empty.
        const QString before = ProbeValue(*StoredSettings(session), QStringLiteral("User"));
        TRegItem& tree = *FrameData()->Settings();
        TZVFramesetSettings(&tree).WriteBool(QStringLiteral("SaveOnExit"), saveCase.saveOnExit);
        WriteProbe(tree, QStringLiteral("User"), QString::fromLatin1(saveCase.probe));
        WriteProbe(tree, QStringLiteral("dbUser"), QString::fromLatin1(saveCase.probe));

        ASSERT_TRUE(Window().close());

        const std::unique_ptr<TRegItem> stored = StoredSettings(session);
        const QString expectedUser = saveCase.saveOnExit ? QString::fromLatin1(saveCase.probe) : before;
        EXPECT_EQ(ProbeValue(*stored, QStringLiteral("User")), expectedUser) << saveCase.saveOnExit;
        // The dbUser branch is written in both rounds; SaveOnExit governs the User branch alone.
        EXPECT_EQ(ProbeValue(*stored, QStringLiteral("dbUser")), saveCase.probe) << saveCase.saveOnExit;
        // The switch itself has to reach the store even when it is off, or a user could not turn
        // saving off for the next session.
        EXPECT_EQ(TZVFramesetSettings(stored.get()).GetSaveOnExit(), saveCase.saveOnExit);
    }
}

// Adds nothing to the fixture; it gives the tests of the expired ticket a suite name of their own.
class ExpiredTicketTest : public MainWindowTest {};

TEST_F(ExpiredTicketTest, TheSameUserLogsInAgainWithTheMessageAndTheSameWindowGoesOn)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec before = Window().UserRec();
    // Kept to show below that the repeated login goes on with the same frame data object and does
    // not build a new one.
    TZVFrameData* frameData = FrameData();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("unsaved"));
    // Events still pending from the first login are delivered before the list is cleared, so the
    // one message counted at the end belongs to the second login.
    QCoreApplication::sendPostedEvents();
    m_busMessages.clear();
    // The window counts as logged out at once, but the dialog comes only when posted events are
    // delivered, which leaves time to queue the answer.
    ExpireTheSession();
    EXPECT_FALSE(Window().IsLoggedIn());

    ExpectLogin(QStringLiteral("ignored, the name is locked"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[1].message, "Ticket has expired. Try logging in again.");
    EXPECT_FALSE(m_seen[1].userNameEnabled);
    EXPECT_FALSE(m_seen[1].unitEnabled);
    EXPECT_EQ(m_seen[1].cancelText, "Exit Qor");
    EXPECT_TRUE(Window().isVisible());
    ASSERT_TRUE(Window().IsLoggedIn());
    // A new ticket for the same user and unit: the locked dialog does not take the name it was
    // answered with.
    EXPECT_NE(Window().UserRec().ticket, before.ticket);
    EXPECT_EQ(Window().UserRec().loginName, before.loginName);
    EXPECT_EQ(Window().UserRec().unitId, before.unitId);
    EXPECT_EQ(FrameData(), frameData);
    // The settings tree was loaded again: the change never saved is gone.
    EXPECT_EQ(ProbeValue(*FrameData()->Settings(), QStringLiteral("dbUser")), "");
    EXPECT_EQ(m_busMessages.count(WM_USER + 12), 1);
    EXPECT_TRUE(NotifyTimer().IsActive());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ExpiredTicketTest, ARefusedReLoginEndsTheProgramWithoutSavingOrAsking)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec before = Window().UserRec();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("never saved"));
    ExpireTheSession();

    ExpectCancel();
    QCoreApplication::sendPostedEvents();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_FALSE(NotifyTimer().IsActive());
    EXPECT_EQ(SessionUserRights(), nullptr);
    // The store is read with the record of the expired session; an empty probe means that the
    // change was dropped.
    EXPECT_EQ(ProbeValue(*StoredSettings(before), QStringLiteral("dbUser")), "");
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The status bar draws nothing while no session's frame data exists: before the first login and
// while a change of user asks for the next one.
TEST_F(MainWindowTest, TheStatusBarPanelsShowOnlyWithASession)
{
    // Filled from inside the login dialogs. The queued steps hold a reference to it, and both have
    // run before the test body ends.
    std::vector<bool> panelsAtLogin;
    // True as soon as one of the panels 0 to 4 would show. isVisibleTo asks whether a panel would
    // be visible if the window were, so the answer also means something before the first show,
    // when isVisible would be false for each panel anyway.
    const auto panelsShown = [this] {
        for (int index = 0; index <= 4; ++index) {
            if (Control<QWidget>(Window(), qPrintable(QStringLiteral("StatusBarPanel%1").arg(index)))->isVisibleTo(&Window()))
                return true;
        }
        return false;
    };
    for (const char* user : {"anna", "mads"}) {
        // Two steps are queued, the first for the login at the first show and the second for the
        // change of user. Each samples the panels before it logs in, while no session exists.
        m_steps.push_back([&panelsAtLogin, panelsShown, user](TfrmLogin& dialog) {
            panelsAtLogin.push_back(panelsShown());
            return LogInAs(dialog, QString::fromUtf8(user));
        });
    }
    EXPECT_FALSE(panelsShown()) << "before the window is shown";
    Window().show();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(Window().IsLoggedIn());
    EXPECT_TRUE(panelsShown());

    Control<QAction>(Window(), "act01ChangeUser")->trigger();

    ASSERT_EQ(Window().UserRec().loginName, "mads");
    // Two entries also prove that both dialogs were opened.
    EXPECT_EQ(panelsAtLogin, (std::vector<bool>{false, false}));
    EXPECT_TRUE(panelsShown());
}

TEST_F(MainWindowTest, ChangeUserLogsOutAndLetsAnotherUserIn)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec anna = Window().UserRec();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("anna's"));

    ExpectLogin(QStringLiteral("mads"));
    // The trigger returns only after the logout, the saving and the next login are done, so the
    // results can be checked right away.
    Control<QAction>(Window(), "act01ChangeUser")->trigger();

    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_TRUE(m_seen[1].message.isEmpty());
    EXPECT_TRUE(m_seen[1].userNameEnabled);
    EXPECT_FALSE(TicketIsAlive(anna.ticket));
    // Read with the first user's record: the change of user has saved that user's tree before the
    // next one came in.
    EXPECT_EQ(ProbeValue(*StoredSettings(anna), QStringLiteral("dbUser")), "anna's");
    ASSERT_TRUE(Window().IsLoggedIn());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().UserRec().loginName, "mads");
    EXPECT_EQ(FrameData()->GetUserRec().loginName, "mads");
    EXPECT_EQ(Control<QLabel>(Window(), "StatusBarPanel1")->text(), "Lægehuset Østerby");
}

TEST_F(MainWindowTest, ACancelledChangeOfUserEndsTheProgramLoggedOut)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const QString ticket = Window().UserRec().ticket;

    ExpectCancel();
    Control<QAction>(Window(), "act01ChangeUser")->trigger();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_EQ(FrameData(), nullptr);
    EXPECT_FALSE(TicketIsAlive(ticket));
}

TEST_F(MainWindowTest, AnOpenPopupMenuKeepsTheWindowOpen)
{
    ShowAndLogIn(QStringLiteral("anna"));
    for (const char* menuName : {"MainPopupMenu", "PopupMenu_Navigator"}) {
        QMenu* menu = Control<QMenu>(Window(), menuName);
        menu->addAction(QStringLiteral("entry"));
        // popup() returns at once, unlike exec(), so closing can be tried while the menu is open.
        menu->popup(Window().geometry().center());
        EXPECT_FALSE(Window().close()) << menuName;
        EXPECT_TRUE(Window().IsLoggedIn()) << menuName;
        // Hidden before the next round so that each refusal is due to the menu named there, and so
        // that the last close can succeed.
        menu->hide();
    }
    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(Window().IsLoggedIn());
}

} // namespace
} // namespace qor::test
