/*
 * Checks the rules for maintaining the price list: which articles may be added, changed or
 * deleted, which codes they may carry and who may save them. The tests fill or edit a client data
 * set, save it as Anna or Bo and compare the facade error code, with kNoFacadeError for a save
 * that went through. Row counts and fresh reads then show what was really stored.
 */
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using namespace EDkClientFacade;
using A = TArticleSet;
using C = TArticleCodeSet;

// The world's price list (articles 101 and 102 of SPC-80 and 101 of ABC-12, none local; 101 of
// SPC-80 has a fee, 102 a fee of 0) maintained by anna, who bills under Region.
class EDkArticlesTest : public test::EDkWorld {
protected:
    // The defaults make a local article, so a case names only what it varies. J stands for local;
    // another text, such as N, makes the article not local.
    struct NewArticle {
        int articleNr;
        QString local = QStringLiteral("J");
        QString inconvenienceCode = QStringLiteral("000");
    };
    void Append(TArticleSet& articles, const NewArticle& article)
    {
        articles.Rows().Append();
        articles.Set(A::ArticleNr, article.articleNr);
        articles.Set(A::InconvenienceCode, article.inconvenienceCode);
        articles.SetSpecialityText(QStringLiteral("80"));
        articles.Set(A::Local, article.local == u"J");
        articles.Set(A::PatientFee, 50'0000);
        articles.Rows().Post();
    }
    // Each call saves a new set with a single row, so a refused article cannot affect the next
    // case.
    int SaveNew(const NewArticle& article)
    {
        auto articles = Anna().NewArticles();
        Append(*articles, article);
        return test::FacadeErrorCodeOf([&] { Anna().SaveArticles(*articles); });
    }
    // The stored article, its row current.
    std::unique_ptr<TArticleSet> Stored(int articleNr, const QString& type = QStringLiteral("SPC"))
    {
        // Number 101 exists under both SPC and ABC, so the type decides which of the two becomes
        // the current row.
        auto articles = Anna().GetArticles(articleNr, QString(), type, QString());
        articles->Rows().First();
        return articles;
    }
    // The inconvenience code is part of what ties a code to its article, so incCode has to be the
    // one the article was saved with.
    void AppendCode(TArticleCodeSet& codes, int articleNr, const QString& code, const QString& incCode = "A")
    {
        codes.Rows().Append();
        codes.Set(C::ArticleNr, articleNr);
        codes.Set(C::InconvenienceCode, incCode);
        codes.SetSpecialityText(QStringLiteral("80"));
        codes.Set(C::ArticleCode, code);
        codes.Set(C::ArticleText, QStringLiteral("Text of ") + code);
        codes.Rows().Post();
    }
};

TEST_P(EDkArticlesTest, ANewArticleIsLocalWithALocalNumberAndAFreeKey)
{
    struct Case {
        NewArticle article;
        int code;
    };
    // The cases sit on the borders: 4000 and 4999 are accepted while 3999 and 5000 are not, and
    // 51000 is accepted while 50999 is not. The cases share one database, and the last needs the
    // first to have stored 4000.
    const Case cases[] = {
        {{4000}, test::kNoFacadeError},  {{4999, QStringLiteral("J"), QStringLiteral("A")}, test::kNoFacadeError},
        {{12000}, test::kNoFacadeError}, {{51000}, test::kNoFacadeError},
        {{5000}, kLocalArticleNrCode},   {{50999}, kLocalArticleNrCode},
        {{3999}, kLocalArticleNrCode},   {{4500, QStringLiteral("N")}, kArticleNotLocalCode},
        {{4000}, kArticleKeyTakenCode}, // stored above
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveNew(c.article), c.code) << c.article.articleNr;
    // Three articles of the world and the four accepted above; the refused ones left no row.
    EXPECT_EQ(RowCount(QStringLiteral("edk_articles")), 3 + 4);
}

TEST_P(EDkArticlesTest, AnArticleThatIsNotLocalChangesOnlyItsFeeAndIsNeverDeleted)
{
    auto withFee = Stored(101);
    withFee->Rows().Edit();
    withFee->Set(A::PatientFee, 130'0000);
    // The tax percentage may change along with the fee without the save being refused.
    withFee->Set(A::TaxPercentage, 12.5);
    withFee->Rows().Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticles(*withFee); }), test::kNoFacadeError);
    EXPECT_EQ(Stored(101)->Get(A::PatientFee), 130'0000);

    const struct {
        const char* what;
        std::function<void(TArticleSet&)> change;
    } refused[] = {
        {"group", [](TArticleSet& a) { a.Set(A::ArticleGroup, QLatin1Char('K')); }},
        {"local", [](TArticleSet& a) { a.Set(A::Local, true); }},
        {"number", [](TArticleSet& a) { a.Set(A::ArticleNr, 4100); }},
    };
    // Each change starts from a fresh copy of the stored article, so a refusal is due to that one
    // change alone.
    for (const auto& r : refused) {
        auto article = Stored(101);
        article->Rows().Edit();
        r.change(*article);
        article->Rows().Post();
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticles(*article); }), kArticleNotLocalCode) << r.what;
    }
    // A fee may be changed only where there is one. The fee of 102 is 0, which counts as a fee, so
    // it is set to NULL first to get an article without one.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_articles SET patientfee = NULL WHERE articlenr = 102")).Exec();
    auto withoutFee = Stored(102);
    withoutFee->Rows().Edit();
    withoutFee->Set(A::PatientFee, 10'0000);
    withoutFee->Rows().Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticles(*withoutFee); }), kArticleNotLocalCode);

    auto gone = Stored(101);
    gone->Rows().Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticles(*gone); }), kArticleNotLocalCode);
}

