/*
 * Checks the session and period sums against receipts inserted straight into the database and read
 * back through the facade as a given user, once per backend. A test opens a cash session, adds
 * receipts to it and compares the counts and amounts. AddReceipt writes one receipt and one
 * article line with equal fee and tax, so both counts grow by one per call.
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
    void AddReceipt(int trSessionId, int ecArticleId, qint64 fee, qint64 tax, const QDateTime& at = {}, int ecCashRegId = 0)
    {
        // Selecting the aggregate from the table yields exactly one row even while it is empty, so
        // one receipt is inserted, with number 1 or one above the highest. RETURNING hands back
        // the id that the article line needs.
        const QVariant main =
            SqlQuery(Db(),
                     QStringLiteral("INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, tr_session_id, "
                                    "unit_id, tr_date, created_by, ec_payment_type, sub_fee, sub_comp, sub_tax) "
                                    "SELECT :module, COALESCE(MAX(number), 0) + 1, :desk, :session, :unit, :date, :user, 3, "
                                    ":fee, 0, :tax FROM tr_mains RETURNING tr_main_id"))
                .Bind(QStringLiteral("module"), m_clinic)
                .Bind(QStringLiteral("desk"), ecCashRegId > 0 ? ecCashRegId : m_desk1)
                .Bind(QStringLiteral("date"), at.isValid() ? QVariant(at) : QVariant(0))
                .Bind(QStringLiteral("session"), trSessionId)
                .Bind(QStringLiteral("unit"), m_norrby)
                .Bind(QStringLiteral("user"), m_annaDataId)
                .Bind(QStringLiteral("fee"), fee)
                .Bind(QStringLiteral("tax"), tax)
                .ExecScalar();
        // The line repeats the receipt's fee and tax, which keeps the two tables consistent
        // whichever of them a sum is read from.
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
    GetSessionSums(Anna(), session, 0, 0, {}, sums);
    EXPECT_EQ(sums.TrArticleCount, 2);
    EXPECT_EQ(sums.TrMainCount, 2);
    // 1999999 + 100 = 2000099: the odd last digits show that no decimals are lost on the way.
    EXPECT_EQ(sums.SubFee, 200'0099);
    EXPECT_EQ(sums.SubTax, 40'0001);
    // Payment kind 3 matches the receipts, so the article list is what narrows the sum to the
    // second one. The call takes Anna's user id, while the receipts were stored with her data id.
    EXPECT_EQ(GetSessionSubFee(Anna(), session, 3, m_annaUserId, {8}), 100);
    EXPECT_EQ(GetSessionSubFee(Anna(), 0, 0, 0, {}), 0);

    // Distinct values other than zero make a cleared or overwritten member visible.
    TSessionSums untouched{5, 6, 7, 8};
    GetSessionSums(Anna(), 0, 0, 0, {}, untouched);
    EXPECT_EQ(untouched.TrArticleCount, 5);
    EXPECT_EQ(untouched.SubTax, 8);
}

TEST_P(EconomySumsTest, PeriodSumsCountTheReceiptsOfTheDaysAtTheCallersCashRegisters)
{
    const auto day = [](int d, int hour) { return QDateTime(QDate(2026, 11, d), QTime(hour, 0)); };
    const int session = AddCashSession(m_desk1, day(4, 8));
    const int other = AddCashSession(m_deskS, day(4, 8));
    // The receipts lie around the limits of the fifth: an hour before it, exactly at its start,
    // within it and exactly at the next midnight. The fees 50, 100, 200, 400 and 800 double from
    // one to the next, so a total tells which receipts were counted: 250 can only be 200 and 50.
    AddReceipt(session, 7, 100'0000, 20'0000, day(4, 23));
    AddReceipt(session, 7, 200'0000, 40'0000, day(5, 0));
    AddReceipt(session, 8, 50'0000, 0, day(5, 17));
    AddReceipt(session, 7, 400'0000, 80'0000, day(6, 0));
    // Lies within the period but at the other cash register, so it must be missing from Anna's
    // sums and make up the whole of Bo's.
    AddReceipt(other, 7, 800'0000, 0, day(5, 12), m_deskS);

    const QDateTime from = day(5, 0);
    // The end is included in the period, so it is the last millisecond of the day and not the next
    // midnight.
    const QDateTime to(QDate(2026, 11, 5), QTime(23, 59, 59, 999));
    const struct Case {
        const char* what;
        // The caller is part of the case because the period sums depend on whose cash registers
        // are read.
        FacadeSession caller;
        QList<int> articles;
        TSessionSums sums;
    } cases[] = {
        {"anna's cash registers", Anna(), {}, {2, 2, 250'0000, 40'0000}},
        {"one article", Anna(), {8}, {1, 1, 50'0000, 0}},
        {"bo's cash register", Bo(), {}, {1, 1, 800'0000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh struct for each case keeps earlier sums out of the comparison.
        TSessionSums sums;
        GetPeriodSums(c.caller, 0, 0, c.articles, from, to, sums);
        EXPECT_EQ(sums.TrArticleCount, c.sums.TrArticleCount);
        EXPECT_EQ(sums.TrMainCount, c.sums.TrMainCount);
        EXPECT_EQ(sums.SubFee, c.sums.SubFee);
        EXPECT_EQ(sums.SubTax, c.sums.SubTax);
    }
    TSessionSums sums;
    // An invalid start date must be refused with its own error code rather than read as an open
    // period.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { GetPeriodSums(Anna(), 0, 0, {}, QDateTime(), to, sums); }),
              EcClientFacade::kNoPeriodSumsDatesCode);
}

// Runs the suite once for each backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EconomySumsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
