/*
 * Tests confirming a claim and storing a diagnosis against a real database, once for each backend.
 * Every test starts from one stored receipt whose line carries a claim without a confirming user.
 * The actions run as a signed-on user, and their effect is read back through the facade instead of
 * being taken from the return value alone.
 */
#include "ClaimActions.h"
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

class ClaimActionsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp ends only that function, so this one must stop by itself before
        // it uses the database.
        if (IsSkipped())
            return;
        const QDateTime at(QDate(2026, 11, 2), QTime(9, 0));
        const int session = AddCashSession(m_desk1, at);
        m_line = AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 1, {{11, 0, 1'0000}}}).first();
        const QVariant contract = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES "
                                                                "(:module, 'Region') RETURNING ec_contract_id"))
                                      .Bind(QStringLiteral("module"), m_clinic)
                                      .ExecScalar();
        // Written by SQL directly, without a confirming user, so that Confirmed() is false at the
        // start.
        m_claim = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                                "reimbursement_level, preliminary, ackumulate, net_compensation) VALUES "
                                                "(:line, :contract, 2, TRUE, TRUE, FALSE) RETURNING tr_article_claim_id"))
                      .Bind(QStringLiteral("line"), m_line)
                      .Bind(QStringLiteral("contract"), contract)
                      .ExecScalar()
                      .toInt();
    }

    bool Confirmed()
    {
        // The claim is fetched by its receipt line, while ConfirmClaim takes the claim's own id;
        // hence the two members.
        const FacadeDataSet claim = FacadeProxy::Call(Anna(), GetTrArticleClaim, m_line);
        claim->First();
        return !claim->FieldByName(kConfirmedBy).IsNull();
    }

    int m_line = 0;
    int m_claim = 0;
};

TEST_P(ClaimActionsTest, AClaimIsConfirmedOnlyWhenTheQuestionIsAnsweredYes)
{
    {
        // This script ends with the block, so the one call counted further down belongs to the
        // second question alone.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrNo);
        EXPECT_FALSE(ConfirmClaim(Anna(), m_claim));
        EXPECT_FALSE(Confirmed());
    }
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(ConfirmClaim(Anna(), m_claim));
    // Stops the test here if no dialog came up, since the next lines index the first call.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("Confirm claims"));
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Do you want to confirm selected claim(s)"));
    EXPECT_EQ(dialogs.Calls()[0].defaultButton, unsigned(mbYes));
    EXPECT_TRUE(Confirmed());
}

TEST_P(ClaimActionsTest, TheDiagnosisOfTheClaimedLineIsStored)
{
    EXPECT_TRUE(SetArticleDiagnosis(Anna(), m_line, QStringLiteral("M54.5"), QStringLiteral("Lumbago")));
    // An empty name replaces the code but leaves the stored name: after this call the line holds
    // "M54.4" with "Lumbago".
    EXPECT_TRUE(SetArticleDiagnosis(Anna(), m_line, QStringLiteral("M54.4"), QString()));
    const FacadeDataSet line = FacadeProxy::Call(Anna(), GetTrArticle, m_line);
    line->First();
    EXPECT_EQ(line->FieldByName(kDiagnoseCode).AsString(), QStringLiteral("M54.4"));
    EXPECT_EQ(line->FieldByName(kDiagnoseName).AsString(), QStringLiteral("Lumbago"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ClaimActionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
