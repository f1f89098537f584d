/*
 * Checks the reads behind cash registration: fee calculations, combined articles, the article
 * lists that hold them, and the settings, contracts and item values of a module. The helpers
 * insert rows directly by SQL and return the new ids; the tests then read through the facade and
 * compare whole rows as texts joined by "|". Data is placed in two modules, so that each read must
 * keep to the module asked for, and the access test tries the reads of fee calculations and
 * combined articles against the module the caller does not use.
 */
#include "DataSetField.h"
#include "EcRegistrationFacade.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace registration = EcRegistrationFacade;
using EcClientFacade::kNotEcModuleUserCode;

// What anna's cash register view reads of the clinic besides its articles; the module "Dental" is
// bo's alone.
class RegistrationReadsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // The base class may have skipped the test, and its return does not end this function; the
        // inserts below need the world it sets up.
        if (IsSkipped())
            return;
        m_dental = AddEcModule(QStringLiteral("Dental"));
        // Use of a module comes from its cash registers, so this desk with its single user is what
        // opens the module to one caller and keeps it shut to the other.
        AddCashRegister(m_dental, m_soderby, QStringLiteral("Chair 1"), {m_boUserId});
    }

    // The expression and its variable are the same for each row; only what the tests compare
    // varies. vat is a QVariant so that QVariant() can store NULL, which is a different thing from
    // a rate of 0 in the table.
    int AddFeeCalculation(int ecModuleId, const QString& name, int sortOrder, const QVariant& vat, bool includesVat)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_fee_calculates (ec_module_id, name, expr, expr_var, vat, "
                                             "fee_includes_vat, sort_order) VALUES (:module, :name, 'TotalFee * Rate', "
                                             "'Rate=0.5', :vat, :includes, :sort) RETURNING ec_fee_calculate_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("vat"), vat)
            .Bind(QStringLiteral("includes"), includesVat)
            .Bind(QStringLiteral("sort"), sortOrder)
            .ExecScalar()
            .toInt();
    }
    // Each part is a pair of article id and paying part. An empty list gives a combined article
    // without parts.
    int AddCombinedArticle(int ecModuleId, const QString& name, bool active, const QList<std::pair<int, int>>& parts)
    {
        const int combined = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_structure_articles (ec_module_id, name, active) "
                                                           "VALUES (:module, :name, :active) RETURNING "
                                                           "ec_structure_article_id"))
                                 .Bind(QStringLiteral("module"), ecModuleId)
                                 .Bind(QStringLiteral("name"), name)
                                 .Bind(QStringLiteral("active"), active)
                                 .ExecScalar()
                                 .toInt();
        // The sort order runs against the order of insertion: of two parts the first gets 2 - 0 =
        // 2 and the second 2 - 1 = 1. A read that returned rows as they were inserted would thus
        // come out the wrong way round.
        for (int order = 0; order < parts.size(); ++order)
            SqlQuery(Db(), QStringLiteral("INSERT INTO ec_structure_article_links (ec_structure_article_id, ec_article_id, "
                                          "paying_part, sort_order) VALUES (:combined, :article, :part, :order)"))
                .Bind(QStringLiteral("combined"), combined)
                .Bind(QStringLiteral("article"), parts.at(order).first)
                .Bind(QStringLiteral("part"), parts.at(order).second)
                .Bind(QStringLiteral("order"), parts.size() - order)
                .Exec();
        return combined;
    }
    // Stays 0 when the test is skipped, since SetUp returns before the module is added.
    int m_dental = 0;
};

TEST_P(RegistrationReadsTest, AModulesFeeCalculationsAreListedByOrderAndReadOneByOne)
{
    // Inserted first but sorted second, so the expected list, with "Free" ahead, can only come
    // from the sort order.
    const int half = AddFeeCalculation(m_clinic, QStringLiteral("Half fee"), 2, 25.0, false);
    const int free = AddFeeCalculation(m_clinic, QStringLiteral("Free"), 1, QVariant(), true);
    // With sort order 0 this row would head the list if the module were not taken into account.
    AddFeeCalculation(m_dental, QStringLiteral("Dental fee"), 0, 12.0, false);

    const FacadeDataSet listed = FacadeProxy::Call(Anna(), registration::GetEcFeeCalculations, m_clinic);
    EXPECT_EQ(test::RowTexts(*listed, {registration::Fields::kEcFeeCalculateID, registration::Fields::kName}),
              QStringList({QStringLiteral("%1|Free").arg(free), QStringLiteral("%1|Half fee").arg(half)}));
    const QStringList fields = {
        registration::Fields::kEcFeeCalculateID, registration::Fields::kName, registration::Fields::kExpr,
        registration::Fields::kExprVar,          registration::Fields::kVAT,  registration::Fields::kFeeIncludesVat};
    // The rate stored as 25.0 reads as 25, and the flag as the text False.
    EXPECT_EQ(test::RowTexts(*FacadeProxy::Call(Anna(), registration::GetEcFeeCalculation, half), fields),
              QStringList({QStringLiteral("%1|Half fee|TotalFee * Rate|Rate=0.5|25|False").arg(half)}));
    // Read by the other user, who may thus read the clinic's calculations as well as those of
    // "Dental".
    EXPECT_EQ(test::RowTexts(*FacadeProxy::Call(Bo(), registration::GetEcFeeCalculation, free), fields),
              QStringList({QStringLiteral("%1|Free|TotalFee * Rate|Rate=0.5|0|True").arg(free)}))
        << "no VAT reads as a rate of 0";
}

