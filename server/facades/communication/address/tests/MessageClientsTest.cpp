#include "AddressFacadeFixture.h"

#include "AddressSchema.h"
#include "AddressServiceFacades.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FrameSetSchema.h"
#include "MessageClients.h"
#include "SecretSeal.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = AdminOrvexFacade;

// Two message clients, "7350000000101" in process with a server list and "7350000000202" idle,
// beside the fixture's two units, neither connected.
class MessageClientsTest : public test::AddressFacadeTest {
protected:
    QList<Migration> Migrations() const override { return AddressFacadeTest::Migrations() + FrameSetMigrations(); }

    void SetUp() override
    {
        AddressFacadeTest::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO message_clients (ean, pub_key_status, in_process, processed_by, "
                                      "server_list) VALUES ('7350000000101', 'I', TRUE, 'node-2', 'a.example\r\nb.example')"))
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO message_clients (ean) VALUES ('7350000000202')")).Exec();
    }

    // EAN=UnitName/UnitID of every client.
    QStringList Clients()
    {
        QStringList clients;
        const FacadeDataSet rows = Call(m_systemAdmin, facade::GetClients);
        for (rows->First(); !rows->Eof(); rows->Next())
            clients << rows->FieldByName("EAN").AsString() + "=" + rows->FieldByName("UnitName").AsString() + "/" +
                           (rows->FieldByName("UnitID").IsNull() ? "null" : rows->FieldByName("UnitID").AsString());
        return clients;
    }

    int Connect(int unitId, const QVariant& eid)
    {
        return ErrorCodeOf([&] {
            FacadeDataSet unit = Call(m_systemAdmin, facade::GetUnit, unitId);
            ASSERT_EQ(unit->RecordCount(), 1);
            unit->Edit();
            unit->FieldByName("EID").SetValue(eid);
            unit->Post();
            Call(m_systemAdmin, facade::UpdateUnit, FacadeDelta(*unit));
        });
    }
};

TEST_P(MessageClientsTest, ReadsNeedAdministrationAndChangesASystemAdministrator)
{
    const std::function<void(const QString&)> reads[] = {
        [&](const QString& ticket) { Call(ticket, facade::GetServerInfo); },
        [&](const QString& ticket) { Call(ticket, facade::GetClients); },
        [&](const QString& ticket) { Call(ticket, facade::GetUnit, m_unitId); },
        [&](const QString& ticket) { Call(ticket, facade::GetMessageTypes); },
        [&](const QString& ticket) { Call(ticket, facade::GetClientServerList, QStringLiteral("7350000000101")); },
    };
    for (const auto& read : reads) {
        EXPECT_EQ(ErrorCodeOf([&] { read(m_user); }), kAdminRightsRequiredCode);
        EXPECT_EQ(ErrorCodeOf([&] { read(m_unitAdmin); }), kNoError);
    }
    const std::function<void(const QString&)> changes[] = {
        [&](const QString& ticket) { Call(ticket, facade::DeleteClient, QStringLiteral("7350000000101")); },
        [&](const QString& ticket) { Call(ticket, facade::ClearClientServerList, QStringLiteral("7350000000101")); },
        [&](const QString& ticket) { Call(ticket, facade::ResetClientInProcess, QStringLiteral("7350000000101")); },
        [&](const QString& ticket) {
            FacadeDataSet types = Call(m_systemAdmin, facade::GetMessageTypes);
            types->Edit();
            types->FieldByName("OwnerSend").SetAsBoolean(true);
            types->Post();
            Call(ticket, facade::UpdateMessageTypes, FacadeDelta(*types));
        },
    };
    for (const auto& change : changes)
        for (const QString& ticket : {m_user, m_unitAdmin})
            EXPECT_EQ(ErrorCodeOf([&] { change(ticket); }), kAdminRightsRequiredCode);
    EXPECT_EQ(Clients().size(), 2);
    EXPECT_EQ(Call(m_systemAdmin, facade::GetClientServerList, QStringLiteral("7350000000101")),
              QStringLiteral("a.example\r\nb.example"));
}

