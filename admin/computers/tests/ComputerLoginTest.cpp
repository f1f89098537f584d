/*
 * Checks the whole login path of a server node, from the dialog through the recorded server calls
 * to the sessions in the database, and how the list of computers is kept between runs. Modal
 * dialogs are answered by handlers set before the step that opens them, and message boxes by
 * answers queued in m_dialogs. Tests that need a clean server for each case build their own world.
 * A second TZVSnapinMain on the same user folder plays the next start of the console.
 */
#include "AdminRegistry.h"
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "Database.h"
#include "FacadeErrors.h"
#include "ModalDialogs.h"
#include "Registry.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "WinUsers.h"
#include "ZVLogin.h"
#include "ZVNewPassword.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::Control;
using test::TAdminServerWorld;

const QString kPassword = QString::fromLatin1(TAdminServerWorld::kDemoPassword);

// Uses the OK button and not accept(), so the dialog's own checks run and it stays open on
// incomplete input.
void FillLogin(TZVLogin& dialog, const QString& userName, const QString& password)
{
    Control<QLineEdit>(dialog, "EditUserName")->setText(userName);
    Control<QLineEdit>(dialog, "EditPassword")->setText(password);
    Control<QPushButton>(dialog, "OKBtn")->click();
}

// Pressing OK here runs the comparison of the two entries; the dialog closes only if it accepts
// them.
void FillNewPassword(TZVNewPassword& dialog, const QString& first, const QString& second)
{
    Control<QLineEdit>(dialog, "EditPassword1")->setText(first);
    Control<QLineEdit>(dialog, "EditPassword2")->setText(second);
    Control<QPushButton>(dialog, "btnOK")->click();
}

class ComputerLoginTest : public ::testing::Test {
protected:
    // Counts in the server's database and not in the console, so a session the console forgot
    // without ending it would still show up.
    int SessionsOpen()
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE ended_at IS NULL"))
            .ExecScalar()
            .toInt();
    }

    TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

// Populate asks for the login by itself when the node has no ticket. The choice stored afterwards
// is false, not absent, because the dialog was confirmed with the box unticked.
TEST_F(ComputerLoginTest, TheFirstExpansionLogsInAndNamesTheUserInTheCaption)
{
    TZVComputerItem& server = m_world.Server();
    test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", kPassword); });
    server.Populate();
    EXPECT_FALSE(server.GetSessionTicket().isEmpty());
    EXPECT_EQ(server.Text(), "embedded (admin)");
    EXPECT_EQ(StoredWinLogin(), false);
    EXPECT_EQ(SessionsOpen(), 1);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// An unknown user and a wrong password give the same message, while a known user with the right
// password but no administrative rights gets one of its own.
TEST_F(ComputerLoginTest, RefusedLoginsAreToldAndLeaveTheNodeLoggedOut)
{
    struct RefusalCase {
        QString userName;
        QString password;
        QString message;
    };
    const RefusalCase cases[] = {{"anna", kPassword, "Administrative rights required"},
                                 {"admin", "not-the-password", "Wrong Username/Password"},
                                 {"nobody", kPassword, "Wrong Username/Password"}};
    TZVComputerItem& server = m_world.Server();
    for (const RefusalCase& refusal : cases) {
        // Each refusal shows a message box, so each round queues one answer before the attempt.
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(server.LogInWith(refusal.userName, refusal.password), TLoginOutcome::Refused);
        ASSERT_FALSE(m_dialogs.Calls().empty());
        EXPECT_EQ(m_dialogs.Calls().back().text, refusal.message) << refusal.userName.toStdString();
        EXPECT_EQ(server.GetSessionTicket(), "");
        EXPECT_EQ(server.Text(), "embedded");
    }
    // The first case has a valid name and password, so this also proves that a login turned down
    // for lacking rights leaves no open session behind.
    EXPECT_EQ(SessionsOpen(), 0);
}

// Both codes must lead to the same path: the login is refused, the new password is asked for and
// set, and the login is repeated with it without a further dialog.
TEST_F(ComputerLoginTest, APasswordToBeChangedIsChangedAndTheLoginMadeWithTheNewOne)
{
    for (int code : {192, 193}) {
        // The password is changed in the world's database, so each code needs a new one. The
        // fixture's world is not used from here on, because the inner world replaces the embedded
        // endpoint factory and its destructor clears it.
        TAdminServerWorld world;
        TZVComputerItem& server = world.Server();
        world.RefuseNextLogin(code);
        test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", kPassword); });
        // The two handlers are used up in order: the login dialog first, then the password dialog
        // that its refusal brings up.
        test::OnNextModal<TZVNewPassword>(
            [](TZVNewPassword& dialog) { FillNewPassword(dialog, "fresh-password-1", "fresh-password-1"); });
        EXPECT_TRUE(server.Login()) << code;
        EXPECT_EQ(server.Text(), "embedded (admin)");
        // Only the first three session calls are compared. The first Login is the refused one,
        // recorded by the endpoint although the server did not see it.
        EXPECT_EQ(world.Calls().filter("SessionFacade.").mid(0, 3),
                  (QStringList{"SessionFacade.Login", "SessionFacade.ChangePassword", "SessionFacade.Login"}));
        // The ticket is dropped so that the node counts as logged out before the old password is
        // tried.
        server.SetSessionTicket(QString());
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(server.LogInWith("admin", kPassword), TLoginOutcome::Refused) << "the old password still works";
    }
}

// Wrong entries are handled inside the dialog, each with its own message, and the server is not
// asked to change anything before the two entries agree.
TEST_F(ComputerLoginTest, TheNewPasswordDialogInsistsOnTwoEqualEntriesAndCancelLeavesTheNodeLoggedOut)
{
    TZVComputerItem& server = m_world.Server();
    m_world.RefuseNextLogin(192);
    // Two answers, one for the empty pair and one for the differing pair that the handler enters
    // below.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", kPassword); });
    test::OnNextModal<TZVNewPassword>([](TZVNewPassword& dialog) {
        FillNewPassword(dialog, "", "");
        FillNewPassword(dialog, "one-password", "another-password");
        EXPECT_TRUE(dialog.isVisible());
        // Ends the modal dialog; without it Login would not return, as neither pair of entries
        // closed it.
        dialog.reject();
    });
    EXPECT_FALSE(server.Login());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "You must supply password");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Wrong confirmation of password");
    EXPECT_EQ(server.GetSessionTicket(), "");
    EXPECT_FALSE(m_world.Calls().contains("SessionFacade.ChangePassword"));
}

