/*
 * Checks how the name and address of the paying party are put together from a session's patient,
 * relative and company. One test fills the three records by hand and tries each kind of payer. The
 * other goes through the overload that takes frame data and a patient id, where the records must
 * first be loaded from the database.
 */
#include "EconomySessionTest.h"
#include "PayingParty.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class PayingPartyTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        // The three records have different cities and streets, so a field taken from the wrong one
        // shows in the comparison. Fields not set here are expected back empty.
        m_session->Patient = {.PatientID = m_marta,
                              .Name = QStringLiteral("Öberg, Märta"),
                              .City = QStringLiteral("Uppsala"),
                              .ZipCode = QStringLiteral("752 31"),
                              .Address1 = QStringLiteral("Hemgatan 2"),
                              .CareOf = QStringLiteral("c/o Ek")};
        m_session->Relative = {.RelativeID = 5,
                               .Name = QStringLiteral("Öberg, Sven"),
                               .City = QStringLiteral("Lund"),
                               .Address1 = QStringLiteral("Storgatan 1")};
        m_session->Company = {.AddressID = 8,
                              .Name = QStringLiteral("Acme AB"),
                              .City = QStringLiteral("Solna"),
                              .Address1 = QStringLiteral("Industrivägen 4")};
    }
};

TEST_P(PayingPartyTest, ThePayerIsTheCompanyThePatientOrThePatientInCareOfTheRelative)
{
    // The ids match those set on the session. A company goes before a relative when both are
    // given, as in the first case. For a relative, the name stays the patient's while the address
    // is the relative's, and the relative's own name goes last, as care of.
    const struct Case {
        const char* what;
        int addressId;
        int relativeId;
        TPayingParty expected;
    } cases[] = {
        {"a company", 8, 5, {"Company/Organisation", "Acme AB", "Industrivägen 4", "", "", "Solna", "", "", ""}},
        {"the patient", 0, 0, {"Patient", "Öberg, Märta", "Hemgatan 2", "", "752 31", "Uppsala", "", "", "c/o Ek"}},
        {"a relative", 0, 5, {"Relative", "Öberg, Märta", "Storgatan 1", "", "", "Lund", "", "", "Öberg, Sven"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetPayingParty(*m_session, c.addressId, c.relativeId), c.expected);
    }
}

TEST_P(PayingPartyTest, WithoutASessionThePatientIsLoadedWithTheRelativeAskedFor)
{
    const int sven = AddRelative(m_marta, QStringLiteral("Öberg, Sven"), QStringLiteral("Uppsala"));
    const int eva = AddRelative(m_marta, QStringLiteral("Andersson, Eva"), QStringLiteral("Lund"));
    // Sven is the default payer but Eva is asked for, so the result must carry her name and Lund,
    // not his and Uppsala.
    SetDefaultPayer(m_marta, sven, 0);
    const TPayingParty party = GetPayingParty(m_frameData, m_marta, 0, eva);
    EXPECT_EQ(party, (TPayingParty{"Relative", "Öberg, Märta", "Storgatan 1", "", "", "Lund", "", "", "Andersson, Eva"}));
    EXPECT_EQ(GetPayingParty(m_frameData, m_karl, 0, 0).Name, QStringLiteral("Ek, Karl"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PayingPartyTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
