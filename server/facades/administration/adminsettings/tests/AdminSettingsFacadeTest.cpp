/*
 * Runs the setting, maintenance and module list facades through FacadeProxy against an embedded
 * server and checks both their answers and what they leave in `system_settings`. SetUp opens one
 * session each for a plain user, a unit administrator and a system administrator, and the tests
 * reach the facades through those sessions. kSettingFacades lets the same test body run over both
 * setting facades, with Save doing the read, edit and store round trip. Where an answer isn't
 * enough, the tests look at the database directly through Db().
 */
#include "AdminSettingFacades.h"
#include "AdminSettingsOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "ServerVersion.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "TermSchema.h"

#include <QSysInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;

// The two setting facades, each with the name of its own setting.
struct SettingFacade {
    // References to the facades' own operation constants, so an entry must name objects that
    // outlive the table, not temporaries.
    const FacadeOp<FacadeDataSet(QString)>& get;
    const FacadeOp<void(FacadeRows)>& save;
    QString ownName;
    // A name the other facade accepts, so a refusal shows that names are kept apart per facade and
    // not just that unknown names fail.
    QString otherName;
};
// The order matters: SettingsAreStoredUpToTheFileLimit labels entry 0 as AdminDocSetting and entry
// 1 as AdminFramesetSetting.
const SettingFacade kSettingFacades[] = {
    {AdminDocSettingFacade::GetSetting, AdminDocSettingFacade::SaveSetting, "Document", "Frameset"},
    {AdminFramesetSettingFacade::GetSetting, AdminFramesetSettingFacade::SaveSetting, "Frameset", "Document"},
};

// Norrby with the plain user anna, its administrator dora and the system administrator eva.
class AdminSettingsFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminSettingsFacades(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the lines below would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        // All three users belong to the same unit and differ in their level, so a different answer
        // comes from the level and not from the unit.
        m_anna = OpenSession(rows.AddUser({"anna", "pw"}), norrby);
        m_dora = OpenSession(rows.AddUser({"dora", "pw"}), norrby, kUnitAdminLevel);
        m_eva = OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel);
    }

    FacadeSession Admin() const { return {kEmbeddedServerName, m_eva}; }

    // The record of the setting as the console edits it: the one read, or a new one appended.
    static void Save(const FacadeSession& session, const SettingFacade& facade, const QString& name, const QByteArray& setting)
    {
        // Reads by the facade's own name even when `name` is another one, so the refusal of a
        // foreign name comes from the save and not from this read.
        FacadeDataSet records = FacadeProxy::Call(session, facade.get, facade.ownName);
        if (records->IsEmpty()) {
            records->Append();
            records->FieldByName("SettingName").SetAsString(name);
        } else {
            // A stored record keeps its SettingName; `name` takes effect just while the setting
            // has no record yet.
            records->Edit();
        }
        records->FieldByName("Setting").SetValue(setting);
        records->Post();
        FacadeProxy::Call(session, facade.save, FacadeRows(*records));
    }

    QString m_anna;
    QString m_dora;
    QString m_eva;
};

TEST_P(AdminSettingsFacadeTest, EachFacadeStoresAndReplacesItsOwnSetting)
{
    for (const SettingFacade& facade : kSettingFacades) {
        EXPECT_TRUE(FacadeProxy::Call(Admin(), facade.get, facade.ownName)->IsEmpty());
        // The length is given because a QByteArray built from the bare literal would end at the
        // zero byte: 5 + 1 + 5 = 11 bytes. The next Save finds this record and so takes the Edit
        // branch.
        Save(Admin(), facade, facade.ownName, QByteArray("first\0bytes", 11));
        Save(Admin(), facade, facade.ownName, QByteArray("second"));
        FacadeDataSet stored = FacadeProxy::Call(Admin(), facade.get, facade.ownName);
        ASSERT_EQ(stored->RecordCount(), 1) << facade.ownName.toStdString();
        EXPECT_EQ(stored->FieldByName("SettingName").AsString(), facade.ownName);
        EXPECT_EQ(stored->FieldByName("Setting").AsBytes(), QByteArray("second"));
    }
    // Four saves leave two rows, one per facade, so the second save of each replaced its row
    // instead of adding one.
    EXPECT_EQ(CoreRows(Db()).Count("system_settings"), 2);
}

TEST_P(AdminSettingsFacadeTest, SettingsAreStoredUpToTheFileLimit)
{
    // Sums up the table as "rows/bytes", so one setting of 10 bytes reads "1/10". SUM over no rows
    // is NULL, which would make the whole text NULL; COALESCE turns an empty table into "0/0".
    const auto stored = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(setting)), 0) FROM system_settings"))
            .ExecScalar()
            .toString();
    };
    // The returned function keeps a reference to the facade, which holds because the entries of
    // kSettingFacades live as long as the program.
    const auto saveOf = [this](const SettingFacade& facade) {
        return [this, &facade](qsizetype size) { Save(Admin(), facade, facade.ownName, QByteArray(size, 's')); };
    };
    test::ExpectStoredUpToLimit(kStoredFileLimit,
                                {{"AdminDocSetting.SaveSetting", saveOf(kSettingFacades[0])},
                                 {"AdminFramesetSetting.SaveSetting", saveOf(kSettingFacades[1])}},
                                stored);
}

