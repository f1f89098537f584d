/*
 * Drives RunMainLogin end to end against a real demo server, with a function in place of the modal
 * loop that types, clicks and looks at the dialog. The suite shares one embedded server and its
 * database, so tests that change users put them back through helper objects, while each test gets
 * its own user registry through QOR_HOME. Message boxes are answered in advance by m_dialogs, and
 * the new password dialog by a handler set before the click that opens it. The HTTP tests serve
 * the same database through a listener, to compare a network server with the embedded one.
 */
#include "ChildControls.h"
#include "Database.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "HttpListener.h"
#include "LoginForm.h"
#include "MainLogin.h"
#include "ModalDialogs.h"
#include "QtPrinters.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "ServerAssembly.h"
#include "SessionFacadeOperations.h"
#include "SplashScreen.h"
#include "SqlQuery.h"
#include "WorkstationServer.h"
#include "ZVNewPassword.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace qor {
namespace {

using test::Control;

// The password the demo server is set up with; the demo users anna, mads and admin log in with it
// here.
constexpr auto kPassword = "login-pw";
const QString kLoginKey = QStringLiteral("\\software\\Kavlen\\Qor\\Login");

// One embedded demo server for the suite, the registry of a fresh user folder for each test.
class MainLoginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder.emplace();
        s_databasePath = s_folder->filePath(QStringLiteral("login.db"));
        std::shared_ptr<FacadeEndpoint> endpoint = OpenEmbeddedServer(s_databasePath, QString::fromLatin1(kPassword));
        // The factory ignores the name it is given and hands out the one endpoint, so that
        // connections to the embedded server reach the same database. The lambda's copy of the
        // pointer keeps the endpoint alive between tests.
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
    }

    static void TearDownTestSuite()
    {
        // Taken out before the folder is removed, because the factory holds the endpoint that
        // works on the database in that folder.
        SetEmbeddedEndpointFactory(nullptr);
        s_folder.reset();
    }

    // A successful automatic login leaves the splash screen up, and its pointer is static, so it
    // would otherwise still be there for the next test.
    void TearDown() override { CloseSplashScreen(); }

    static Database& Db()
    {
        // A connection of the tests' own to the server's database file. It is opened on first use,
        // when SetUpTestSuite has already set s_databasePath.
        static Database database(QStringLiteral("sqlite:") + s_databasePath);
        return database;
    }

    static int IdOf(const char* statement, const QString& name)
    {
        return SqlQuery(Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("name"), name).ExecScalar().toInt();
    }
    static int UnitId(const QString& name) { return IdOf("SELECT unit_id FROM units WHERE name = :name", name); }
    static int UserId(const QString& login) { return IdOf("SELECT user_id FROM users WHERE login_name = :name", login); }
    static int NewestDataId(const QString& login)
    {
        // The highest id is the user's latest data record, the one a session is expected to carry.
        return IdOf("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                    "WHERE u.login_name = :name",
                    login);
    }

    void WriteLoginSettings(bool silent, bool winLogin, const QString& lastServer = QString())
    {
        Registry registry(RegistryRoot::CurrentUser);
        registry.WriteBool(kLoginKey, QStringLiteral("Silent"), silent);
        registry.WriteBool(kLoginKey, QStringLiteral("WinLogin"), winLogin);
        // Without a last server the value is not written at all, and the login falls back to the
        // embedded default.
        if (!lastServer.isEmpty())
            registry.WriteString(kLoginKey, QStringLiteral("LastServer"), lastServer);
    }

    bool Login(const LoginDialogRunner& runDialog, const QString& message = QString(), bool lock = false,
               bool noAutomaticLogin = false)
    {
        // Passes the fixture's own record and level, so a second Login in one test starts from
        // what the first one left there.
        return RunMainLogin(message, lock, noAutomaticLogin, m_userRec, m_adminLevel, runDialog);
    }

    // Declared before m_homeEnv, whose initializer needs the path. Members are destroyed in
    // reverse, so QOR_HOME stops pointing to the folder before the folder is removed.
    QTemporaryDir m_home;
    test::ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    test::ScriptedDialogs m_dialogs;
    TUserRec m_userRec;
    // 99 is none of the defined levels, which makes an untouched value recognizable after a
    // cancelled login.
    quint8 m_adminLevel = 99;

    static inline std::optional<QTemporaryDir> s_folder;
    static inline QString s_databasePath;
};

