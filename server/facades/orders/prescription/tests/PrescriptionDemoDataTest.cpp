/*
 * Checks the demo data for prescriptions by reading it back through the same facade calls a
 * signed-in user makes. Each test starts from a fresh set-up that lays the foundation demo, then
 * adds reports, prescriptions and warnings, and looks up by name the ids that the tests use. One
 * session for Anna at Norrby carries the calls, while plain SQL serves only to find ids. The
 * expected values are the content of the demo data, so a change there has to be matched here.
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
#include "PrescSVFacade.h"
#include "PrescSVFacadeOperations.h"
#include "PrescSVWatchFacade.h"
#include "PrescriptionDemoData.h"
#include "PrescriptionSchema.h"
#include "ReportDemoData.h"
#include "ReportSchema.h"
#include "SettingsFacade.h"
#include "SettingsFacadeOperations.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "WarningDemoData.h"
#include "WarningServer.h"
#include "XmlDocument.h"
#include "XmlNode.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace presc = PrescSVFacade;
using namespace PrescSVFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens Märta Öberg's casebook.
class PrescriptionDemoDataTest : public test::PrescriptionDemoTest {
protected:
    // The settings migrations are part of the list because one test loads a stored user setting.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + SettingsMigrations() + PrescriptionMigrations() +
               test::WarningTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterPrescriptionFacades(dispatcher);
        RegisterSettingsFacade(dispatcher);
        test::RegisterWarnings(dispatcher);
    }

    // The ids are looked up rather than written as constants, so the tests don't depend on the
    // numbers a backend hands out. When the foundation step returns false nothing more is added
    // and the ids stay 0.
    void SetUp() override
    {
        if (!SetUpFoundationDemo())
            return;
        AddReportDemoData(Db());
        // The count is kept for the test of a second run, which needs to know that this first run
        // did add something.
        m_added = AddPrescriptionDemoData(Db());
        AddWarningDemoData(Db());
        m_annaUserId = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // Opening the session takes both the user id and the unit id, so the two lookups above
        // have to come first.
        m_session = {kEmbeddedServerName, OpenSession(m_annaUserId, m_norrby)};
        m_marta = IdOf("SELECT MIN(patient_id) FROM patients");
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    int m_added = 0;
    int m_annaUserId = 0;
    int m_norrby = 0;
    int m_marta = 0;
    int m_primaryCare = 0;
    FacadeSession m_session;
};

TEST_P(PrescriptionDemoDataTest, MartasCasebookHasMedicationsAndAFormWaitingToBePhoned)
{
    FacadeDataSet current = FacadeProxy::Call(m_session, presc::GetCurrentDrugs, m_marta, m_primaryCare);
    // Sorting by name fixes the row order for both comparisons below: the second column is read in
    // the same order, so Enalapril pairs with the number ending in 10, Metformin with 14 and
    // Paracetamol with 01.
    current->SetSort(QStringLiteral("Name"));
    EXPECT_EQ(Column(*current, kName), (QStringList{"Enalapril", "Metformin", "Paracetamol"}));
    EXPECT_EQ(Column(*current, kNplID), (QStringList{"19990000000010", "19990000000014", "19990000000001"}))
        << "the current drugs are drugs of the drug database, so interactions with them show";
    // The three current drugs plus the two that are no longer current make five.
    FacadeDataSet all = FacadeProxy::Call(m_session, presc::GetMedications, m_marta, m_primaryCare);
    EXPECT_EQ(all->RecordCount(), 5) << "with the ended amoxicillin and the replaced enalapril";

    auto [lines, articles] = FacadeProxy::Call(m_session, presc::GetPrescriptionLines, m_marta, m_primaryCare, 0);
    EXPECT_EQ(Column(*lines, kName), (QStringList{"Metformin", "Paracetamol"}));
    EXPECT_EQ(articles->RecordCount(), 2);
    // A single name in the column also proves that just one form is waiting at the unit.
    FacadeDataSet waiting = FacadeProxy::Call(m_session, PrescSVWatchFacade::GetWatchList, m_norrby);
    EXPECT_EQ(Column(*waiting, PrescSVWatchFacade::Fields::kPharmacyName), QStringList{"Lindens apotek"});
}

TEST_P(PrescriptionDemoDataTest, PharmaciesSettingsAndCodesAreThere)
{
    FacadeDataSet receivers = FacadeProxy::Call(m_session, presc::GetMessageReceivers, QString(presc::kPrescriptionMessageType));
    EXPECT_EQ(receivers->RecordCount(), 3);
    for (const char* login : {"anna", "admin"}) {
        const int userId = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"))
                               .Bind(QStringLiteral("login"), QString::fromLatin1(login))
                               .ExecScalar()
                               .toInt();
        FacadeDataSet prescriber = FacadeProxy::Call(m_session, presc::GetPrescriberSettings, userId, m_norrby);
        // An assertion, not an expectation, because the next line reads a field of the row and
        // needs one to be there.
        ASSERT_EQ(prescriber->RecordCount(), 1) << login;
        EXPECT_FALSE(prescriber->FieldByName(kPrescriberCode).AsString().isEmpty()) << login;
    }
    EXPECT_EQ(FacadeProxy::Call(m_session, presc::GetPatientSettings, m_marta)->RecordCount(), 1);
    EXPECT_FALSE(FacadeProxy::Call(m_session, presc::GetDosageCodes)->IsEmpty());
    // Picks the living patient with the second lowest id: the inner query finds the lowest, the
    // outer one the next above it. Deceased patients are skipped in both.
    const int withWarnings = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE AND patient_id > "
                                  "(SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE)");
    FacadeDataSet warnings = FacadeProxy::Call(m_session, presc::GetPatientWarnings, withWarnings, m_primaryCare);
    EXPECT_EQ(Column(*warnings, kATCCode), (QStringList{"N05CF", "J01CE02"})) << "the demo warnings in force, newest first";
}

TEST_P(PrescriptionDemoDataTest, AnnasSettingsNameHerPrescriberType)
{
    const std::optional<QByteArray> blob = FacadeProxy::Call(m_session, SettingsFacade::LoadSettings, SettingsScope::User, 0,
                                                             QStringLiteral("dbUser"));
    // The optional is dereferenced on the next line, so the test has to stop here when no setting
    // is stored.
    ASSERT_TRUE(blob.has_value());
    const XmlDocument settings = XmlDocument::Parse(ZlibDecompress(*blob));
    EXPECT_EQ(settings.Root().Attribute(QStringLiteral("version")), QStringLiteral("1"));
    // The stored blob is compressed XML. The path goes down three nested items and matches the
    // type attribute as well as the name at each level, so an item saved under another type isn't
    // found; the whole document is then printed with the failure.
    const XmlNode type = settings.Root().SelectSingleNode(
        QStringLiteral("item[@name='Module'][@type='4']/item[@name='miPrescription'][@type='4']"
                       "/item[@name='PrescriberType'][@type='1']"));
    ASSERT_FALSE(type.IsNull()) << settings.ToString().toStdString();
    EXPECT_EQ(type.Text(), QStringLiteral("LAK"));
}

TEST_P(PrescriptionDemoDataTest, ASecondRunAddsNothing)
{
    // Without this check a function that never adds anything would pass the next one.
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(AddPrescriptionDemoData(Db()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
