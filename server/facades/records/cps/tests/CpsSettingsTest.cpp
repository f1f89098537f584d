/*
 * Tests reading and saving the portal settings through the client proxy, and looks into
 * cps_settings directly for what the answers do not show. Save acts like a client that loads the
 * row, changes some fields and sends the delta, so untouched tickets travel back as the
 * placeholder. Stored and OpenSecret then show whether a ticket was kept, replaced or cleared. The
 * tests run once per backend.
 */
#include "CPSFacade.h"
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "CpsPortal.h"
#include "CpsSettings.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "SecretSeal.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = AdminCPSFacade;

class CpsSettingsTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    CpsSettingsTest() : CasebookWorld({}) {}

    QList<Migration> Migrations() const override { return CoreMigrations() + CpsMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterCpsFacade(dispatcher); }
    void SetUp() override
    {
        CasebookWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // session would be opened for a test that has been skipped.
        if (IsSkipped())
            return;
        // Saving is registered for system administrators, so the session needs that level.
        m_admin = OpenSession(test::CoreRows(Db()).AddUser({"sysadmin", "pw"}), m_norrby, kSystemAdminLevel);
    }

    FacadeDataSet Info(const QString& ticket) { return FacadeProxy::Call({kEmbeddedServerName, ticket}, facade::GetCPSInfo); }
    // The server code of the save of the changed settings; -1 when it succeeded.
    int Save(const QString& ticket, const QVariantHash& values)
    {
        // The row is read as administrator whatever the ticket, so a refusal comes from the save
        // itself and not from the read before it.
        FacadeDataSet rows = Info(m_admin);
        // Before the first save there is no row to edit, so one is appended; later calls change
        // the existing one.
        if (rows->IsEmpty())
            rows->Append();
        else
            rows->Edit();
        for (auto value = values.begin(); value != values.end(); ++value)
            rows->FieldByName(value.key()).SetValue(value.value());
        rows->Post();
        // Only server errors are turned into a code; another kind of exception leaves the helper
        // and fails the test.
        try {
            FacadeProxy::Call({kEmbeddedServerName, ticket}, facade::UpdateCPSInfo, FacadeDelta(*rows));
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return -1;
    }
    // Reads past the facade, which would show a ticket as the placeholder only.
    QVariant Stored(const char* column)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT %1 FROM cps_settings").arg(QLatin1String(column))).ExecScalar();
    }

    QString m_admin;
};

TEST_P(CpsSettingsTest, TheSettingsAreAdministratorsAndTheTicketsNeverLeaveTheServer)
{
    EXPECT_EQ(Info(m_admin)->RecordCount(), 0);
    EXPECT_THROW(Info(m_bo), EOleException);
    // The same session fails both ways: reading throws, and saving gives the code for missing
    // administrator rights.
    EXPECT_EQ(Save(m_bo, {{"HCOID", "HCO-1"}}), kAdminRightsRequiredCode);
    EXPECT_EQ(Save(m_admin, {{"HCOID", "HCO-1"},
                             {"CPSTicket", "cps-secret"},
                             {"URL", "https://portal.example.org/"},
                             {"CPSID", "C7"},
                             {"PatientAdmURL", "https://portal.example.org/patients"},
                             {"HCOTicket", "hco-secret"}}),
              -1);
    FacadeDataSet info = Info(m_admin);
    ASSERT_EQ(info->RecordCount(), 1);
    EXPECT_EQ(info->FieldByName("CPSTicket").AsString(), facade::kTicketPlaceholder);
    EXPECT_EQ(info->FieldByName("HCOTicket").AsString(), facade::kTicketPlaceholder);
    EXPECT_EQ(info->FieldByName("URL").AsString(), "https://portal.example.org/");
    // The address saved by the administrator reaches an ordinary session through the server
    // setting.
    EXPECT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_bo}, CPSFacade::GetPortalUrl), "https://portal.example.org/");

    // Sent back untouched a ticket stays; cleared it is null, as are the other emptied fields
    // but the organisation id, which is kept as the empty text.
    EXPECT_EQ(Save(m_admin, {{"CPSID", "C8"}}), -1);
    EXPECT_FALSE(Stored("cps_ticket").toString().contains("cps-secret")) << "stored sealed";
    // The save above changed only CPSID and sent the placeholder for the ticket. Had that been
    // sealed as it stood, the placeholder would come out here instead of the first ticket.
    EXPECT_EQ(OpenSecret(Stored("cps_ticket").toString()), "cps-secret");
    // Clears one ticket with a null and other fields with empty text, to cover both ways a client
    // may empty a field, and replaces the second ticket in the same save.
    EXPECT_EQ(Save(m_admin, {{"HCOID", ""}, {"CPSTicket", QVariant()}, {"CPSID", ""}, {"HCOTicket", "hco-new"}}), -1);
    EXPECT_TRUE(Stored("cps_ticket").isNull());
    EXPECT_TRUE(Stored("cps_id").isNull());
    EXPECT_EQ(Stored("hco_id").toString(), "");
    // A null also reads as empty text, so the line before cannot tell the two apart; this one can.
    EXPECT_FALSE(Stored("hco_id").isNull());
    EXPECT_EQ(OpenSecret(Stored("hco_ticket").toString()), "hco-new");
    EXPECT_TRUE(Info(m_admin)->FieldByName("CPSTicket").IsNull());
}

