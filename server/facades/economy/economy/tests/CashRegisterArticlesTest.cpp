/*
 * Checks that a cash register user can make an article and put it into an article list, and that
 * the module's settings and the items' module can forbid it. Save fills the two empty data sets of
 * NewEcArticle and sends them back as deltas, as a client would. The results are then read with
 * SQL from the article tables, so the tests see what was stored and not what the facade reports.
 * SetClinicSettings and AnnaAs vary the two things the permission depends on: the module's
 * settings and the caller's administrator level.
 */
#include "DataSetField.h"
#include "EconomyStore.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Anna, who uses the clinic's cash registers, makes an article of a visit and a patient group.
class CashRegisterArticlesTest : public test::EconomyWorld {
protected:
    // The two items get different types, and the doctor item alone gets a fee and a compensation
    // here.
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
        const int group = AddItemType(m_clinic, QStringLiteral("Patient group"));
        m_doctor = AddTypedItem(visit, QStringLiteral("Doctor"));
        m_adult = AddTypedItem(group, QStringLiteral("Adult"));
        // The prices are set on the item itself. Save does not send them, so finding 2000000 and
        // 500000 on the article's row shows that they were taken from the item.
        SqlQuery(Db(), QStringLiteral("UPDATE ec_items SET fee = 2000000, compensation = 500000 WHERE ec_item_id = :id"))
            .Bind(QStringLiteral("id"), m_doctor)
            .Exec();
    }

    void SetClinicSettings(const QString& elements)
    {
        // The whole settings text is replaced, so nothing from an earlier case remains. The
        // elements go in unescaped and must be well-formed XML.
        SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET settings = :settings WHERE ec_module_id = :module"))
            .Bind(QStringLiteral("settings"), QStringLiteral("<EcModuleCommonSettings>%1</EcModuleCommonSettings>").arg(elements))
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
    }

    // Anna logged in at Norrby with that administrator level.
    FacadeSession AnnaAs(int adminLevel)
    {
        // The level belongs to the session, so a new session is opened for every call while the
        // user and the unit stay the same.
        return {kEmbeddedServerName, OpenSession(m_annaUserId, m_norrby, adminLevel), m_norrby};
    }

    // Saves a new article of the clinic with the items; its id.
    static int Save(const FacadeSession& caller, int ecModuleId, const QString& name, const QString& code,
                    const QList<int>& itemIds)
    {
        // Both data sets come from one call and are sent back together, so the article and its
        // items are saved or refused as one. The new article has no id yet, which is why the item
        // rows carry none.
        auto [article, items] = FacadeProxy::Call(caller, NewEcArticle);
        article->Append();
        article->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
        article->FieldByName(kName).SetAsString(name);
        article->FieldByName(kShortName).SetAsString(QStringLiteral("DA"));
        article->FieldByName(kEcArticleCode).SetAsString(code);
        article->FieldByName(kTaxPercentage).SetAsFloat(25);
        article->FieldByName(kAccount).SetAsString(QStringLiteral("3010"));
        article->Post();
        for (int i = 0; i < itemIds.size(); ++i) {
            items->Append();
            items->FieldByName(kEcItemID).SetAsInteger(itemIds.at(i));
            // Positions count from 1 in the order of the list; the first test reads the items back
            // in that order.
            items->FieldByName(kSortOrder).SetAsInteger(i + 1);
            items->Post();
        }
        // Returns the new id. Tests that expect a refusal wrap the whole of Save in
        // FacadeErrorCodeOf.
        return FacadeProxy::Call(caller, SaveEcArticle, FacadeDelta(*article), FacadeDelta(*items));
    }

    int m_doctor = 0;
    int m_adult = 0;
};

