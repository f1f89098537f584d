/*
 * Calls the register import inside the test process by each of its ways in: the function, the
 * command line and the bus object. The fixture joins an embedded server world, scripted dialogs
 * and a folder for register files. Tests write a file, import it and then compare the modules in
 * the world's database with the session calls the world recorded. Those calls add up over a test,
 * so later expectations include the log-ins of earlier imports.
 */
#include "AdminServerWorld.h"
#include "ModuleRegisterFile.h"
#include "QorRegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Register files imported into the embedded demo server as its administrator.
class QorRegImportTest : public ::testing::Test {
protected:
    // The text in between takes the place of "%1", so a register given here is the second of the
    // file and Lab viewer becomes the third. A repeated name overwrites the earlier file.
    QString File(const char* name, const char* between = "")
    {
        const QString path = m_files.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(test::kModuleRegisters).replace("%1", between));
        return path;
    }
    QStringList Stored() { return test::StoredModules(m_world.Db()); }
    QStringList SessionCalls() const { return m_world.Calls().filter(QStringLiteral("SessionFacade.")); }
    void Import(const QString& password, const QString& file, EnumImportMode mode = imHidden)
    {
        ImportQorData(QStringLiteral("admin"), password, QStringLiteral("embedded"), file, 0, mode);
    }
    static QString Password() { return QString::fromLatin1(test::TAdminServerWorld::kDemoPassword); }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_files;
};

TEST_F(QorRegImportTest, EachCallLogsInImportsAndLogsOutOnItsOwnSession)
{
    const QString file = File("modules.xml");
    Import(Password(), file);
    EXPECT_EQ(Stored(), QStringList({"Dental chart", "Lab viewer"}));
    // Imported a second time to show that no session is carried over: the pair of log-in and
    // log-out has to appear twice.
    Import(Password(), file);
    EXPECT_EQ(SessionCalls(),
              QStringList({"SessionFacade.Login", "SessionFacade.Logout", "SessionFacade.Login", "SessionFacade.Logout"}));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "a hidden import shows nothing";

    // A file that is not there imports nothing and still logs out.
    Import(Password(), m_files.filePath(QStringLiteral("missing.xml")));
    // Three imports with two session calls each make 6; a missing log-out of the last one would
    // leave 5.
    EXPECT_EQ(SessionCalls().size(), 6);
}

TEST_F(QorRegImportTest, AFailedLoginOrHiddenImportFailsTheCallWithoutALogout)
{
    // The added register has a ClassID but no Name. Its place between the good ones lets the test
    // see what happens to the register before it and to the one after it.
    const QString file = File("modules.xml", "<RegExtModule><ClassID>{7}</ClassID></RegExtModule>\n");
    EXPECT_THROW(Import(QStringLiteral("wrong"), file), std::exception);
    EXPECT_TRUE(Stored().isEmpty());
    // The refused log-in is recorded as a call too, and no log-out follows it.
    EXPECT_EQ(SessionCalls(), QStringList({"SessionFacade.Login"}));

    try {
        Import(Password(), file);
        ADD_FAILURE() << "the nameless register was imported";
    } catch (const std::exception& failure) {
        // Registers are counted from 1: Dental chart is 1 and the nameless one 2.
        EXPECT_STREQ(failure.what(), "Integrated software: register 2 of the file has no Name");
    }
    EXPECT_EQ(Stored(), QStringList({"Dental chart"})) << "the register before it stays imported";
    // One log-in from the wrong password and one from the import that threw.
    EXPECT_EQ(SessionCalls(), QStringList({"SessionFacade.Login", "SessionFacade.Login"}));

    // Shown, an automatic import's failure lets the call end with the log-out.
    m_dialogs.AnswerMessage(mrOk);
    // The answer is scripted beforehand because the message comes up during this call. Unlike the
    // hidden import of the same file, this one must not throw.
    Import(Password(), file, imAuto);
    EXPECT_EQ(SessionCalls().last(), "SessionFacade.Logout");
    // Asserted rather than expected, since front() below needs an element.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Integrated software: register 2 of the file has no Name");
}