TEST_P(MessageClientsTest, TheServerRecordIsCreatedOnceAndThenEdited)
{
    FacadeDataSet info = Call(m_systemAdmin, facade::GetServerInfo);
    EXPECT_EQ(info->RecordCount(), 0);
    info->Append();
    info->FieldByName("ServerEAN").SetAsString("7350000000009");
    info->FieldByName("RootServerList").SetAsString("root1.example\r\nroot2.example");
    info->FieldByName("ServerPubKey").SetAsString("N/A");
    info->Post();
    Call(m_systemAdmin, facade::UpdateServerInfo, FacadeDelta(*info));

    info = Call(m_systemAdmin, facade::GetServerInfo);
    ASSERT_EQ(info->RecordCount(), 1);
    info->Edit();
    info->FieldByName("ServerEAN").SetAsString("7350000000010");
    info->Post();
    Call(m_systemAdmin, facade::UpdateServerInfo, FacadeDelta(*info));

    info = Call(m_systemAdmin, facade::GetServerInfo);
    ASSERT_EQ(info->RecordCount(), 1);
    EXPECT_EQ(info->FieldByName("ServerEAN").AsString(), "7350000000010");
    EXPECT_EQ(info->FieldByName("RootServerList").AsString(), "root1.example\r\nroot2.example");
    EXPECT_EQ(info->FieldByName("ServerPubKey").AsString(), "N/A");

    // A sender whose field takes a longer EAN than the server stores.
    DataSet longer;
    longer.AddFieldDef({QStringLiteral("ServerEAN"), FieldType::String, 100});
    longer.AddFieldDef({QStringLiteral("RootServerList"), FieldType::Memo});
    longer.AddFieldDef({QStringLiteral("ServerPubKey"), FieldType::Memo});
    longer.Append();
    longer.FieldByName("ServerEAN").SetAsString(QString(41, '7'));
    longer.Post();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_systemAdmin, facade::UpdateServerInfo, FacadeDelta(longer)); }),
              facade::kMessageTextTooLongCode);
    EXPECT_EQ(Call(m_systemAdmin, facade::GetServerInfo)->FieldByName("ServerEAN").AsString(), "7350000000010");
}

TEST_P(MessageClientsTest, AUnitIsConnectedToOneClientAtATimeAndDisconnected)
{
    EXPECT_EQ(Clients(), (QStringList{"7350000000101=/null", "7350000000202=/null"}));
    EXPECT_TRUE(Call(m_systemAdmin, facade::GetUnit, m_unitId)->FieldByName("EID").IsNull());
    EXPECT_EQ(Call(m_systemAdmin, facade::GetUnit, 9999)->RecordCount(), 0);

    EXPECT_EQ(Connect(m_unitId, QStringLiteral("7350000000101")), kNoError);
    EXPECT_EQ(Clients(),
              (QStringList{QStringLiteral("7350000000101=Vårdcentralen Norrby/%1").arg(m_unitId), "7350000000202=/null"}));
    EXPECT_EQ(Connect(m_otherUnitId, QStringLiteral("7350000000101")), facade::kClientConnectedElsewhereCode);
    EXPECT_EQ(Connect(m_otherUnitId, QStringLiteral("7350000000202")), kNoError);

    EXPECT_EQ(Connect(m_unitId, QVariant()), kNoError);
    EXPECT_EQ(Clients(), (QStringList{"7350000000101=/null", QStringLiteral("7350000000202=Elsewhere/%1").arg(m_otherUnitId)}));
    EXPECT_TRUE(Call(m_systemAdmin, facade::GetUnit, m_unitId)->FieldByName("EID").IsNull());

    // A unit row is only ever changed here.
    FacadeDataSet unit = Call(m_systemAdmin, facade::GetUnit, m_unitId);
    unit->Append();
    unit->FieldByName("UnitID").SetAsInteger(m_unitId);
    unit->Post();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_systemAdmin, facade::UpdateUnit, FacadeDelta(*unit)); }), facade::kUnknownUnitCode);
}

TEST_P(MessageClientsTest, ClientCommandsActOnTheirClientAndRefuseAnUnknownEan)
{
    Call(m_systemAdmin, facade::ResetClientInProcess, QStringLiteral("7350000000101"));
    Call(m_systemAdmin, facade::ClearClientServerList, QStringLiteral("7350000000101"));
    FacadeDataSet clients = Call(m_systemAdmin, facade::GetClients);
    clients->First();
    EXPECT_FALSE(clients->FieldByName("InProcess").AsBoolean());
    EXPECT_EQ(clients->FieldByName("PubKeyStatus").AsString(), "I");
    EXPECT_TRUE(clients->FieldByName("LastSession").IsNull());
    EXPECT_EQ(Call(m_systemAdmin, facade::GetClientServerList, QStringLiteral("7350000000101")), QString());

    Call(m_systemAdmin, facade::DeleteClient, QStringLiteral("7350000000101"));
    EXPECT_EQ(Clients(), QStringList{"7350000000202=/null"});

    const std::function<void()> unknown[] = {
        [&] { Call(m_systemAdmin, facade::DeleteClient, QStringLiteral("7350000000101")); },
        [&] { Call(m_systemAdmin, facade::GetClientServerList, QStringLiteral("7350000000101")); },
        [&] { Call(m_systemAdmin, facade::ClearClientServerList, QStringLiteral("7350000000202 ")); },
        [&] { Call(m_systemAdmin, facade::ResetClientInProcess, QString()); },
    };
    for (const auto& call : unknown)
        EXPECT_EQ(ErrorCodeOf(call), facade::kUnknownMessageClientCode);
}

