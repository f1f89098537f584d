/*
 * Runs the address list facade through the embedded server on each database backend, the way a
 * client does: read a data set, edit it, send its delta. Save turns a refusal into its server
 * code, so the tests compare plain numbers, and Stored reads the list back. The tests cover the
 * rights for reading and changing, the separation of the two types, and the refusal of unusable
 * addresses and types.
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
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "Session.h"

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
        CasebookWorld::SetUp();
        // A skip in the base class only leaves the base SetUp, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        // The system administrator is added on top of the users the casebook world already has,
        // and his session is opened at the world's Norrby unit.
        m_admin = OpenSession(test::CoreRows(Db()).AddUser({"sysadmin", "pw"}), m_norrby, kSystemAdminLevel);
    }

    FacadeDataSet Urls(int type) { return FacadeProxy::Call({kEmbeddedServerName, m_admin}, facade::GetServerUrls, type); }
    // Gives "none" for a missing row, which keeps a deleted list apart from one stored as empty
    // text.
    QString Stored(int type)
    {
        const FacadeDataSet rows = Urls(type);
        return rows->IsEmpty() ? QStringLiteral("none") : rows->FieldByName("URLList").AsString();
    }
    // The server code of saving the type's list as given (null deletes it); -1 on success.
    int Save(const QString& ticket, int type, const QVariant& list, int rowType = 0)
    {
        // Read with the administrator's ticket whatever ticket is passed in, so that a refusal for
        // lack of rights comes from the update and not from this read.
        FacadeDataSet rows = Urls(type);
        if (list.isNull()) {
            rows->Delete();
        } else {
            // Appending sends the row as inserted, editing sends it as modified; the server takes
            // a different path through its type check for each.
            if (rows->IsEmpty())
                rows->Append();
            else
                rows->Edit();
            rows->FieldByName("URLList").SetValue(list);
            // A rowType other than 0 changes the type of the row that was read for another type.
            rows->FieldByName("TypeID").SetAsInteger(rowType ? rowType : type);
            rows->Post();
        }
        try {
            FacadeProxy::Call({kEmbeddedServerName, ticket}, facade::UpdateServerUrls, FacadeDelta(*rows));
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return -1;
    }

    QString m_admin;
};

// Anna stands for a user without administrator rights: both reading and saving are refused to her.
TEST_P(AdminSILFacadeTest, EachTypeKeepsItsOwnListWhichASystemAdministratorChanges)
{
    EXPECT_EQ(Urls(facade::kSILType)->RecordCount(), 0) << "no list at first";
    EXPECT_THROW(FacadeProxy::Call({kEmbeddedServerName, m_anna}, facade::GetServerUrls, facade::kSILType), EOleException);
    EXPECT_EQ(Save(m_anna, facade::kSILType, "https://sil1.example.org/"), kAdminRightsRequiredCode);

    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://sil1.example.org/\r\nhttps://sil2.example.org/"), -1);
    EXPECT_EQ(Save(m_admin, facade::kVEXType, "https://vex.example.org/"), -1);
    // The same two addresses in reverse order must come back reversed, so the order of the lines
    // is part of what is kept.
    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://sil2.example.org/\r\nhttps://sil1.example.org/"), -1);
    EXPECT_EQ(Stored(facade::kSILType), "https://sil2.example.org/\r\nhttps://sil1.example.org/");
    EXPECT_EQ(Stored(facade::kVEXType), "https://vex.example.org/");
    const FacadeDataSet atcRefresh =
        FacadeProxy::Call({kEmbeddedServerName, m_admin}, AdminATCCodeFacade::GetSILSettings, facade::kSILType);
    EXPECT_EQ(atcRefresh->FieldByName("URLList").AsString(), "https://sil2.example.org/\r\nhttps://sil1.example.org/")
        << "the ATC code register reads the same list";
    EXPECT_THROW(FacadeProxy::Call({kEmbeddedServerName, m_anna}, AdminATCCodeFacade::GetSILSettings, facade::kSILType),
                 EOleException);

    // A null list deletes the row; the other type's list has to survive it.
    EXPECT_EQ(Save(m_admin, facade::kSILType, QVariant()), -1);
    EXPECT_EQ(Stored(facade::kSILType), "none");
    EXPECT_EQ(Stored(facade::kVEXType), "https://vex.example.org/");
}

TEST_P(AdminSILFacadeTest, AListOfUnreachableAddressesOrAnUnknownTypeIsRefused)
{
    const struct {
        const char* list;
        const char* plainHttp;
        int code;
    } cases[] = {
        {"http://sil.example.org/", "", facade::kServerUrlNotUsableCode},
        {"https://sil.example.org/\r\n", "", facade::kServerUrlNotUsableCode},
        {"https://sil.example.org/\r\nfile:///etc/passwd", "True", facade::kServerUrlNotUsableCode},
        {"http://127.0.0.1:8099/sil", "True", -1},
    };
    // The setting is written before each save because the server reads it during the update. The
    // first three lists are refused for plain http, an empty last line and a file address; the
    // last one passes, so it is the list found stored afterwards.
    for (const auto& c : cases) {
        SetServerSetting(Db(), QString(kDrugDatabasePlainHttpSetting), QString::fromLatin1(c.plainHttp));
        EXPECT_EQ(Save(m_admin, facade::kSILType, QString::fromLatin1(c.list)), c.code) << c.list;
    }
    EXPECT_EQ(Stored(facade::kSILType), "http://127.0.0.1:8099/sil");
    EXPECT_EQ(Save(m_admin, 3, "https://other.example.org/"), facade::kUnknownDrugDatabaseTypeCode);
    // The loop left a stored list for the first type, so this edits an existing row and changes
    // its type. The new type is a known one; the refusal comes from comparing it with the old.
    EXPECT_EQ(Save(m_admin, facade::kSILType, "https://vex.example.org/", facade::kVEXType),
              facade::kUnknownDrugDatabaseTypeCode);
    EXPECT_EQ(Stored(facade::kVEXType), "none");
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminSILFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