TEST_P(CashRegisterArticlesTest, TheArticleIsStoredWithItsItemsPricedAndItsIdAsNumberWhenItHasNone)
{
    // The name has a space at both ends and is expected back trimmed as "Doctor adult". No number
    // is given, so the new id, written as text, becomes the code.
    const int saved = Save(Anna(), m_clinic, QStringLiteral(" Doctor adult "), QString(), {m_doctor, m_adult});
    SqlQuery article(Db(), QStringLiteral("SELECT code, name, short_name, tax_percentage, account, active FROM ec_articles "
                                          "WHERE ec_article_id = :id"));
    // Read by column position, so the checks below depend on the order of the SELECT list.
    article.Bind(QStringLiteral("id"), saved).Exec();
    ASSERT_TRUE(article.Next());
    EXPECT_EQ(article.Value(0).toString(), QString::number(saved));
    EXPECT_EQ(article.Value(1).toString(), QStringLiteral("Doctor adult"));
    EXPECT_EQ(article.Value(2).toString(), QStringLiteral("DA"));
    EXPECT_DOUBLE_EQ(article.Value(3).toDouble(), 25);
    EXPECT_EQ(article.Value(4).toString(), QStringLiteral("3010"));
    EXPECT_TRUE(article.Value(5).toBool());
    SqlQuery items(Db(), QStringLiteral("SELECT ec_item_id, fee, compensation FROM ec_article_items WHERE ec_article_id = :id "
                                        "ORDER BY sort_order"));
    items.Bind(QStringLiteral("id"), saved).Exec();
    ASSERT_TRUE(items.Next());
    EXPECT_EQ(items.Value(0).toInt(), m_doctor);
    // These equal the values SetUp gave the item; the caller sent an item id and a position but no
    // price.
    EXPECT_EQ(items.Value(1).toLongLong(), 2000000);
    EXPECT_EQ(items.Value(2).toLongLong(), 500000);
    ASSERT_TRUE(items.Next());
    EXPECT_EQ(items.Value(0).toInt(), m_adult);
    // A third row would mean that an item was stored twice.
    EXPECT_FALSE(items.Next());

    // A number of its own is kept, one another article has is refused.
    const int numbered = Save(Anna(), m_clinic, QStringLiteral("Doctor"), QStringLiteral("D1"), {m_doctor});
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT code FROM ec_articles WHERE ec_article_id = %1").arg(numbered))
                  .ExecScalar()
                  .toString(),
              QStringLiteral("D1"));
    // The code D1 now belongs to the article saved just above, so this step depends on that one.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), m_clinic, QStringLiteral("Other"), QStringLiteral("D1"), {m_doctor}); }),
              EcAdminFacade::kArticleCodeUsedCode);
}

TEST_P(CashRegisterArticlesTest, AnArticleWithoutNameOrItemsOrWithAnotherModulesItemIsRefusedAndNothingStored)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // Anna is made a user of the dental module too, so the mixed article below is refused for its
    // item and not because she lacks access to that module.
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int tooth = AddTypedItem(AddItemType(dental, QStringLiteral("Tooth")), QStringLiteral("Molar"));
    // Counted before the refused saves and compared afterwards, which also catches an article row
    // left behind when its items were refused.
    const int before = SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_articles")).ExecScalar().toInt();
    struct Case {
        const char* what;
        QString name;
        QList<int> items;
        int code;
    };
    // The blank name consists of spaces, so it has to be refused after trimming. The last row puts
    // a valid item first, so checking the first item alone would miss the foreign one.
    const Case cases[] = {
        {"a blank name", QStringLiteral("  "), {m_doctor}, kNewArticleIncompleteCode},
        {"no item", QStringLiteral("Nothing"), {}, kNewArticleIncompleteCode},
        {"an item of another module", QStringLiteral("Mixed"), {m_doctor, tooth}, kNewArticleItemOfAnotherModuleCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Anna(), m_clinic, c.name, QString(), c.items); }), c.code) << c.what;
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_articles")).ExecScalar().toInt(), before);
    // Name and item are valid here and the item belongs to the article's module, which leaves the
    // caller as the reason for the refusal.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Bo(), dental, QStringLiteral("Molar"), QString(), {tooth}); }),
              kNotEcModuleUserCode)
        << "Bo uses none of the dental cash registers";
}

