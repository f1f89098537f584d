/*
 * Checks the session totals against receipts written straight into the tables, on each backend.
 * AddReceipt stores a receipt and its line with equal amounts, and the test then asks for the sums
 * with and without filters and for a session id of 0.
 */
#include "EconomySums.h"
#include "EconomyWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class EconomySumsTest : public test::EconomyWorld {
protected:
    // A card receipt of the session by anna with one line of the article.
    void AddReceipt(int trSessionId, int ecArticleId, qint64 fee, qint64 tax)
    {
        // MAX(number) without GROUP BY yields one row even on an empty table, so the first receipt
        // gets COALESCE(NULL, 0) + 1 = 1 and the next one 2. The insert would store nothing if the
        // SELECT returned no row.
        const QVariant main =
            SqlQuery(Db(), QStringLiteral("INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, tr_session_id, "
                                          "unit_id, tr_date, created_by, ec_payment_type, sub_fee, sub_comp, sub_tax) "
                                          "SELECT :module, COALESCE(MAX(number), 0) + 1, :desk, :session, :unit, 0, :user, 3, "
                                          ":fee, 0, :tax FROM tr_mains RETURNING tr_main_id"))
                .Bind(QStringLiteral("module"), m_clinic)
                .Bind(QStringLiteral("desk"), m_desk1)
                .Bind(QStringLiteral("session"), trSessionId)
                .Bind(QStringLiteral("unit"), m_norrby)
                .Bind(QStringLiteral("user"), m_annaDataId)
                .Bind(QStringLiteral("fee"), fee)
                .Bind(QStringLiteral("tax"), tax)
                .ExecScalar();
        // Fee and tax repeat those of the receipt, so the totals agree whether they are added up
        // from receipts or from lines.
        SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, sub_fee, sub_comp, sub_tax) "
                                      "VALUES (:main, :article, :fee, 0, :tax)"))
            .Bind(QStringLiteral("main"), main)
            .Bind(QStringLiteral("article"), ecArticleId)
            .Bind(QStringLiteral("fee"), fee)
            .Bind(QStringLiteral("tax"), tax)
            .Exec();
    }
};

TEST_P(EconomySumsTest, TheSumsOfASessionAreReadOnlyForASession)
{
    const int session = AddCashSession(m_desk1, QDateTime(QDate(2026, 11, 5), QTime(8, 0)));
    AddReceipt(session, 7, 199'9999, 40'0000);
    AddReceipt(session, 8, 100, 1);
    TSessionSums sums;
    // Payment kind 0, user 0 and an empty article list leave nothing out: both receipts count,
    // giving 199.9999 + 0.0100 = 200.0099 in fees and 40.0000 + 0.0001 = 40.0001 in tax.
    GetSessionSums(Anna(), session, 0, 0, {}, sums);
    EXPECT_EQ(sums.TrArticleCount, 2);
    EXPECT_EQ(sums.TrMainCount, 2);
    EXPECT_EQ(sums.SubFee, 200'0099);
    EXPECT_EQ(sums.SubTax, 40'0001);
    // Kind 3 and the user match both receipts, so it is the article filter that narrows the sum to
    // the second one. The user is given by user id here, although the receipts are stored with the
    // data id as created_by.
    EXPECT_EQ(GetSessionSubFee(Anna(), session, 3, m_annaUserId, {8}), 100);
    EXPECT_EQ(GetSessionSubFee(Anna(), 0, 0, 0, {}), 0);

    // Distinct starting values show that a session id of 0 leaves the caller's struct alone; zeros
    // could not be told from an empty result.
    TSessionSums untouched{5, 6, 7, 8};
    GetSessionSums(Anna(), 0, 0, 0, {}, untouched);
    EXPECT_EQ(untouched.TrArticleCount, 5);
    EXPECT_EQ(untouched.SubTax, 8);
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomySumsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
