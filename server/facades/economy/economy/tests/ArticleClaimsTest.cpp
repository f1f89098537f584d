/*
 * Checks how a claim on a paid article line is confirmed and how a diagnosis is written to that
 * line, through facade calls made as a logged-in user. SetUp stores one receipt line and one
 * unconfirmed claim on it, and the tests pass those two ids to the calls. Refusals are compared by
 * error code, and accepted changes are read back through the facade. The suite runs once for each
 * entry of AllBackends.
 */
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Confirming takes the claim's id, m_claim, while reading the claim and saving a diagnosis take
// the line's id, m_line.
class ArticleClaimsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp ends that function alone, so without this return the inserts
        // below would still run.
        if (IsSkipped())
            return;
        const int session = AddCashSession(m_desk1, At(2));
        m_line = AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, At(2, 9), m_annaDataId, 1, {{11, 0, 1'0000}}}).first();
        const int contract = AddAgreement(m_clinic, QStringLiteral("Region"));
        // The claim is inserted directly and without confirmed_by, which is why the first test can
        // expect that field to be null before it confirms.
        m_claim = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                                "reimbursement_level, preliminary, ackumulate, net_compensation) VALUES "
                                                "(:line, :contract, 1, TRUE, TRUE, FALSE) RETURNING tr_article_claim_id"))
                      .Bind(QStringLiteral("line"), m_line)
                      .Bind(QStringLiteral("contract"), contract)
                      .ExecScalar()
                      .toInt();
    }

    // Confirmation is expected to carry this time, day 3 at 14, which differs from the receipt's
    // day 2 at 9.
    test::ManualClock m_clock{At(3, 14)};
    int m_line = 0;
    int m_claim = 0;
};

TEST_P(ArticleClaimsTest, AClaimIsConfirmedByTheCallerNowAndOnlyByAUserOfItsCashRegister)
{
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), ConfirmTrArticleClaim, m_claim); }), kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), ConfirmTrArticleClaim, m_claim + 99); }),
              kClaimNotFoundCode);
    // Read after both refused calls, so a refusal that still wrote a confirmation would show here.
    const FacadeDataSet unconfirmed = FacadeProxy::Call(Anna(), GetTrArticleClaim, m_line);
    unconfirmed->First();
    EXPECT_TRUE(unconfirmed->FieldByName(kConfirmedBy).IsNull());

    FacadeProxy::Call(Anna(), ConfirmTrArticleClaim, m_claim);
    const FacadeDataSet claim = FacadeProxy::Call(Anna(), GetTrArticleClaim, m_line);
    claim->First();
    EXPECT_EQ(claim->FieldByName(kConfirmedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(claim->FieldByName(kConfirmed).AsDateTime(), At(3, 14));
}

TEST_P(ArticleClaimsTest, TheDiagnosisCodeIsAlwaysSetAndItsNameOnlyWhenGiven)
{
    // The rows build on each other, since they are saved to the same line in order. The second and
    // third rows expect Lumbago because the first stored it; reordering them changes the expected
    // names.
    const struct Case {
        const char* code;
        const char* name;
        const char* storedCode;
        const char* storedName;
    } cases[] = {{"M54.5", "Lumbago", "M54.5", "Lumbago"},
                 {"M54.4", "", "M54.4", "Lumbago"},
                 {"", "", "", "Lumbago"},
                 {"J06.9", "Övre luftvägsinfektion", "J06.9", "Övre luftvägsinfektion"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FacadeProxy::Call(Anna(), SaveTrArticleDiagnosis, m_line, QString::fromUtf8(c.code), QString::fromUtf8(c.name));
        const FacadeDataSet line = FacadeProxy::Call(Anna(), GetTrArticle, m_line);
        line->First();
        EXPECT_EQ(line->FieldByName(kDiagnoseCode).AsString(), QString::fromUtf8(c.storedCode));
        EXPECT_EQ(line->FieldByName(kDiagnoseName).AsString(), QString::fromUtf8(c.storedName));
    }
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Bo(), SaveTrArticleDiagnosis, m_line, QStringLiteral("X"), QStringLiteral("Y")); }),
              kNotUnitMember);
    // The id is 99 above the one stored line, so Anna's access is not what stops this call.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), SaveTrArticleDiagnosis, m_line + 99, QStringLiteral("X"), QString()); }),
              kArticleLineNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, ArticleClaimsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