TEST_P(MessageClientsTest, MessageTypeFlagsAreStoredButTypesAreNeitherAddedNorRemoved)
{
    FacadeDataSet types = Call(m_systemAdmin, facade::GetMessageTypes);
    ASSERT_TRUE(types->Locate(QStringLiteral("MsgType"), QStringLiteral("QorReport")));
    EXPECT_TRUE(types->FieldByName("Active").AsBoolean());
    EXPECT_FALSE(types->FieldByName("InstantSend").AsBoolean());
    types->Edit();
    types->FieldByName("Active").SetAsBoolean(false);
    types->FieldByName("InstantSend").SetAsBoolean(true);
    types->Post();
    Call(m_systemAdmin, facade::UpdateMessageTypes, FacadeDelta(*types));
    types = Call(m_systemAdmin, facade::GetMessageTypes);
    ASSERT_TRUE(types->Locate(QStringLiteral("MsgType"), QStringLiteral("QorReport")));
    EXPECT_FALSE(types->FieldByName("Active").AsBoolean());
    EXPECT_TRUE(types->FieldByName("InstantSend").AsBoolean());
    EXPECT_FALSE(types->FieldByName("OwnerSend").AsBoolean());

    const std::function<void(DataSet&)> refused[] = {
        [](DataSet& rows) {
            rows.Append();
            rows.FieldByName("MsgType").SetAsString("QorNew");
            rows.Post();
        },
        [](DataSet& rows) { rows.Delete(); },
        [](DataSet& rows) {
            rows.Edit();
            rows.FieldByName("MsgType").SetAsString("QorRenamed");
            rows.Post();
        },
    };
    for (const auto& change : refused) {
        FacadeDataSet rows = Call(m_systemAdmin, facade::GetMessageTypes);
        change(*rows);
        EXPECT_EQ(ErrorCodeOf([&] { Call(m_systemAdmin, facade::UpdateMessageTypes, FacadeDelta(*rows)); }),
                  facade::kMessageTypeFixedCode);
    }
    EXPECT_EQ(Call(m_systemAdmin, facade::GetMessageTypes)->RecordCount(), types->RecordCount());
}