TEST_F(QorRegImportTest, TheCommandLineTakesThePasswordFromTheInputOnly)
{
    const QString file = File("modules.xml");
    struct Case {
        const char* what;
        QStringList arguments;
        QString input;
        std::optional<int> code;
    } cases[] = {
        {"no import asked", {"qor-admin", "--screenshot=x.png"}, QString(), std::nullopt},
        {"no user", {"qor-admin", "--import-register", file}, Password(), 2},
        {"an unknown mode", {"qor-admin", "--import-register", file, "--user", "admin", "--mode", "quiet"}, Password(), 2},
        {"a journal type that is no number",
         {"qor-admin", "--import-register", file, "--user", "admin", "--journal-type", "x"},
         Password(),
         2},
        {"a wrong password", {"qor-admin", "--import-register", file, "--user", "admin"}, QStringLiteral("wrong"), 1},
        {"the import", {"qor-admin", "--import-register", file, "--user", "admin"}, Password() + "\n", 0},
    };
    for (const Case& c : cases) {
        // The case is const, while QTextStream needs a pointer to a string it may change.
        QString input = c.input;
        QString errors;
        QTextStream in(&input);
        QTextStream err(&errors);
        // Compared as optionals, so "no import asked" has to give no value at all; a 0 would fail
        // the case.
        EXPECT_EQ(RunRegisterImportCommand(c.arguments, in, err), c.code) << c.what;
        // Some error text is required for codes 1 and 2, and none is allowed for code 0 or when no
        // import was asked.
        EXPECT_EQ(errors.isEmpty(), !c.code || *c.code == 0) << c.what << ": " << errors.toStdString();
    }
    EXPECT_EQ(Stored(), QStringList({"Dental chart", "Lab viewer"}));
}

// The third case has no --user and still counts as hidden: the mode decides, not whether the
// command is complete. The second shows that a missing --mode means hidden.
TEST(IsHiddenRegisterImportCommand, OnlyAnImportInHiddenModeRunsWithoutWindows)
{
    const struct {
        QStringList arguments;
        bool hidden;
    } cases[] = {
        {{"qor-admin"}, false},
        {{"qor-admin", "--import-register", "f.xml", "--user", "admin"}, true},
        {{"qor-admin", "--import-register", "f.xml", "--mode", "hidden"}, true},
        {{"qor-admin", "--import-register", "f.xml", "--mode", "auto"}, false},
        {{"qor-admin", "--import-register", "f.xml", "--mode", "normal"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHiddenRegisterImportCommand(c.arguments), c.hidden) << c.arguments.join(' ').toStdString();
}

TEST_F(QorRegImportTest, OtherProgramsImportThroughTheSessionBus)
{
    // A bus of the test's own, so the user's session bus is neither needed nor touched. The daemon
    // prints its address on descriptor 1, its standard output, and --nofork keeps it the very
    // process that terminate reaches below.
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(10000) || !daemon.waitForReadyRead(10000))
        GTEST_SKIP() << "dbus-daemon could not be started";
    // The address comes as a line; its line break is no part of the address and has to go.
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        // Two named connections let one process play both the program offering the service and the
        // one calling it.
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("regimport-service"));
        QDBusConnection caller = QDBusConnection::connectToBus(address, QStringLiteral("regimport-caller"));
        ASSERT_TRUE(service.isConnected() && caller.isConnected());
        QObject owner;
        ASSERT_TRUE(RegisterQorRegImport(service, &owner));
        // A bus name has one owner at a time, and the other connection holds it.
        EXPECT_FALSE(RegisterQorRegImport(caller, &owner)) << "the service is one program's";

        // The arguments follow the slot's parameters in order and type: four strings, then the
        // journal type 0 and the mode as integers.
        const auto call = [&](const QString& password, int mode) {
            QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(regimportbus::kService),
                                                                  QLatin1String(regimportbus::kPath),
                                                                  QLatin1String(regimportbus::kInterface),
                                                                  QStringLiteral("ImportQorData"));
            message << QStringLiteral("admin") << password << QStringLiteral("embedded") << File("bus.xml") << 0 << mode;
            // BlockWithGui keeps an event loop running during the wait. The service's object lives
            // in this same thread and needs that loop to run its slot; a plain blocking call would
            // wait for an answer that cannot come.
            return caller.call(message, QDBus::BlockWithGui);
        };
        const QDBusMessage refused = call(QStringLiteral("wrong"), imHidden);
        EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(refused.errorName(), QLatin1String(regimportbus::kErrorFailed));
        EXPECT_FALSE(refused.errorMessage().isEmpty());
        // The password is right here, so the mode 7, outside 0 to 2, is what gets the call
        // refused.
        EXPECT_EQ(call(Password(), 7).type(), QDBusMessage::ErrorMessage) << "no such mode";
        EXPECT_EQ(call(Password(), imHidden).type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(Stored(), QStringList({"Dental chart", "Lab viewer"}));
    }
    // Done after the block, because a connection closes only when the last QDBusConnection
    // referring to it is gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("regimport-service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("regimport-caller"));
    daemon.terminate();
    daemon.waitForFinished(10000);
}

} // namespace
} // namespace qor