TEST_P(CpsSettingsTest, TicketsKeptInTheClearBeforeAreSealedByTheMigration)
{
    // Writes the row by SQL with a readable ticket, the state that version 1 alone would leave.
    SqlQuery(Db(), QStringLiteral("INSERT INTO cps_settings (settings_id, hco_id, cps_ticket, hco_ticket) "
                                  "VALUES (1, 'HCO-1', 'cps-clear', NULL)"))
        .Exec();
    // Taking out the record of version 2 makes that step pending again, so the next run applies
    // exactly one migration.
    SqlQuery(Db(), QStringLiteral("DELETE FROM schema_migrations WHERE area = 'cps' AND version = 2")).Exec();
    EXPECT_EQ(RunMigrations(Db(), Migrations()), 1);
    EXPECT_TRUE(IsSealedSecret(Stored("cps_ticket").toString())) << Stored("cps_ticket").toString().toStdString();
    EXPECT_EQ(OpenSecret(Stored("cps_ticket").toString()), "cps-clear");
    // A ticket that was never set stays null and is not sealed as empty text.
    EXPECT_TRUE(Stored("hco_ticket").isNull());

    // Saved with the ticket sent back untouched, the sealed ticket stays as it is.
    const QString sealed = Stored("cps_ticket").toString();
    EXPECT_EQ(Save(m_admin, {{"CPSID", "C1"}}), -1);
    // Equal sealed text shows that the stored value was carried over as it was.
    EXPECT_EQ(Stored("cps_ticket").toString(), sealed);
}

TEST_P(CpsSettingsTest, AnAddressTheServerMayNotReachIsRefused)
{
    // The first three cases are refused before anything is written, so the settings row first
    // appears with the fourth, whose empty address is accepted. The code -1 stands for success.
    const struct {
        const char* field;
        const char* value;
        int code;
    } cases[] = {
        {"URL", "http://portal.example.org/", facade::kCpsAddressNotUsableCode},
        {"PatientAdmURL", "javascript:alert(1)", facade::kCpsAddressNotUsableCode},
        {"URL", "https://portal.example.org/#top", facade::kCpsAddressNotUsableCode},
        {"URL", "", -1},
        {"PatientAdmURL", "https://portal.example.org/p", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Save(m_admin, {{c.field, c.value}}), c.code) << c.field << " " << c.value;
    EXPECT_EQ(Stored("patient_adm_url").toString(), "https://portal.example.org/p");

    // A sender whose fields take longer texts than the server keeps.
    DataSet longer;
    for (const char* name : {"HCOID", "CPSTicket", "URL", "CPSID", "PatientAdmURL", "HCOTicket"})
        longer.AddFieldDef({QLatin1String(name), FieldType::String, 1000});
    longer.Append();
    // One character more than the 100 the server keeps for this field.
    longer.FieldByName("CPSID").SetAsString(QString(101, 'x'));
    longer.Post();
    EXPECT_THROW(FacadeProxy::Call({kEmbeddedServerName, m_admin}, facade::UpdateCPSInfo, FacadeDelta(longer)), EOleException);
    // The refused save left the row of the last accepted case in place, where this field was never
    // filled.
    EXPECT_EQ(Stored("cps_id").toString(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, CpsSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
