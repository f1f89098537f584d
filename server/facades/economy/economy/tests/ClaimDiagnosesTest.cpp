/*
 * Checks the list of a patient's claims that are open for a diagnosis, and the saving of a
 * diagnosis on one of them. The fixture stores five receipt lines with one claim each, partly by
 * direct SQL, and the tests pick claims by their index in m_claims, so the expectations depend on
 * that order. Calls go through FacadeProxy as anna or bo, and the outcome is read back either from
 * the facade's own list or from the tables. Confirmation times come from a manual clock that moves
 * only when a test advances it.
 */
#include "DataSetField.h"
#include "EcClaimDiagnosisFacade.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace claimdiagnoses = EcClaimDiagnosisFacade;

// Märta's three claimed lines at Desk 1 under the agreement "Region": one of anna's, one of bo's
// and one of anna's in a claim basis; and a cancelled line of anna's, and one of Karl's.
class ClaimDiagnosesTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        const int session = AddCashSession(m_desk1, At(2));
        const QList<int> lines = AddStoredReceipt(
            {session,
             m_desk1,
             m_clinic,
             m_norrby,
             At(2, 9),
             m_annaDataId,
             1,
             {{11, 0, 1'0000}, {12, 0, 2'0000}, {13, 0, 3'0000}, {14, 4, 4'0000}, {15, 0, 5'0000}}});
        // The agreement has to exist before the loop, because AddClaim binds m_contract into each
        // claim.
        m_contract = AddAgreement(m_clinic, QStringLiteral("Region"));
        // Owner by line index: only index 1 is bo's. Index 4 is anna's too, so the patient is what
        // keeps that claim out of her list for Märta.
        const int owners[] = {m_annaDataId, m_boDataId, m_annaDataId, m_annaDataId, m_annaDataId};
        // Each line gets values that follow from its index, so results can be told apart: index 0
        // becomes A0, "Visit 0", dated At(2, 9), and index 4 becomes A4, "Visit 4", dated At(6,
        // 9).
        for (int i = 0; i < lines.size(); ++i) {
            SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET owned_by = :owner, patient_id = :patient, "
                                          "article_date = :date, ec_article_code = :code, article_name = :name "
                                          "WHERE tr_article_id = :line"))
                .Bind(QStringLiteral("owner"), owners[i])
                .Bind(QStringLiteral("patient"), i == 4 ? m_karl : m_marta)
                .Bind(QStringLiteral("date"), At(2 + i, 9))
                .Bind(QStringLiteral("code"), QStringLiteral("A%1").arg(i))
                .Bind(QStringLiteral("name"), QStringLiteral("Visit %1").arg(i))
                .Bind(QStringLiteral("line"), lines[i])
                .Exec();
            // Claims are added in line order, so m_claims[i] belongs to lines[i]: 0 is open and
            // anna's, 1 is bo's, 2 goes into the basis below, 3 is of the cancelled line and 4 is
            // Karl's.
            m_claims << AddClaim(lines[i]);
        }
        const QVariant basis = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_claim_bases (ec_contract_id, created, "
                                                             "created_by, to_date) VALUES (:contract, :at, :by, :at) "
                                                             "RETURNING tr_claim_basis_id"))
                                   .Bind(QStringLiteral("contract"), m_contract)
                                   .Bind(QStringLiteral("at"), At(10))
                                   .Bind(QStringLiteral("by"), m_annaDataId)
                                   .ExecScalar();
        // The basis id is what closes claim 2. Its line has the same owner and patient as that of
        // claim 0, so a refusal can be traced to the basis.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_article_claims SET tr_claim_basis_id = :basis WHERE "
                                      "tr_article_claim_id = :claim"))
            .Bind(QStringLiteral("basis"), basis)
            .Bind(QStringLiteral("claim"), m_claims[2])
            .Exec();
    }

    // Adds a claim and returns its generated id. The INSERT leaves out the confirmation columns,
    // which is why Stored shows 0|0 for a claim nobody has confirmed.
    int AddClaim(int trArticleId)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                             "reimbursement_level, preliminary, ackumulate, net_compensation) VALUES "
                                             "(:line, :contract, 1, TRUE, TRUE, FALSE) RETURNING tr_article_claim_id"))
            .Bind(QStringLiteral("line"), trArticleId)
            .Bind(QStringLiteral("contract"), m_contract)
            .ExecScalar()
            .toInt();
    }

    // The claims' diagnoses and confirmations as "code|name|confirmed_by|confirmed".
    QStringList Stored(int trArticleClaimId)
    {
        // The diagnosis is kept on the article line and the confirmation on the claim, hence the
        // join. Nulls become '-' or 0, so an untouched claim reads "-|-|0|0".
        return Rows(QStringLiteral("SELECT COALESCE(a.diagnose_code, '-'), COALESCE(a.diagnose_name, '-'), "
                                   "COALESCE(c.confirmed_by, 0), COALESCE(c.confirmed, 0) FROM tr_article_claims c "
                                   "JOIN tr_articles a ON a.tr_article_id = c.tr_article_id WHERE "
                                   "c.tr_article_claim_id = %1")
                        .arg(trArticleClaimId));
    }

    test::ManualClock m_clock{At(20, 14)};
    int m_contract = 0;
    QList<int> m_claims;
};

