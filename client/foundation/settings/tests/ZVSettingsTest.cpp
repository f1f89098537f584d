/*
 * Runs TZVSettings, the LoadSettings function and the real local and database stores against an
 * in-process server, without any network. The fixture builds the server anew for each test and
 * redirects the local stores through environment variables; Login turns a demo user into the
 * TUserRec that selects whose settings are used. Most tests load a tree, change it through
 * TZVCustomSettings, save it and compare the text from TreeText or the write counts gathered by
 * CountingStore. A read back goes through a new TZVSettings in LoadAllAs, so it shows what was
 * stored and not what an earlier tree still holds.
 */
#include "CoreSchema.h"
#include "Database.h"
#include "DemoData.h"
#include "FacadeConnections.h"
#include "FacadeErrors.h"
#include "Migrations.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ServerEndpoint.h"
#include "ServerVersion.h"
#include "SessionFacadeOperations.h"
#include "FacadeProxy.h"
#include "SessionFacade.h"
#include "SettingsFacadeOperations.h"
#include "SettingsTreeText.h"
#include "SettingsValues.h"
#include "ZVCustomSettings.h"
#include "ZVSettings.h"
#include "Zlib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace qor {
namespace {

using test::TreeText;

constexpr auto kServer = "embedded";
constexpr auto kPassword = "demo-pw";
// The code as it arrives in EOleException::ErrorCode, with the facade base already added.
constexpr quint32 kAdminRightsRequired = kFacadeErrorBase + 197;

// Counts the branches written to each kind of store, passing everything on to the real stores.
class CountingStore final : public ISettingsStore {
public:
    // Keeps a reference to the counter, so the counter must outlive the store. The fixture passes
    // elements of its m_saves map, which stay in place when other kinds are added.
    CountingStore(std::unique_ptr<ISettingsStore> store, int& saves) : m_store(std::move(store)), m_saves(saves) {}

    std::unique_ptr<TRegItem> LoadBranch(const QString& branchName) override { return m_store->LoadBranch(branchName); }
    void SaveBranch(const TRegItem& branch) override
    {
        // Counted before the call is passed on, so a write that then throws counts too. That makes
        // an empty Writes() proof that no store was even asked to save.
        ++m_saves;
        m_store->SaveBranch(branch);
    }

private:
    std::unique_ptr<ISettingsStore> m_store;
    int& m_saves;
};

// An in-process server with the demo users (the system administrator "admin" and the
// clinicians "anna" and "mads"), and every local store inside a temporary folder.
class ZVSettingsTest : public ::testing::Test {
protected:
    // The order matters: the tables must exist before InitDemo fills them, and both facades must
    // be registered before the dispatcher is moved into the endpoint.
    void SetUp() override
    {
        auto database = std::make_shared<Database>("sqlite:" + m_dir.filePath("server.db"));
        RunMigrations(*database, CoreMigrations() + SettingsMigrations());
        InitDemo(*database, DemoOptions{kPassword});
        Dispatcher dispatcher;
        RegisterSessionFacade(dispatcher);
        RegisterSettingsFacade(dispatcher);
        auto endpoint = std::make_shared<ServerEndpoint>(std::move(database), std::move(dispatcher));
        // Ignores the server name and hands out the same endpoint each time, so sessions logged in
        // one after another in a test share one database.
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
    }

    // The factory is not a member of the fixture and would outlast it, together with the endpoint
    // its lambda holds.
    void TearDown() override { SetEmbeddedEndpointFactory(nullptr); }

    // Logs in for real, so the ticket is valid for direct facade calls as well. The client version
    // is the first two parts of the server's own: "3.2.1" would give "3.2". The returned record is
    // filled by position and depends on the field order of TUserRec.
    TUserRec Login(const QString& user)
    {
        const LoginResult login = FacadeProxy::Call({.serverName = kServer}, SessionFacade::Login, user, kPassword, "QorClient",
                                                    ServerVersion().section('.', 0, 1), std::nullopt);
        return {kServer, login.Ticket, login.UserDataID, login.UnitID, login.CustomerInfo, login.LoginName, login.UserID};
    }

