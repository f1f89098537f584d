/*
 * Checks the demo data through the facade calls a client would use. SetUp() builds the whole demo
 * installation, opens a session for anna and keeps the number of rows added. The tests then read
 * the certificates and the receiver offices back and run the demo step a second time.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SickListDemoData.h"
#include "SickLists.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace sick = SickListFacade;
using namespace SickListFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens the first patient's casebook.
class SickListDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + SickListEngine().TableMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SickListEngine().Register(dispatcher);
        RegisterSickListFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // The order matters: the demo installation and the foundation data come first, because the
        // certificates are written only if a demo casebook is found.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // Kept for the test that compares the first run with a second one.
        m_added = AddSickListDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        // The first demo patient is taken to be the one with the lowest id.
        m_patient = IdOf("SELECT MIN(patient_id) FROM patients");
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    // A null result becomes 0, so a lookup that fails this way shows up later, as an id that fits
    // nothing.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    int m_added = 0;
    int m_patient = 0;
    int m_primaryCare = 0;
    FacadeSession m_session;
};

// The list is expected newest first: the signed extension with two degrees, then the older
// certificate with one.
TEST_P(SickListDemoDataTest, ThePatientHasAnOlderCertificateAndASignedExtensionInItsPeriods)
{
    const FacadeDataSet rows = FacadeProxy::Call(m_session, sick::kDataRowOperations.GetMiniDataRows, m_patient, m_primaryCare,
                                                 5);
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->First();
    EXPECT_EQ(rows->FieldByName(kCertificateVersion).AsString(), QString(sick::kCertificateVersion2007));
    EXPECT_EQ(rows->FieldByName(kType).AsString(), QString(sick::kExtensionType));
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    const QDate quarterEnd = rows->FieldByName(sick::EndDateField(25)).AsDateTime().date();
    // Degree 100 has to begin on the day after degree 25 ends.
    EXPECT_EQ(rows->FieldByName(sick::StartDateField(100)).AsDateTime().date(), quarterEnd.addDays(1));
    const XmlDocument newest = XmlDocument::ParseText(rows->FieldByName(kXMLData).AsString());
    EXPECT_EQ(newest.Root().LocalName(), "sicklist_2007");
    // The period is held twice, in the row's fields and in the document, so the end date in the
    // XML is compared with the field.
    const XmlNode quarter = newest.Root().FirstChildElement("medbed").FirstChildElement("formaga").FirstChildElement("nedsatt25");
    EXPECT_EQ(quarter.Attribute("datetom"), quarterEnd.toString(Qt::ISODate)) << "the document and the row agree";

    rows->Next();
    EXPECT_EQ(XmlDocument::ParseText(rows->FieldByName(kXMLData).AsString()).Root().LocalName(), "sicklist");
    // The older certificate has no days at 25, and an unused degree must be null in the row.
    EXPECT_TRUE(rows->FieldByName(sick::StartDateField(25)).IsNull());
}

// Three offices are offered, two of them with an eid. The second run must return 0: the offices
// are found again and the certificate table is no longer empty.
TEST_P(SickListDemoDataTest, OffersTheAgencysOfficesAndASecondRunAddsNothing)
{
    const FacadeDataSet receivers = FacadeProxy::Call(m_session, sick::GetReceiverAddresses,
                                                      QString(sick::kSickLeaveMessageType));
    int withEid = 0;
    for (receivers->First(); !receivers->Eof(); receivers->Next())
        withEid += receivers->FieldByName(kEID).IsNull() ? 0 : 1;
    EXPECT_EQ(receivers->RecordCount(), 3);
    EXPECT_EQ(withEid, 2);
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(AddSickListDemoData(Db()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickListDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
