/*
 * Saves and reads the address lists through the facade and compares them with the server settings
 * behind them. Save imitates the console, which reads the row, changes it and sends the delta, and
 * returns the refusal's code or -1. A second fixture starts from the older schema with its
 * separate table and then runs the remaining migration. Expected texts differ in their line
 * breaks: "\r\n" from the facade, "\n" in the settings.
 */
#include "AdminATCCodeFacade.h"
#include "AdminSILFacade.h"
#include "AdminSILOperations.h"
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "Migrations.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoreError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = AdminSILFacade;

class AdminSILFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    AdminSILFacadeTest() : CasebookWorld({}) {}

    QList<Migration> Migrations() const override { return CoreMigrations() + AdminSILMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminSILFacade(dispatcher); }
    void SetUp() override
    {
        // The base prepares the database and the people; after a skip there is nothing to add the
        // administrator to.
        CasebookWorld::SetUp();
        if (IsSkipped())
            return;
        m_admin = OpenSession(test::CoreRows(Db()).AddUser({"sysadmin", "pw"}), m_norrby, kSystemAdminLevel);
    }

    FacadeDataSet Urls(int type) { return FacadeProxy::Call({kEmbeddedServerName, m_admin}, facade::GetServerUrls, type); }
    QString Stored(int type)
    {
        // A missing row gives "none", which no saved list could equal, since it would not pass as
        // an address.
        const FacadeDataSet rows = Urls(type);
        return rows->IsEmpty() ? QStringLiteral("none") : rows->FieldByName("URLList").AsString();
    }
    // The server code of saving the type's list as given (null deletes it); -1 on success.
    int Save(const QString& ticket, int type, const QVariant& list, int rowType = 0)
    {
        // The row is read as administrator whatever ticket is given, so a refusal returned below
        // comes from the update and not from this read.
        FacadeDataSet rows = Urls(type);
        if (list.isNull()) {
            // Needs a stored list, as an empty set has no row to delete.
            rows->Delete();
        } else {
            if (rows->IsEmpty())
                rows->Append();
            else
                rows->Edit();
            rows->FieldByName("URLList").SetValue(list);
            // A rowType other than 0 sends the row under a different type than it was read for.
            rows->FieldByName("TypeID").SetAsInteger(rowType ? rowType : type);
            rows->Post();
        }
        try {
            FacadeProxy::Call({kEmbeddedServerName, ticket}, facade::UpdateServerUrls, FacadeDelta(*rows));
        } catch (const EOleException& error) {
            // Refusals reach the caller as EOleException; the facade's own code is taken back out
            // of the error.
            return FacadeErrorCode(error.ErrorCode());
        }
        return -1;
    }

    QString m_admin;
};

