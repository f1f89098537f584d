#include "QtPrinters.h"
#include "RegItem.h"
#include "SettingsStore.h"
#include "SettingsTreeText.h"
#include "SettingsValues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TreeText;

TEST(SettingsStoreKindTest, TheFirstPartOfAPathChoosesTheStore)
{
    const struct {
        const char* branch;
        std::optional<SettingsStoreKind> kind;
    } cases[] = {
        {"dbUser", SettingsStoreKind::UserDatabase},
        {"dbUserCommandList", SettingsStoreKind::UserDatabase},
        {"DBUSER", SettingsStoreKind::UserDatabase},
        {"dbCommon", SettingsStoreKind::CommonDatabase},
        {"dbCommonPatAttrib", SettingsStoreKind::CommonDatabase},
        {"dbcommonoverview", SettingsStoreKind::CommonDatabase},
        {"User", SettingsStoreKind::UserRegistry},
        {"login", SettingsStoreKind::UserRegistry},
        {"Common", SettingsStoreKind::MachineRegistry},
        {"IniUser", SettingsStoreKind::UserFile},
        {"INICOMMON", SettingsStoreKind::CommonFile},
        {"db", std::nullopt},
        {"dbOther", std::nullopt},
        {"Users", std::nullopt},
        {"IniUserForms", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreKindOf(c.branch), c.kind) << c.branch;
}

TEST(SettingsStoreKindTest, TheDatabaseStoresNeedServerAndTicket)
{
    TUserRec noTicket;
    noTicket.server = "embedded";
    for (SettingsStoreKind kind : {SettingsStoreKind::UserDatabase, SettingsStoreKind::CommonDatabase}) {
        EXPECT_THROW(MakeSettingsStore(kind, TUserRec{}), ESettingsError);
        EXPECT_THROW(MakeSettingsStore(kind, noTicket), ESettingsError);
    }
}

std::unique_ptr<TRegItem> SampleBranch(const QString& name, const QString& value)
{
    auto branch = std::make_unique<TRegItem>(name);
    branch->Add(std::make_unique<TRegItem>("Forms"))->Add(std::make_unique<TRegItem>("Caption", TRegDataType::dtString, value));
    return branch;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileSettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    QString m_fileName = m_dir.filePath("sub/IniUser.xml");
};

TEST_F(FileSettingsStoreTest, AFileNeverSavedLoadsAsNothing)
{
    EXPECT_EQ(MakeFileSettingsStore(m_fileName, SettingsFileAccess::OwnerOnly)->LoadBranch("IniUser"), nullptr);
}

TEST_F(FileSettingsStoreTest, ASavedBranchReplacesTheFileAndReadsBackUnchanged)
{
    auto store = MakeFileSettingsStore(m_fileName, SettingsFileAccess::OwnerOnly);
    store->SaveBranch(*SampleBranch("IniUser", "first"));
    store->SaveBranch(*SampleBranch("IniUser", "second"));
    EXPECT_EQ(TreeText(*store->LoadBranch("IniUser")), "IniUser:4={Forms:4={Caption:1=second}}");
}

TEST_F(FileSettingsStoreTest, FilesGetTheModeOfTheirAccess)
{
    const struct {
        SettingsFileAccess access;
        QFileDevice::Permissions permissions;
    } cases[] = {
        {SettingsFileAccess::OwnerOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner},
        {SettingsFileAccess::ReadableByAll,
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther},
    };
    for (const auto& c : cases) {
        QFile::remove(m_fileName);
        MakeFileSettingsStore(m_fileName, c.access)->SaveBranch(*SampleBranch("IniUser", "x"));
        const auto unixBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                              QFileDevice::ExeOther;
        EXPECT_EQ(QFile::permissions(m_fileName) & unixBits, c.permissions) << int(c.access);
    }
}

TEST_F(FileSettingsStoreTest, ACorruptFileIsReportedAndNeverReplaced)
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QFile file(m_fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<settings version=\"1\"><item name=");
    file.close();
    const QByteArray corrupt = FileBytes(m_fileName);

    auto store = MakeFileSettingsStore(m_fileName, SettingsFileAccess::OwnerOnly);
    try {
        store->LoadBranch("IniUser");
        ADD_FAILURE() << "a corrupt file loaded";
    } catch (const ESettingsError& error) {
        EXPECT_TRUE(error.Message().contains(m_fileName)) << error.Message().toStdString();
    }
    EXPECT_THROW(store->SaveBranch(*SampleBranch("IniUser", "new")), ESettingsError);
    EXPECT_EQ(FileBytes(m_fileName), corrupt);
}

TEST_F(FileSettingsStoreTest, AFolderThatCannotBeWrittenGivesAnErrorNamingTheFile)
{
    QFile blocker(m_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString fileName = m_dir.filePath("blocker/Kavlen/Qor/IniCommon.xml");
    try {
        MakeFileSettingsStore(fileName, SettingsFileAccess::ReadableByAll)->SaveBranch(*SampleBranch("IniCommon", "x"));
        ADD_FAILURE() << "the save was not reported";
    } catch (const ESettingsError& error) {
        EXPECT_TRUE(error.Message().startsWith("Cannot write the settings file \"" + fileName + "\""))
            << error.Message().toStdString();
    }
}

TEST(RegistrySettingsStoreTest, EachBranchIsAKeyBelowTheApplicationKey)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("registry.xml");
    auto store = MakeRegistrySettingsStore(std::make_unique<Registry>(fileName));
    EXPECT_EQ(store->LoadBranch("User"), nullptr);

    store->SaveBranch(*SampleBranch("User", "first"));
    store->SaveBranch(*SampleBranch("User", "second"));

    Registry registry(fileName);
    EXPECT_EQ(registry.ReadString("\\software\\Kavlen\\Qor\\User\\Forms", "Caption"), "second");
    EXPECT_FALSE(registry.KeyExists("\\software\\Kavlen\\Qor\\Login"));
    EXPECT_EQ(TreeText(*store->LoadBranch("user")), "user:4={Forms:4={Caption:1=second}}");
}

} // namespace
} // namespace qor