TEST_P(AdminSettingsFacadeTest, AFacadeRefusesTheOtherSettingsName)
{
    for (const SettingFacade& facade : kSettingFacades) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade.get, facade.otherName); }), kSettingNotOfFacadeCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] { Save(Admin(), facade, facade.otherName, "bytes"); }), kSettingNotOfFacadeCode);
    }
    // Neither refused save left a row behind.
    EXPECT_EQ(CoreRows(Db()).Count("system_settings"), 0);
}

TEST_P(AdminSettingsFacadeTest, EveryOperationNeedsASystemAdministrator)
{
    const std::function<void(const FacadeSession&)> calls[] = {
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminDocSettingFacade::GetSetting, "Document"); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminFramesetSettingFacade::GetSetting, "Frameset"); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, FacadeMaintFacade::GetVersion); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, FacadeMaintFacade::GetConnection); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, FacadeMaintFacade::Test); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, ManagerMaintFacade::GetConnection); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, ManagerMaintFacade::Test); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, DataAccessMaintFacade::GetConnection); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, DataAccessMaintFacade::Test); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, DataAccessMaintFacade::SetConnection, "sqlite::memory:"); },
    };
    // Being administrator of a unit isn't enough: dora is refused with the same code as the plain
    // user anna.
    for (const QString& ticket : {m_anna, m_dora}) {
        for (const auto& call : calls)
            EXPECT_EQ(FacadeErrorCodeOf([&] { call({kEmbeddedServerName, ticket}); }), kAdminRightsRequiredCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] {
                      Save({kEmbeddedServerName, ticket}, kSettingFacades[0], "Document", "x");
                  }),
                  kAdminRightsRequiredCode);
    }
    // Some of these calls fail for eva too, as SetConnection is refused for everyone, so the check
    // is that the rights code is absent and not that the call succeeds.
    for (const auto& call : calls)
        EXPECT_NE(FacadeErrorCodeOf([&] { call(Admin()); }), kAdminRightsRequiredCode);
}

TEST_P(AdminSettingsFacadeTest, TheTiersReportThisServerAndRefuseChanges)
{
    for (const auto& version : {FacadeMaintFacade::GetVersion, ManagerMaintFacade::GetVersion, DataAccessMaintFacade::GetVersion})
        EXPECT_EQ(FacadeProxy::Call(Admin(), version), ServerVersion());
    EXPECT_EQ(FacadeProxy::Call(Admin(), FacadeMaintFacade::GetConnection), QSysInfo::machineHostName());
    EXPECT_EQ(FacadeProxy::Call(Admin(), ManagerMaintFacade::GetConnection), QSysInfo::machineHostName());

    const QString connection = FacadeProxy::Call(Admin(), DataAccessMaintFacade::GetConnection);
    EXPECT_EQ(connection, Db().DisplayUrl());
    const QString password = QUrl(qEnvironmentVariable("QOR_TEST_PG_URL")).password();
    // Without the variable, or with a URL that has no password, the password is empty, and
    // contains() is true for an empty string, so the check would fail for no reason.
    if (!password.isEmpty()) {
        EXPECT_FALSE(connection.contains(password));
    }

    EXPECT_NO_THROW(FacadeProxy::Call(Admin(), FacadeMaintFacade::Test));
    EXPECT_NO_THROW(FacadeProxy::Call(Admin(), ManagerMaintFacade::Test));
    EXPECT_NO_THROW(FacadeProxy::Call(Admin(), DataAccessMaintFacade::Test));

    // Called as the system administrator, so the refusal comes from the operation itself and not
    // from missing rights.
    const std::function<void()> changes[] = {
        [&] { FacadeProxy::Call(Admin(), FacadeMaintFacade::SetConnection, "other"); },
        [&] { FacadeProxy::Call(Admin(), ManagerMaintFacade::SetConnection, "other"); },
        [&] { FacadeProxy::Call(Admin(), DataAccessMaintFacade::SetConnection, "sqlite::memory:"); },
    };
    for (const auto& change : changes)
        EXPECT_EQ(FacadeErrorCodeOf(change), kTierFixedAtStartCode);
}

TEST_P(AdminSettingsFacadeTest, TheModuleListIsTheSettingsModuleIdsForAnyAdministrator)
{
    const struct {
        QString setting;
        // In the last case " 4 " is trimmed and kept, "x" is no number, -3 and 0 are not positive,
        // the empty entry is dropped and "8 " is trimmed, which leaves "4,8". An empty setting
        // gives an empty list, not an error.
        QString list;
    } cases[] = {{"", ""}, {"2, 7,113", "2,7,113"}, {" 4 ,x,-3,0,,8 ", "4,8"}};
    for (const auto& c : cases) {
        // Written straight to the database between calls, so each answer has to follow the
        // setting's current value.
        SetServerSetting(Db(), QString(kModulesSetting), c.setting);
        EXPECT_EQ(FacadeProxy::Call(Admin(), AdminModulesFacade::GetModuleList), c.list) << c.setting.toStdString();
        EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_dora}, AdminModulesFacade::GetModuleList), c.list);
    }
    // The unit administrator dora gets the list above, but a plain user is still refused.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_anna}, AdminModulesFacade::GetModuleList);
              }),
              kAdminRightsRequiredCode);
}

// Runs each test once for every backend in AllBackends().
INSTANTIATE_TEST_SUITE_P(Backends, AdminSettingsFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
