/*
 * Checks the tickets handed out per unit and the list of services that administrators maintain.
 * The service tests look at the same data from two sides: the rows answered by GetServices and the
 * server settings that hold the download service's address, its plain http switch and its sender.
 * Some tests write the settings and read the rows, others send rows through UpdateServices and
 * read the settings. Both units have a ticket, so an answer with the wrong unit's data would show.
 */
#include "AddressFacadeFixture.h"

#include "AddressServiceFacades.h"
#include "AddressServices.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FrameSetSchema.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class AddressServicesTest : public test::AddressFacadeTest {
protected:
    // Appends the frame set migrations to the base list, whose own migrations keep their place
    // before them.
    QList<Migration> Migrations() const override
    {
        QList<Migration> migrations = AddressFacadeTest::Migrations();
        migrations += FrameSetMigrations();
        return migrations;
    }

    void SetUp() override
    {
        AddressFacadeTest::SetUp();
        // The inserts below need a database, which a skipped backend may not have.
        if (IsSkipped())
            return;
        // Each unit gets its own EID and ticket; with data for one unit alone, the test could not
        // tell a filtered answer from an unfiltered one.
        for (const auto& [unit, eid, ticket] : {std::tuple{m_unitId, "7350000000017", "a2V5LW5vcnJieQ=="},
                                                std::tuple{m_otherUnitId, "7350000000099", "a2V5LWVsc2V3aGVyZQ=="}}) {
            SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, :eid)"))
                .Bind(QStringLiteral("unit"), unit)
                .Bind(QStringLiteral("eid"), QString::fromLatin1(eid))
                .Exec();
            SqlQuery(Db(), QStringLiteral("INSERT INTO unit_authent_tickets (unit_id, ticket) VALUES (:unit, :ticket)"))
                .Bind(QStringLiteral("unit"), unit)
                .Bind(QStringLiteral("ticket"), QString::fromLatin1(ticket))
                .Exec();
        }
    }
};

TEST_P(AddressServicesTest, OnlyTheSessionUnitsTicketIsHandedOut)
{
    // Two tickets are stored, but the session belongs to the first unit and must get one row.
    auto tickets = Call(m_user, AdminOrvexFacade::GetAuthentTickets);
    ASSERT_EQ(tickets->RecordCount(), 1);
    EXPECT_EQ(tickets->FieldByName(QStringLiteral("EAN")).AsString(), QStringLiteral("7350000000017"));
    EXPECT_EQ(tickets->FieldByName(QStringLiteral("AuthentTicket")).AsString(), QStringLiteral("a2V5LW5vcnJieQ=="));
    // A new user with a session in the other unit gets that unit's EAN, so the answer follows the
    // session and is not fixed to the first row.
    const QString elsewhere = OpenSession(test::CoreRows(Db()).AddUser({"far", "pw"}), m_otherUnitId);
    EXPECT_EQ(Call(elsewhere, AdminOrvexFacade::GetAuthentTickets)->FieldByName(QStringLiteral("EAN")).AsString(),
              QStringLiteral("7350000000099"));
}

