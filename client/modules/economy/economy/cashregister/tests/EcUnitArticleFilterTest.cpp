/*
 * Checks how the article lists of the cash register are narrowed by a unit's filter value and
 * reimbursement level, and how the parts of a combined article are filled in. SetUp writes the
 * filter values to the database first and then reads five datasets through the facade as Anna. The
 * tests hand those datasets to TEcArticleLists or FillStructureArticleDefinition and compare the
 * rows that come out. A test that changes the database afterwards has to read the datasets
 * concerned again, since they hold what was stored when they were read.
 */
#include "CashRegisterWorld.h"
#include "DataSetField.h"
#include "DataSetTexts.h"
#include "EcArticleLists.h"
#include "EcClientFacade.h"
#include "EcRegistrationFacade.h"
#include "EcStructureArticleDefinition.h"
#include "EcUnitArticleFilter.h"
#include "FacadeProxy.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;

// The visit type is the clinic's own item type: Doctor is filtered as "O'Brien" on level 2,
// Nurse as "KIDS" on level 1, so the doctor's articles go with the one and Nurse child with the
// other.
class EcUnitArticleFilterTest : public test::CashRegisterWorld {
protected:
    void SetUp() override
    {
        CashRegisterWorld::SetUp();
        // A skip in the base class only returns from the base SetUp, so without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = %1 WHERE ec_module_id = %2").arg(m_visitType).arg(m_clinic));
        // The doubled quote is SQL escaping: the stored value is O'Brien with one quote, which
        // makes the filter cope with a quote inside a value.
        Exec(QStringLiteral("UPDATE ec_items SET ext_filter_value = 'O''Brien', comp_level = 2, net_compensation = TRUE "
                            "WHERE name = 'Doctor'"));
        Exec(QStringLiteral("UPDATE ec_items SET ext_filter_value = 'KIDS', comp_level = 1 WHERE name = 'Nurse'"));
        // Read after the updates above, so that the item rows already carry the new filter values
        // and levels.
        m_all = FacadeProxy::Call(Anna(), GetEcArticles, m_clinic);
        m_register = FacadeProxy::Call(Anna(), GetCashRegisterArticles, m_desk1);
        m_items = FacadeProxy::Call(Anna(), GetEcArticleItemPrices, m_clinic);
        m_categories = FacadeProxy::Call(Anna(), GetCashRegisterCategoryArticles, m_desk1);
        m_itemRows = FacadeProxy::Call(Anna(), GetEcItems, m_clinic);
    }

    // Dereferences all five datasets, so it may be called only once SetUp has run to its end.
    TEcArticleSources Sources() const { return {*m_all, *m_register, *m_items, *m_categories, *m_itemRows}; }

    // Collects the ids in row order, so a comparison with a list also checks the sorting. The
    // cursor is left at the end of the rows.
    static QList<int> Ids(DataSet& rows)
    {
        QList<int> ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.FieldByName(Fields::kEcArticleID).AsInteger();
        return ids;
    }

    FacadeDataSet m_all, m_register, m_items, m_categories, m_itemRows;
};