// Types into the dialog as a user would; the unit list arrives when the password field is left.
void TypeCredentials(TfrmLogin& dialog, const QString& userName, const QString& password)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Focus events depend on the window being active; without the wait, the Tab below might not
    // count as leaving the password field, and the units would not be fetched.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* user = Control<QLineEdit>(dialog, "edtUserName");
    // With the user locked the field is disabled, so userName is ignored and the name already
    // shown stays.
    if (user->isEnabled()) {
        user->clear();
        QTest::keyClicks(user, userName);
    }
    auto* secret = Control<QLineEdit>(dialog, "edtPassword");
    secret->setFocus();
    QTest::keyClicks(secret, password);
    QTest::keyClick(secret, Qt::Key_Tab);
}

void PickUnit(TfrmLogin& dialog, const QString& unitName)
{
    auto* units = Control<QComboBox>(dialog, "cbUnit");
    const int index = units->findText(unitName);
    // A failing ASSERT returns from this helper only; the calling dialog function goes on and
    // clicks OK with the unit offered first.
    ASSERT_GE(index, 0) << unitName.toStdString();
    units->setCurrentIndex(index);
}

int ClickOk(TfrmLogin& dialog)
{
    QTest::mouseClick(Control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    // The dialog is shown without exec(), so the click returns here and the result is read
    // directly: QDialog::Accepted after a login, still 0 when a refusal keeps the dialog open.
    return dialog.result();
}

// A dialog that the test must not see.
int NoDialogExpected(TfrmLogin&)
{
    ADD_FAILURE() << "the login dialog was shown";
    // Rejecting makes RunMainLogin return false, so the test ends with a failure instead of
    // waiting for input.
    return QDialog::Rejected;
}

// Gives a user the name of the account running the tests while it lives; frees that name first.
class AccountNamedUser {
public:
    AccountNamedUser(Database& database, const QString& login) : m_database(database), m_login(login)
    {
        // The present holder of the account's name is moved to "-away" first, so that no two users
        // have the name at once. With an empty login nobody takes it over, and the account then
        // maps to no user.
        Rename(ProcessAccountName(), ProcessAccountName() + QStringLiteral("-away"));
        if (!m_login.isEmpty())
            Rename(m_login, ProcessAccountName());
    }
    ~AccountNamedUser()
    {
        // Undone in the reverse order: the borrowed name is given back before the "-away" user
        // gets it again. Swapped, the second rename would hit both users.
        if (!m_login.isEmpty())
            Rename(ProcessAccountName(), m_login);
        Rename(ProcessAccountName() + QStringLiteral("-away"), ProcessAccountName());
    }

private:
    void Rename(const QString& from, const QString& to)
    {
        // When no user has the name in from, the UPDATE matches no row, so the helper also works
        // where the account's name was never taken.
        SqlQuery(m_database, QStringLiteral("UPDATE users SET login_name = :to WHERE login_name = :from"))
            .Bind(QStringLiteral("to"), to)
            .Bind(QStringLiteral("from"), from)
            .Exec();
    }

    Database& m_database;
    QString m_login;
};

TEST_F(MainLoginTest, TheDialogLogsInWithTheUnitPickedAndFillsTheSession)
{
    struct LoginCase {
        const char* user;
        const char* pickedUnit; // nullptr: the one offered first
        const char* unit;
        quint8 adminLevel;
    };
    // anna belongs to two units, which covers both the unit offered first and one picked by hand;
    // admin is the case with an administrator level.
    const LoginCase cases[] = {{"anna", nullptr, "Vårdcentralen Norrby", kNoAdmin},
                               {"anna", "Rīgas ģimenes ārstu prakse", "Rīgas ģimenes ārstu prakse", kNoAdmin},
                               {"admin", "Lægehuset Østerby", "Lægehuset Østerby", kSystemAdmin},
                               {"mads", nullptr, "Lægehuset Østerby", kNoAdmin}};
    for (const LoginCase& loginCase : cases) {
        const QString user = QString::fromUtf8(loginCase.user);
        ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
            TypeCredentials(dialog, user, QString::fromLatin1(kPassword));
            if (loginCase.pickedUnit)
                PickUnit(dialog, QString::fromUtf8(loginCase.pickedUnit));
            return ClickOk(dialog);
        })) << loginCase.user;

        EXPECT_EQ(m_userRec.server, "embedded");
        // The ticket is 32 lowercase hexadecimal digits.
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(m_userRec.ticket).hasMatch());
        EXPECT_EQ(m_userRec.unitId, UnitId(QString::fromUtf8(loginCase.unit))) << loginCase.user;
        EXPECT_EQ(m_userRec.userDataId, NewestDataId(user));
        EXPECT_EQ(m_userRec.userId, UserId(user));
        EXPECT_EQ(m_userRec.loginName, user);
        EXPECT_EQ(m_userRec.customerInfo, "Qor demo installation");
        EXPECT_EQ(m_adminLevel, loginCase.adminLevel) << loginCase.user;
        // The ticket has to be accepted by the server, not just look right; logging out also ends
        // the session before the next case.
        EXPECT_NO_THROW(FacadeProxy::Call({"embedded", m_userRec.ticket}, SessionFacade::Logout));
    }
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(MainLoginTest, TheUnitsOfferedAreTheUsersOwnDefaultFirst)
{
    QStringList offered;
    Login([&](TfrmLogin& dialog) {
        TypeCredentials(dialog, "anna", QString::fromLatin1(kPassword));
        auto* units = Control<QComboBox>(dialog, "cbUnit");
        for (int i = 0; i < units->count(); ++i)
            offered.append(units->itemText(i));
        // The test only needs what the dialog offers, so it rejects and leaves the result of Login
        // unused.
        return QDialog::Rejected;
    });
    EXPECT_EQ(offered, (QStringList{"Vårdcentralen Norrby", "Rīgas ģimenes ārstu prakse"}));
}