TEST_P(AddressServicesTest, TheDownloadServiceIsOffUntilAnHttpsAddressIsConfigured)
{
    // Nothing is configured yet, and the answer is an empty list, not an error.
    EXPECT_EQ(Call(m_user, AdminGantuFacade::GetServices)->RecordCount(), 0);
    SetServerSetting(Db(), QString(kAddressServiceEidSetting), QStringLiteral("7350000000200"));
    const struct {
        const char* url;
        const char* plainHttp;
        bool offered;
    } cases[] = {
        {"https://addresses.example.org/download", "", true}, {"http://addresses.example.org/download", "", false},
        {"http://127.0.0.1:8080/download", "True", true},     {"https://user@addresses.example.org/download", "", false},
        {"ftp://addresses.example.org/", "True", false},      {"not a url", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Both settings are written in every round. Otherwise the "True" of the third case would
        // still apply to the cases after it.
        SetServerSetting(Db(), QString(kAddressDownloadUrlSetting), QString::fromLatin1(c.url));
        SetServerSetting(Db(), QString(kAddressDownloadPlainHttpSetting), QString::fromLatin1(c.plainHttp));
        auto services = Call(m_user, AdminGantuFacade::GetServices);
        // Stops the test on a wrong count, since the field checks below need a row to read.
        ASSERT_EQ(services->RecordCount(), c.offered ? 1 : 0);
        if (c.offered) {
            EXPECT_EQ(services->FieldByName(QStringLiteral("GantuService")).AsString(), QStringLiteral("EANDownload"));
            EXPECT_EQ(services->FieldByName(QStringLiteral("URL")).AsString(), QString::fromLatin1(c.url));
            EXPECT_EQ(services->FieldByName(QStringLiteral("SenderEID")).AsString(), QStringLiteral("7350000000200"));
        }
    }
}

TEST_P(AddressServicesTest, ASystemAdministratorSetsChangesAndRemovesTheServicesAddresses)
{
    // Gives the services as "name=address" in the server's order, read by a plain user, who may
    // see the list but not change it.
    const auto services = [&] {
        QStringList rows;
        const FacadeDataSet list = Call(m_user, AdminGantuFacade::GetServices);
        for (list->First(); !list->Eof(); list->Next())
            rows << list->FieldByName(QStringLiteral("GantuService")).AsString() + "=" +
                        list->FieldByName(QStringLiteral("URL")).AsString();
        return rows;
    };
    // Applies a change to a fresh list and returns the code of the attempt. The list is always
    // fetched by the system administrator, so the ticket under test is used for UpdateServices
    // alone.
    const auto save = [&](const QString& ticket, const std::function<void(DataSet&)>& change) {
        return ErrorCodeOf([&] {
            FacadeDataSet rows = Call(m_systemAdmin, AdminGantuFacade::GetServices);
            change(*rows);
            Call(ticket, AdminGantuFacade::UpdateServices, FacadeDelta(*rows));
        });
    };
    const auto add = [](const char* name, const char* url) {
        // The returned function runs after add has ended, so it holds copies of both pointers; the
        // texts they point to are literals and stay valid.
        return [=](DataSet& rows) {
            rows.Append();
            rows.FieldByName(QStringLiteral("GantuService")).SetAsString(QString::fromLatin1(name));
            rows.FieldByName(QStringLiteral("URL")).SetAsString(QString::fromLatin1(url));
            rows.Post();
        };
    };
    EXPECT_EQ(save(m_unitAdmin, add("EANDownload", "https://addresses.example.org/")), kAdminRightsRequiredCode);
    EXPECT_EQ(save(m_systemAdmin, add("EANDownload", "http://addresses.example.org/")),
              AdminGantuFacade::kServiceUrlNotUsableCode);
    EXPECT_EQ(save(m_systemAdmin, add("SMSGateway", "https://sms.example.org/")), AdminGantuFacade::kUnknownServiceCode);
    // None of the three refused saves, by level, by address or by name, may have left a service.
    EXPECT_EQ(services(), QStringList());

    EXPECT_EQ(save(m_systemAdmin, add("EANDownload", "https://addresses.example.org/")), kNoError);
    EXPECT_EQ(save(m_systemAdmin, add("EServicePortal", "https://portal.example.org/")), kNoError);
    // The portal comes first although it was saved last, so the order is the server's own. The
    // next steps rely on it: the first row is the portal and the last is the download service.
    EXPECT_EQ(services(),
              (QStringList{"EServicePortal=https://portal.example.org/", "EANDownload=https://addresses.example.org/"}));

    const auto changeFirst = [](const char* field, const char* value) {
        return [=](DataSet& rows) {
            rows.First();
            rows.Edit();
            rows.FieldByName(QLatin1String(field)).SetAsString(QString::fromLatin1(value));
            rows.Post();
        };
    };
    // Turns the portal's row into EANDownload and is refused: a stored service may get a new
    // address but not another service's name.
    EXPECT_EQ(save(m_systemAdmin, changeFirst("GantuService", "EANDownload")), AdminGantuFacade::kUnknownServiceCode);
    EXPECT_EQ(save(m_systemAdmin, changeFirst("URL", "https://portal2.example.org/")), kNoError);
    EXPECT_EQ(save(m_systemAdmin,
                   [](DataSet& rows) {
                       // The last row is EANDownload, so the portal must be the one service left.
                       rows.Last();
                       rows.Delete();
                   }),
              kNoError);
    EXPECT_EQ(services(), QStringList{"EServicePortal=https://portal2.example.org/"});
    // Removing the row also empties the setting it was stored in.
    EXPECT_TRUE(ServerSetting(Db(), QString(kAddressDownloadUrlSetting)).isEmpty());
}

TEST_P(AddressServicesTest, TheDownloadServicesTrustedSenderIsStoredWithItsAddress)
{
    // Catches no error, so a refused save throws and fails the test at that point.
    const auto save = [&](const std::function<void(DataSet&)>& change) {
        FacadeDataSet rows = Call(m_systemAdmin, AdminGantuFacade::GetServices);
        change(*rows);
        Call(m_systemAdmin, AdminGantuFacade::UpdateServices, FacadeDelta(*rows));
    };
    const auto set = [](const char* name, const char* url, const char* sender) {
        return [=](DataSet& rows) {
            // Edits the service if the list has it and appends it otherwise, so the same helper
            // can add a service and later change it.
            if (!rows.Locate(QStringLiteral("GantuService"), QString::fromLatin1(name)))
                rows.Append();
            else
                rows.Edit();
            rows.FieldByName(QStringLiteral("GantuService")).SetAsString(QString::fromLatin1(name));
            rows.FieldByName(QStringLiteral("URL")).SetAsString(QString::fromLatin1(url));
            rows.FieldByName(QStringLiteral("SenderEID")).SetAsString(QString::fromLatin1(sender));
            rows.Post();
        };
    };
    const auto storedSender = [&] { return ServerSetting(Db(), QString(kAddressServiceEidSetting)); };

    // The sender is sent with a blank on each side and must be stored without them.
    save(set("EANDownload", "https://addresses.example.org/", " 7350000000200 "));
    EXPECT_EQ(storedSender(), "7350000000200");
    EXPECT_EQ(Call(m_user, AdminGantuFacade::GetServices)->FieldByName(QStringLiteral("SenderEID")).AsString(), "7350000000200");

    // A sender given with the portal is accepted but not stored; it must not replace the one that
    // belongs to the download service.
    save(set("EServicePortal", "https://portal.example.org/", "7350000000999"));
    EXPECT_EQ(storedSender(), "7350000000200") << "the portal has no trusted sender";

    // The service exists by now, so this goes through Edit and replaces the stored sender.
    save(set("EANDownload", "https://addresses.example.org/", "7350000000301"));
    EXPECT_EQ(storedSender(), "7350000000301");

    save([](DataSet& rows) {
        // Makes sure the cursor is on the download service, as Delete removes the current row and
        // the portal is in the list too.
        ASSERT_TRUE(rows.Locate(QStringLiteral("GantuService"), QStringLiteral("EANDownload")));
        rows.Delete();
    });
    EXPECT_TRUE(storedSender().isEmpty()) << "no download service, no sender whose messages change the register";
}

INSTANTIATE_TEST_SUITE_P(Backends, AddressServicesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
