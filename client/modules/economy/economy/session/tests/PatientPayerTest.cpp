/*
 * Checks how the session loads a patient and who pays: the address, identity, rebates and age
 * status taken with the patient, and the relative and company taken from the default payer. The
 * tests write patient rows straight to the database, call LoadPatient, SetRelative or SetCompany,
 * and read the session's Patient, Relative and Company records. Several loads often follow each
 * other on one session, so values left over from the previous patient would show. The clock is
 * held at a fixed day, as ages depend on it.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "EconomySessionTest.h"
#include "ManualClock.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

class PatientPayerTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // A skipped base setup returns before it creates m_session, so using the session here
        // would dereference null.
        if (IsSkipped())
            return;
        m_session->EcModuleID = qint16(m_clinic);
    }

    // The street depends on the domiciled flag, "Hemgatan 2" or "Stugvägen 9", so a test can tell
    // from Address1 alone which address was taken.
    void AddAddress(int patientId, bool domiciled, const QString& stateCode, const QString& districtCode)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO patient_addresses (patient_id, domiciled, address1, zip_code, city, "
                                      "state, district, state_code, district_code, care_of) VALUES (:patient, :domiciled, "
                                      ":street, '752 31', 'Uppsala', 'Uppsala län', 'Centrum', :state, :district, 'c/o Ek')"))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("domiciled"), domiciled)
            .Bind(QStringLiteral("street"), domiciled ? QStringLiteral("Hemgatan 2") : QStringLiteral("Stugvägen 9"))
            .Bind(QStringLiteral("state"), stateCode)
            .Bind(QStringLiteral("district"), districtCode)
            .Exec();
    }

    // Adds an address row to serve as a paying company and returns its id, which is what
    // SetDefaultPayer and SetCompany are given.
    int AddCompany(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, state, country, "
                                             "phone_number) VALUES (:name, 'Industrivägen 4', '123 45', 'Solna', "
                                             "'Stockholm', 'Sverige', '08-55') "
                                             "RETURNING address_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    test::ManualClock m_clock{QDateTime(QDate(2026, 11, 5), QTime(9, 0))};
    test::ScriptedDialogs m_dialogs;
};

TEST_P(PatientPayerTest, ThePatientsDomicileRebatesAndIdentityAreTaken)
{
    // The other address is added first and has the same codes, so taking simply the first row
    // would give "Stugvägen 9" and fail the check below.
    AddAddress(m_marta, false, QStringLiteral("03"), QStringLiteral("80"));
    AddAddress(m_marta, true, QStringLiteral("03"), QStringLiteral("80"));
    AddRebate(m_marta, m_clinic, AddItem(m_clinic, QStringLiteral("Free card")), QStringLiteral("4711"));
    // The arguments after the patient are the child age, the elderly age, whether state and
    // district codes are required (1 here), and whether age goes by year of birth. An age of 0
    // turns that status off.
    m_session->LoadPatient(m_marta, 0, 0, 1, false);
    const TPatientRecord& patient = m_session->Patient;
    EXPECT_EQ(patient.PatientID, m_marta);
    EXPECT_EQ(patient.Name, QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(patient.Identity, QStringLiteral("194803122383"));
    EXPECT_EQ(patient.PhoneNumber, QStringLiteral("08-123 45"));
    EXPECT_EQ(patient.Address1, QStringLiteral("Hemgatan 2"));
    EXPECT_EQ(patient.City, QStringLiteral("Uppsala"));
    EXPECT_EQ(patient.District, QStringLiteral("Centrum"));
    EXPECT_EQ(patient.StateCode, QStringLiteral("03"));
    EXPECT_EQ(patient.CareOf, QStringLiteral("c/o Ek"));
    EXPECT_EQ(patient.Country, QString());
    EXPECT_EQ(m_session->PatientRebates().RecordCount(), 1);
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // The identity must come out the same with this code number type as before the update.
    SqlQuery(Db(), QStringLiteral("UPDATE patients SET code_number_type = 'c' WHERE patient_id = :p"))
        .Bind(QStringLiteral("p"), m_marta)
        .Exec();
    m_session->LoadPatient(m_marta, 0, 0, 0, false);
    EXPECT_EQ(m_session->Patient.Identity, QStringLiteral("194803122383"));
    m_session->LoadPatient(m_karl, 0, 0, 0, false);
    // Karl's identity is his birth date written in the form of the current locale, so it is parsed
    // back instead of compared as text. His empty address and rebates also show that nothing of
    // Märta's remains.
    EXPECT_EQ(StrToDateFlexible(m_session->Patient.Identity), QDate(2008, 10, 2));
    EXPECT_EQ(m_session->Patient.Address1, QString());
    EXPECT_EQ(m_session->PatientRebates().RecordCount(), 0);
}

TEST_P(PatientPayerTest, APatientWithoutCodeNumberIsKnownByTheBirthDateInTheShortDateForm)
{
    const struct Case {
        QLocale locale;
        const char* identity;
    } cases[] = {
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2008-10-02"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "02/10/2008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        // The default locale belongs to the whole process. It is set before the load because the
        // identity text is formed during it, and it is put back to the C locale after the loop so
        // that later tests don't inherit the British form.
        QLocale::setDefault(c.locale);
        m_session->LoadPatient(m_karl, 0, 0, 0, false);
        EXPECT_EQ(m_session->Patient.Identity, QString::fromLatin1(c.identity));
    }
    QLocale::setDefault(QLocale::c());
}

TEST_P(PatientPayerTest, APatientWithoutTheRequiredCodesIsRefusedAndStaysCleared)
{
    // Both codes must be present on the domicile itself: in the first case they are complete, but
    // on an address that isn't the domicile, and the patient is refused.
    const struct Case {
        const char* what;
        bool domiciled;
        const char* state;
        const char* district;
        bool refused;
    } cases[] = {
        {"no domicile", false, "03", "80", true},
        {"no district code", true, "03", "", true},
        {"no state code", true, "", "80", true},
        {"both codes", true, "03", "80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's address, which could otherwise supply the codes that this
        // case lacks.
        SqlQuery(Db(), QStringLiteral("DELETE FROM patient_addresses")).Exec();
        AddAddress(m_marta, c.domiciled, QString::fromLatin1(c.state), QString::fromLatin1(c.district));
        // Only a refusal raises a message, so only those cases get an answer. Three of the four
        // cases are refused, which is the count checked after the loop.
        if (c.refused)
            m_dialogs.AnswerMessage(mrOk);
        // 99 stands for a patient loaded earlier. A refusal must bring the id to 0, so leaving the
        // old patient in place would fail.
        m_session->Patient.PatientID = 99;
        m_session->LoadPatient(m_marta, 0, 0, 1, false);
        EXPECT_EQ(m_session->Patient.PatientID, c.refused ? 0 : m_marta);
        // The same patient loads when the codes aren't required, whatever the address holds.
        m_session->LoadPatient(m_marta, 0, 0, 0, false);
        EXPECT_EQ(m_session->Patient.PatientID, m_marta);
    }
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Get patient"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Selected patient lacks the mandatory state code and/or district code"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtInformation);
}

// Status 1 is child, 2 is elderly and 0 neither. The child age is inclusive: born 20 December 2008
// is 2026 - 2008 = 18 by year of birth but 17 in whole years, so each passes its own limit. The
// elderly age is inclusive too: born 12 March 1948 is 78, which meets 78 but not 79. Born 12
// December 1948 is 78 by year and still 77 in whole years. With limits 80 and 65, a patient of 78
// fits both and elderly wins.
TEST_P(PatientPayerTest, TheAgeStatusCountsYearsOfBirthOrWholeYears)
{
    // Today is 5 November 2026.
    const struct Case {
        const char* what;
        QDate birthDate;
        int childAge;
        int elderlyAge;
        bool byYearOfBirth;
        int status;
    } cases[] = {
        {"18 by year of birth before the birthday", {2008, 12, 20}, 18, 0, true, 1},
        {"17 in whole years before the birthday", {2008, 12, 20}, 17, 0, false, 1},
        {"18 in whole years after the birthday", {2008, 10, 2}, 17, 0, false, 0},
        {"19 by year of birth", {2007, 1, 1}, 18, 0, true, 0},
        {"no child status", {2008, 12, 20}, 0, 0, true, 0},
        {"elderly", {1948, 3, 12}, 0, 65, false, 2},
        {"elderly wins over child", {1948, 3, 12}, 80, 65, false, 2},
        {"below the elderly age", {1948, 3, 12}, 0, 79, false, 0},
        {"the elderly age itself", {1948, 3, 12}, 0, 78, false, 2},
        {"the elderly age before the birthday by year of birth", {1948, 12, 12}, 0, 78, true, 2},
        {"the elderly age before the birthday in whole years", {1948, 12, 12}, 0, 78, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Karl is given a new birth date for each case, and the load that follows must work out
        // the status afresh.
        SqlQuery(Db(), QStringLiteral("UPDATE patients SET birth_date = :born WHERE patient_id = :p"))
            .Bind(QStringLiteral("born"), QDateTime(c.birthDate, QTime(0, 0)))
            .Bind(QStringLiteral("p"), m_karl)
            .Exec();
        m_session->LoadPatient(m_karl, c.childAge, c.elderlyAge, 0, c.byYearOfBirth);
        EXPECT_EQ(m_session->Patient.AgeStatus, c.status);
    }
}

TEST_P(PatientPayerTest, TheDefaultPayerBecomesThePaymentsRelativeAndCompany)
{
    const int sven = AddRelative(m_marta, QStringLiteral("Öberg, Sven"), QStringLiteral("Uppsala"));
    const int acme = AddCompany(QStringLiteral("Acme AB"));
    SetDefaultPayer(m_marta, sven, acme);
    m_session->LoadPatient(m_marta, 0, 0, 0, false);
    EXPECT_EQ(m_session->Relative.RelativeID, sven);
    EXPECT_EQ(m_session->Relative.Name, QStringLiteral("Öberg, Sven"));
    EXPECT_EQ(m_session->Relative.Address1, QStringLiteral("Storgatan 1"));
    EXPECT_EQ(m_session->Company.AddressID, acme);
    EXPECT_EQ(m_session->Company.Name, QStringLiteral("Acme AB"));
    EXPECT_EQ(m_session->Company.City, QStringLiteral("Solna"));
    EXPECT_EQ(m_session->Company.Country, QStringLiteral("Sverige"));
    EXPECT_EQ(m_session->Company.PhoneNumber, QStringLiteral("08-55"));
    // A company that comes from the default payer is marked as preset.
    EXPECT_TRUE(m_session->Company.IsPreset);

    // Karl has no default payer, so loading him must clear the relative and company left by Märta.
    m_session->LoadPatient(m_karl, 0, 0, 0, false);
    EXPECT_EQ(m_session->Relative.RelativeID, 0);
    EXPECT_EQ(m_session->Company.AddressID, 0);

    m_session->LoadPatient(m_marta, 0, 0, 0, false);
    const int karlsRelative = AddRelative(m_karl, QStringLiteral("Ek, Lisa"), QStringLiteral("Lund"));
    // Märta is loaded again with Sven as her relative. Setting a relative of Karl's must not be
    // accepted for her, and it clears Sven instead of keeping him.
    m_session->SetRelative(karlsRelative);
    EXPECT_EQ(m_session->Relative.RelativeID, 0);
    // An id without an address row empties the company record, name included.
    m_session->SetCompany(9999, false);
    EXPECT_EQ(m_session->Company.AddressID, 0);
    EXPECT_EQ(m_session->Company.Name, QString());
    m_session->SetCompany(acme, false);
    // An id of 0 differs from an unknown one: the company already set stays, and so does its
    // preset mark, even though true is passed.
    m_session->SetCompany(0, true);
    EXPECT_EQ(m_session->Company.AddressID, acme);
    EXPECT_FALSE(m_session->Company.IsPreset);
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientPayerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