TEST_P(EcUnitArticleFilterTest, TheUnitsFilterValueAndReimbursementLevelNarrowBothListsToTheArticlesThatCarryThem)
{
    // Makes sure through the facade that the update in SetUp took effect; the cases below rest on
    // this item type.
    ASSERT_EQ(ModuleItemTypeID(Anna(), m_clinic), m_visitType);
    // Level 0 and an empty or blank value each mean no restriction. With both set, both must
    // match: Doctor is O'Brien on level 2, so O'Brien with level 1 gives nothing and with level 2
    // gives the two doctor articles. Case counts, so kids does not find KIDS. With module item
    // type 0 the articles get no filter value, so even KIDS finds nothing.
    const struct Case {
        const char* unit;
        QString extFilterValue;
        int reimbursementLevel;
        int moduleItemType;
        QList<int> articles;
        QList<int> favourites;
    } cases[] = {
        {"no filter", QString(), 0, m_visitType, {m_doctorAdult, m_nurseChild, m_doctor}, {m_nurseChild, m_doctorAdult}},
        {"a value with a quote", QStringLiteral("O'Brien"), 0, m_visitType, {m_doctorAdult, m_doctor}, {m_doctorAdult}},
        {"the value on another level", QStringLiteral("O'Brien"), 1, m_visitType, {}, {}},
        {"the value on its level", QStringLiteral("O'Brien"), 2, m_visitType, {m_doctorAdult, m_doctor}, {m_doctorAdult}},
        {"a level alone", QString(), 1, m_visitType, {m_nurseChild}, {m_nurseChild}},
        {"a blank value",
         QStringLiteral("  "),
         0,
         m_visitType,
         {m_doctorAdult, m_nurseChild, m_doctor},
         {m_nurseChild, m_doctorAdult}},
        {"another case", QStringLiteral("kids"), 0, m_visitType, {}, {}},
        {"a module without its own item type", QStringLiteral("KIDS"), 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // New lists for each case, so no filter or favourite is carried over from the case before.
        TEcArticleLists lists(Sources(), m_groupType, c.moduleItemType);
        // The nurse article comes first here but second in the article list; the expected
        // favourites show that they keep their own order under the filter.
        lists.LoadFavourites({m_nurseChild, m_doctorAdult});
        TEcUnitComboListObejct unit;
        unit.ExtFilterValue = c.extFilterValue;
        unit.CurrentReimbLevel = c.reimbursementLevel;
        lists.UnitFilter = TUnitArticleFilter::OfUnit(unit);
        // The result is true even in the cases where the filter leaves no article, so it does not
        // tell whether the list has rows.
        ASSERT_TRUE(lists.BuildCurrentArticles(0));
        EXPECT_EQ(Ids(lists.CurrentArticles()), c.articles);
        EXPECT_EQ(lists.CurrentArticles().MarkedCount(), c.articles.size());
        EXPECT_EQ(Ids(lists.Favourites()), c.favourites);
    }
}

TEST_P(EcUnitArticleFilterTest, TheListsCarryTheValuesOfTheArticlesItemOfTheModulesOwnItemType)
{
    TEcArticleLists lists(Sources(), m_groupType, m_visitType);
    ASSERT_TRUE(lists.BuildCurrentArticles(0));
    DataSet& articles = lists.CurrentArticles();
    ASSERT_TRUE(articles.Locate(Fields::kEcArticleID, m_doctorAdult));
    EXPECT_EQ(articles.FieldByName(Fields::kExtFilterValue).AsString(), QStringLiteral("O'Brien"));
    EXPECT_EQ(articles.FieldByName(Fields::kCompLevel).AsInteger(), 2);
    EXPECT_TRUE(articles.FieldByName(Fields::kNetCompensation).AsBoolean());
    EXPECT_TRUE(articles.FieldByName(Fields::kAckumulate).AsBoolean()) << "the item's default";

    // Without a module item type the level stays null instead of becoming 0.
    TEcArticleLists withoutType(Sources(), m_groupType);
    ASSERT_TRUE(withoutType.BuildCurrentArticles(0));
    ASSERT_TRUE(withoutType.CurrentArticles().Locate(Fields::kEcArticleID, m_doctorAdult));
    EXPECT_TRUE(withoutType.CurrentArticles().FieldByName(Fields::kCompLevel).IsNull());
}

TEST_P(EcUnitArticleFilterTest, TheCombinedArticlesPartsTakeTheirArticlesDataAndAnUnknownArticleIsTold)
{
    const int package = Id(QStringLiteral("INSERT INTO ec_structure_articles (ec_module_id, name) VALUES (%1, 'Package') "
                                          "RETURNING ec_structure_article_id")
                               .arg(m_clinic));
    Exec(QStringLiteral("UPDATE ec_articles SET account = '3010', tax_percentage = 25 WHERE ec_article_id = %1")
             .arg(m_doctorAdult));
    // The inactive article is still linked to the package below, but is no longer found among the
    // articles read afterwards. That makes it the unknown one.
    Exec(QStringLiteral("UPDATE ec_articles SET active = FALSE WHERE ec_article_id = %1").arg(m_excluded));
    // Both rows use %1, and arg replaces every occurrence of it at once, so the package id is
    // given a single time.
    Exec(QStringLiteral("INSERT INTO ec_structure_article_links (ec_structure_article_id, ec_article_id, paying_part, "
                        "sort_order) VALUES (%1, %2, 0, 1), (%1, %3, 1, 2)")
             .arg(package)
             .arg(m_doctorAdult)
             .arg(m_excluded));
    const FacadeDataSet parts = FacadeProxy::Call(Anna(), EcRegistrationFacade::GetEcStructureArticleParts, m_clinic);
    // SetUp read the articles before the account, tax and active changes, so they are read again
    // here.
    m_all = FacadeProxy::Call(Anna(), GetEcArticles, m_clinic);
    test::ScriptedDialogs dialogs;
    // The answer has to be ready before the call, because the message is shown while the
    // definition is being filled.
    dialogs.AnswerMessage(mrOk);
    const std::unique_ptr<DataSet> definition = FillStructureArticleDefinition(*parts, *m_all, *m_items, m_visitType);
    const QStringList fields = {QStringLiteral("EcStructureArticleID"),
                                Fields::kEcArticleID,
                                Fields::kPayingPart,
                                Fields::kSortOrder,
                                Fields::kName,
                                Fields::kEcArticleCode,
                                Fields::kShortName,
                                Fields::kAccount,
                                Fields::kTaxPercentage,
                                Fields::kExtFilterValue,
                                Fields::kCompLevel,
                                Fields::kNetCompensation};
    // The first part gets its name, codes, account and tax from the article and its last three
    // values from the item. The unknown article's row is kept with its link data, ids, paying part
    // and sort order, and has null in everything else.
    EXPECT_EQ(
        test::RowTexts(*definition, fields),
        QStringList(
            {QStringLiteral("%1|%2|0|1|Doctor adult|101|10|3010|25|O'Brien|2|True").arg(package).arg(m_doctorAdult),
             QStringLiteral("%1|%2|1|2|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>").arg(package).arg(m_excluded)}));
    // Exactly one message, for the one unknown article; the found part causes none.
    EXPECT_EQ(dialogs.Texts(), QStringList({"Error. Article not found"}));
    EXPECT_EQ(dialogs.Calls().at(0).type, MsgDlgType::mtError);
}

INSTANTIATE_TEST_SUITE_P(Backends, EcUnitArticleFilterTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
