/*
 * Checks the steps of a program start one by one: the single-instance key, the default font, the
 * screenshot option, the demo password, the login, the trusted CA file and the raising of the
 * window. The tests of the embedded server work in a temporary folder named by QOR_HOME and set up
 * the environment before they register the server. Message dialogs are scripted, so a test reads
 * back from the recorded calls what the user would have seen. State that outlives a test, such as
 * the application font, the endpoint factory and the HTTP channel options, is put back in its last
 * lines.
 */
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "LoginForm.h"
#include "MainLogin.h"
#include "ProgramStart.h"
#include "QtPrinters.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "ServerVersion.h"
#include "FacadeProxy.h"
#include "SessionFacade.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qor {
namespace {

TEST(ProgramStartTest, TheInstanceKeyBelongsToTheUserDataFolder)
{
    QTemporaryDir first;
    QTemporaryDir second;
    QString firstKey;
    QString secondKey;
    {
        test::ScopedEnv home("QOR_HOME", first.path().toUtf8());
        firstKey = SingleInstanceKey();
        // Asked twice for one folder, the key must stay the same. A key made anew on each call
        // would pass the inequality below and yet never match at a second start.
        EXPECT_EQ(SingleInstanceKey(), firstKey);
    }
    {
        test::ScopedEnv home("QOR_HOME", second.path().toUtf8());
        secondKey = SingleInstanceKey();
    }
    EXPECT_NE(firstKey, secondKey);
    EXPECT_TRUE(firstKey.startsWith("Qor-"));
}

TEST(ProgramStartTest, ASecondStartShowsOneErrorWithOk)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    ShowAlreadyRunning();
    // An assertion that ends the test, because the lines below index the first call and an empty
    // list has none.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Application already running.");
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(dialogs.Calls()[0].buttons, MsgDlgButtons(mbOK));
}

TEST(ProgramStartTest, WidgetsWithoutAFaceUseTheDefaultFont)
{
    // The font belongs to the whole application, so it is kept here and set again at the end for
    // the tests that follow.
    const QFont before = QApplication::font();
    ApplyDefaultFont();
    // The label is made after the default is applied and sets no font itself, so it shows what a
    // plain widget inherits.
    QLabel label(QStringLiteral("text"));
    EXPECT_EQ(label.font().family(), "DejaVu Sans");
    // QFontInfo names the font that was really matched, while font() names the one asked for. On a
    // machine without DejaVu Sans the line above still passes and this one fails.
    EXPECT_EQ(QFontInfo(label.font()).family(), "DejaVu Sans");
    EXPECT_EQ(label.font().pointSizeF(), before.pointSizeF());
    QApplication::setFont(before);
}

TEST(ProgramStartTest, TheScreenshotOptionGivesItsFile)
{
    struct OptionCase {
        QStringList arguments;
        const char* path;
    };
    // The path is all that follows the equals sign, blanks included, wherever the option stands. A
    // missing option and one without an equals sign both give an empty path.
    const OptionCase cases[] = {
        {{"qor"}, ""},
        {{"qor", "--screenshot=/tmp/main.png"}, "/tmp/main.png"},
        {{"qor", "--other", "--screenshot=a b.png"}, "a b.png"},
        {{"qor", "--screenshot"}, ""},
    };
    for (const OptionCase& optionCase : cases)
        EXPECT_EQ(ScreenshotPathOf(optionCase.arguments), optionCase.path) << optionCase.arguments.join(' ').toStdString();
}

// The password the demo users got, from the message shown when the demo data was created.
QString ShownDemoPassword(const test::ScriptedDialogs& dialogs)
{
    // Filling the message with an empty argument leaves the text that stands before the password,
    // so the rest of a matching call is the password itself.
    const QString prefix = QString::fromLatin1(kDemoPasswordMessage).arg(QString());
    for (const test::DialogCall& call : dialogs.Calls()) {
        if (call.text.startsWith(prefix))
            return call.text.mid(prefix.size());
    }
    // An empty result means that no such message was shown; the callers notice it by the length
    // they expect.
    return QString();
}