    // A store that counts its writes in m_saves.
    std::unique_ptr<TZVSettings> CountingSettings(const TUserRec& userRec)
    {
        // The lambda uses the fixture's m_saves through this, so the returned settings must not be
        // used after the test has ended. Looking up m_saves[kind] adds a zero entry as soon as a
        // store is made.
        auto settings = TZVSettings::Create([this](SettingsStoreKind kind, const TUserRec& rec) {
            return std::make_unique<CountingStore>(MakeSettingsStore(kind, rec), m_saves[kind]);
        });
        settings->SetUserRec(userRec);
        return settings;
    }

    // The settings object lives only for this call; the tree belongs to the caller and does not
    // need it afterwards.
    std::unique_ptr<TRegItem> LoadAllAs(const TUserRec& userRec)
    {
        TZVSettings settings;
        settings.SetUserRec(userRec);
        return settings.LoadAll();
    }

    // The stores written to, with the number of branches each was given.
    std::map<SettingsStoreKind, int> Writes() const
    {
        std::map<SettingsStoreKind, int> writes;
        for (const auto& [kind, saves] : m_saves) {
            // Leaves out the zero entries that making a store creates, so a test can compare with
            // just the kinds it expects to be written.
            if (saves > 0)
                writes[kind] = saves;
        }
        return writes;
    }

    // Cleaned, so the result can be searched for as plain text in an error message.
    QString Path(const QString& relative) const { return QDir::cleanPath(m_dir.filePath(relative)); }