// The dialog is used without being shown modally. Its result starts out as Rejected, so that value
// after OK means accept was not reached.
TEST_F(ComputerLoginTest, TheLoginDialogKeepsItselfOpenUntilItHasWhatItNeeds)
{
    TZVLogin dialog;
    EXPECT_FALSE(Control<QLabel>(dialog, "Image1")->pixmap().isNull()) << "the panel shows its picture";
    FillLogin(dialog, "", "pw");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    FillLogin(dialog, "admin", "");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The two incomplete attempts return before the choice is stored, so there is still none, not
    // even false.
    EXPECT_FALSE(StoredWinLogin().has_value());

    auto* singleSignOn = Control<QCheckBox>(dialog, "cbSSO");
    // click() and not setChecked(), because the dialog reacts to the clicked signal.
    singleSignOn->click();
    EXPECT_FALSE(Control<QLineEdit>(dialog, "EditUserName")->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(dialog, "EditPassword")->isEnabled());
    EXPECT_FALSE(dialog.UserName().isEmpty());
    EXPECT_EQ(dialog.Password(), "");
    // OK now succeeds with an empty password, since single sign-on lifts that condition.
    Control<QPushButton>(dialog, "OKBtn")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredWinLogin(), true);

    // A second dialog reads the choice stored by the first, so it starts ticked with the account's
    // name already filled in.
    TZVLogin again;
    EXPECT_TRUE(Control<QCheckBox>(again, "cbSSO")->isChecked());
    Control<QCheckBox>(again, "cbSSO")->click();
    EXPECT_TRUE(Control<QLineEdit>(again, "EditUserName")->isEnabled());
    EXPECT_EQ(again.UserName(), dialog.UserName()) << "unticking leaves the texts";
}