// The units come once the password is typed, after the dialog showed: the box still shows the
// longest name whole.
TEST_F(MainLoginTest, TheUnitBoxShowsTheLongestUnitNameWhole)
{
    Login([&](TfrmLogin& dialog) {
        TypeCredentials(dialog, "anna", QString::fromLatin1(kPassword));
        auto* units = Control<QComboBox>(dialog, "cbUnit");
        EXPECT_GT(units->count(), 0);
        // The units have just been added; pending layout events must run first, or the box would
        // be measured at its earlier width.
        QApplication::processEvents();
        const QFontMetrics metrics(units->font());
        QStyleOptionComboBox option;
        option.initFrom(units);
        // The style's edit field is the part left for text once the frame and the arrow are taken
        // off, so it is narrower than the box itself. Comparing with the box's full width would
        // let a cut-off name pass.
        const QRect text = units->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, units);
        for (int i = 0; i < units->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(units->itemText(i)), text.width()) << units->itemText(i).toStdString();
        return QDialog::Rejected;
    });
}

TEST_F(MainLoginTest, AWrongPasswordShowsTheServersTextAndTheUserMayTryAgain)
{
    // The answer must be ready before the login, because the message box opens inside ClickOk and
    // the test cannot act until it is closed.
    m_dialogs.AnswerMessage(mrOk);
    bool stayedOpen = false;
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        TypeCredentials(dialog, "mads", "guessed");
        // Both tries run on the same dialog within one Login call: the refusal leaves the result
        // at 0, clears the password field and keeps the window open.
        EXPECT_EQ(ClickOk(dialog), 0);
        stayedOpen = dialog.isVisible() && Control<QLineEdit>(dialog, "edtPassword")->text().isEmpty();
        TypeCredentials(dialog, "mads", QString::fromLatin1(kPassword));
        return ClickOk(dialog);
    }));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Wrong Username/Password");
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(m_userRec.loginName, "mads");
}