    // Declared before the environment variables because their values are built from its path.
    // Members are destroyed in reverse order, so the folder goes last of these four.
    QTemporaryDir m_dir;
    test::ScopedEnv m_home{"QOR_HOME", QFile::encodeName(m_dir.filePath("home"))};
    test::ScopedEnv m_data{"XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath("share"))};
    test::ScopedEnv m_config{"XDG_CONFIG_DIRS", QFile::encodeName(m_dir.filePath("etc"))};
    std::map<SettingsStoreKind, int> m_saves;
};

TEST_F(ZVSettingsTest, LoadAllGivesTheSixBranchesUnchangedAndEmptyBeforeAnythingIsSaved)
{
    EXPECT_EQ(TreeText(*LoadAllAs(Login("anna"))),
              "settings:4={dbUser:4=,dbCommon:4=,User:4=,Common:4=,IniUser:4=,IniCommon:4=}");
}

TEST_F(ZVSettingsTest, ATreeSavedThroughEveryStoreReadsBackInAnotherSession)
{
    const TUserRec anna = Login("anna");
    auto tree = LoadAllAs(anna);
    const QString values[][2] = {
        {"dbUser\\Frameset", "SlideWidth"}, {"dbCommon\\PatAttrib", "Shown"}, {"User\\Window", "Left"},
        {"Common\\Printing", "Copies"},     {"IniUser\\Forms\\Main", "Top"},  {"IniCommon\\Scanner", "Dpi"},
    };
    int number = 0;
    // Gives each value its own number in the order of the table, 1 for SlideWidth up to 6 for Dpi,
    // so a value that landed in the wrong branch would show up.
    for (const auto& [path, name] : values)
        TZVCustomSettings(tree.get(), path).WriteInteger(name, ++number);
    TZVCustomSettings(tree.get(), "IniUser\\Forms\\Main").WriteString("Caption", QString::fromUtf8("Översikt"));
    TZVSettings settings;
    settings.SetUserRec(anna);
    settings.SaveChanged(*tree);
    EXPECT_FALSE(tree->Changed());

    const auto readBack = LoadAllAs(Login("anna"));
    EXPECT_EQ(TreeText(*readBack), TreeText(*tree));
    EXPECT_EQ(readBack->Find("IniUser\\Forms\\Main\\Caption")->GetValueText(), QString::fromUtf8("Översikt"));

    // Looks past TZVSettings into the stores themselves: Left is third in the table and must be 3,
    // Copies is fourth and must be 4.
    EXPECT_EQ(Registry(RegistryRoot::CurrentUser).ReadInteger("\\software\\Kavlen\\Qor\\User\\Window", "Left"), 3);
    EXPECT_EQ(Registry(RegistryRoot::LocalMachine).ReadInteger("\\software\\Kavlen\\Qor\\Common\\Printing", "Copies"), 4);
    const QString userFile = Path("home/Kavlen/Qor/IniUser.xml");
    // The user's own file must not be readable by the group or by others.
    EXPECT_EQ(QFile::permissions(userFile) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(QFile::exists(Path("share/Kavlen/Qor/IniCommon.xml")));
    EXPECT_EQ(TreeText(*LoadAllAs(Login("mads"))->Find("dbUser")), "dbUser:4=") << "settings of another user";
}

TEST_F(ZVSettingsTest, SaveChangedWritesOnlyTheChangedBranches)
{
    auto settings = CountingSettings(Login("anna"));
    auto tree = settings->LoadAll();
    TZVCustomSettings(tree.get(), "dbCommon").WriteBool("Shown", true);
    TZVCustomSettings(tree.get(), "IniUser").WriteString("Last", "x");

    settings->SaveChanged(*tree);
    // Each of the two changed branches counts one write, however many values changed in it; the
    // four untouched branches must be missing from the map.
    const std::map<SettingsStoreKind, int> expected{{SettingsStoreKind::CommonDatabase, 1}, {SettingsStoreKind::UserFile, 1}};
    EXPECT_EQ(Writes(), expected);
    EXPECT_FALSE(tree->Changed());
    EXPECT_FALSE(QFile::exists(Path("share/Kavlen/Qor/IniCommon.xml")));

    // The first save cleared the change marks, so the counts must stay at one each and not rise to
    // two.
    settings->SaveChanged(*tree);
    EXPECT_EQ(Writes(), expected) << "an unchanged tree is not written again";
}

// IniUser alone could be saved; Scratch belongs to no store. The save must check the whole tree
// first, as a failure halfway would leave some branches written. IniUser keeps its change mark, so
// its change is not taken for saved.
TEST_F(ZVSettingsTest, AChangedBranchOfNoStoreStopsTheSaveBeforeAnythingIsWritten)
{
    auto settings = CountingSettings(Login("anna"));
    auto tree = settings->LoadAll();
    TZVCustomSettings(tree.get(), "IniUser").WriteString("Last", "x");
    TZVCustomSettings(tree.get(), "Scratch").WriteString("Last", "x");

    EXPECT_THROW(settings->SaveChanged(*tree), ESettingsError);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(tree->Find("IniUser")->Changed());
}

// Without SetUserRec, LoadAll throws, while Load answers a database path with null and still
// serves the local branches.
TEST_F(ZVSettingsTest, DatabaseBranchesNeedTheUserRecord)
{
    TZVSettings settings;
    EXPECT_THROW(settings.LoadAll(), ESettingsError);
    EXPECT_EQ(settings.Load("dbUser"), nullptr);
    EXPECT_TRUE(settings.Load("IniUser") != nullptr) << "the local stores need no user";
}

TEST_F(ZVSettingsTest, ACorruptSettingsFileIsReportedAndLeftAsItIs)
{
    const QString userFile = Path("home/Kavlen/Qor/IniUser.xml");
    // The folder is made by hand, since no store has written there yet in this test.
    QDir().mkpath(QFileInfo(userFile).absolutePath());
    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<settings version=\"9\"/>");
    file.close();

    auto settings = CountingSettings(Login("anna"));
    try {
        settings->LoadAll();
        // Reached only if LoadAll did not throw; without it, a silent read of the bad file would
        // pass.
        ADD_FAILURE() << "the corrupt file was read";
    } catch (const ESettingsError& error) {
        EXPECT_TRUE(error.Message().contains(userFile)) << error.Message().toStdString();
    }
    EXPECT_EQ(settings->Load("IniUser\\Forms"), nullptr);

    // Built by hand because LoadAll cannot deliver a tree here. The save must fail too: replacing
    // the file would destroy content that could not be read. The bytes are compared afterwards,
    // and the branch must still be marked as changed.
    TRegItem tree("settings");
    TZVCustomSettings(&tree, "IniUser").WriteString("Fresh", "x");
    EXPECT_THROW(settings->SaveChanged(tree), ESettingsError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "<settings version=\"9\"/>");
    EXPECT_TRUE(tree.Find("IniUser")->Changed());
}

TEST_F(ZVSettingsTest, ACorruptDatabaseBlobIsReportedAndNotOverwritten)
{
    const TUserRec anna = Login("anna");
    // The blob unpacks without trouble and has the version the format accepts in its outer
    // element; the error lies deeper, in an item of type 2, the type WriteInteger produces, whose
    // text "x" is no number.
    const QByteArray corrupt = ZlibCompress("<settings version=\"1\"><item name=\"A\" type=\"2\">x</item></settings>");
    // Goes straight to the facade, because TZVSettings would not write such a blob itself.
    FacadeProxy::Call({kServer, anna.ticket}, SettingsFacade::SaveSettings, SettingsScope::User, 0, "dbUser", corrupt);

    TZVSettings settings;
    settings.SetUserRec(anna);
    EXPECT_THROW(settings.LoadAll(), ESettingsError);
    TRegItem tree("settings");
    TZVCustomSettings(&tree, "dbUser").WriteInteger("A", 1);
    EXPECT_THROW(settings.SaveChanged(tree), ESettingsError);
    EXPECT_EQ(FacadeProxy::Call({kServer, anna.ticket}, SettingsFacade::LoadSettings, SettingsScope::User, 0, "dbUser"), corrupt);
}

// Runs its first half without a user record, as the login branch is needed before anyone has
// logged in. Once saved, the branch must still be absent from what LoadAll returns.
TEST_F(ZVSettingsTest, TheLoginBranchIsReadByItsOwnCallOnly)
{
    TZVSettings settings;
    EXPECT_EQ(TreeText(*settings.LoadLogin()), "Login:4=");
    TRegItem tree("settings");
    TZVCustomSettings(&tree, "Login").WriteString("LastUser", "anna");
    settings.SaveChanged(tree);

    EXPECT_EQ(TreeText(*settings.LoadLogin()), "Login:4={LastUser:1=anna}");
    EXPECT_EQ(LoadAllAs(Login("anna"))->Find("Login"), nullptr);
}

TEST_F(ZVSettingsTest, LoadGivesACopyOfOnePathOrNothing)
{
    const TUserRec anna = Login("anna");
    TZVSettings settings;
    settings.SetUserRec(anna);
    auto tree = settings.LoadAll();
    TZVCustomSettings(tree.get(), "dbUser\\Module\\miLab").WriteInteger("Width", 300);
    settings.SaveChanged(*tree);

    // The path differs from the saved one in the case of "module" and is still found. The item
    // itself becomes the root of the copy, without its parents.
    EXPECT_EQ(TreeText(*settings.Load("dbUser\\module\\miLab")), "miLab:4={Width:2=300}");
    // Backslashes at both ends are ignored, and the second argument puts the copy under a
    // "settings" root.
    EXPECT_EQ(TreeText(*settings.Load("\\dbUser\\Module\\miLab\\", true)), "settings:4={miLab:4={Width:2=300}}");
    EXPECT_EQ(TreeText(*settings.Load("dbUser")), "dbUser:4={Module:4={miLab:4={Width:2=300}}}");
    // A missing item in a known branch, an unknown branch and an empty path all give null;
    // LoadOrThrow turns that into an exception.
    EXPECT_EQ(settings.Load("dbUser\\Module\\miPresc"), nullptr);
    EXPECT_EQ(settings.Load("Elsewhere\\Module"), nullptr);
    EXPECT_EQ(settings.Load(""), nullptr);
    EXPECT_THROW(settings.LoadOrThrow("Elsewhere\\Module"), ESettingsError);
}

TEST_F(ZVSettingsTest, SaveItemToDbKeepsWhatOthersSavedInTheBranch)
{
    const TUserRec anna = Login("anna");
    TZVSettings settings;
    settings.SetUserRec(anna);
    auto tree = settings.LoadAll();

    // Loaded and saved after tree was read, so tree knows nothing of Frameset. Saving the whole
    // dbUser branch from tree would lose SlideWidth; SaveItemToDb must put only miLab into the
    // stored branch, and the final text shows both.
    auto other = LoadAllAs(anna);
    TZVCustomSettings(other.get(), "dbUser\\Frameset").WriteInteger("SlideWidth", 200);
    settings.SaveChanged(*other);

    TZVCustomSettings(tree.get(), "dbUser\\Module\\miLab").WriteInteger("Width", 300);
    TRegItem* lab = tree->Find("dbUser\\Module\\miLab");
    settings.SaveItemToDb(*lab);
    EXPECT_FALSE(lab->Changed());

    EXPECT_EQ(TreeText(*settings.Load("dbUser")), "dbUser:4={Frameset:4={SlideWidth:2=200},Module:4={miLab:4={Width:2=300}}}");
}

TEST_F(ZVSettingsTest, SaveItemToDbRefusesItemsOutsideTheDatabaseBranches)
{
    auto settings = CountingSettings(Login("anna"));
    auto tree = settings->LoadAll();
    TZVCustomSettings(tree.get(), "IniUser\\Forms").WriteInteger("Top", 1);
    TRegItem detached("miLab");
    // Three ways to be outside: an item in a file branch, the root itself and an item without a
    // parent. None may reach a store.
    for (TRegItem* item : {tree->Find("IniUser\\Forms"), tree.get(), &detached})
        EXPECT_THROW(settings->SaveItemToDb(*item), ESettingsError) << ItemPathOf(*item).toStdString();
    EXPECT_TRUE(Writes().empty());
}

TEST_F(ZVSettingsTest, AnotherUsersSettingsAreReadOnlyByAnAdministrator)
{
    const TUserRec anna = Login("anna");
    auto tree = LoadAllAs(anna);
    TZVCustomSettings(tree.get(), "dbUser\\Module\\miLab").WriteInteger("Width", 300);
    TZVSettings settings;
    settings.SetUserRec(anna);
    settings.SaveChanged(*tree);

    // The administrator's ticket is combined with the ids of the other user: the ticket decides
    // the rights, the ids decide whose settings are read.
    TUserRec annaAsAdmin = Login("admin");
    annaAsAdmin.userId = anna.userId;
    annaAsAdmin.unitId = anna.unitId;
    EXPECT_EQ(TreeText(*LoadSettings(annaAsAdmin, "dbUser\\Module\\miLab")), "miLab:4={Width:2=300}");
    EXPECT_EQ(TreeText(*LoadSettings(annaAsAdmin, "dbUser\\Module\\miLab", true)), "settings:4={miLab:4={Width:2=300}}");
    EXPECT_EQ(LoadSettings(annaAsAdmin, "dbUser\\Module\\miPresc"), nullptr);

    TUserRec annaAsMads = Login("mads");
    annaAsMads.userId = anna.userId;
    try {
        LoadSettings(annaAsMads, "dbUser\\Module\\miLab");
        ADD_FAILURE() << "mads read anna's settings";
    } catch (const EOleException& error) {
        // A clinician with a valid ticket gets the error from the server, so the check does not
        // rest on the client.
        EXPECT_EQ(error.ErrorCode(), kAdminRightsRequired);
    }
    // Local branches cannot be read for another user, not even by the administrator.
    EXPECT_THROW(LoadSettings(annaAsAdmin, "IniUser\\Forms"), ESettingsError);
}

} // namespace
} // namespace qor