TEST_P(ClaimDiagnosesTest, TheCallerGetsTheOpenClaimsOfThePatientWhoseCareProviderItIs)
{
    // Four of the five claims drop out, each for a reason of its own, so an extra id in the result
    // shows which condition failed.
    const FacadeDataSet anna = FacadeProxy::Call(Anna(), claimdiagnoses::GetClaimsForDiagnosis, m_marta);
    EXPECT_EQ(Column(*anna, QStringLiteral("TrArticleClaimID")), QStringList({QString::number(m_claims[0])}))
        << "neither bo's line, nor one in a claim basis, nor a cancelled one, nor Karl's";
    anna->First();
    EXPECT_EQ(anna->FieldByName(QStringLiteral("Articledate")).AsDateTime(), At(2, 9));
    EXPECT_EQ(anna->FieldByName(QStringLiteral("EcArticleCode")).AsString(), QStringLiteral("A0"));
    EXPECT_EQ(anna->FieldByName(QStringLiteral("ArticleName")).AsString(), QStringLiteral("Visit 0"));
    EXPECT_EQ(anna->FieldByName(QStringLiteral("EcContractName")).AsString(), QStringLiteral("Region"));
    EXPECT_EQ(anna->FieldByName(QStringLiteral("EcModuleName")).AsString(), QStringLiteral("Clinic"));
    EXPECT_TRUE(anna->FieldByName(QStringLiteral("Confirmed")).IsNull());

    const FacadeDataSet bo = FacadeProxy::Call(Bo(), claimdiagnoses::GetClaimsForDiagnosis, m_marta);
    EXPECT_EQ(Column(*bo, QStringLiteral("TrArticleClaimID")), QStringList({QString::number(m_claims[1])}))
        << "a care provider of another unit gets the claims of its own lines";
    // A patient id of 0 gives an empty recordset, not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), claimdiagnoses::GetClaimsForDiagnosis, 0)->RecordCount(), 0);
}

TEST_P(ClaimDiagnosesTest, TheCareProviderSetsTheDiagnosisAndConfirmsAnUnconfirmedClaimOnce)
{
    FacadeProxy::Call(Anna(), claimdiagnoses::SaveClaimDiagnosis, m_claims[0], QStringLiteral("M54.5"), QStringLiteral("Lumbago"),
                      false);
    EXPECT_EQ(Stored(m_claims[0]), QStringList({QStringLiteral("M54.5|Lumbago|0|0")})) << "not confirmed";

    // 150 letters go in and 100 must come back. The letter takes two bytes in UTF-8, so a cut at
    // 100 bytes would leave 50 letters and fail the check.
    FacadeProxy::Call(Anna(), claimdiagnoses::SaveClaimDiagnosis, m_claims[0], QStringLiteral("J06.9"),
                      QString(QChar(u'ö')).repeated(150), true);
    const FacadeDataSet listed = FacadeProxy::Call(Anna(), claimdiagnoses::GetClaimsForDiagnosis, m_marta);
    listed->First();
    EXPECT_EQ(listed->FieldByName(QStringLiteral("DiagnoseCode")).AsString(), QStringLiteral("J06.9"));
    EXPECT_EQ(listed->FieldByName(QStringLiteral("DiagnoseName")).AsString(), QString(QChar(u'ö')).repeated(100))
        << "the name cut to the line's size";
    EXPECT_EQ(listed->FieldByName(QStringLiteral("Confirmed")).AsDateTime(), At(20, 14));
    EXPECT_EQ(Rows(QStringLiteral("SELECT confirmed_by FROM tr_article_claims WHERE tr_article_claim_id = %1").arg(m_claims[0])),
              QStringList({QString::number(m_annaDataId)}));

    // One minute passes, so a confirmation written a second time would show a later time than
    // At(20, 14). The diagnosis, by contrast, is still replaced on a confirmed claim.
    m_clock.AdvanceMSecs(60 * 1000);
    FacadeProxy::Call(Anna(), claimdiagnoses::SaveClaimDiagnosis, m_claims[0], QStringLiteral("M54.5"), QStringLiteral("Lumbago"),
                      true);
    const FacadeDataSet again = FacadeProxy::Call(Anna(), claimdiagnoses::GetClaimsForDiagnosis, m_marta);
    again->First();
    EXPECT_EQ(again->FieldByName(QStringLiteral("Confirmed")).AsDateTime(), At(20, 14)) << "the first confirmation stays";
    EXPECT_EQ(again->FieldByName(QStringLiteral("DiagnoseCode")).AsString(), QStringLiteral("M54.5"));
}

TEST_P(ClaimDiagnosesTest, OnlyTheCareProviderOfAnOpenClaimGivesItADiagnosis)
{
    const struct Case {
        const char* what;
        bool asBo;
        int claim; // index, -1 for none
        int code;
    } cases[] = {
        {"another care provider's claim", false, 1, claimdiagnoses::kClaimDiagnosisNotCareProviderCode},
        {"anna's claim for bo", true, 0, claimdiagnoses::kClaimDiagnosisNotCareProviderCode},
        {"a claim in a claim basis", false, 2, claimdiagnoses::kClaimDiagnosisClosedCode},
        {"a claim of a cancelled line", false, 3, claimdiagnoses::kClaimDiagnosisClosedCode},
        {"no such claim", false, -1, EcClientFacade::kClaimNotFoundCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For the missing claim, an id 99 above the last one the fixture added.
        const int claim = c.claim < 0 ? m_claims.last() + 99 : m_claims[c.claim];
        // Each call asks for a confirmation too, so the check on Stored would reveal a refused
        // call that had written either the diagnosis or the confirmation.
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(c.asBo ? Bo() : Anna(), claimdiagnoses::SaveClaimDiagnosis, claim, QStringLiteral("X1"),
                                        QStringLiteral("Y"), true);
                  }),
                  c.code);
        // An unknown claim has no row to read back, so only its error code is checked.
        if (c.claim >= 0) {
            EXPECT_EQ(Stored(claim), QStringList({QStringLiteral("-|-|0|0")})) << "nothing stored";
        }
    }
}

// Each TEST_P above runs once per backend, and a new one joins in without further registration.
INSTANTIATE_TEST_SUITE_P(Backends, ClaimDiagnosesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