// A user the console made, whose password must be changed at the first login (the demo user has
// no properties of his own); his own password and no properties again afterwards.
class PasswordToChange {
public:
    PasswordToChange(Database& database, const QString& login) : m_database(database), m_login(login)
    {
        m_hash = SqlQuery(database, QStringLiteral("SELECT password_hash FROM users WHERE login_name = :login"))
                     .Bind(QStringLiteral("login"), login)
                     .ExecScalar();
        // Remembers whether a properties row exists, since that decides both how the flag is set
        // and how it is undone. An UPDATE alone would change nothing for a user without a row.
        m_hadProperties = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM user_properties WHERE user_id = "
                                                            "(SELECT user_id FROM users WHERE login_name = :login)"))
                              .Bind(QStringLiteral("login"), login)
                              .ExecScalar()
                              .toInt() > 0;
        SqlQuery(database, m_hadProperties ? QStringLiteral("UPDATE user_properties SET pw_must_change = TRUE WHERE user_id = "
                                                            "(SELECT user_id FROM users WHERE login_name = :login)")
                                           : QStringLiteral("INSERT INTO user_properties (user_id, pw_must_change) "
                                                            "SELECT user_id, TRUE FROM users WHERE login_name = :login"))
            .Bind(QStringLiteral("login"), login)
            .Exec();
    }
    ~PasswordToChange()
    {
        // The database is shared by the suite, and other tests log in as the same user with
        // kPassword, so the stored hash goes back whatever password the test chose.
        SqlQuery(m_database, QStringLiteral("UPDATE users SET password_hash = :hash WHERE login_name = :login"))
            .Bind(QStringLiteral("hash"), m_hash)
            .Bind(QStringLiteral("login"), m_login)
            .Exec();
        // A row that was there before only loses the flag; one added by the constructor is removed
        // again.
        SqlQuery(m_database, m_hadProperties ? QStringLiteral("UPDATE user_properties SET pw_must_change = FALSE WHERE user_id = "
                                                              "(SELECT user_id FROM users WHERE login_name = :login)")
                                             : QStringLiteral("DELETE FROM user_properties WHERE user_id = "
                                                              "(SELECT user_id FROM users WHERE login_name = :login)"))
            .Bind(QStringLiteral("login"), m_login)
            .Exec();
    }

    bool MustChange() const
    {
        // Asks the database on each call, so a test can check the flag between two tries in the
        // middle of a login.
        return SqlQuery(m_database, QStringLiteral("SELECT pw_must_change FROM user_properties WHERE user_id = "
                                                   "(SELECT user_id FROM users WHERE login_name = :login)"))
            .Bind(QStringLiteral("login"), m_login)
            .ExecScalar()
            .toBool();
    }

private:
    Database& m_database;
    QString m_login;
    QVariant m_hash;
    // Whether the user had properties (the demo's contact data) before the test.
    bool m_hadProperties = false;
};

void AnswerNewPassword(const QString& first, const QString& second, bool confirm = true)
{
    // Must be called before the click that opens the dialog, as that dialog runs modally inside
    // the click. The handler copies the texts, because this function has returned by the time it
    // runs.
    test::OnNextModal<TZVNewPassword>([=](TZVNewPassword& dialog) {
        Control<QLineEdit>(dialog, "EditPassword1")->setText(first);
        Control<QLineEdit>(dialog, "EditPassword2")->setText(second);
        if (confirm)
            Control<QPushButton>(dialog, "btnOK")->click();
        else
            dialog.reject();
    });
}