// The third argument asks for single sign-on. The console then sends no name of its own, and the
// server decides by the account its process runs as.
TEST_F(ComputerLoginTest, SingleSignOnAsksTheServerForTheProcessAccount)
{
    TZVComputerItem& server = m_world.Server();
    m_dialogs.AnswerMessage(mrOk);
    // The demo has no user named after the account running the tests.
    EXPECT_EQ(server.LogInWith(QString(), QString(), true), TLoginOutcome::Refused);
    EXPECT_EQ(m_world.Calls().last(), "SessionFacade.LoginAsProcessAccount");
    EXPECT_EQ(m_dialogs.Calls().back().text, "Wrong Username/Password");
}

// The admin user is renamed to exactly the name the dialog shows. The login can then only succeed
// if the server's own lookup gives the same spelling, so the test ties the two together.
TEST_F(ComputerLoginTest, SingleSignOnShowsAndLogsInTheAccountAsTheAccountLookupNamesIt)
{
    TZVLogin dialog;
    Control<QCheckBox>(dialog, "cbSSO")->click();
    const QString shown = dialog.UserName();
    EXPECT_TRUE(shown.startsWith(GetDomainName() + QLatin1Char('\\'))) << shown.toStdString();
    // The user "Windows users" adds for the account running the tests.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE users SET login_name = :name WHERE login_name = 'admin'"))
        .Bind(QStringLiteral("name"), shown)
        .Exec();
    EXPECT_EQ(m_world.Server().LogInWith(QString(), QString(), true), TLoginOutcome::LoggedIn);
    EXPECT_TRUE(m_world.Calls().contains("SessionFacade.LoginAsProcessAccount"));
}

// A successful login replaces the ticket and ends the session before it: the count stays 1 and
// does not become 2.
TEST_F(ComputerLoginTest, ANewLoginEndsTheOldSessionAndOtherFailuresArePassedOn)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    const QString first = server.GetSessionTicket();
    EXPECT_EQ(server.LogInWith("admin", kPassword), TLoginOutcome::LoggedIn);
    EXPECT_NE(server.GetSessionTicket(), first);
    EXPECT_EQ(SessionsOpen(), 1);

    const QString second = server.GetSessionTicket();
    m_world.RefuseNextLogin(241);
    // LogInWith answers some refusals with an outcome and lets others through as exceptions; this
    // code belongs to the second kind. ADD_FAILURE is reached only when nothing was thrown.
    try {
        server.LogInWith("admin", kPassword);
        ADD_FAILURE() << "a version mismatch is passed on";
    } catch (const EOleException& error) {
        // Takes the base off again that the endpoint added to the code, which gives back 241.
        EXPECT_EQ(FacadeErrorNumber(error.ErrorCode()), 241);
    }
    EXPECT_EQ(server.GetSessionTicket(), second) << "the old ticket stays until a login succeeds";
}

// Deleting has two steps, as in the console: OnScopeDelete agrees and takes the name off the list,
// then the collection removes the node. After Remove the reference must not be used any more, so
// the rest is checked through the world.
TEST_F(ComputerLoginTest, DeletingALoggedInServerForgetsTheComputerAndEndsTheSession)
{
    // The name is registered explicitly, so that the test can see it disappear from the list.
    AddRegisteredComputer("embedded");
    TZVComputerItem& server = m_world.LoggedInServer();
    ASSERT_EQ(SessionsOpen(), 1);
    ASSERT_TRUE(server.OnScopeDelete());
    EXPECT_TRUE(RegisteredComputers().isEmpty());
    server.Collection().Remove(server);
    EXPECT_EQ(SessionsOpen(), 0);
    EXPECT_EQ(m_world.Calls().last(), "SessionFacade.Logout");
}

// With nothing registered the root falls back to the embedded server; once there is a list, the
// root shows that list and nothing else.
TEST_F(ComputerLoginTest, TheRootListsTheRegisteredComputersOrElseTheEmbeddedServer)
{
    TZVComputerRootItem& root = m_world.Root();
    root.Populate();
    ASSERT_EQ(root.ScopeItems().Count(), 1);
    EXPECT_EQ(root.ScopeItems().At(0).Text(), "embedded");
    // Clears the nodes of the first filling, so the second count has only the registered computers
    // in it.
    root.DeleteChildren();

    // The key is created before the names go in, and the root then lists just those two, without
    // the plain embedded server.
    Registry(RegistryRoot::CurrentUser).CreateKey(QString(kComputersKey));
    AddRegisteredComputer("srv1:7400");
    AddRegisteredComputer("embedded:/tmp/other.db");
    root.Populate();
    ASSERT_EQ(root.ScopeItems().Count(), 2);
    EXPECT_EQ(root.ScopeItems().At(0).Text(), "srv1:7400");
    // The part after the colon belongs to the server name and must come through the registry
    // unchanged.
    EXPECT_EQ(dynamic_cast<TZVComputerItem&>(root.ScopeItems().At(1)).GetServerName(), "embedded:/tmp/other.db");
}