TEST_P(MessageClientsTest, ASystemAdministratorAddsAClientWithKeysThatNoOperationGivesOut)
{
    const QVariantHash client = {{"EAN", " 7350000000303 "},
                                 {"PubKey", "-----BEGIN PGP PUBLIC KEY BLOCK-----\n\npublic\n"},
                                 {"PrivKey", "-----BEGIN PGP PRIVATE KEY BLOCK-----\n\nprivate\n"},
                                 {"SecPass", QString(40, 'Q')},
                                 {"PubKeyStatus", "N"},
                                 {"InstallKeyName", "IN7350000000303 Install"}};
    const auto add = [&](const QString& ticket, const QVariantHash& values) {
        return ErrorCodeOf([&] { Call(ticket, facade::UpdateClients, FacadeDelta(*NewRow(facade::NewClient, values))); });
    };
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, facade::NewClient); }), kAdminRightsRequiredCode);
    EXPECT_EQ(add(m_unitAdmin, client), kAdminRightsRequiredCode);
    EXPECT_EQ(add(m_systemAdmin, client), kNoError);

    const FacadeDataSet clients = Call(m_systemAdmin, facade::GetClients);
    ASSERT_TRUE(clients->Locate(QStringLiteral("EAN"), QStringLiteral("7350000000303")));
    EXPECT_EQ(clients->FieldByName("PubKeyStatus").AsString(), "N");
    EXPECT_FALSE(clients->FieldByName("InProcess").AsBoolean());
    for (const char* secret : {"PrivKey", "SecPass"})
        EXPECT_EQ(clients->FindField(QLatin1String(secret)), nullptr) << secret;
    SqlQuery stored(Db(), QStringLiteral("SELECT pub_key, priv_key, sec_pass, install_key_name FROM message_clients "
                                         "WHERE ean = '7350000000303'"));
    ASSERT_TRUE(stored.Exec().Next());
    const QStringList fields{"PubKey", "PrivKey", "SecPass", "InstallKeyName"};
    for (int i : {0, 3})
        EXPECT_EQ(stored.Value(i).toString(), client.value(fields[i]));
    // The private key set and its pass phrase are stored sealed.
    for (int i : {1, 2}) {
        EXPECT_FALSE(stored.Value(i).toString().contains(client.value(fields[i]).toString())) << fields[i].toStdString();
        EXPECT_EQ(OpenSecret(stored.Value(i).toString()), client.value(fields[i])) << fields[i].toStdString();
    }

    const struct {
        const char* field;
        QVariant value;
        int code;
    } refused[] = {
        {"EAN", "7350000000303", facade::kMessageClientExistsCode},   {"EAN", "  ", facade::kMessageClientIncompleteCode},
        {"PubKey", QVariant(), facade::kMessageClientIncompleteCode}, {"PrivKey", "", facade::kMessageClientIncompleteCode},
        {"PubKeyStatus", "X", facade::kMessageClientIncompleteCode},
    };
    for (const auto& row : refused) {
        QVariantHash values = client;
        values.insert(QStringLiteral("EAN"), QStringLiteral("7350000000404"));
        values.insert(QLatin1String(row.field), row.value);
        EXPECT_EQ(add(m_systemAdmin, values), row.code) << row.field << " " << row.value.toString().toStdString();
    }
    // A sender whose field takes a longer EAN than the server stores.
    DataSet longer;
    longer.AddFieldDef({QStringLiteral("EAN"), FieldType::String, 100});
    for (const char* field : {"PubKey", "PrivKey", "SecPass"})
        longer.AddFieldDef({QLatin1String(field), FieldType::Memo});
    longer.Append();
    longer.FieldByName("EAN").SetAsString(QString(41, '7'));
    for (const char* field : {"PubKey", "PrivKey", "SecPass"})
        longer.FieldByName(QLatin1String(field)).SetAsString(client.value(QLatin1String(field)).toString());
    longer.Post();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_systemAdmin, facade::UpdateClients, FacadeDelta(longer)); }),
              facade::kMessageTextTooLongCode);

    // A key set of today's console comes without a pass phrase, and none is stored.
    for (const QVariant& none : {QVariant(), QVariant(QString())}) {
        QVariantHash values = client;
        values.insert(QStringLiteral("EAN"), QStringLiteral("735000000050%1").arg(none.isNull() ? 5 : 6));
        values.insert(QStringLiteral("SecPass"), none);
        EXPECT_EQ(add(m_systemAdmin, values), kNoError);
        SqlQuery pass(Db(), QStringLiteral("SELECT priv_key, sec_pass FROM message_clients WHERE ean = :ean"));
        ASSERT_TRUE(pass.Bind(QStringLiteral("ean"), values.value("EAN")).Exec().Next());
        EXPECT_EQ(OpenSecret(pass.Value(0).toString()), client.value("PrivKey"));
        EXPECT_TRUE(pass.Value(1).isNull()) << pass.Value(1).toString().toStdString();
    }

    FacadeDataSet listed = Call(m_systemAdmin, facade::GetClients);
    listed->Edit();
    listed->FieldByName("PubKeyStatus").SetAsString("F");
    listed->Post();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_systemAdmin, facade::UpdateClients, FacadeDelta(*listed)); }),
              facade::kMessageClientsOnlyAddedCode);
    EXPECT_EQ(Clients().size(), 5) << "nothing refused was stored";
}

TEST_P(MessageClientsTest, KeysKeptInTheClearBeforeAreSealedByTheMigration)
{
    // A database of the time before: its client's secrets in the clear and the sealing not applied.
    const QString passPhrase(100, QLatin1Char('p'));
    SqlQuery(Db(), QStringLiteral("UPDATE message_clients SET priv_key = 'PRIVATE KEY BLOCK', sec_pass = :pass "
                                  "WHERE ean = '7350000000101'"))
        .Bind(QStringLiteral("pass"), passPhrase)
        .Exec();
    SqlQuery(Db(), QStringLiteral("DELETE FROM schema_migrations WHERE area = :area AND version = :version"))
        .Bind(QStringLiteral("area"), QString(kAddressSchemaArea))
        .Bind(QStringLiteral("version"), kMessageClientSecretsMigrationVersion)
        .Exec();
    EXPECT_EQ(RunMigrations(Db(), Migrations()), 1);

    SqlQuery stored(Db(), QStringLiteral("SELECT priv_key, sec_pass FROM message_clients WHERE ean = '7350000000101'"));
    ASSERT_TRUE(stored.Exec().Next());
    EXPECT_TRUE(IsSealedSecret(stored.Value(0).toString())) << stored.Value(0).toString().toStdString();
    EXPECT_EQ(OpenSecret(stored.Value(0).toString()), "PRIVATE KEY BLOCK");
    EXPECT_EQ(OpenSecret(stored.Value(1).toString()), passPhrase) << "a sealed pass phrase of full length fits";
    SqlQuery idle(Db(), QStringLiteral("SELECT priv_key, sec_pass FROM message_clients WHERE ean = '7350000000202'"));
    ASSERT_TRUE(idle.Exec().Next());
    EXPECT_TRUE(idle.Value(0).isNull() && idle.Value(1).isNull()) << "a client without keys stays without";
}

INSTANTIATE_TEST_SUITE_P(Backends, MessageClientsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
