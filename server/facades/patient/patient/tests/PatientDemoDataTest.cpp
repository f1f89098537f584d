/*
 * Builds the demo installation in a test database and reads it back through EditPatientFacade
 * calls made with one user's session. SetUp runs the demo builders in sequence, then opens that
 * session. The tests find patients by code number, as their ids come from the database, and pass
 * the id on to the facade. Expected texts are written out literally here, so a change to the demo
 * data must be matched in this code.
 */
#include "DataSet.h"
#include "DemoData.h"
#include "EditPatientFixture.h"
#include "FoundationDemoData.h"
#include "PatientDemoData.h"
#include "QtPrinters.h"
#include "ReportDemoData.h"
#include "ReportSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TextsOf;

// The demo installation as the server makes it, seen by "mads" through EditPatient.
class PatientDemoDataTest : public test::LookupFacadeTest {
protected:
    // The report tables are added to the base schema because SetUp also runs AddReportDemoData.
    QList<Migration> Migrations() const override { return LookupFacadeTest::Migrations() + ReportMigrations(); }

    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddReportDemoData(Db());
        // The count is kept for ASecondRunAddsNothing, which needs to know that this first run did
        // add rows.
        m_added = AddPatientDemoData(Db());
        // User and unit are looked up by name after the builders have run, since they exist only
        // from then on. The session is opened with both ids.
        m_mads = Exec("SELECT user_id FROM users WHERE login_name = 'mads'").toInt();
        m_ticket = OpenSession(m_mads, Exec("SELECT unit_id FROM units WHERE name = 'Lægehuset Østerby'").toInt());
    }

    // By the code number as shown; the register stores it without the separator.
    int PatientOf(const QString& codeNumber)
    {
        // "050372-1961" is looked up as "0503721961". A null result turns into 0, which is why the
        // loops over patients assert an id above 0 before they use it.
        return Exec("SELECT patient_id FROM patients WHERE code_number = :code",
                    {{"code", QString(codeNumber).remove(QLatin1Char('-'))}})
            .toInt();
    }

    int m_added = 0;
    int m_mads = 0;
    QString m_ticket;
};

TEST_P(PatientDemoDataTest, ASecondRunAddsNothing)
{
    // Without this check, a builder that never adds anything would also pass the comparison below.
    EXPECT_GT(m_added, 0);
    const QStringList tables = {"terms",
                                "term_list_entries",
                                "patient_term_flags",
                                "report_code_values",
                                "patients",
                                "patient_addresses",
                                "patient_relatives",
                                "patient_employers",
                                "patient_code_numbers",
                                "zip_codes",
                                "patient_photos"};
    // Holds one count per table in the order of the table list, so both are read with the same
    // index afterwards.
    QList<int> before;
    for (const QString& table : tables)
        before.append(Exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt());
    // The return value is not taken on trust: the row counts that follow also reveal rows that
    // were added without being counted.
    EXPECT_EQ(AddPatientDemoData(Db()), 0);
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(Exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tables[i])).toInt(), before[i]) << tables[i].toStdString();
}

TEST_P(PatientDemoDataTest, TheDanishPatientHasADoubleRegistration)
{
    const int soren = PatientOf("050372-1961");
    const auto children = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegChildren, soren);
    // Asserted rather than expected, because the child's id is read from this row next. The name
    // is the plain ASCII spelling, unlike the "Kjærgaard" used elsewhere in the demo data.
    ASSERT_EQ(TextsOf(*children, "Name"), QStringList{"Kjaergaard, Soren"});
    const int child = children->FieldByName("PatientID").AsInteger();
    // Follows the link back from child to master, so the two lookups must agree on the same pair.
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegMaster, child)
                  ->FieldByName("PatientID")
                  .AsInteger(),
              soren);
    // The flag is read on the child's record, not on the master's.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientData, child)
                    ->FieldByName("DoubleReg")
                    .AsBoolean());
}

// The card pages Other addresses, Relatives, Employer and Code of the Danish and the Latvian patient.
TEST_P(PatientDemoDataTest, TheDanishAndTheLatvianPatientHaveAddressesRelativesAnEmployerAndCodes)
{
    struct Case {
        const char* codeNumber;
        QStringList addresses;
        QStringList relatives;
        QStringList employers;
        QStringList codes;
    };
    // The lists are compared element by element, so they also fix the order of the rows. The
    // Latvian relatives, for example, are expected with Inese before Elza, which is not
    // alphabetical.
    const Case cases[] = {
        {"050372-1961", {"Østergade 7", "Sommerhusvej 1"}, {"Kjærgaard, Mette"}, {"Aarhus Havn"}, {"A RhD+", "DK-SYG-448812"}},
        {"110890-12757",
         {"Brīvības iela 21", "Krasta iela 52"},
         {"Bērziņa, Inese", "Bērziņa, Elza"},
         {"SIA Daugavas grāmatvedība"},
         {"B RhD+", "LV-VA-7730415"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeNumber);
        const int patient = PatientOf(QString::fromLatin1(c.codeNumber));
        // A failed assertion leaves the whole test, so the patients after this one are then not
        // checked.
        ASSERT_GT(patient, 0);
        const auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, patient);
        EXPECT_EQ(TextsOf(*addresses, "Address1"), c.addresses);
        // First() makes the loop independent of where TextsOf left the cursor.
        for (addresses->First(); !addresses->Eof(); addresses->Next())
            EXPECT_TRUE(addresses->FieldByName("Active").AsBoolean())
                << addresses->FieldByName("Address1").AsString().toStdString();
        EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, patient), "Name"),
                  c.relatives);
        EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, patient), "Name"),
                  c.employers);
        EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, patient), "Code"),
                  c.codes);
    }
}