// Before the root is expanded a new computer goes to the registry alone; the node comes with the
// later filling. Adding a node at once as well would list it twice then.
TEST_F(ComputerLoginTest, AddingAComputerBeforeExpansionOnlyRegistersItAndAfterwardsNeverTwice)
{
    TZVComputerRootItem& root = m_world.Root();
    root.AddComputer("srv1:7400");
    EXPECT_EQ(root.ScopeItems().Count(), 0);
    EXPECT_EQ(RegisteredComputers(), (QStringList{"embedded", "srv1:7400"})) << "the embedded server stays listed";

    root.Populate();
    // Populate is called directly, so the test marks the root as expanded itself; AddComputer goes
    // by that mark when it decides whether to add a node.
    root.SetExpanded(true);
    // Differs from the registered name in case only. It counts as the same computer, and the first
    // spelling stays.
    root.AddComputer("SRV1:7400");
    root.AddComputer("srv2:7400");
    QStringList listed;
    for (int i = 0; i < root.ScopeItems().Count(); ++i)
        listed.append(root.ScopeItems().At(i).Text());
    EXPECT_EQ(listed, (QStringList{"embedded", "srv1:7400", "srv2:7400"}));
}

// Adding the first computer must not drop the embedded server, which until then was listed without
// being registered.
TEST_F(ComputerLoginTest, AComputerAddedIsListedInTheNextRunBesideTheEmbeddedServer)
{
    TZVComputerRootItem& root = m_world.Root();
    m_world.Snapin().Expand(root);
    root.AddComputer("srv1:7400");
    ASSERT_EQ(test::ChildTexts(root), (QStringList{"embedded", "srv1:7400"}));

    // Shares the user folder with the first snap-in and so reads the registry that one left
    // behind.
    TZVSnapinMain nextRun;
    nextRun.Root().Populate();
    EXPECT_EQ(test::ChildTexts(nextRun.Root()), (QStringList{"embedded", "srv1:7400"}));
}

// A change of the computers below an expanded root: a name to add, or "-" and a name to delete.
void ChangeComputers(TZVComputerRootItem& root, const QStringList& changes)
{
    for (const QString& change : changes) {
        // A name without the leading "-" is added; "-srv1:7400" loses its first character and
        // deletes the node "srv1:7400".
        if (!change.startsWith(QLatin1Char('-'))) {
            root.AddComputer(change);
            continue;
        }
        const int index = test::ChildTexts(root).indexOf(change.mid(1));
        // A failed ASSERT leaves this helper only. The caller goes on, and its comparison of the
        // listed nodes then fails too.
        ASSERT_GE(index, 0) << qPrintable(change);
        TScopeItem& computer = root.ScopeItems().At(index);
        ASSERT_TRUE(computer.OnScopeDelete());
        // Removes the node from the list that holds it, which OnScopeDelete leaves to its caller.
        computer.Collection().Remove(computer);
    }
}

