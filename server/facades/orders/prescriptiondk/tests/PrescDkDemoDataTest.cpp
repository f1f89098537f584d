/*
 * Checks the Danish demo data through the facade, as a demo user would see it. Before each test
 * the fixture seeds the foundation, report and Danish data in that order, then looks up the ids
 * the tests need and opens a session with them. The tests then read prescriptions, forms,
 * pharmacies and settings, and run the seeding again to see what it leaves alone. The suite is
 * repeated for each backend the test support lists.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "PrescriptionTestSupport.h"
#include "PrescDkDemoData.h"
#include "PrescDkFacade.h"
#include "PrescDkFacadeOperations.h"
#include "PrescDkSchema.h"
#include "PrescriptionSchema.h"
#include "ReportDemoData.h"
#include "ReportSchema.h"
#include "ServerSettings.h"
#include "SettingsFacade.h"
#include "SettingsFacadeOperations.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "XmlDocument.h"
#include "XmlNode.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

// The demo installation as a new user meets it: "mads" at Lægehuset Østerby opens Søren
// Kjærgaard's casebook.
class PrescDkDemoDataTest : public test::PrescriptionDemoTest {
protected:
    // The Danish migrations stand last because their tables refer to data_rows, users, units,
    // patients and addresses, which the earlier areas create.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + SettingsMigrations() + PrescriptionMigrations() +
               PrescriptionDkMigrations();
    }
    // The settings facade is needed only for the test that loads the user's stored settings.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterPrescDkFacade(dispatcher);
        RegisterSettingsFacade(dispatcher);
    }

    void SetUp() override
    {
        // Without the foundation demo there are no users or units to look up, so the ids stay 0
        // and no session is opened.
        if (!SetUpFoundationDemo())
            return;
        AddReportDemoData(Db());
        // The count of this first run is kept for the test that compares it with a second run.
        m_added = AddPrescriptionDkDemoData(Db());
        m_madsUserId = IdOf("SELECT user_id FROM users WHERE login_name = 'mads'");
        m_osterby = IdOf("SELECT unit_id FROM units WHERE name = 'Lægehuset Østerby'");
        // The user and unit ids must be looked up first, since the session is opened with them.
        m_session = {kEmbeddedServerName, OpenSession(m_madsUserId, m_osterby)};
        m_soren = IdOf("SELECT patient_id FROM patients WHERE code_number = '0503721961'");
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Almen praksis'");
    }

    int m_added = 0;
    int m_madsUserId = 0;
    int m_osterby = 0;
    int m_soren = 0;
    int m_primaryCare = 0;
    FacadeSession m_session;
};

TEST_P(PrescDkDemoDataTest, SorensCasebookHasPrescriptionsAndAPrintedForm)
{
    // The answer is sorted here so that the comparison does not depend on the order the facade
    // returns.
    FacadeDataSet current = FacadeProxy::Call(m_session, dk::GetCurrentDrugs, m_soren, m_primaryCare);
    current->SetSort(QStringLiteral("Name"));
    EXPECT_EQ(Column(*current, kName), (QStringList{"Metformin", "Simvastatin"}));
    FacadeDataSet all = FacadeProxy::Call(m_session, dk::GetPrescriptions, m_soren, m_primaryCare);
    // Four rows are the two current drugs plus the two that GetCurrentDrugs leaves out.
    EXPECT_EQ(all->RecordCount(), 4) << "with the ended ibuprofen and the replaced simvastatin";

    // These lines are compared unsorted, so the order of the drugs on the form is tested as well.
    auto [lines, packages] = FacadeProxy::Call(m_session, dk::GetPrescriptionForms, m_soren, m_primaryCare);
    EXPECT_EQ(Column(*lines, kName), (QStringList{"Metformin", "Simvastatin"}));
    EXPECT_EQ(packages->RecordCount(), 2);
}

TEST_P(PrescDkDemoDataTest, PharmaciesPrescriberAndPatientInformationAreThere)
{
    FacadeDataSet receivers = FacadeProxy::Call(m_session, dk::GetReceivers, QString(dk::kPrescriptionDkMessageType));
    EXPECT_EQ(receivers->RecordCount(), 2);
    FacadeDataSet prescriber = FacadeProxy::Call(m_session, dk::GetPrescriptionSettings, m_madsUserId, m_osterby);
    // Stops the test when there is no row, before a field of it is read.
    ASSERT_EQ(prescriber->RecordCount(), 1);
    EXPECT_FALSE(prescriber->FieldByName(kAuthorizationID).AsString().isEmpty());
    EXPECT_FALSE(SqlQuery(Db(), QStringLiteral("SELECT eid FROM unit_addresses WHERE unit_id = :unit"))
                     .Bind(QStringLiteral("unit"), m_osterby)
                     .ExecScalar()
                     .toString()
                     .isEmpty())
        << "the unit sends with its EID";
    FacadeDataSet info = FacadeProxy::Call(m_session, dk::GetPatientInfo, m_soren);
    ASSERT_EQ(info->RecordCount(), 1);
    EXPECT_FALSE(info->FieldByName(kAddressID).IsNull());
}

TEST_P(PrescDkDemoDataTest, MadsSettingsNameHisPrescriberType)
{
    const std::optional<QByteArray> blob = FacadeProxy::Call(m_session, SettingsFacade::LoadSettings, SettingsScope::User, 0,
                                                             QStringLiteral("dbUser"));
    ASSERT_TRUE(blob.has_value());
    // The settings are stored as zlib-compressed XML, so they are unpacked before parsing.
    const XmlDocument settings = XmlDocument::Parse(ZlibDecompress(*blob));
    // The path goes down through nested items, matching both name and type at each level; an item
    // with the right name but another type is not found.
    const XmlNode type = settings.Root().SelectSingleNode(
        QStringLiteral("item[@name='Module'][@type='4']/item[@name='miPrescriptionDk'][@type='4']"
                       "/item[@name='PrescriberType'][@type='1']"));
    ASSERT_FALSE(type.IsNull()) << settings.ToString().toStdString();
    EXPECT_EQ(type.Text(), QStringLiteral("PHY"));
}

TEST_P(PrescDkDemoDataTest, TheDrugsComeFromTheSpreadsheetUnlessASourceIsNamed)
{
    FacadeDataSet sources = FacadeProxy::Call(m_session, dk::GetDrugServerSettings);
    ASSERT_EQ(sources->RecordCount(), 1);
    // With no source configured beforehand, the seeding has filled in this file name.
    EXPECT_EQ(sources->FieldByName(QStringLiteral("URLList")).AsString(), QStringLiteral("VEX.xls"));

    SetServerSetting(Db(), QStringLiteral("DkDrugSourceURLs"), QStringLiteral("https://drugs.example/wsvex"));
    // The seeding runs again after the setting was changed by hand; overwriting it would bring the
    // spreadsheet's name back.
    AddPrescriptionDkDemoData(Db());
    EXPECT_EQ(ServerSetting(Db(), QStringLiteral("DkDrugSourceURLs")), QStringLiteral("https://drugs.example/wsvex"))
        << "a named source is kept";
}

TEST_P(PrescDkDemoDataTest, ASecondRunAddsNothing)
{
    // Shows that the first run did add something; otherwise a seeding that never adds a row would
    // pass the next check too.
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(AddPrescriptionDkDemoData(Db()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescDkDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
