/*
 * Runs the built console as a separate process and judges the register import from outside: by its
 * exit code, its error output and the modules left in the embedded database. Each test has two
 * temporary folders of its own, one passed on as QOR_HOME and one for the register file, so the
 * first run in a test meets a user without a demo server. Run hands over arguments, input and
 * environment and returns a TRun. Stored then opens the database of the same home from the test
 * process, after the program has ended.
 */
#include "Database.h"
#include "DemoPluginRows.h"
#include "ModuleRegisterFile.h"
#include "ScopedEnv.h"
#include "ServerAssembly.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr auto kDemoPassword = "command-demo-pw";
// Applied separately to the start, to the end and to the wait after a kill, so a hanging run can
// take longer than these two minutes in all.
constexpr int kTimeoutMSecs = 120000;

// An exitCode still at -1 means a run that timed out; it matches none of the codes 0, 1 and 2 that
// the tests expect.
struct TRun {
    int exitCode = -1;
    QByteArray errors;
};

// The built console run as a user runs it from a shell: a fresh user folder, whose embedded demo
// server the program makes itself, the register file and the user on the command line, the
// password on the input.
class QorAdminImportCommandTest : public ::testing::Test {
protected:
    QString RegisterFile()
    {
        const QString path = m_files.filePath(QStringLiteral("modules.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // replace changes the array it is called on, hence the copy of the shared constant. The
        // file is flushed and closed when the QFile goes out of scope, before the program opens
        // it.
        file.write(QByteArray(test::kModuleRegisters).replace("%1", ""));
        return path;
    }

    // The import of the register file as the demo's administrator.
    QStringList ImportArguments()
    {
        return {QStringLiteral("--import-register"), RegisterFile(), QStringLiteral("--user"), QStringLiteral("admin")};
    }

    // Without a demo password the program makes the demo with a new one of its own.
    TRun Run(const QStringList& arguments, const QByteArray& input, const char* demoPassword = kDemoPassword)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QOR_HOME"), m_home.path());
        // Removed first, so that a null demoPassword leaves the variable unset even if the shell
        // that runs the tests has it.
        environment.remove(QStringLiteral("QOR_DEMO_PASSWORD"));
        environment.remove(QStringLiteral("QOR_NONINTERACTIVE"));
        if (demoPassword)
            environment.insert(QStringLiteral("QOR_DEMO_PASSWORD"), QString::fromLatin1(demoPassword));
        // Qt's offscreen platform lets the program start on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QOR_ADMIN_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForStarted(kTimeoutMSecs)) << program.errorString().toStdString();
        program.write(input);
        // Gives the program an end of file after the input, so that it cannot wait for more until
        // the timeout.
        program.closeWriteChannel();
        if (!program.waitForFinished(kTimeoutMSecs)) {
            ADD_FAILURE() << "the program did not end: " << program.readAllStandardError().constData();
            program.kill();
            program.waitForFinished(kTimeoutMSecs);
            return {};
        }
        // A crash has to be caught here, since QProcess gives a meaningful exitCode only after a
        // normal exit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardError()};
    }

    // The external modules of the file that the embedded server of the user folder holds.
    QStringList Stored()
    {
        const test::ScopedEnv home("QOR_HOME", m_home.path().toUtf8());
        const QString path = DefaultEmbeddedDatabasePath();
        // The marker entry keeps two outcomes apart: an empty list means that the server was made
        // and holds neither module, not that the run ended before making one.
        if (!QFile::exists(path))
            return {QStringLiteral("(no embedded server)")};
        Database database(QStringLiteral("sqlite:") + path);
        return test::StoredModules(database);
    }

    QTemporaryDir m_home;
    QTemporaryDir m_files;
};

TEST_F(QorAdminImportCommandTest, TheAdministratorsPasswordOnTheInputImportsTheFileWithoutAWindow)
{
    const TRun run = Run(ImportArguments(), QByteArray(kDemoPassword) + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors.constData();
    EXPECT_EQ(Stored(), QStringList({"Dental chart", "Lab viewer"}));
}

// The demo the console makes holds our demo plug-ins as the client's and the server's do.
TEST_F(QorAdminImportCommandTest, TheDemoTheConsoleMakesKeepsOurDemoPlugins)
{
    const TRun run = Run(ImportArguments(), QByteArray(kDemoPassword) + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
    const test::ScopedEnv home("QOR_HOME", m_home.path().toUtf8());
    Database database(QStringLiteral("sqlite:") + DefaultEmbeddedDatabasePath());
    EXPECT_EQ(test::MissingDemoPluginRows(database), QStringList());
}

TEST_F(QorAdminImportCommandTest, ANewUsersFirstImportSaysTheNewDemoPasswordInsteadOfWaitingForAClick)
{
    const QStringList import = ImportArguments();
    const TRun first = Run(import, "guess\n", nullptr);
    EXPECT_EQ(first.exitCode, 1) << first.errors.constData();
    const QByteArray said = "log in with the password: ";
    const qsizetype at = first.errors.indexOf(said);
    ASSERT_GE(at, 0) << first.errors.constData();
    // Takes what stands between the marker and the line break: "log in with the password: abc\n"
    // gives "abc".
    const QByteArray password = first.errors.mid(at + said.size()).split('\n').value(0).trimmed();
    ASSERT_FALSE(password.isEmpty());
    // The failed run must have made the server already, as the second run logs in to it with the
    // password just read.
    EXPECT_TRUE(Stored().isEmpty());

    const TRun second = Run(import, password + "\n", nullptr);
    EXPECT_EQ(second.exitCode, 0) << second.errors.constData();
    EXPECT_FALSE(second.errors.contains(said)) << "the demo is made once";
    EXPECT_EQ(Stored(), QStringList({"Dental chart", "Lab viewer"}));
}

// The cases share one home, so the server made by an earlier case serves the later ones, and the
// one check at the end covers them all.
TEST_F(QorAdminImportCommandTest, AWrongMissingOrArgumentPasswordImportsNothingAndSaysWhy)
{
    const QStringList import = ImportArguments();
    const QString file = import.at(1);
    struct Case {
        const char* what;
        QStringList arguments;
        QByteArray input;
        int exitCode;
        const char* said;
    } cases[] = {
        {"a wrong password", import, "wrong\n", 1, ""},
        {"no input at all", import, "", 1, ""},
        {"the password as an argument", import + QStringList{QStringLiteral("--password"), kDemoPassword},
         QByteArray(kDemoPassword) + "\n", 2, "password"},
        {"no user", {QStringLiteral("--import-register"), file}, QByteArray(kDemoPassword) + "\n", 2, "Usage:"},
    };
    for (const Case& c : cases) {
        const TRun run = Run(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors.constData();
        EXPECT_FALSE(run.errors.trimmed().isEmpty()) << c.what;
        EXPECT_TRUE(run.errors.contains(c.said)) << c.what << ": " << run.errors.constData();
        // The program has this password in its environment, and in one case on its command line
        // too, so a message quoting either would be noticed here.
        EXPECT_FALSE(run.errors.contains(kDemoPassword)) << c.what << ": the password is not echoed";
    }
    EXPECT_TRUE(Stored().isEmpty()) << Stored().join(',').toStdString();
}

} // namespace
} // namespace qor