TEST_P(RegistrationReadsTest, OnlyTheUsersOfTheModuleReadItsFeeCalculationsAndCombinedArticles)
{
    // The one row that the refused reads and the permitted read share, so the outcome depends on
    // the caller alone.
    const int dentalFee = AddFeeCalculation(m_dental, QStringLiteral("Dental fee"), 0, 12.0, false);
    // Each case pairs a read with its expected code. A calculation that does not exist has a code
    // of its own, distinct from one the caller may not read. The last case is the counterpart: the
    // module's own user gets the same row without an error.
    const struct Case {
        const char* call;
        std::function<void()> read;
        int code;
    } cases[] = {
        {"the list of another module", [&] { FacadeProxy::Call(Anna(), registration::GetEcFeeCalculations, m_dental); },
         kNotEcModuleUserCode},
        {"one of another module", [&] { FacadeProxy::Call(Anna(), registration::GetEcFeeCalculation, dentalFee); },
         kNotEcModuleUserCode},
        {"one that does not exist", [&] { FacadeProxy::Call(Anna(), registration::GetEcFeeCalculation, dentalFee + 100); },
         registration::kFeeCalculationNotFoundCode},
        {"combined articles of another module",
         [&] { FacadeProxy::Call(Anna(), registration::GetEcStructureArticleParts, m_dental); }, kNotEcModuleUserCode},
        {"combined article names of another module",
         [&] { FacadeProxy::Call(Anna(), registration::GetEcStructureArticles, m_dental); }, kNotEcModuleUserCode},
        {"article lists' combined articles of another module",
         [&] { FacadeProxy::Call(Anna(), registration::GetCategoryStructureArticles, m_dental); }, kNotEcModuleUserCode},
        {"the module's own", [&] { FacadeProxy::Call(Bo(), registration::GetEcFeeCalculation, dentalFee); },
         test::kNoFacadeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Expectations do not stop the loop, so one wrong code does not hide the cases after it;
        // the trace above tells which call it was.
        EXPECT_EQ(test::FacadeErrorCodeOf(c.read), c.code);
    }
}

TEST_P(RegistrationReadsTest, TheCombinedArticlesPartsComeInTheirOrderOfActiveCombinedArticlesOnly)
{
    const int visit = AddArticle(m_clinic, QStringLiteral("100"), QStringLiteral("Visit"), {});
    const int lab = AddArticle(m_clinic, QStringLiteral("300"), QStringLiteral("Lab"), {});
    // The visit is given first but stored with sort order 2, the lab with 1. The expected rows
    // therefore start with the lab: its paying part 1 and order 1, then the visit with 0 and 2.
    const int package = AddCombinedArticle(m_clinic, QStringLiteral("Visit with lab"), true, {{visit, 0}, {lab, 1}});
    // Has a part of its own in the same module, so its being inactive is the only reason for it to
    // be missing from the result.
    AddCombinedArticle(m_clinic, QStringLiteral("Old package"), false, {{visit, 0}});
    AddCombinedArticle(m_dental, QStringLiteral("Dental package"), true, {});

    const FacadeDataSet parts = FacadeProxy::Call(Anna(), registration::GetEcStructureArticleParts, m_clinic);
    EXPECT_EQ(test::RowTexts(*parts, {registration::Fields::kEcStructureArticleID, registration::Fields::kEcArticleID,
                                      registration::Fields::kPayingPart, registration::Fields::kSortOrder}),
              QStringList(
                  {QStringLiteral("%1|%2|1|1").arg(package).arg(lab), QStringLiteral("%1|%2|0|2").arg(package).arg(visit)}));
}

TEST_P(RegistrationReadsTest, ActiveCombinedArticlesAreListedByNameAndByTheirArticleLists)
{
    const int visit = AddArticle(m_clinic, QStringLiteral("100"), QStringLiteral("Visit"), {});
    // Gets a lower id than "At work" although its name sorts later, so a list by id would differ
    // from the list by name expected below.
    const int withLab = AddCombinedArticle(m_clinic, QStringLiteral("Visit with lab"), true, {{visit, 0}});
    const int old = AddCombinedArticle(m_clinic, QStringLiteral("Old package"), false, {{visit, 0}});
    const int atWork = AddCombinedArticle(m_clinic, QStringLiteral("At work"), true, {{visit, 1}});
    AddCombinedArticle(m_dental, QStringLiteral("Dental package"), true, {});
    // Adds an article list to the clinic and puts the combined articles in it. Their position in
    // the argument becomes the sort order, counted from 0.
    const auto addList = [this](const QString& name, const QList<int>& combined) {
        const int list = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (:module, "
                                                       ":name) RETURNING ec_category_id"))
                             .Bind(QStringLiteral("module"), m_clinic)
                             .Bind(QStringLiteral("name"), name)
                             .ExecScalar()
                             .toInt();
        for (int order = 0; order < combined.size(); ++order)
            SqlQuery(Db(), QStringLiteral("INSERT INTO ec_category_structure_articles (ec_category_id, "
                                          "ec_structure_article_id, sort_order) VALUES (:list, :combined, :order)"))
                .Bind(QStringLiteral("list"), list)
                .Bind(QStringLiteral("combined"), combined.at(order))
                .Bind(QStringLiteral("order"), order)
                .Exec();
        return list;
    };
    // The inactive article sits in the middle, with order 1. Leaving it out must not disturb the
    // two around it, whose orders are 0 and 2.
    const int visits = addList(QStringLiteral("Visits"), {withLab, old, atWork});
    const int companies = addList(QStringLiteral("Companies"), {atWork});

    // "Dental package" is active too, but it belongs to the other module and is therefore not
    // listed.
    EXPECT_EQ(test::RowTexts(*FacadeProxy::Call(Anna(), registration::GetEcStructureArticles, m_clinic),
                             {registration::Fields::kEcStructureArticleID, registration::Fields::kName}),
              QStringList({QStringLiteral("%1|At work").arg(atWork), QStringLiteral("%1|Visit with lab").arg(withLab)}));
    // An article that is in two lists comes once for each of them. "Visits" is ahead of
    // "Companies" although its name sorts later, so the lists come in the order they were added
    // and not by name.
    EXPECT_EQ(test::RowTexts(*FacadeProxy::Call(Anna(), registration::GetCategoryStructureArticles, m_clinic),
                             {registration::Fields::kEcStructureArticleID, registration::Fields::kEcCategoryID}),
              QStringList({QStringLiteral("%1|%2").arg(withLab).arg(visits), QStringLiteral("%1|%2").arg(atWork).arg(visits),
                           QStringLiteral("%1|%2").arg(atWork).arg(companies)}))
        << "by list and order, the inactive one left out";
}