TEST_P(AdminSILFacadeTest, EachTypeKeepsItsOwnListWhichASystemAdministratorChanges)
{
    EXPECT_EQ(Urls(facade::kSILType)->RecordCount(), 0) << "no list at first";
    EXPECT_THROW(FacadeProxy::Call({kEmbeddedServerName, m_anna}, facade::GetServerUrls, facade::kSILType), EOleException);
    // Anna's ticket is refused both the reading and the saving, and with valid data, so it is her
    // rights that fail.
    EXPECT_EQ(Save(m_anna, facade::kSILType, "https://sil1.example.org/"), kAdminRightsRequiredCode);

    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://sil1.example.org/\r\nhttps://sil2.example.org/"), -1);
    EXPECT_EQ(Save(m_admin, facade::kVEXType, "https://vex.example.org/"), -1);
    // The same two addresses in the other order: the list is replaced, not merged, and keeps the
    // order given.
    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://sil2.example.org/\r\nhttps://sil1.example.org/"), -1);
    EXPECT_EQ(Stored(facade::kSILType), "https://sil2.example.org/\r\nhttps://sil1.example.org/");
    EXPECT_EQ(Stored(facade::kVEXType), "https://vex.example.org/");
    const FacadeDataSet atcRefresh = FacadeProxy::Call({kEmbeddedServerName, m_admin}, AdminATCCodeFacade::GetSILSettings,
                                                       facade::kSILType);
    EXPECT_EQ(atcRefresh->FieldByName("URLList").AsString(), "https://sil2.example.org/\r\nhttps://sil1.example.org/")
        << "the ATC code register reads the same list";
    EXPECT_THROW(FacadeProxy::Call({kEmbeddedServerName, m_anna}, AdminATCCodeFacade::GetSILSettings, facade::kSILType),
                 EOleException);

    // The facade joined the same list with "\r\n"; the setting holds it with "\n".
    EXPECT_EQ(ServerSetting(Db(), QString(kDrugDatabaseURLsSetting)), "https://sil2.example.org/\nhttps://sil1.example.org/")
        << "the clients read the list from the setting";
    EXPECT_EQ(ServerSetting(Db(), QString(kDkDrugSourceURLsSetting)), "https://vex.example.org/");

    // The null value makes Save delete the row. The setting is then empty, and the other type's
    // list stays as it was.
    EXPECT_EQ(Save(m_admin, facade::kSILType, QVariant()), -1);
    EXPECT_EQ(Stored(facade::kSILType), "none");
    EXPECT_EQ(ServerSetting(Db(), QString(kDrugDatabaseURLsSetting)), "");
    EXPECT_EQ(Stored(facade::kVEXType), "https://vex.example.org/");
}