// Each case changes the list in one run and compares it both at once and in the next run. The
// first one matters most: after "-embedded" the list is empty and must stay so, although a fresh
// console would offer the embedded server.
TEST_F(ComputerLoginTest, TheNextRunListsTheComputersAsTheyWereLeft)
{
    const struct {
        QStringList changes;
        QStringList listedNextRun;
    } cases[] = {
        {{"-embedded"}, {}},
        {{"-embedded", "srv1:7400"}, {"srv1:7400"}},
        {{"srv1:7400", "-embedded"}, {"srv1:7400"}},
        {{"srv1:7400", "-srv1:7400"}, {"embedded"}},
        {{"-embedded", "embedded"}, {"embedded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.changes.join(QLatin1Char(' '))));
        // The cases share one user folder, so the key is deleted to give each of them the state of
        // a first start.
        Registry(RegistryRoot::CurrentUser).DeleteKey(QString(kComputersKey));
        TZVSnapinMain run;
        run.SnapinMain().Expand(run.Root());
        ChangeComputers(run.Root(), c.changes);
        ASSERT_EQ(test::ChildTexts(run.Root()), c.listedNextRun) << "the root shows the change at once";

        TZVSnapinMain nextRun;
        nextRun.Root().Populate();
        EXPECT_EQ(test::ChildTexts(nextRun.Root()), c.listedNextRun);
    }
}

// The command works on a node that is already logged in: it opens a new session, ends the old one
// and replaces the child nodes instead of adding to them.
TEST_F(ComputerLoginTest, TheLogInCommandOpensANewSessionAndRebuildsTheNodes)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    const QString first = server.GetSessionTicket();
    // Kept for the comparison of addresses below; the node it points to is gone after the new
    // login and must not be read.
    const TScopeItem* firstLogs = server.FindChild("Logs and Tracking");
    const int roots = server.ScopeItems().Count();
    test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", kPassword); });
    server.Module().ActionLogin->trigger();
    EXPECT_NE(server.GetSessionTicket(), first);
    // The same number of children as before shows that the old ones were removed and not doubled.
    ASSERT_EQ(server.ScopeItems().Count(), roots);
    EXPECT_NE(server.FindChild("Logs and Tracking"), firstLogs) << "the nodes are built anew";
    EXPECT_EQ(SessionsOpen(), 1);
}

// Runs four combinations: the login cancelled or refused, each followed by another expansion or by
// the "Log in" command. In all of them the second try must ask again and end with a filled node.
TEST_F(ComputerLoginTest, AFailedFirstLoginIsAskedAgainByTheNextExpansionOrByLogIn)
{
    // Each entry only prepares the answers for one kind of failure; the expansion after fail()
    // brings up the dialog. The refused login also shows a message box and needs an answer for it.
    const std::function<void()> failures[] = {
        [] { test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { dialog.reject(); }); },
        [this] {
            m_dialogs.AnswerMessage(mrOk);
            test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", "not-the-password"); });
        },
    };
    for (const bool byLogIn : {false, true}) {
        for (const auto& fail : failures) {
            // A new world for each combination, so the node has had no expansion or login before.
            TAdminServerWorld world;
            TZVComputerItem& server = world.Server();
            fail();
            world.Snapin().Expand(server);
            EXPECT_FALSE(server.Expanded());
            // If the failed try still counted as the first expansion, the node would stay empty,
            // because the nodes are built on the first one.
            EXPECT_FALSE(server.ExpansionReported()) << "the next expansion is a first one again";
            EXPECT_EQ(server.ScopeItems().Count(), 0);

            test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", kPassword); });
            if (byLogIn)
                server.Module().ActionLogin->trigger();
            else
                world.Snapin().Expand(server);
            EXPECT_EQ(server.Text(), "embedded (admin)");
            EXPECT_TRUE(server.Expanded());
            EXPECT_NE(server.FindChild("Logs and Tracking"), nullptr) << (byLogIn ? "Log in" : "expansion");
        }
    }
}

// A connection failure is told in one message and treated like a failed login: no children, the
// plain name as caption, and a new try possible.
TEST_F(ComputerLoginTest, AnUnreachableServerIsToldAndLeavesTheNodeUnexpanded)
{
    TZVComputerRootItem& root = m_world.Root();
    m_world.Snapin().Expand(root);
    // The node is added by hand and not registered. The test counts on nothing listening on that
    // port of the local machine.
    auto& unreachable = root.ScopeItems().Add<TZVComputerItem>("127.0.0.1:1");
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVLogin>([](TZVLogin& dialog) { FillLogin(dialog, "admin", kPassword); });
    m_world.Snapin().Expand(unreachable);
    EXPECT_FALSE(unreachable.Expanded());
    EXPECT_EQ(unreachable.ScopeItems().Count(), 0);
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(unreachable.Text(), "127.0.0.1:1");

    // Cancelling leaves no trace on the node, so the flag is what shows that the dialog came up a
    // second time.
    bool askedAgain = false;
    test::OnNextModal<TZVLogin>([&](TZVLogin& dialog) {
        askedAgain = true;
        dialog.reject();
    });
    m_world.Snapin().Expand(unreachable);
    EXPECT_TRUE(askedAgain) << "expanding again asks for the login again";
}

} // namespace
} // namespace qor