// Logs in through the facade without any dialog. The client version is cut to its first two
// fields, so "3.4.5" would be sent as "3.4".
LoginResult LoginAsAnna(const QString& server, const QString& password)
{
    return FacadeProxy::Call({.serverName = server}, SessionFacade::Login, QStringLiteral("anna"), password,
                             QStringLiteral("QorClient"), ServerVersion().section('.', 0, 1), std::nullopt);
}

TEST(ProgramStartTest, WithoutAConfiguredPasswordTheNewDemoDataGetsARandomOneShownOnce)
{
    QTemporaryDir home;
    test::ScopedEnv homeEnv("QOR_HOME", home.path().toUtf8());
    test::ScopedEnv password("QOR_DEMO_PASSWORD", std::nullopt);
    const QString server = QStringLiteral("embedded:") + home.filePath("start.db");
    // The password is worked out here, as the argument of the call, so both environment variables
    // must already be set.
    RegisterEmbeddedServer(EmbeddedDemoPassword());

    QString shown;
    {
        // Each channel gets its own scripted dialogs. The calls of the first cannot be mistaken
        // for calls of the second, which must show nothing.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        // Creating the channel is enough to make the demo data and show the message; no login is
        // needed first.
        EXPECT_NE(CreateFacadeChannel(server), nullptr);
        shown = ShownDemoPassword(dialogs);
    }
    ASSERT_EQ(shown.size(), 12);
    EXPECT_FALSE(LoginAsAnna(server, shown).Ticket.isEmpty());
    {
        test::ScriptedDialogs dialogs;
        EXPECT_NE(CreateFacadeChannel(server), nullptr);
        EXPECT_TRUE(dialogs.Calls().empty()) << "the demo data exists; no new password";
    }
    // Takes the endpoint factory away again, so that later tests in this process do not find the
    // embedded server of this one.
    SetEmbeddedEndpointFactory(nullptr);
}

// A new user learns the demo password before the login dialog asks for it, and can log in with it.
TEST(ProgramStartTest, TheFirstStartShowsTheDemoPasswordBeforeTheLoginDialog)
{
    QTemporaryDir home;
    test::ScopedEnv homeEnv("QOR_HOME", home.path().toUtf8());
    test::ScopedEnv password("QOR_DEMO_PASSWORD", std::nullopt);
    RegisterEmbeddedServer(EmbeddedDemoPassword());
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);

    QString knownAtDialog;
    TUserRec userRec;
    quint8 adminLevel = 0;
    // The callback stands in for the user at the dialog and returns the dialog's result. It
    // captures by reference, so what it saw can be checked after the login has returned.
    const bool loggedIn = RunMainLogin(QString(), false, true, userRec, adminLevel, [&](TfrmLogin& dialog) {
        // Read inside the callback and not after the login: this is what proves that the message
        // came before the dialog.
        knownAtDialog = ShownDemoPassword(dialogs);
        // show() returns at once, unlike a modal run, so the lines below can type and click.
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("edtUserName"))->setText(QStringLiteral("anna"));
        dialog.findChild<QLineEdit*>(QStringLiteral("edtPassword"))->setText(knownAtDialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        return dialog.result();
    });

    EXPECT_EQ(knownAtDialog.size(), 12);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(userRec.loginName, "anna");
    SetEmbeddedEndpointFactory(nullptr);
}

TEST(ProgramStartTest, AConfiguredPasswordIsTheDemoUsersPasswordAndIsNotShown)
{
    QTemporaryDir home;
    test::ScopedEnv homeEnv("QOR_HOME", home.path().toUtf8());
    test::ScopedEnv password("QOR_DEMO_PASSWORD", QByteArray("from-env"));
    EXPECT_EQ(EmbeddedDemoPassword(), "from-env");
    const QString server = QStringLiteral("embedded:") + home.filePath("start.db");
    RegisterEmbeddedServer(EmbeddedDemoPassword());
    test::ScriptedDialogs dialogs;
    // The login comes first on purpose: it alone must bring up the server and create the database,
    // as the next line checks.
    EXPECT_FALSE(LoginAsAnna(server, QStringLiteral("from-env")).Ticket.isEmpty());
    EXPECT_TRUE(QFile::exists(home.filePath("start.db")));
    // No answer was scripted and no call may be recorded, since whoever configured the password
    // already knows it.
    EXPECT_TRUE(dialogs.Calls().empty());
    SetEmbeddedEndpointFactory(nullptr);
}

