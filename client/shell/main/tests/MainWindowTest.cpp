/*
 * Runs the main window against an embedded demo server and checks login, login after an ended
 * session, change of user, saving of settings, and the opening and closing of containers.
 * MainWindowTest answers each login dialog with the next step of a queue, notes how the dialog
 * looked and records the messages on the application bus. ContainerTest adds lookups in the
 * server's database and the command text that opens a casebook. A login has to be queued before
 * the step that brings its dialog, and tests deliver posted events themselves. Stored settings
 * outlive a test, since a suite shares one database.
 */
#include "Database.h"
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "FrameSetFacadeProxy.h"
#include "FramesetSettings.h"
#include "LoginForm.h"
#include "MainWindow.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "ServerAssembly.h"
#include "SessionFacadeProxy.h"
#include "SessionRights.h"
#include "SqlQuery.h"
#include "Timer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVSettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace qor {
namespace {

// Handed to the embedded server and typed in each scripted login, whoever the user is, so a change
// of user needs only another name.
constexpr auto kPassword = "main-pw";
const QString kServer = QStringLiteral("embedded");
// Added below a branch to see whether that branch gets stored: with "dbUser" the full path is
// dbUser\ShellTest\Value.
const QString kProbePath = QStringLiteral("ShellTest\\Value");

// Searches all levels below the parent. A control that is missing or of another type is reported
// by name, and null is returned, so a caller that dereferences the result relies on the name being
// right.
template <typename T>
T* Control(QWidget& parent, const char* name)
{
    T* control = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// What the login dialog looked like when it came.
struct SeenDialog {
    QString message;
    bool userNameEnabled = true;
    bool unitEnabled = true;
    QString cancelText;
};

// Types into the login dialog as a user would and presses OK; the unit list loads when the
// password field is left.
int LogInAs(TfrmLogin& dialog, const QString& userName)
{
    // Focus changes reach the fields only while the dialog is the active window, and the unit list
    // depends on the password field losing focus.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* user = Control<QLineEdit>(dialog, "edtUserName");
    // After an expired session the name is locked and the dialog keeps the old user; the given
    // name is then not typed at all.
    if (user->isEnabled()) {
        user->clear();
        QTest::keyClicks(user, userName);
    }
    auto* password = Control<QLineEdit>(dialog, "edtPassword");
    password->setFocus();
    QTest::keyClicks(password, QString::fromLatin1(kPassword));
    QTest::keyClick(password, Qt::Key_Tab);
    QTest::mouseClick(Control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    return dialog.result();
}

// Has the signature of a DialogStep, so ExpectCancel can queue it as it is.
int Cancel(TfrmLogin& dialog)
{
    QTest::mouseClick(Control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    return dialog.result();
}

// One embedded demo server for the suite; a fresh user folder, manual timers and scripted
// dialogs for each test. Each login dialog is answered by the next step of the script.
class MainWindowTest : public ::testing::Test {
protected:
    using DialogStep = std::function<int(TfrmLogin&)>;

    // gtest calls this once for each suite, derived fixtures included, so each suite starts with a
    // new folder and database. The factory returns the same endpoint for every connection, and the
    // reference held by its lambda keeps the server alive between tests.
    static void SetUpTestSuite()
    {
        s_folder.emplace();
        std::shared_ptr<FacadeEndpoint> endpoint =
            OpenEmbeddedServer(s_folder->filePath(QStringLiteral("main.db")), QString::fromLatin1(kPassword));
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
    }

    static void TearDownTestSuite()
    {
        // The factory goes first: its lambda holds a reference to the server, whose database file
        // lies in the folder removed next.
        SetEmbeddedEndpointFactory(nullptr);
        s_folder.reset();
    }

    void SetUp() override
    {
        // m_busProbe is the context of the connection, so Qt drops it when the fixture is
        // destroyed and the bus, which outlives the test, no longer calls into it.
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_busProbe,
                         [this](uint msg, quintptr, qintptr) { m_busMessages.append(msg); });
    }

    // Makes the window on first use. A test can therefore queue its dialog steps beforehand, and
    // after m_window.reset() the next call gives a new window, as for a program started again.
    TfrmMain& Window()
    {
        if (!m_window) {
            m_window = std::make_unique<TfrmMain>([this](TfrmLogin& dialog) { return AnswerLogin(dialog); });
        }
        return *m_window;
    }

    // Notes the state of the dialog before a step changes anything in it, so m_seen holds what the
    // user would have met, in the order the dialogs came.
    int AnswerLogin(TfrmLogin& dialog)
    {
        m_seen.push_back({Control<QLabel>(dialog, "lblMessage")->text(),
                          Control<QLineEdit>(dialog, "edtUserName")->isEnabled(),
                          Control<QComboBox>(dialog, "cbUnit")->isEnabled(),
                          Control<QPushButton>(dialog, "btnCancel")->text()});
        // A dialog nobody queued a step for fails the test and is answered as rejected, so the
        // test runs on instead of waiting for input.
        if (m_steps.empty()) {
            ADD_FAILURE() << "an unexpected login dialog";
            return QDialog::Rejected;
        }
        // Taken off the queue before it runs, so a further dialog raised meanwhile would get the
        // step after it.
        DialogStep step = std::move(m_steps.front());
        m_steps.pop_front();
        return step(dialog);
    }

    void ExpectLogin(const QString& userName)
    {
        // The name is captured by value because the step runs later, when the dialog comes.
        m_steps.push_back([userName](TfrmLogin& dialog) { return LogInAs(dialog, userName); });
    }
    void ExpectCancel() { m_steps.push_back(Cancel); }

    // Shows the window and lets its first-show login run.
    void ShowAndLogIn(const QString& userName)
    {
        // Queued first, as the dialog comes up while the window is shown or its posted events are
        // delivered.
        ExpectLogin(userName);
        Window().show();
        QCoreApplication::sendPostedEvents();
        // A failed ASSERT leaves only this helper; the calling test continues.
        ASSERT_TRUE(Window().IsLoggedIn());
    }

    // The server ends the session; the next facade call reports it through the normal handling.
    void ExpireTheSession()
    {
        // Ends the session over another connection, so the window does not notice until a call
        // with its ticket fails.
        CoSessionFacade::CreateRemote(kServer)->Logout(Window().UserRec().ticket);
        try {
            CoFrameSet::CreateRemote(kServer)->GetAccessLevel(Window().UserRec().ticket, Window().UserRec().unitId, 1);
            ADD_FAILURE() << "the ended session still answers";
        } catch (const std::exception& error) {
            // The handler has to recognise the error as its own. From here the window counts as
            // logged out, but the new login dialog waits for posted events, which is why tests can
            // still queue its answer after this call.
            EXPECT_TRUE(HandleFacadeException(error));
        }
    }

    Timer& NotifyTimer() { return *Window().findChild<Timer*>(QStringLiteral("tmrNotify")); }

    // Tries the ticket on a simple query: an answer means the session lives. The only refusals
    // accepted as "ended" are expired and not found; another error code also returns false but
    // fails the test.
    static bool TicketIsAlive(const QString& ticket)
    {
        try {
            CoFrameSet::CreateRemote(kServer)->GetAccessLevel(ticket, 1, 1);
            return true;
        } catch (const EOleException& error) {
            const int code = FacadeErrorCode(error.ErrorCode());
            EXPECT_TRUE(code == kSessionExpiredCode || code == kSessionNotFoundCode) << error.Message().toStdString();
            return false;
        }
    }

    // The settings stored for the user of the window's session, read as a later login would.
    std::unique_ptr<TRegItem> StoredSettings(const TUserRec& userRec)
    {
        // Uses a session of its own, so it also works when the session in userRec has ended. The
        // login is for the same unit.
        const LoginResult login = CoSessionFacade::CreateRemote(kServer)->Login(
            userRec.loginName, QString::fromLatin1(kPassword), QStringLiteral("QorClient"), QStringLiteral("1.0"),
            userRec.unitId);
        // A copy with the new ticket replaces the caller's record, and a separate TZVSettings
        // loads the tree. The result is thus what the server has stored, without unsaved changes
        // in the window's tree.
        TUserRec reader = userRec;
        reader.ticket = login.Ticket;
        TZVSettings settings;
        settings.SetUserRec(reader);
        std::unique_ptr<TRegItem> tree = settings.LoadAll();
        CoSessionFacade::CreateRemote(kServer)->Logout(login.Ticket);
        return tree;
    }

    // A missing path gives an empty string, so comparing with "" checks that the probe was not
    // stored.
    static QString ProbeValue(const TRegItem& tree, const QString& branch)
    {
        const TRegItem* item = tree.Find(branch + QLatin1Char('\\') + kProbePath);
        return item ? item->GetValueText() : QString();
    }

    // Changes only the tree passed in. Nothing reaches the server until that tree is saved, by the
    // window or by SaveChanged.
    static void WriteProbe(TRegItem& tree, const QString& branch, const QString& value)
    {
        bool create = true;
        tree.FindOrAdd(branch + QLatin1Char('\\') + kProbePath, create)->SetValue(value);
    }

    // The order of the members matters. m_homeEnv reads the path of m_home and so comes after it,
    // and m_window stands last so that it is destroyed first, while the timers, dialogs and login
    // steps it may still use exist.
    QTemporaryDir m_home;
    test::ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    test::ManualTimers m_timers;
    test::ScriptedDialogs m_dialogs;
    std::deque<DialogStep> m_steps;
    std::vector<SeenDialog> m_seen;
    QObject m_busProbe;
    QList<uint> m_busMessages;
    std::unique_ptr<TfrmMain> m_window;

    // Optional, so that the folder is made and deleted with the suite and not with the program.
    static inline std::optional<QTemporaryDir> s_folder;
};

// The casebooks of the demo data, reached by the command entry of the window.
class ContainerTest : public MainWindowTest {
protected:
    // A second connection to the server's own database file, opened at first use and kept for the
    // following tests.
    static Database& Db()
    {
        static Database database(QStringLiteral("sqlite:") + s_folder->filePath(QStringLiteral("main.db")));
        return database;
    }

    // The statement must contain the placeholder :name, whichever column it is compared with. A
    // missing row is reported, because a null id turns into 0, and 0 stands for My work in a
    // command.
    static int IdOf(const char* statement, const QString& name)
    {
        const QVariant id = SqlQuery(Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("name"), name).ExecScalar();
        EXPECT_FALSE(id.isNull()) << name.toStdString();
        return id.toInt();
    }
    static int JournalType(const char* name)
    {
        return IdOf("SELECT journal_type_id FROM journal_types WHERE name = :name", QString::fromUtf8(name));
    }
    static int PatientByCode(const char* codeNumber)
    {
        return IdOf("SELECT patient_id FROM patients WHERE code_number = :name", QString::fromUtf8(codeNumber));
    }
    // A patient of the test's own, made once per code number.
    static int EnsurePatient(const QString& codeNumber)
    {
        // Inserts only when the code number is not there yet. Called again with the same number,
        // it adds nothing and returns the same id, so tests sharing the database can ask for the
        // same patient.
        SqlQuery(Db(), QStringLiteral("INSERT INTO patients (name, code_number, created) SELECT :name, :code, :created "
                                      "WHERE NOT EXISTS (SELECT 1 FROM patients WHERE code_number = :code)"))
            .Bind(QStringLiteral("name"), QStringLiteral("Test, Patient ") + codeNumber)
            .Bind(QStringLiteral("code"), codeNumber)
            .Bind(QStringLiteral("created"), QDateTime(QDate(2024, 1, 2), QTime(8, 0)))
            .Exec();
        return IdOf("SELECT patient_id FROM patients WHERE code_number = :name", codeNumber);
    }

    // OpenCommand(3, 7) gives "Journal:3:7#NoPopUp#NoMacro#", and (0, 0) stands for My work. The
    // closing # lets a test append further commands directly.
    static QString OpenCommand(int journalTypeId, int patientId)
    {
        return QStringLiteral("Journal:%1:%2#NoPopUp#NoMacro#").arg(journalTypeId).arg(patientId);
    }

    QList<QString> Messages() const
    {
        QList<QString> texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts.append(call.text);
        return texts;
    }

    // Read while the fixture is constructed, which gtest does after SetUpTestSuite, so the
    // database is already there.
    const int m_primaryCare = JournalType("Primary care");
    const int m_childHealth = JournalType("Child health");
    const int m_schoolHealth = JournalType("School health");
    const int m_maerta = PatientByCode("19480312-2389");
};

TEST_F(MainWindowTest, TheFirstShowLogsInThroughTheDialogAndSetsUpTheSession)
{
    ShowAndLogIn(QStringLiteral("anna"));
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(Window().isVisible());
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
    // Expected once for each login; a second one would mean that the session was set up twice.
    EXPECT_EQ(m_busMessages.count(WM_USER + 12), 1);
    EXPECT_TRUE(NotifyTimer().IsActive());
    EXPECT_EQ(NotifyTimer().Interval(), 60000);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(MainWindowTest, ACancelledFirstLoginClosesTheWindowWithoutASession)
{
    ExpectCancel();
    Window().show();
    QCoreApplication::sendPostedEvents();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoggedIn());
    // The data shared by the rest of the program does not exist without a session, so code reached
    // now has to cope with null.
    EXPECT_EQ(FrameData(), nullptr);
    EXPECT_EQ(SessionUserRights(), nullptr);
    EXPECT_FALSE(NotifyTimer().IsActive());
}

TEST_F(MainWindowTest, ClosingWritesOnlyTheChangedBranchesAndLogsOut)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // Copied, because the window's own record no longer describes the session after the close, and
    // the ticket is needed to prove that it has ended.
    const TUserRec session = Window().UserRec();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("from the window"));

    // Someone else stores the user's registry branch meanwhile; the window left that branch alone.
    std::unique_ptr<TRegItem> outside = StoredSettings(session);
    WriteProbe(*outside, QStringLiteral("User"), QStringLiteral("from outside"));
    TZVSettings outsideWriter;
    outsideWriter.SetUserRec(session);
    // Saved with the window's own ticket, which works only because the window is still logged in.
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
    const SaveCase cases[] = {{false, "written with SaveOnExit off"},
                              {true, "written with SaveOnExit on"}};
    for (const SaveCase& saveCase : cases) {
        m_window.reset();
        ShowAndLogIn(QStringLiteral("mads"));
        const TUserRec session = Window().UserRec();
        // Earlier tests may have stored a value for this user, so the round with saving off
        // expects whatever was there before and not an empty text.
        const QString before = ProbeValue(*StoredSettings(session), QStringLiteral("User"));
        TRegItem& tree = *FrameData()->Settings();
        TZVFramesetSettings(&tree).WriteBool(QStringLiteral("SaveOnExit"), saveCase.saveOnExit);
        // Each round writes its own text, so a value left by the first round cannot pass for that
        // of the second.
        WriteProbe(tree, QStringLiteral("User"), QString::fromLatin1(saveCase.probe));
        WriteProbe(tree, QStringLiteral("dbUser"), QString::fromLatin1(saveCase.probe));

        ASSERT_TRUE(Window().close());

        const std::unique_ptr<TRegItem> stored = StoredSettings(session);
        const QString expectedUser = saveCase.saveOnExit ? QString::fromLatin1(saveCase.probe) : before;
        EXPECT_EQ(ProbeValue(*stored, QStringLiteral("User")), expectedUser) << saveCase.saveOnExit;
        EXPECT_EQ(ProbeValue(*stored, QStringLiteral("dbUser")), saveCase.probe) << saveCase.saveOnExit;
        // The switch itself is stored in both rounds, also when it says that the "User" branch is
        // not to be written.
        EXPECT_EQ(TZVFramesetSettings(stored.get()).GetSaveOnExit(), saveCase.saveOnExit);
    }
}

// A suite of its own, and so with its own database. The tests here expect anna's stored probe to
// be empty, while tests of MainWindowTest store values for her.
class ExpiredTicketTest : public MainWindowTest {};

TEST_F(ExpiredTicketTest, TheSameUserLogsInAgainWithTheMessageAndTheSameWindowGoesOn)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec before = Window().UserRec();
    TZVFrameData* frameData = FrameData();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("unsaved"));
    QCoreApplication::sendPostedEvents();
    // Forgets the messages of the first login, so the count below covers the second one alone.
    m_busMessages.clear();
    ExpireTheSession();
    EXPECT_FALSE(Window().IsLoggedIn());

    // The text is not typed, as LogInAs skips a disabled name field; the name in the dialog
    // decides who logs in.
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
    EXPECT_NE(Window().UserRec().ticket, before.ticket);
    EXPECT_EQ(Window().UserRec().loginName, before.loginName);
    EXPECT_EQ(Window().UserRec().unitId, before.unitId);
    // The same object is kept and updated, so pointers to it held elsewhere stay valid across the
    // new login.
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
    // The window's ticket is dead by now, so the check reads through a new session. An empty probe
    // shows that the change was not saved on the way out.
    EXPECT_EQ(ProbeValue(*StoredSettings(before), QStringLiteral("dbUser")), "");
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(MainWindowTest, ChangeUserLogsOutAndLetsAnotherUserIn)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec anna = Window().UserRec();
    WriteProbe(*FrameData()->Settings(), QStringLiteral("dbUser"), QStringLiteral("anna's"));

    // Queued before the trigger, because the action brings up the dialog directly and does not
    // wait for posted events.
    ExpectLogin(QStringLiteral("mads"));
    Control<QAction>(Window(), "act01ChangeUser")->trigger();

    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_TRUE(m_seen[1].message.isEmpty());
    EXPECT_TRUE(m_seen[1].userNameEnabled);
    EXPECT_FALSE(TicketIsAlive(anna.ticket));
    // Unlike an expired session, a change of user saves the settings of the user who leaves.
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
    // Kept beforehand, since cancelling ends with no session to read it from; the old one is over
    // before the new dialog is answered.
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
        menu->popup(Window().geometry().center());
        // The close is refused without ending the session. The menu is then hidden, or the next
        // round and the last close would be refused on its account.
        EXPECT_FALSE(Window().close()) << menuName;
        EXPECT_TRUE(Window().IsLoggedIn()) << menuName;
        menu->hide();
    }
    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(Window().IsLoggedIn());
}