TEST_F(MainLoginTest, APasswordThatMustBeChangedIsReplacedInNewPasswordAndTheLoginUsesTheNewOne)
{
    PasswordToChange mads(Db(), QStringLiteral("mads"));
    const QString chosen = QStringLiteral("Chosen-pw-42");
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        TypeCredentials(dialog, "mads", QString::fromLatin1(kPassword));
        // Cancelling ends the try before ChangePassword is called, so the flag is still set below
        // and the old password still works for the second try.
        AnswerNewPassword(chosen, chosen, false);
        EXPECT_EQ(ClickOk(dialog), 0) << "a cancelled new password keeps the login dialog";
        EXPECT_TRUE(mads.MustChange());
        TypeCredentials(dialog, "mads", QString::fromLatin1(kPassword));
        AnswerNewPassword(chosen, chosen);
        return ClickOk(dialog);
    }));
    EXPECT_EQ(m_userRec.loginName, "mads");
    EXPECT_FALSE(m_userRec.ticket.isEmpty());
    EXPECT_FALSE(mads.MustChange());
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no refusal was shown";

    // The second login shows that the change is lasting: the old password is now refused, which
    // needs one prepared answer, and the chosen one is accepted.
    m_dialogs.AnswerMessage(mrOk);
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        TypeCredentials(dialog, "mads", QString::fromLatin1(kPassword));
        EXPECT_EQ(ClickOk(dialog), 0) << "the old password is gone";
        TypeCredentials(dialog, "mads", chosen);
        return ClickOk(dialog);
    }));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Wrong Username/Password");
}

