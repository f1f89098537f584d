#include "Error.h"
#include "SingleInstance.h"
#include "ScopedEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qor;
using qor::test::ScopedEnv;

namespace {

constexpr int kAlreadyRunning = 3; // exit code of a probe that gave way
constexpr int kWaitMSecs = 15000;
const QString kKey = QStringLiteral("QorGuardTest");

// Runs probes and guards with the runtime folder pointed at a fresh folder.
class SingleInstance : public ::testing::Test {
protected:
    QString OutputFile(int probe) const { return runtime.filePath(QStringLiteral("received-%1.txt").arg(probe)); }

    // Starts a probe; a primary is waited for until it says it is ready.
    std::unique_ptr<QProcess> StartProbe(int probe, const QStringList& handOver)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(SINGLE_INSTANCE_PROBE));
        process->setArguments(QStringList{kKey, OutputFile(probe)} + handOver);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        EXPECT_TRUE(process->waitForStarted(kWaitMSecs));
        return process;
    }

    static bool WaitUntilReady(QProcess& process)
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(kWaitMSecs))
                return false;
        }
        return process.readLine() == "ready\n";
    }

    static int ExitCodeOf(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(kWaitMSecs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }

    QStringList Received(int probe) const
    {
        QFile file(OutputFile(probe));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<nothing received>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

    QTemporaryDir runtime;
    ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
};

TEST_F(SingleInstance, SecondStartHandsItsArgumentsToTheFirstAndGivesWay)
{
    const QStringList handOver{QStringLiteral("--open"), QStringLiteral("patient 42"), QStringLiteral("Ærø Øst"), QString()};
    auto first = StartProbe(1, {});
    ASSERT_TRUE(WaitUntilReady(*first));

    auto second = StartProbe(2, handOver);

    EXPECT_EQ(ExitCodeOf(*second), kAlreadyRunning);
    EXPECT_EQ(ExitCodeOf(*first), 0);
    EXPECT_EQ(Received(1), handOver);
    EXPECT_FALSE(QFileInfo::exists(OutputFile(2)));
}

TEST_F(SingleInstance, LockOfAKilledPrimaryDoesNotBlockTheNext)
{
    auto killed = StartProbe(1, {});
    ASSERT_TRUE(WaitUntilReady(*killed));
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(kWaitMSecs));
    ASSERT_TRUE(QFileInfo::exists(runtime.filePath(kKey + QStringLiteral(".lock"))));

    auto next = StartProbe(2, {});
    ASSERT_TRUE(WaitUntilReady(*next));
    auto later = StartProbe(3, {QStringLiteral("after the crash")});

    EXPECT_EQ(ExitCodeOf(*later), kAlreadyRunning);
    EXPECT_EQ(ExitCodeOf(*next), 0);
    EXPECT_EQ(Received(2), QStringList{QStringLiteral("after the crash")});
}

TEST_F(SingleInstance, PrimaryInThisProcessSignalsEachHandOver)
{
    SingleInstanceGuard guard(kKey);
    ASSERT_TRUE(guard.TryBecomePrimary({}));
    EXPECT_TRUE(guard.IsPrimary());
    EXPECT_TRUE(guard.TryBecomePrimary({})) << "asking again changes nothing";
    struct stat socketInfo {};
    ASSERT_EQ(::stat(QFile::encodeName(guard.ServerName()).constData(), &socketInfo), 0);
    EXPECT_TRUE(S_ISSOCK(socketInfo.st_mode));
    EXPECT_EQ(socketInfo.st_mode & 077, 0u) << "only this user may connect";
    QSignalSpy activations(&guard, &SingleInstanceGuard::ActivationRequested);

    for (const QStringList& handOver : {QStringList{QStringLiteral("one")}, QStringList{}}) {
        auto probe = StartProbe(1, handOver);
        ASSERT_TRUE(activations.wait(kWaitMSecs));
        EXPECT_EQ(activations.takeFirst().at(0).toStringList(), handOver);
        EXPECT_EQ(ExitCodeOf(*probe), kAlreadyRunning);
    }
}

TEST_F(SingleInstance, FreedPrimaryMakesRoomForANewOne)
{
    auto first = std::make_unique<SingleInstanceGuard>(kKey);
    ASSERT_TRUE(first->TryBecomePrimary({}));
    first.reset();

    auto probe = StartProbe(1, {});
    ASSERT_TRUE(WaitUntilReady(*probe));
    auto later = StartProbe(2, {QStringLiteral("x")});
    EXPECT_EQ(ExitCodeOf(*later), kAlreadyRunning);
    EXPECT_EQ(ExitCodeOf(*probe), 0);
}

TEST_F(SingleInstance, MalformedHandOverIsDroppedWithoutActivation)
{
    const struct {
        const char* what;
        QByteArray message;
    } cases[] = {
        {"announces more than the limit", QByteArray("\xFF\xFF\xFF\xFF", 4)},
        {"argument without its end", QByteArray("\x00\x00\x00\x03"
                                                "abc",
                                                7)},
    };
    SingleInstanceGuard guard(kKey);
    ASSERT_TRUE(guard.TryBecomePrimary({}));
    QSignalSpy activations(&guard, &SingleInstanceGuard::ActivationRequested);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLocalSocket client;
        QSignalSpy disconnected(&client, &QLocalSocket::disconnected);
        client.connectToServer(guard.ServerName());
        ASSERT_TRUE(client.waitForConnected(kWaitMSecs));
        client.write(c.message);

        ASSERT_TRUE(disconnected.wait(kWaitMSecs));
        EXPECT_EQ(client.readAll(), QByteArray()) << "no acknowledgement";
    }
    EXPECT_EQ(activations.count(), 0);
}

TEST_F(SingleInstance, KeyIsRequired)
{
    EXPECT_THROW(SingleInstanceGuard{QString()}, Exception);
}

} // namespace
