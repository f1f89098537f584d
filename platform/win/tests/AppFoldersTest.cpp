#include "AppFolders.h"
#include "Error.h"
#include "ScopedEnv.h"
#include "FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qor;
using qor::test::ModeOf;
using qor::test::ScopedEnv;

namespace {

class UserFolders : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return root.filePath(relative); }

    QTemporaryDir root;
    ScopedEnv qorHome{"QOR_HOME", root.filePath("home").toLocal8Bit()};
    ScopedEnv dataHome{"XDG_DATA_HOME", root.filePath("xdg-data").toLocal8Bit()};
};

TEST_F(UserFolders, UserDataFolderIsCreatedPrivateUnderQorHome)
{
    const QString folder = GetUserAppDataDir();

    EXPECT_EQ(folder, Path("home/Kavlen/Qor/"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(Path("home/Kavlen")), 0700u);
    EXPECT_EQ(GetUserAppDataDir(), folder) << "an existing folder is used as it is";
}

TEST_F(UserFolders, TrailingSlashOfQorHomeIsNotDoubled)
{
    const ScopedEnv home("QOR_HOME", root.filePath("home/").toLocal8Bit());
    EXPECT_EQ(GetUserAppDataDir(), Path("home/Kavlen/Qor/"));
}

TEST_F(UserFolders, WithoutQorHomeTheXdgDataHomeIsTheBase)
{
    const ScopedEnv home("QOR_HOME", std::nullopt);
    EXPECT_EQ(GetUserAppDataDir(), Path("xdg-data/Kavlen/Qor/"));
    EXPECT_EQ(ModeOf(Path("xdg-data/Kavlen/Qor")), 0700u);
}

TEST_F(UserFolders, LogFolderIsCreatedPrivateInsideTheDataFolder)
{
    const QString folder = GetUserLogDir();
    EXPECT_EQ(folder, Path("home/Kavlen/Qor/Log/"));
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST_F(UserFolders, TemporaryFolderIsPrivateInTheSessionsRuntimeFolderOrElseInTheDataFolder)
{
    const QString runtime = Path("run");
    ASSERT_TRUE(QDir().mkdir(runtime));
    const ScopedEnv session("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    EXPECT_EQ(GetUserTempDir(), Path("home/Kavlen/Qor/Temp/")) << "QOR_HOME keeps a test's files together";
    EXPECT_EQ(ModeOf(Path("home/Kavlen/Qor/Temp")), 0700u);
    {
        const ScopedEnv home("QOR_HOME", std::nullopt);
        EXPECT_EQ(GetUserTempDir(), Path("run/Kavlen/Qor/"));
        EXPECT_EQ(ModeOf(Path("run/Kavlen/Qor")), 0700u);
        const ScopedEnv noSession("XDG_RUNTIME_DIR", std::nullopt);
        EXPECT_EQ(GetUserTempDir(), Path("xdg-data/Kavlen/Qor/Temp/"));
    }
}

TEST_F(UserFolders, UnusableBaseThrowsInsteadOfFallingBack)
{
    struct Case {
        const char* what;
        QByteArray qorHome;
        QString blockingFile; // created as a plain file first, relative to the root
    };
    const Case cases[] = {
        {"QOR_HOME is a file", root.filePath("plain").toLocal8Bit(), QStringLiteral("plain")},
        {"a file stands where Kavlen belongs", root.filePath("home").toLocal8Bit(), QStringLiteral("home/Kavlen")},
        {"QOR_HOME is relative", QByteArray("relative/home"), QString()},
    };
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("home")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.blockingFile.isEmpty()) {
            QFile file(Path(c.blockingFile));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const ScopedEnv home("QOR_HOME", c.qorHome);
        try {
            GetUserAppDataDir();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromLocal8Bit(c.qorHome))) << error.what();
        }
        EXPECT_THROW(GetUserLogDir(), Exception);
    }
}

TEST(SystemFolders, FirstAbsoluteXdgEntryIsUsedWithoutCreatingIt)
{
    struct Case {
        const char* variable;
        std::optional<QByteArray> value;
        QString (*folder)();
        QString expected;
    };
    const Case cases[] = {
        {"XDG_DATA_DIRS", std::nullopt, GetCommonAppDataDir, QStringLiteral("/usr/local/share/Kavlen/Qor/")},
        {"XDG_DATA_DIRS", QByteArray(""), GetCommonAppDataDir, QStringLiteral("/usr/local/share/Kavlen/Qor/")},
        {"XDG_DATA_DIRS", QByteArray("/opt/a:/opt/b"), GetCommonAppDataDir, QStringLiteral("/opt/a/Kavlen/Qor/")},
        {"XDG_DATA_DIRS", QByteArray("::/opt/b/"), GetCommonAppDataDir, QStringLiteral("/opt/b/Kavlen/Qor/")},
        {"XDG_DATA_DIRS", QByteArray("rel/share:/opt/c"), GetCommonAppDataDir, QStringLiteral("/opt/c/Kavlen/Qor/")},
        {"XDG_CONFIG_DIRS", std::nullopt, GetMachineConfigDir, QStringLiteral("/etc/xdg/Kavlen/Qor/")},
        {"XDG_CONFIG_DIRS", QByteArray("/srv/conf/:/etc/xdg"), GetMachineConfigDir, QStringLiteral("/srv/conf/Kavlen/Qor/")},
        {"XDG_CONFIG_DIRS", QByteArray("conf"), GetMachineConfigDir, QStringLiteral("/etc/xdg/Kavlen/Qor/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("<unset>").constData());
        const ScopedEnv env(c.variable, c.value);
        EXPECT_EQ(c.folder(), c.expected) << c.variable;
    }
}

TEST(SystemFolders, AreNotCreated)
{
    QTemporaryDir root;
    const ScopedEnv data("XDG_DATA_DIRS", root.filePath("share").toLocal8Bit());
    const ScopedEnv config("XDG_CONFIG_DIRS", root.filePath("etc").toLocal8Bit());

    EXPECT_EQ(GetCommonAppDataDir(), root.filePath("share/Kavlen/Qor/"));
    EXPECT_EQ(GetMachineConfigDir(), root.filePath("etc/Kavlen/Qor/"));
    EXPECT_TRUE(QDir(root.path()).isEmpty());
}

} // namespace