TEST_P(PatientDemoDataTest, TheSwedishPatientWasOnceKnownByAnotherCodeNumber)
{
    const auto history = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetCodeNumberHistory,
                                           PatientOf("19480312-2383"));
    // The former number comes first and the present one last, both without separator:
    // "19480312-2383" appears as "194803122383".
    EXPECT_EQ(TextsOf(*history, "CodeNumber"), (QStringList{"194803722380", "194803122383"}));
}

TEST_P(PatientDemoDataTest, TheCardsListsAndLookupsHaveTheirRows)
{
    const auto types = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelativeTypes);
    // Locate also moves the cursor to the row it finds, and the next check reads from that row.
    // Hence the assertion.
    ASSERT_TRUE(types->Locate("TermName", "Mother"));
    EXPECT_TRUE(types->FieldByName("Custodian").AsBoolean());
    const auto statuses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetMaritalStatuses);
    // An inactive status is still delivered, marked by its Active field, so users of the list
    // can't assume that its rows are all active.
    ASSERT_TRUE(statuses->Locate("TermName", "Separated"));
    EXPECT_FALSE(statuses->FieldByName("Active").AsBoolean());
    // The expected order is not alphabetical, so sorting this list by name would fail here.
    EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetNationalities), "TermName"),
              (QStringList{"Swedish", "Danish", "Latvian"}));
    // One zip code can belong to several cities; both rows are expected.
    EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetZipCodes, "LV-2167"), "City"),
              (QStringList{"Jaunmārupe", "Mārupe"}));
    // The user is found by the longer number "DK-0815-01", the unit below by "DK-0815" under the
    // same type name.
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetFamilyDoctorUser, "Provider number",
                                "DK-0815-01"),
              m_mads);
    EXPECT_GT(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetFamilyDoctorUnit, "Provider number", "DK-0815"),
              0);
}

// The patient mini panels and the card's preview have content for every demo patient.
TEST_P(PatientDemoDataTest, EveryPatientHasAFamilyDoctorContactsPersonalTermsACommentAndAPhoto)
{
    // The three lookup lists don't depend on the patient, so they are fetched once and searched
    // again for each one.
    const auto nationalities = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetNationalities);
    const auto statuses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetFamilyDoctorStatuses);
    const auto units = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUnits);
    const std::pair<const char*, const char*> patients[] = {{"19480312-2383", "Anna Lindqvist"},
                                                            {"20150901-4419", "Anna Lindqvist"},
                                                            {"050372-1961", "Mads Kjærgaard"},
                                                            {"110890-12757", "Anna Lindqvist"}};
    for (const auto& [codeNumber, doctorName] : patients) {
        SCOPED_TRACE(codeNumber);
        const int patientId = PatientOf(QString::fromLatin1(codeNumber));
        ASSERT_GT(patientId, 0);
        const auto patient = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientData, patientId);
        for (const char* field : {"PhoneNumber", "Comment", "BirthPlace"})
            EXPECT_FALSE(patient->FieldByName(field).AsString().isEmpty()) << field;
        // A stored id is not enough: it has to be found in the list the facade offers, or the card
        // would have no text to show for it.
        EXPECT_TRUE(nationalities->Locate("TermID", patient->FieldByName("NationalityID").Value()));
        EXPECT_FALSE(patient->FieldByName("MartialStatusID").IsNull());
        EXPECT_FALSE(patient->FieldByName("LanguageID").IsNull());
        EXPECT_TRUE(statuses->Locate("TermID", patient->FieldByName("FDStatus").Value()));
        EXPECT_TRUE(units->Locate("UnitID", patient->FieldByName("FDUnitID").Value()));
        // The patient record carries only the doctor's id; a second call gives the name.
        const auto doctor = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUser,
                                              patient->FieldByName("FDUserID").AsInteger());
        // The names hold letters outside ASCII, such as the "æ" in "Kjærgaard", so they must be
        // decoded as UTF-8. The code numbers above are pure ASCII and get by with Latin-1.
        EXPECT_EQ(doctor->FieldByName("Name").AsString(), QString::fromUtf8(doctorName));
        const auto photo = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, patientId);
        ASSERT_EQ(photo->RecordCount(), 1);
        // JPEG data starts with the bytes FF D8 FF; the rest of the picture is not examined.
        EXPECT_TRUE(photo->FieldByName("Photo").AsBytes().startsWith("\xFF\xD8\xFF")) << "a JPEG picture";
    }
}

// Runs each test of the suite once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, PatientDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