TEST_F(MainWindowTest, TheSessionLockPausesThePollingWhileLoggedIn)
{
    // Without a login, unlocking must not start the polling, since there is no session to poll
    // with.
    Window().SessionEvent1SessionUnLock();
    EXPECT_FALSE(NotifyTimer().IsActive());

    ShowAndLogIn(QStringLiteral("anna"));
    Window().SessionEvent1SessionLock();
    EXPECT_FALSE(NotifyTimer().IsActive());
    Window().SessionEvent1SessionUnLock();
    EXPECT_TRUE(NotifyTimer().IsActive());
}

TEST_F(ContainerTest, TheLoginShowsMyWorkWithTheLoginUserAsCareProvider)
{
    ShowAndLogIn(QStringLiteral("anna"));

    ASSERT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    // 0 here means that no casebook has been shown yet, as index 0 belongs to My work.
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
    // Comes from the NoPopUp part of the command.
    EXPECT_TRUE(casebook->NoPopUps());
    EXPECT_TRUE(casebook->isVisible());
    EXPECT_FALSE(Window().MyWorkContainer()->isVisible());
    EXPECT_EQ(Window().FindContainer(m_maerta, m_primaryCare), 1);
    // -1 stands for not open: both the patient and the journal type have to match.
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
}

TEST_F(ContainerTest, TheUnitsAccessLevelDecidesWhetherAndHowTheCasebookOpens)
{
    // Level 0 refuses the casebook with a message, 1 opens it for reading, and 2 and 3 also allow
    // editing and new entries. The user and the journal type are chosen so that the demo data
    // gives each level once.
    struct AccessCase {
        const char* user;
        const char* journalType;
        int level;
        bool allowEdit;
        bool allowNew;
    };
    const AccessCase cases[] = {
        {"mads", "School health", 0, false, false},
        {"anna", "School health", 1, false, false},
        {"mads", "Child health", 2, true, true},
        {"anna", "Child health", 3, true, true},
    };
    for (const AccessCase& access : cases) {
        SCOPED_TRACE(std::string(access.user) + " " + access.journalType);
        m_window.reset();
        // New for each round, so its calls start empty. An answer is scripted only where the
        // message is expected.
        test::ScriptedDialogs dialogs;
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

    // Expects the demo data to have no patient with this id. The casebook already open stays open,
    // so the count is still 2, but My work is shown in its place.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, 987654));

    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ContainerTest, OneCasebookMoreThanTheLimitShowsTheLimitText)
{
    QList<int> patients = {m_maerta, PatientByCode("20150901-4417"), PatientByCode("050372-1993"),
                           PatientByCode("110890-12753"), EnsurePatient(QStringLiteral("limit-1")),
                           EnsurePatient(QStringLiteral("limit-2"))};
    ShowAndLogIn(QStringLiteral("anna"));
    // Five patients with three casebooks each make 15, the limit, and My work brings the count to
    // 16. The sixth patient is left for the casebook that has to be refused.
    for (int patient : patients.mid(0, 5)) {
        for (int journalType : {m_primaryCare, m_childHealth, m_schoolHealth})
            Window().ExecuteCommand(OpenCommand(journalType, patient));
    }
    ASSERT_EQ(Window().ContainerCount(), 16);
    ASSERT_TRUE(m_dialogs.Calls().empty());
    TZVFramesetContainer* lastOpened = Window().ActiveContainer();

    m_dialogs.AnswerMessage(mrOk);
    // The appended part would run as a macro in the new casebook. As that is refused, it must not
    // run in the casebook still shown instead.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, patients[5]) + QStringLiteral("miDocument;mcNew#"));

    EXPECT_EQ(Messages(), QList<QString>{"You can only have 15 open casebooks. Please close at least one before open a new."});
    EXPECT_EQ(Window().ContainerCount(), 16);
    EXPECT_EQ(Window().ActiveContainer(), lastOpened);
    EXPECT_FALSE(lastOpened->IsMacroRunning());
    EXPECT_EQ(Window().FindContainer(patients[5], m_primaryCare), -1);
}

TEST_F(ContainerTest, CloseJournalClosesTheActiveCasebookAndReturnsToMyWork)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    ASSERT_EQ(Window().ContainerCount(), 3);

    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_childHealth), -1);
    // With another casebook open, closing goes back to that one at index 1; only the last close
    // leads to My work.
    EXPECT_EQ(Window().ActiveIndex(), 1);

    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_EQ(Window().LastCasebookIndex(), 0);
    EXPECT_TRUE(Window().MyWorkContainer()->isVisible());
}

