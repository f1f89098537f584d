/*
 * Checks which stored import programs TPupilImportLauncher starts and what it passes to them. A
 * test adds rows to school_import_programs with Install, then calls Launch, whose callback records
 * the program, arguments and environment in m_started, so no process runs. The launcher hands back
 * its program file through m_held, and the tests use that to look at the file on disk while it is
 * held and after it is let go.
 */
#include "PupilImportLauncher.h"

#include "ClassAdminServer.h"
#include "FakeFrameDataServices.h"
#include "ScriptedDialogs.h"
#include "SignedProgramFile.h"
#include "SqlQuery.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A file that cannot be opened gives empty bytes, just as an empty file does.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct StartedProgram {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

class PupilImportLauncherTest : public test::ClassAdminWorld {
protected:
    void SetUp() override
    {
        ClassAdminWorld::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it uses the world's members.
        if (IsSkipped())
            return;
        m_session.serverName = QString::fromLatin1(kEmbeddedServerName);
        m_session.ticket = m_anna;
        m_session.unitId = m_norrby;
    }

    void Install(const QString& description, const QByteArray& signature)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO school_import_programs (description, exe, signature) "
                                      "VALUES (:description, :exe, :signature)"))
            .Bind(QStringLiteral("description"), description)
            .Bind(QStringLiteral("exe"), FileBytes(QStringLiteral(QOR_SIGNED_PROGRAM)))
            .Bind(QStringLiteral("signature"), signature)
            .Exec();
    }
    QByteArray BuiltSignature() const { return FileBytes(QStringLiteral(QOR_SIGNED_PROGRAM) + QStringLiteral(".sig")); }

    bool Launch(const QString& format)
    {
        // The key file holds hex text, which is turned into raw bytes for the launcher.
        const QByteArray key = QByteArray::fromHex(FileBytes(QStringLiteral(QOR_DEMO_PUBLIC_KEY)).trimmed());
        TPupilImportLauncher launcher(
            m_session, key, [this](const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
                m_started.append({program, arguments, environment});
                // True tells the launcher that the start succeeded.
                return true;
            });
        return launcher.Launch(format, m_held);
    }

    test::FakeFrameDataServices m_session;
    test::ScriptedDialogs m_dialogs;
    std::unique_ptr<TSignedProgramFile> m_held;
    QList<StartedProgram> m_started;
};

TEST_P(PupilImportLauncherTest, TheChosenProgramStartsWithTheServerOnItsCommandLineAndTheTicketInItsEnvironment)
{
    Install(QStringLiteral("Other format"), BuiltSignature());
    Install(QStringLiteral("Pupil list (CSV)"), BuiltSignature());
    ASSERT_TRUE(Launch(QStringLiteral("Pupil list (CSV)")));
    ASSERT_EQ(m_started.size(), 1);
    const StartedProgram& started = m_started.first();
    ASSERT_TRUE(m_held);
    EXPECT_EQ(started.program, m_held->FileName());
    EXPECT_EQ(started.arguments, (QStringList{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                                              QString::fromLatin1(kEmbeddedServerName)}));
    // The ticket must reach the program through the environment alone, so no argument may contain
    // it.
    EXPECT_FALSE(started.arguments.join(QLatin1Char(' ')).contains(m_anna));
    EXPECT_EQ(started.environment.value(QString::fromLatin1(kImportTicketVariable)), m_anna);
    EXPECT_EQ(FileBytes(m_held->FileName()), FileBytes(QStringLiteral(QOR_SIGNED_PROGRAM)));
    // Only these three permissions are checked: others may not read the copy, and neither group
    // nor others may run it.
    EXPECT_EQ(QFile::permissions(m_held->FileName()) & (QFileDevice::ExeGroup | QFileDevice::ExeOther | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(m_dialogs.Calls().empty());
    // The name is kept first because reset destroys the object that knows it; the file must go
    // with that object.
    const QString fileName = m_held->FileName();
    m_held.reset();
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST_P(PupilImportLauncherTest, AMissingOrUnverifiedProgramIsNotStarted)
{
    Install(QStringLiteral("Tampered"), QByteArray(64, '\0'));
    // Both answers are queued before the launches: one for the description that has no row, one
    // for the row whose signature does not verify.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(Launch(QStringLiteral("Pupil list (CSV)")));
    EXPECT_FALSE(Launch(QStringLiteral("Tampered")));
    EXPECT_TRUE(m_started.isEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Import file is not installed"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtConfirmation);
    EXPECT_TRUE(m_dialogs.Calls()[1].text.contains(QStringLiteral("signature")));
    // A refused program leaves m_held set, but its file is no longer on disk.
    ASSERT_TRUE(m_held);
    EXPECT_FALSE(QFile::exists(m_held->FileName()));
}

INSTANTIATE_TEST_SUITE_P(Backends, PupilImportLauncherTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