TEST_P(AdminSILFacadeTest, TheConsoleShowsAndKeepsTheListsTheInstallationSetOtherwise)
{
    // Written past the facade, as an installation would do it; the console must show it all the
    // same.
    SetServerSetting(Db(), QString(kDkDrugSourceURLsSetting), "https://vex.example.org/\nVEX.xls");
    EXPECT_EQ(Stored(facade::kVEXType), "https://vex.example.org/\r\nVEX.xls");

    // The spreadsheet's name passes for the Danish type in any case, alone or with "//" and a
    // path. "VEX.xlsx" is neither that name nor an address, and the Swedish type does not take the
    // name at all.
    const struct {
        int type;
        const char* list;
        int code;
    } cases[] = {
        {facade::kVEXType, "VEX.xls\r\nvex.xls//srv/drugs/VEX.xls\r\nhttps://vex.example.org/", -1},
        {facade::kVEXType, "VEX.xlsx", facade::kServerUrlNotUsableCode},
        {facade::kSILType, "VEX.xls", facade::kServerUrlNotUsableCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Save(m_admin, c.type, QString::fromLatin1(c.list)), c.code) << c.list;
    // The refused second case left the first case's list in place, with the spelling of each line
    // unchanged.
    EXPECT_EQ(ServerSetting(Db(), QString(kDkDrugSourceURLsSetting)),
              "VEX.xls\nvex.xls//srv/drugs/VEX.xls\nhttps://vex.example.org/");
    EXPECT_EQ(Stored(facade::kSILType), "none");
}

// As the clients read the list: a last line break ends the last address and starts no line.
TEST_P(AdminSILFacadeTest, ALastLineBreakStartsNoLineWhereverTheListComesFrom)
{
    SetServerSetting(Db(), QString(kDrugDatabaseURLsSetting), "https://sil1.example.org/\n");
    EXPECT_EQ(Stored(facade::kSILType), "https://sil1.example.org/");
    // Two addresses with a break after each make two lines. If the last break started a third,
    // empty line, the save would be refused.
    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://sil1.example.org/\r\nhttps://sil2.example.org/\r\n"), -1);
    EXPECT_EQ(ServerSetting(Db(), QString(kDrugDatabaseURLsSetting)), "https://sil1.example.org/\nhttps://sil2.example.org/");
}

TEST_P(AdminSILFacadeTest, AListOfUnreachableAddressesOrAnUnknownTypeIsRefused)
{
    // An empty text is not null, so Save sends a row with an empty list, which is refused, and no
    // deletion. "\r\n\r\n" at the end leaves one empty line after the address, enough to refuse
    // it. Allowing plain http does not let file addresses in. The accepted case comes last, so
    // every case before it starts without a stored list.
    const struct {
        const char* list;
        const char* plainHttp;
        int code;
    } cases[] = {
        {"http://sil.example.org/", "", facade::kServerUrlNotUsableCode},
        {"", "", facade::kServerUrlNotUsableCode},
        {"https://sil.example.org/\r\n\r\nhttps://sil2.example.org/", "", facade::kServerUrlNotUsableCode},
        {"https://sil.example.org/\r\n\r\n", "", facade::kServerUrlNotUsableCode},
        {"https://sil.example.org/\r\nfile:///etc/passwd", "True", facade::kServerUrlNotUsableCode},
        {"http://127.0.0.1:8099/sil", "True", -1},
    };
    for (const auto& c : cases) {
        SetServerSetting(Db(), QString(kDrugDatabasePlainHttpSetting), QString::fromLatin1(c.plainHttp));
        EXPECT_EQ(Save(m_admin, facade::kSILType, QString::fromLatin1(c.list)), c.code) << c.list;
    }
    EXPECT_EQ(Stored(facade::kSILType), "http://127.0.0.1:8099/sil");
    // No list exists for type 3, so the row goes as an insert and is refused by its type alone.
    EXPECT_EQ(Save(m_admin, 3, "https://other.example.org/"), facade::kUnknownDrugDatabaseTypeCode);
    // The last case above left a list for this type, so the row goes as an edit whose type
    // changed, which is refused. Sent as an insert it would simply be a save of the Danish list.
    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://vex.example.org/", facade::kVEXType),
              facade::kUnknownDrugDatabaseTypeCode);
    EXPECT_EQ(Stored(facade::kVEXType), "none");
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminSILFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// A database whose console kept its lists in a table of their own, brought up to date: the
// Swedish list had been set by the installation as well.
class AdminSILListTableTest : public AdminSILFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        QList<Migration> first = AdminSILFacadeTest::Migrations();
        // Leaves out the step that moves the lists, so the database starts with the table still
        // there.
        first.removeIf([](const Migration& step) { return step.area == QLatin1String("adminsil") && step.version > 1; });
        return first;
    }

    void SetUp() override
    {
        AdminSILFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // Has to come before the migrations below, which drop the table. Type 1 has a list here
        // and in the settings, type 2 only here.
        SqlQuery(Db(), QStringLiteral("INSERT INTO drug_db_server_urls (type_id, url_list) VALUES "
                                      "(1, 'https://console-sil.example.org/'), "
                                      "(2, 'https://vex1.example.org/\r\nhttps://vex2.example.org/')"))
            .Exec();
        SetServerSetting(Db(), QString(kDrugDatabaseURLsSetting), QStringLiteral("http://127.0.0.1:8080/sil"));
        // The full list of steps now includes the one held back, which reads the rows just
        // inserted.
        RunMigrations(Db(), AdminSILFacadeTest::Migrations());
    }
};

TEST_P(AdminSILListTableTest, TheKeptListsBecomeTheSettingsTheInstallationLeftEmpty)
{
    // The installation's own address stays, and the table's list for type 1 is not added to it.
    EXPECT_EQ(ServerSetting(Db(), QString(kDrugDatabaseURLsSetting)), "http://127.0.0.1:8080/sil");
    EXPECT_EQ(ServerSetting(Db(), QString(kDkDrugSourceURLsSetting)), "https://vex1.example.org/\nhttps://vex2.example.org/");
    EXPECT_EQ(Stored(facade::kVEXType), "https://vex1.example.org/\r\nhttps://vex2.example.org/");
    // The query has to fail, since the step drops the table after reading it.
    EXPECT_THROW(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM drug_db_server_urls")).Exec(), StoreError)
        << "the table is gone";
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminSILListTableTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