TEST_F(ContainerTest, ClosingTheWindowClosesEveryContainer)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    ASSERT_TRUE(Window().close());

    // The window object outlives its close, so it can still be asked; it has let go of My work
    // too.
    EXPECT_EQ(Window().ContainerCount(), 0);
    EXPECT_EQ(Window().ActiveContainer(), nullptr);
}

TEST_F(ContainerTest, AReLoginAfterTheServerEndedTheSessionKeepsTheContainers)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // Kept as pointers to prove that the login leaves the same objects in place and does not build
    // equal new ones.
    TZVFramesetContainer* myWork = Window().MyWorkContainer();
    TZVFramesetContainer* casebook = Window().ActiveContainer();
    QCoreApplication::sendPostedEvents();

    ExpireTheSession();
    ExpectLogin(QStringLiteral("anna"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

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

TEST_F(ContainerTest, AReLoginSendsTheOpenCasebooksUnitChoiceToTheNewSession)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    QCoreApplication::sendPostedEvents();
    const int loginUnit = Window().UserRec().unitId;
    // Set directly on the party, so the choice exists only in the window until something sends it
    // to the server.
    Window().ActiveContainer()->GetParty().unitFilter = {loginUnit};
    // Runs the query anew at each call and returns the units stored for this patient and journal
    // type, leaving out rows marked private.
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
    // Clears what the first session may have stored, so a row found at the end can only have been
    // written after the session was ended.
    SqlQuery(Db(), QStringLiteral("DELETE FROM casebook_unit_filters")).Exec();

    ExpireTheSession();
    ExpectLogin(QStringLiteral("anna"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    ASSERT_TRUE(Window().IsLoggedIn());
    EXPECT_EQ(storedUnits(), QList<int>{loginUnit});
}

} // namespace
} // namespace qor
