/*
 * Runs the built client as a separate process and judges it from outside, by its error output, its
 * exit state and the picture it saves. Each test has a temporary user data folder, handed to the
 * client as QOR_HOME, so clients of one test share their data and those of different tests do not.
 * One test starts two clients on the same folder, the other prepares a silent login first and then
 * lets the client take a screenshot.
 */
#include "QtPrinters.h"
#include "SilentDemoLogin.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr auto kPassword = "program-pw";
// The limit of a single wait, not of a test: WaitForErrorOutput starts it anew for every read.
constexpr int kStartTimeoutMSecs = 60000;

// Starts the built client on a user data folder of its own, offscreen.
class QorProgramTest : public ::testing::Test {
protected:
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QOR_HOME"), m_home.path());
        environment.insert(QStringLiteral("QOR_DEMO_PASSWORD"), QString::fromLatin1(kPassword));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Switches on the info messages of the client's "qor.program" category, among them the
        // line the first test waits for.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qor.program.info=true"));
        return environment;
    }

    void Start(QProcess& process, const QStringList& arguments = {}, bool nonInteractive = false) const
    {
        QProcessEnvironment environment = Environment();
        if (nonInteractive)
            environment.insert(QStringLiteral("QOR_NONINTERACTIVE"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QOR_PROGRAM), arguments);
        // A failed ASSERT returns from this helper only; the calling test goes on to its next
        // line.
        ASSERT_TRUE(process.waitForStarted(kStartTimeoutMSecs)) << process.errorString().toStdString();
    }

    // Reads the error output until it holds text; false when the process ended first.
    static bool WaitForErrorOutput(QProcess& process, const QByteArray& text, QByteArray& seen)
    {
        // waitForReadyRead watches the current read channel, which is standard output by default,
        // so error output alone would not wake it.
        process.setReadChannel(QProcess::StandardError);
        while (!seen.contains(text)) {
            // Also false when nothing arrives within the time limit, although the process still
            // runs.
            if (!process.waitForReadyRead(kStartTimeoutMSecs))
                return false;
            // Appended rather than replaced, so that a text split over two reads, "Running as the"
            // and " first instance", is still found.
            seen += process.readAllStandardError();
        }
        return true;
    }

    // The embedded server of the folder, made here, with anna signed on as the account running
    // the tests and the silent login switched on.
    void PrepareSilentLogin() const { test::PrepareSilentDemoLogin(m_home.path(), QString::fromLatin1(kPassword)); }

    QTemporaryDir m_home;
};

TEST_F(QorProgramTest, ASecondStartSaysSoAndEndsWhileTheFirstRunsOn)
{
    QProcess first;
    Start(first);
    QByteArray firstOutput;
    // The second client may start only when the first holds the instance; without this wait either
    // of them could become the first.
    ASSERT_TRUE(WaitForErrorOutput(first, "Running as the first instance", firstOutput)) << firstOutput.constData();

    QProcess second;
    // Non-interactive, so that the message comes as text on the error output instead of in a
    // window nobody closes.
    Start(second, {}, true);
    ASSERT_TRUE(second.waitForFinished(kStartTimeoutMSecs));
    const QByteArray secondOutput = second.readAllStandardError();

    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(secondOutput.count("Application already running.\n"), 1) << secondOutput.constData();
    EXPECT_FALSE(secondOutput.contains("Running as the first instance"));
    EXPECT_EQ(first.state(), QProcess::Running);

    // Nobody closes the first client's window, so it is killed, and waited for so that it has
    // ended before the fixture removes its folder.
    first.kill();
    first.waitForFinished(kStartTimeoutMSecs);
}

TEST_F(QorProgramTest, TheMainWindowAfterASilentLoginOnTheEmbeddedServer)
{
    PrepareSilentLogin();
    const QString picture = QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("qor-main-window.png"));
    // A picture left by an earlier run would pass the checks below even if this client saved none.
    QFile::remove(picture);

    QProcess client;
    Start(client, {QStringLiteral("--screenshot=") + picture}, true);
    ASSERT_TRUE(client.waitForFinished(kStartTimeoutMSecs));
    const QByteArray output = client.readAllStandardError();

    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << output.constData();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull()) << output.constData();
    EXPECT_GE(image.width(), 800);
    EXPECT_GE(image.height(), 600);
}

} // namespace
} // namespace qor