TEST_F(MainLoginTest, CancelReturnsFalseAndChangesNothing)
{
    // A recognizable value, to show that a cancelled login leaves the record alone instead of
    // emptying it.
    m_userRec.loginName = "before";
    const bool loggedIn = Login([](TfrmLogin& dialog) {
        TypeCredentials(dialog, "anna", QString::fromLatin1(kPassword));
        QTest::mouseClick(Control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(m_userRec.loginName, "before");
    EXPECT_TRUE(m_userRec.ticket.isEmpty());
    EXPECT_EQ(m_adminLevel, 99);
    // RunMainLogin returns before SaveLastLogin on a cancel, so the typed name must not reach the
    // registry.
    EXPECT_FALSE(Registry(RegistryRoot::CurrentUser).ValueExists(kLoginKey, "LastUser"));
}

TEST_F(MainLoginTest, AMessageIsShownInRedAndCancelThenReadsExitQor)
{
    struct MessageCase {
        const char* message;
        bool shown;
        const char* cancel;
    };
    for (const MessageCase& messageCase :
         {MessageCase{"Ticket has expired. Try logging in again.", true, "Exit Qor"}, MessageCase{"", false, "Cancel"}}) {
        Login(
            [&](TfrmLogin& dialog) {
                // isVisible() is true only for a widget whose window is shown, so the dialog has
                // to be up before the label is checked.
                dialog.show();
                auto* label = Control<QLabel>(dialog, "lblMessage");
                // Makes the style apply to the label now, so that the palette holds its final
                // colour even in the case where the label stays hidden.
                label->ensurePolished();
                EXPECT_EQ(label->isVisible(), messageCase.shown);
                EXPECT_EQ(label->text(), messageCase.message);
                EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
                EXPECT_EQ(Control<QPushButton>(dialog, "btnCancel")->text(), messageCase.cancel);
                return QDialog::Rejected;
            },
            QString::fromUtf8(messageCase.message));
    }
}

TEST_F(MainLoginTest, LockUserAndUnitAsksOnlyThePasswordAndKeepsTheUnit)
{
    m_userRec.server = "embedded";
    m_userRec.loginName = "anna";
    // anna's second unit, not the one offered to her first: a login that fell back to her default
    // would end in another unit and be noticed.
    m_userRec.unitId = UnitId("Rīgas ģimenes ārstu prakse");
    ASSERT_TRUE(Login(
        [](TfrmLogin& dialog) {
            for (const char* name : {"edtUserName", "cbUnit", "cbServer"})
                EXPECT_FALSE(Control<QWidget>(dialog, name)->isEnabled()) << name;
            EXPECT_TRUE(Control<QWidget>(dialog, "edtPassword")->isEnabled());
            EXPECT_EQ(Control<QLineEdit>(dialog, "edtUserName")->text(), "anna");
            // The name is not typed, as the field is disabled. Leaving the password field still
            // fetches the units, and the locked one has to stay selected after that.
            TypeCredentials(dialog, "ignored", QString::fromLatin1(kPassword));
            EXPECT_EQ(Control<QComboBox>(dialog, "cbUnit")->currentText(), "Rīgas ģimenes ārstu prakse");
            return ClickOk(dialog);
        },
        "Ticket has expired. Try logging in again.", true, true));
    EXPECT_EQ(m_userRec.loginName, "anna");
    EXPECT_EQ(m_userRec.unitId, UnitId("Rīgas ģimenes ārstu prakse"));
}

TEST_F(MainLoginTest, AutomaticLoginSignsOnAsTheMappedAccountBehindTheSplashScreen)
{
    AccountNamedUser mapped(Db(), "mads");
    WriteLoginSettings(true, true);
    ASSERT_TRUE(Login(NoDialogExpected));
    // mads bears the account's name while mapped lives, so the session reports that name, with the
    // unit of mads.
    EXPECT_EQ(m_userRec.loginName, ProcessAccountName());
    EXPECT_EQ(m_userRec.userId, UserId(ProcessAccountName()));
    EXPECT_EQ(m_userRec.unitId, UnitId("Lægehuset Østerby"));
    EXPECT_EQ(m_userRec.server, "embedded");
    EXPECT_FALSE(m_userRec.ticket.isEmpty());
    // On success the splash screen is left to the caller, so it must still be up after Login
    // returns.
    ASSERT_NE(SplashScreen(), nullptr);
    EXPECT_TRUE(SplashScreen()->isVisible());
    CloseSplashScreen();
    EXPECT_EQ(SplashScreen(), nullptr);
}

TEST_F(MainLoginTest, WithoutBothSettingsOrWithNoAutomaticLoginTheDialogIsShown)
{
    // The account is mapped, so an automatic sign-on would succeed if tried; a dialog can then
    // only come from the settings or from noAutomaticLogin.
    AccountNamedUser mapped(Db(), "mads");
    struct SettingsCase {
        bool silent;
        bool winLogin;
        bool noAutomaticLogin;
    };
    for (const SettingsCase& settings :
         {SettingsCase{true, false, false}, SettingsCase{false, true, false}, SettingsCase{true, true, true}}) {
        WriteLoginSettings(settings.silent, settings.winLogin);
        bool dialogShown = false;
        Login(
            [&](TfrmLogin&) {
                dialogShown = true;
                return QDialog::Rejected;
            },
            QString(), false, settings.noAutomaticLogin);
        EXPECT_TRUE(dialogShown) << settings.silent << settings.winLogin << settings.noAutomaticLogin;
    }
}

TEST_F(MainLoginTest, AnUnmappedAccountFallsBackToTheDialogWithoutSplashScreen)
{
    // The empty login only frees the account's name, so the server finds no user for it and
    // refuses.
    AccountNamedUser nobody(Db(), QString());
    WriteLoginSettings(true, true);
    bool splashGone = false;
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        // Read while the dialog runs, since the splash screen has to be gone before the user gets
        // to type.
        splashGone = SplashScreen() == nullptr;
        TypeCredentials(dialog, "anna", QString::fromLatin1(kPassword));
        return ClickOk(dialog);
    }));
    EXPECT_TRUE(splashGone);
    EXPECT_EQ(m_userRec.loginName, "anna");
    // The refused automatic sign-on is logged only; no message box precedes the dialog.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The same database served over HTTP, as a server elsewhere on the network would.
class MainLoginOverHttpTest : public MainLoginTest {
protected:
    void SetUp() override
    {
        HttpListenerOptions options;
        // Port 0 lets the system choose a free port; the tests take the resulting server name from
        // m_listener->Name().
        options.address = QStringLiteral("127.0.0.1:0");
        m_listener = std::make_unique<HttpListener>(
            MakeServerEndpoint(std::make_shared<Database>(QStringLiteral("sqlite:") + s_databasePath)), options);
    }

    std::unique_ptr<HttpListener> m_listener;
};

TEST_F(MainLoginOverHttpTest, TheNetworkServerRefusesAutomaticLoginSoTheDialogAsks)
{
    // With the account mapped, the embedded server would sign it on, so the refusal here comes
    // from how the server is reached and not from an unknown user.
    AccountNamedUser mapped(Db(), "mads");
    // Stored as the last server, the listener becomes the preferred one, both for the automatic
    // try and for the dialog that follows.
    WriteLoginSettings(true, true, m_listener->Name());
    QString preselected;
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        preselected = Control<QComboBox>(dialog, "cbServer")->currentText();
        TypeCredentials(dialog, "anna", QString::fromLatin1(kPassword));
        return ClickOk(dialog);
    }));
    EXPECT_EQ(preselected, m_listener->Name());
    EXPECT_EQ(m_userRec.server, m_listener->Name());
    EXPECT_EQ(m_userRec.loginName, "anna");
}