TEST_P(EDkArticlesTest, CodesBelongToAnArticleAndAreUniqueWithinIt)
{
    auto codes = Anna().NewArticleCodes();
    AppendCode(*codes, 101, QStringLiteral("ab"));
    AppendCode(*codes, 102, QStringLiteral("AB")); // another article may have it
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticleCodes(*codes); }), test::kNoFacadeError);

    auto twice = Anna().NewArticleCodes();
    // Taken although it is written differently: case and the trailing space are ignored, so it
    // equals the ab stored for 101.
    AppendCode(*twice, 101, QStringLiteral("AB "));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticleCodes(*twice); }), kArticleCodeTakenCode);
    auto orphan = Anna().NewArticleCodes();
    AppendCode(*orphan, 777, QStringLiteral("X"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveArticleCodes(*orphan); }), kCodeWithoutArticleCode);
    // The two rows are those of the first save, ab for 101 and AB for 102.
    EXPECT_EQ(RowCount(QStringLiteral("edk_article_codes")), 2) << "a refused save stores nothing";

    auto stored = Anna().GetArticleCodes(101, QStringLiteral("A"), QStringLiteral("SPC"), QStringLiteral("80"));
    ASSERT_EQ(stored->Rows().RecordCount(), 1);
    stored->Rows().First();
    // The code keeps the case it was entered in; only the comparison ignores it.
    EXPECT_EQ(stored->Get(C::ArticleCode), "ab");
}

TEST_P(EDkArticlesTest, ADeletedLocalArticleTakesItsCodesAlong)
{
    // Saved with inconvenience code A instead of the default 000, because AppendCode gives its
    // codes A and they must match the article.
    ASSERT_EQ(SaveNew({12000, QStringLiteral("J"), QStringLiteral("A")}), test::kNoFacadeError);
    auto codes = Anna().NewArticleCodes();
    AppendCode(*codes, 12000, QStringLiteral("L1"));
    Anna().SaveArticleCodes(*codes);
    auto article = Stored(12000);
    article->Rows().Delete();
    Anna().SaveArticles(*article);
    EXPECT_EQ(RowCount(QStringLiteral("edk_article_codes")), 0);
    EXPECT_TRUE(Anna().GetArticles(12000, QString(), QString(), QString())->Rows().IsEmpty());
}

TEST_P(EDkArticlesTest, OnlyUsersWhoBillMaintainThePriceList)
{
    // Takes Bo out of all his agreements, so he no longer bills under any.
    SqlQuery(Db(), QStringLiteral("DELETE FROM edk_agreement_users WHERE userid = :bo")).Bind("bo", m_boUserId).Exec();
    auto articles = Bo().NewArticles();
    // 4100 is a number that a local article may have and 101 below is an existing article, so only
    // the user can be the reason for the refusals.
    Append(*articles, {4100});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().SaveArticles(*articles); }), kPriceListUserCode);
    auto codes = Bo().NewArticleCodes();
    AppendCode(*codes, 101, QStringLiteral("B1"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().SaveArticleCodes(*codes); }), kPriceListUserCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkArticlesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