// Any SQLite file below the folder.
QStringList DatabaseFilesIn(const QString& folder)
{
    QStringList files;
    // Files are found by their ending, in subfolders too, so a database under another ending would
    // not be noticed.
    QDirIterator found(folder, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    return files;
}

TEST(ProgramStartTest, AWorkstationSetUpForAServerOffersItAndMakesNoDemoDatabase)
{
    QTemporaryDir home;
    test::ScopedEnv homeEnv("QOR_HOME", home.path().toUtf8());
    test::ScopedEnv password("QOR_DEMO_PASSWORD", std::nullopt);
    test::ScopedEnv server("QOR_SERVER", QByteArray("127.0.0.1:1"));
    RegisterEmbeddedServer(EmbeddedDemoPassword());
    test::ScriptedDialogs dialogs;

    QString offered;
    TUserRec userRec;
    quint8 adminLevel = 0;
    const bool loggedIn = RunMainLogin(QString(), false, true, userRec, adminLevel, [&](TfrmLogin& dialog) {
        // The text is copied while the dialog is at hand, for the check after the login has
        // returned.
        offered = dialog.findChild<QComboBox*>(QStringLiteral("cbServer"))->currentText();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(offered, "127.0.0.1:1");
    // A try block rather than a throw check, because both the error code and the text are
    // examined. Reaching ADD_FAILURE means the embedded server was offered in spite of the
    // configured one.
    try {
        CreateFacadeChannel(QStringLiteral("embedded"));
        ADD_FAILURE() << "the embedded server started";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kServerUnavailable);
        EXPECT_TRUE(error.Message().contains("127.0.0.1:1")) << error.Message().toStdString();
    }
    EXPECT_EQ(DatabaseFilesIn(home.path()), QStringList());
    EXPECT_TRUE(dialogs.Calls().empty()) << "no demo password";
    SetEmbeddedEndpointFactory(nullptr);
}

// A loopback port that takes connections and never answers; closed when it goes.
class SilentPort {
public:
    // The port is left at zero, so the system picks a free one. Nothing accepts the connections:
    // the system completes them from the listen queue, and the client then waits for bytes that
    // never come.
    SilentPort() : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The order matters and the chain stops at the first failure. getsockname comes last
        // because it overwrites the address with the port the system chose.
        EXPECT_TRUE(m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                    ::listen(m_socket, 4) == 0 && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(m_socket); }
    // A copy would close the same descriptor a second time, so copying is ruled out.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int Port() const { return m_port; }

private:
    int m_socket;
    int m_port = -1;
};

TEST(ProgramStartTest, HttpsChannelsTrustTheWorkstationsCaFile)
{
    // The file does not exist, so an error that names this path proves that the variable was taken
    // over.
    test::ScopedEnv caFile("QOR_CA_FILE", QByteArray("/nonexistent/clinic-ca.pem"));
    TrustWorkstationCaFile();
    // A listening port lets the connection succeed, so the failure belongs to the secure layer and
    // not to a refused connection.
    const SilentPort port;
    try {
        CreateFacadeChannel(QStringLiteral("https://127.0.0.1:%1").arg(port.Port()))->Call("SessionFacade", "Echo", {});
        ADD_FAILURE() << "no exception";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kSecureConnectionFailed);
        EXPECT_TRUE(error.Message().contains("/nonexistent/clinic-ca.pem")) << error.Message().toStdString();
    }
    // Empty options undo the CA file for the tests that follow.
    SetHttpChannelOptions({});
}

TEST(ProgramStartTest, BringToFrontRestoresAMinimizedWindow)
{
    QMainWindow window;
    window.showMinimized();
    BringToFront(window);
    // Qt calls a minimized window visible too, so this check, not the next, proves that the window
    // was restored.
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace qor