TEST_P(RegistrationReadsTest, TheArticlesItemsCarryTheirUnitFilterValuesAndTheModuleItsOwnItemTypeAndLevels)
{
    const int visitType = AddItemType(m_clinic, QStringLiteral("Visit"));
    const int doctor = AddTypedItem(visitType, QStringLiteral("Doctor"));
    // The doubled quote is SQL's way of writing one, so the stored value is O'Brien and must come
    // back with a single quote. The two flags get opposite values, so that columns mixed up in the
    // read would be noticed.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_items SET ext_filter_value = 'O''Brien', comp_level = 2, ackumulate = FALSE, "
                                  "net_compensation = TRUE WHERE ec_item_id = :item"))
        .Bind(QStringLiteral("item"), doctor)
        .Exec();
    // The item reaches the price read through this article, which is why the expected row starts
    // with the article's id and not the item's.
    const int article = AddArticle(m_clinic, QStringLiteral("100"), QStringLiteral("Visit"), {doctor});
    SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET ec_item_type_id = :type WHERE ec_module_id = :module"))
        .Bind(QStringLiteral("type"), visitType)
        .Bind(QStringLiteral("module"), m_clinic)
        .Exec();
    // Only the name and the level are given besides the module; the contract is still expected
    // among the active ones, so the columns' defaults must make it so.
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, current_reimb_level) VALUES (:module, "
                                  "'Region', 3)"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Exec();

    namespace Client = EcClientFacade;
    namespace Columns = EcClientFacade::Fields;
    const FacadeDataSet prices = FacadeProxy::Call(Anna(), Client::GetEcArticleItemPrices, m_clinic);
    EXPECT_EQ(test::RowTexts(*prices, {Columns::kEcArticleID, Columns::kExtFilterValue, Columns::kCompLevel, Columns::kAckumulate,
                                       Columns::kNetCompensation}),
              QStringList({QStringLiteral("%1|O'Brien|2|False|True").arg(article)}));
    // The item type is set on the module itself, apart from the article, and read back as the
    // module's own setting.
    EXPECT_EQ(test::RowTexts(*FacadeProxy::Call(Anna(), Client::GetEcModuleCommonSettings, m_clinic), {Columns::kEcItemTypeID}),
              QStringList({QString::number(visitType)}));
    EXPECT_EQ(test::RowTexts(*FacadeProxy::Call(Anna(), Client::GetActiveEcContracts, m_clinic),
                             {Columns::kName, Columns::kCurrentReimbLevel}),
              QStringList({"Region|3"}));
}

// Repeats the tests for each backend, so the SQL in the helpers must be valid on each of them,
// RETURNING and the boolean literals included.
INSTANTIATE_TEST_SUITE_P(Backends, RegistrationReadsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