TEST_F(MainLoginOverHttpTest, TheLastServerAndUserAreOfferedNextTime)
{
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        // Chosen before the credentials are typed, because the units are asked from the selected
        // server once the password field is left.
        Control<QComboBox>(dialog, "cbServer")->setCurrentText(m_listener->Name());
        TypeCredentials(dialog, "mads", QString::fromLatin1(kPassword));
        return ClickOk(dialog);
    }));

    QStringList servers;
    QString server;
    QString user;
    Login([&](TfrmLogin& dialog) {
        auto* serverChoice = Control<QComboBox>(dialog, "cbServer");
        for (int i = 0; i < serverChoice->count(); ++i)
            servers.append(serverChoice->itemText(i));
        server = serverChoice->currentText();
        user = Control<QLineEdit>(dialog, "edtUserName")->text();
        return QDialog::Rejected;
    });
    // The embedded default stays first in the list, although the server used last is the one
    // selected.
    EXPECT_EQ(servers, (QStringList{"embedded", m_listener->Name()}));
    EXPECT_EQ(server, m_listener->Name());
    EXPECT_EQ(user, "mads");
    const Registry registry(RegistryRoot::CurrentUser);
    EXPECT_EQ(registry.ReadString(kLoginKey, "LastUser").value_or(QString()), "mads");
    QFile file(registry.FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw file and not single values, so the password would be found as plain text
    // under whatever name it had been stored.
    EXPECT_FALSE(file.readAll().contains(kPassword));
}

// A workstation its administrator set up for a server: the user logs in there without choosing it.
TEST_F(MainLoginOverHttpTest, AWorkstationSetUpForAServerLogsInThereByDefault)
{
    QTemporaryDir machineFolders;
    // Points the machine's registry to a temporary folder, so it has to be in place before the
    // registry is written below.
    test::ScopedEnv machineEnv("XDG_CONFIG_DIRS", machineFolders.path().toUtf8());
    // Unset for the test, because a QOR_SERVER from the surrounding environment would win over the
    // registry value.
    test::ScopedEnv server("QOR_SERVER", std::nullopt);
    Registry(RegistryRoot::LocalMachine).WriteString(QString::fromLatin1(kWorkstationServerKey), "Server", m_listener->Name());
    // Without a workstation server this last server would be preselected. It must also vanish from
    // the choices, which leaves the listener as the only entry.
    WriteLoginSettings(false, false, QStringLiteral("embedded"));

    QStringList choices;
    ASSERT_TRUE(Login([&](TfrmLogin& dialog) {
        auto* serverChoice = Control<QComboBox>(dialog, "cbServer");
        for (int i = 0; i < serverChoice->count(); ++i)
            choices.append(serverChoice->itemText(i));
        TypeCredentials(dialog, "anna", QString::fromLatin1(kPassword));
        return ClickOk(dialog);
    }));
    EXPECT_EQ(choices, QStringList{m_listener->Name()});
    EXPECT_EQ(m_userRec.server, m_listener->Name());
    EXPECT_EQ(m_userRec.loginName, "anna");
}

} // namespace
} // namespace qor