TEST_P(CashRegisterArticlesTest, TheModulesSettingsDecideWhoMakesArticles)
{
    struct Case {
        const char* settings;
        int adminLevel;
        bool allowed;
    };
    // AdminLevelForConfigureMode is the lowest level that may make articles: with 2, a unit
    // administrator is refused and a system administrator accepted. Without the setting, no level
    // is needed. In the last row AddingArtDuringRegistration lets a caller without a level through
    // although the setting is 2.
    const Case cases[] = {
        {"", kNoAdminLevel, true},
        {"<AdminLevelForConfigureMode>1</AdminLevelForConfigureMode>", kNoAdminLevel, false},
        {"<AdminLevelForConfigureMode>1</AdminLevelForConfigureMode>", kUnitAdminLevel, true},
        {"<AdminLevelForConfigureMode>2</AdminLevelForConfigureMode>", kUnitAdminLevel, false},
        {"<AdminLevelForConfigureMode>2</AdminLevelForConfigureMode>", kSystemAdminLevel, true},
        {"<AdminLevelForConfigureMode>2</AdminLevelForConfigureMode><AddingArtDuringRegistration>True"
         "</AddingArtDuringRegistration>",
         kNoAdminLevel, true},
    };
    const int visits = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (%1, 'Visits') "
                                                     "RETURNING ec_category_id")
                                          .arg(m_clinic))
                           .ExecScalar()
                           .toInt();
    // Stored directly and not with Save, so that the list call below has an article even in cases
    // where Save is refused.
    const int listed = AddArticle(m_clinic, QStringLiteral("L1"), QStringLiteral("Listed"), {m_doctor});
    for (const Case& c : cases) {
        SetClinicSettings(QLatin1StringView(c.settings));
        const FacadeSession caller = AnnaAs(c.adminLevel);
        // An allowed call has to end without a facade error, so both outcomes can be compared as
        // one number.
        const int expected = c.allowed ? test::kNoFacadeError : kArticleCreationNotAllowedCode;
        // The allowed cases save the same name several times. That works because no number is
        // given, so each article gets its own id as code and the codes do not collide.
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(caller, m_clinic, QStringLiteral("Doctor"), QString(), {m_doctor}); }),
                  expected)
            << c.settings << " at level " << c.adminLevel;
        // Adding to a list follows the same permission as making an article. The same article is
        // added again in later allowed cases, which is not an error.
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(caller, AddEcArticleToCategory, visits, listed, 99999); }),
                  expected)
            << c.settings << " at level " << c.adminLevel;
    }
}

TEST_P(CashRegisterArticlesTest, AnArticleGoesIntoAnArticleListOfItsModuleOnce)
{
    const int visits = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (%1, 'Visits') "
                                                     "RETURNING ec_category_id")
                                          .arg(m_clinic))
                           .ExecScalar()
                           .toInt();
    const int dental = AddEcModule(QStringLiteral("Dental"));
    const int teeth = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (%1, 'Teeth') "
                                                    "RETURNING ec_category_id")
                                         .arg(dental))
                          .ExecScalar()
                          .toInt();
    const int article = Save(Anna(), m_clinic, QStringLiteral("Doctor"), QString(), {m_doctor});
    FacadeProxy::Call(Anna(), AddEcArticleToCategory, visits, article, 99999);
    // The second call succeeds but changes nothing: the position stays 99999 and does not become
    // 5.
    FacadeProxy::Call(Anna(), AddEcArticleToCategory, visits, article, 5);
    SqlQuery listed(Db(), QStringLiteral("SELECT sort_order FROM ec_category_articles WHERE ec_category_id = :list AND "
                                         "ec_article_id = :article"));
    listed.Bind(QStringLiteral("list"), visits).Bind(QStringLiteral("article"), article).Exec();
    ASSERT_TRUE(listed.Next());
    EXPECT_EQ(listed.Value(0).toInt(), 99999) << "listed already, it keeps its place";
    // One row in the list, so the second call did not add the article again either.
    EXPECT_FALSE(listed.Next());
    // The first pair is a dental list with a clinic article, the second a clinic list with an
    // article id that does not exist. Both give the same error code.
    for (const auto& [list, id] : {std::pair{teeth, article}, std::pair{visits, 99999}})
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), AddEcArticleToCategory, list, id, 1); }),
                  kArticleListOfAnotherModuleCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashRegisterArticlesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
