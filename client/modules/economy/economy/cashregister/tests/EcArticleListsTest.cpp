/*
 * Checks how the article lists of a cash register are built, searched, narrowed by chosen items
 * and kept as favourites, and which users may read the data behind them. SetUp reads five datasets
 * through the facade as Anna and builds one TEcArticleLists from them. Tests that need changed
 * data alter the database or a loaded dataset and then build a list object of their own from
 * Sources(). The expected rows follow from the prices in CashRegisterWorld, written in
 * ten-thousandths.
 */
#include "CashRegisterWorld.h"
#include "DataSetField.h"
#include "EcArticleLists.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "FailedCall.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;

// The article lists of Desk 1 as anna's cash register view loads them.
class EcArticleListsTest : public test::CashRegisterWorld {
protected:
    void SetUp() override
    {
        CashRegisterWorld::SetUp();
        if (IsSkipped())
            return;
        // The first, third and fifth reads cover the whole module, the second and fourth only Desk
        // 1. They come after the world's inserts because the lists work on these loaded rows.
        m_all = FacadeProxy::Call(Anna(), GetEcArticles, m_clinic);
        m_register = FacadeProxy::Call(Anna(), GetCashRegisterArticles, m_desk1);
        m_items = FacadeProxy::Call(Anna(), GetEcArticleItemPrices, m_clinic);
        m_categories = FacadeProxy::Call(Anna(), GetCashRegisterCategoryArticles, m_desk1);
        m_itemRows = FacadeProxy::Call(Anna(), GetEcItems, m_clinic);
        m_lists = std::make_unique<TEcArticleLists>(Sources(), m_groupType);
    }

    // "id name fee" of every row shown.
    static QStringList Shown(DataSet& rows)
    {
        // Walks the dataset from its first row and leaves it at the end, so the caller must not
        // rely on the current row afterwards. The fee is the raw amount: 300 appears as 3000000.
        QStringList shown;
        for (rows.First(); !rows.Eof(); rows.Next())
            shown << QStringLiteral("%1 %2 %3")
                         .arg(rows.FieldByName(Fields::kEcArticleID).AsInteger())
                         .arg(rows.FieldByName(Fields::kName).AsString())
                         .arg(rows.FieldByName(Fields::kFee).AsCurrencyRaw());
        return shown;
    }
    // Builds the text in the same form as Shown, so that the two can be compared directly.
    QString Row(int id, const char* name, qint64 fee) const
    {
        return QStringLiteral("%1 %2 %3").arg(id).arg(QLatin1StringView(name)).arg(fee);
    }

    // Takes the datasets as the members hold them now. After a member has been given a new
    // dataset, Sources() must be called again for a list that is to use it.
    TEcArticleSources Sources() const { return {*m_all, *m_register, *m_items, *m_categories, *m_itemRows}; }

    FacadeDataSet m_all, m_register, m_items, m_categories, m_itemRows;
    // Declared after the datasets, so it is destroyed before the rows it was built from.
    std::unique_ptr<TEcArticleLists> m_lists;
};

TEST_P(EcArticleListsTest, TheListHoldsTheRegistersArticlesOrThoseOfTheArticleListWithTheirSummedFees)
{
    // The id 0 stands for no article list: the module's articles are taken except the one excluded
    // at Desk 1, which leaves three of the four.
    EXPECT_TRUE(m_lists->BuildCurrentArticles(0));
    // The replacing item sets the fee; an article without the deepest level is marked.
    EXPECT_EQ(Shown(m_lists->CurrentArticles()),
              QStringList({Row(m_doctorAdult, "Doctor adult", 3000000), Row(m_nurseChild, "Nurse child", 800000),
                           Row(m_doctor, "Doctor ..", 2000000)}));
    // No search has been typed yet, so every row counts as marked.
    EXPECT_EQ(m_lists->CurrentArticles().MarkedCount(), 3);

    // With the list Visits, the sort order decides: Nurse child has 1 and comes before Doctor
    // adult with 2. Doctor is not in Visits and drops out.
    EXPECT_TRUE(m_lists->BuildCurrentArticles(m_visits));
    EXPECT_EQ(Shown(m_lists->CurrentArticles()),
              QStringList({Row(m_nurseChild, "Nurse child", 800000), Row(m_doctorAdult, "Doctor adult", 3000000)}));

    // An article of the list that the module no longer has makes the list incomplete.
    Exec(QStringLiteral("INSERT INTO ec_category_articles (ec_category_id, ec_article_id) VALUES (%1, %2)")
             .arg(m_visits)
             .arg(m_excluded));
    // The category rows are read again so that they contain the new article. The next two lines
    // take the same article out of the loaded module rows, leaving a category row that points to
    // nothing.
    m_categories = FacadeProxy::Call(Anna(), GetCashRegisterCategoryArticles, m_desk1);
    m_all->Locate(Fields::kEcArticleID, m_excluded);
    m_all->Delete();
    TEcArticleLists lists(Sources(), m_groupType);
    // The false result reports the gap, yet the build still goes through: the two articles that
    // could be found are in the list.
    EXPECT_FALSE(lists.BuildCurrentArticles(m_visits));
    EXPECT_EQ(lists.CurrentArticles().RecordCount(), 2);
}

// Each case types its keys into the same search object, refilters, and compares both search texts
// and the marked articles. Without settings, "11" finds Nurse child by its short name, as its code
// is 102.
TEST_P(EcArticleListsTest, TypedKeysSearchByCodeFromADigitElseByName)
{
    ASSERT_TRUE(m_lists->BuildCurrentArticles(0));
    const struct Case {
        const char* keys; // "<" is Backspace
        // With {false, true} the long code is searched: "10" finds 101 and 102, while the short
        // name 10 belongs to Doctor adult alone. With {false, false} no code is compared, so "99"
        // leaves all three articles.
        TArticleCodeSearch code;
        const char* nameSearch;
        const char* codeSearch;
        QList<int> shown;
    } cases[] = {
        {"oc", {}, "oc", "", {m_doctorAdult, m_doctor}},
        {"1", {}, "", "1", {m_doctorAdult, m_nurseChild}},
        {"11", {}, "", "11", {m_nurseChild}},
        {"1a<", {}, "", "1", {m_doctorAdult, m_nurseChild}},
        {"1,", {}, "", "", {m_doctorAdult, m_nurseChild, m_doctor}},
        // A letter after a digit stays in the code search, compared in lower case with the code as stored.
        {"2a", {}, "", "2a", {}},
        {"2", {}, "", "2", {m_doctor}},
        // A name search already typed stays in force under the code search.
        {"ch1", {}, "ch", "1", {m_nurseChild}},
        {"10", {false, true}, "", "10", {m_doctorAdult, m_nurseChild}},
        {"20", {false, true}, "", "20", {m_doctor}},
        {"99", {false, false}, "", "99", {m_doctorAdult, m_nurseChild, m_doctor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The cases share one list object, so the texts of the previous case have to be cleared
        // first.
        m_lists->Search.Clear();
        m_lists->CodeSearch = c.code;
        // The keys go in one at a time, as the choice of search depends on what came before: in
        // "ch1" the letters go to the name search and the digit to the code search. In "1," the
        // comma empties the code search, and all articles are back.
        for (const char key : std::string_view(c.keys))
            m_lists->Search.TypeKey(QChar::fromLatin1(key), key == '<');
        m_lists->RefilterArticles();
        EXPECT_EQ(m_lists->Search.NameSearchText, QLatin1StringView(c.nameSearch));
        EXPECT_EQ(m_lists->Search.CodeSearchText, QLatin1StringView(c.codeSearch));
        QList<int> shown;
        // MarkedID is read in list order, so a case checks the order of the articles as well as
        // which ones are found.
        for (int i = 0; i < m_lists->CurrentArticles().MarkedCount(); ++i)
            shown << m_lists->CurrentArticles().MarkedID(i);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_P(EcArticleListsTest, FavouritesAreKnownArticlesOnceEachAndMoveWhenDropped)
{
    // The stored ids hold one unknown article and one duplicate. Both are passed over, and the
    // first occurrence decides the place, which gives Nurse child, Doctor adult.
    m_lists->LoadFavourites({m_nurseChild, 99999, m_doctorAdult, m_nurseChild});
    EXPECT_EQ(m_lists->FavouriteIds(), QList<int>({m_nurseChild, m_doctorAdult}));
    EXPECT_EQ(Shown(m_lists->Favourites()),
              QStringList({Row(m_nurseChild, "Nurse child", 800000), Row(m_doctorAdult, "Doctor adult", 3000000)}));
    // An article that is already a favourite is refused with false.
    EXPECT_FALSE(m_lists->AddFavourite(m_nurseChild, 7));

    // Favourites 1..3: nurse child, doctor adult, doctor.
    const struct Case {
        const char* what;
        // The target is a sort order counted from 1, while the dragged article and the expected
        // order are indexes counted from 0 into the list of ids.
        int target;
        int dragged; // 0 nurse child, 1 doctor adult, 2 doctor, 3 excluded lab (from the list)
        QList<int> order;
    } cases[] = {
        {"upwards", 1, 2, {2, 0, 1}},
        {"downwards", 3, 0, {1, 2, 0}},
        {"onto itself", 2, 1, {0, 1, 2}},
        {"from the article list", 2, 3, {0, 3, 1, 2}},
    };
    const QList<int> ids = {m_nurseChild, m_doctorAdult, m_doctor, m_excluded};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new object with the same three favourites, so one drop cannot
        // influence the next.
        TEcArticleLists lists(Sources(), m_groupType);
        lists.LoadFavourites(ids.mid(0, 3));
        // A favourite is dragged with its own sort order, index + 1; an article from the list has
        // none and passes -1. Dragged up from 3 to 1, an article lands before the target (2, 0,
        // 1); dragged down from 1 to 3 it lands after it (1, 2, 0). A new one at 2 pushes the rest
        // down: 0, 3, 1, 2.
        const int draggedSortOrder = c.dragged < 3 ? c.dragged + 1 : -1;
        lists.DropOnFavourite(c.target, ids.at(c.dragged), draggedSortOrder);
        QList<int> expected;
        for (const int index : c.order)
            expected << ids.at(index);
        EXPECT_EQ(lists.FavouriteIds(), expected);
    }

    // The drops above worked on other objects, so this one still holds its two favourites and
    // keeps one after the delete.
    m_lists->DeleteFavourite(m_nurseChild);
    EXPECT_EQ(m_lists->FavouriteIds(), QList<int>({m_doctorAdult}));
}

TEST_P(EcArticleListsTest, AnArticlesItemsAreChosenInOrderAndAReplacingItemLeavesTheEarlierOnesWithoutFee)
{
    // Nurse is stored with 1500000 but comes out with 0, because Child replaces the fees before
    // it. The sum over the items therefore equals the article's fee of 800000.
    const TArrSelectedItem items = m_lists->ItemsOf(m_nurseChild);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).Name, QStringLiteral("Nurse"));
    EXPECT_EQ(items.at(0).ItemTypeID, m_visitType);
    EXPECT_EQ(items.at(0).Fee, 0);
    EXPECT_EQ(items.at(1).Name, QStringLiteral("Child"));
    EXPECT_EQ(items.at(1).Fee, 800000);
    EXPECT_EQ(m_lists->ItemsOf(m_doctorAdult).at(1).Compensation, 500000);
    EXPECT_TRUE(m_lists->ItemsOf(99999).isEmpty());
}

TEST_P(EcArticleListsTest, OnlyUsersOfTheCashRegisterOrModuleReadItsArticleData)
{
    // Only the users of Desk 2 go here. Desk 1 keeps its own until the register calls have been
    // checked, so the two refusals are tested one after the other.
    Exec(QStringLiteral("DELETE FROM ec_cash_register_users WHERE ec_cash_reg_id = %1").arg(m_desk2));
    // The calls are stored as functions so that each runs inside HResultOf by itself; a refused
    // call does not keep the next one from being tried.
    const std::function<void()> calls[] = {
        [this] { FacadeProxy::Call(Anna(), GetCashRegisterArticles, m_desk2); },
        [this] { FacadeProxy::Call(Anna(), GetCashRegisterEcUnits, m_desk2); },
        [this] { FacadeProxy::Call(Anna(), GetCashRegisterCategories, m_desk2); },
        [this] { FacadeProxy::Call(Anna(), GetCashRegisterCategoryArticles, m_desk2); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(test::HResultOf(call), test::ServerCode(kNotCashRegisterUserCode));
    // Now neither desk has users left, and the module-wide reads must fail with the module's code,
    // not the register's.
    Exec(QStringLiteral("DELETE FROM ec_cash_register_users WHERE ec_cash_reg_id = %1").arg(m_desk1));
    const std::function<void()> moduleCalls[] = {
        [this] { FacadeProxy::Call(Anna(), GetEcArticles, m_clinic); },
        [this] { FacadeProxy::Call(Anna(), GetEcArticleItemPrices, m_clinic); },
        [this] { FacadeProxy::Call(Anna(), GetEcUnits, m_clinic); },
        [this] { FacadeProxy::Call(Anna(), GetEcUnitOwners, m_clinic); },
        [this] { FacadeProxy::Call(Anna(), GetEcUnitUnits, m_clinic); },
        [this] { FacadeProxy::Call(Anna(), GetEcPaymentTypes, m_clinic, -1); },
        [this] { FacadeProxy::Call(Anna(), GetEcItems, m_clinic); },
    };
    for (const auto& call : moduleCalls)
        EXPECT_EQ(test::HResultOf(call), test::ServerCode(kNotEcModuleUserCode));
}

TEST_P(EcArticleListsTest, ChosenItemsNarrowTheArticlesAndTheItemsOfTheNextLevel)
{
    ASSERT_TRUE(m_lists->BuildCurrentArticles(0));
    // Child is switched off before the items are read again; the rows loaded in SetUp would still
    // show it as active.
    Exec(QStringLiteral("UPDATE ec_items SET active = FALSE WHERE name = 'Child'"));
    m_itemRows = FacadeProxy::Call(Anna(), GetEcItems, m_clinic);
    TEcArticleLists lists(Sources(), m_groupType);
    ASSERT_TRUE(lists.BuildCurrentArticles(0));
    // Both helpers read the current state of the lists at each call, so they can be used again
    // after every refilter.
    const auto offered = [&lists] {
        QStringList names;
        DataSet& items = lists.ItemList();
        for (items.First(); !items.Eof(); items.Next())
            names << items.FieldByName(Fields::kEcItemName).AsString();
        return names;
    };
    const auto listed = [&lists] {
        QList<int> ids;
        for (int i = 0; i < lists.CurrentArticles().MarkedCount(); ++i)
            ids << lists.CurrentArticles().MarkedID(i);
        return ids;
    };
    EXPECT_EQ(lists.RefilterItemList(m_visitType, false), 2);
    EXPECT_EQ(offered(), QStringList({QStringLiteral("Doctor"), QStringLiteral("Nurse")}));
    // An unknown item is refused and leaves the choice empty, so the Nurse chosen next is the only
    // condition.
    EXPECT_FALSE(lists.ChooseItem(99999));
    ASSERT_TRUE(lists.ChooseItem(Id(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE name = 'Nurse'"))));
    lists.RefilterArticles();
    EXPECT_EQ(listed(), QList<int>({m_nurseChild}));
    // The inactive item is offered only as an item of a listed article.
    EXPECT_EQ(lists.RefilterItemList(m_groupType, false), 1);
    EXPECT_EQ(offered(), QStringList({QStringLiteral("Adult")}));
    // With true, the items come from the articles still listed. Nurse child is the only one left,
    // so Child is offered although inactive, and Adult is not.
    EXPECT_EQ(lists.RefilterItemList(m_groupType, true), 1);
    EXPECT_EQ(offered(), QStringList({QStringLiteral("Child")}));

    // An article with fewer items is checked on its own levels only.
    lists.ChosenItems.clear();
    // Two levels are now chosen. Doctor adult matches both; Doctor has no patient group, is
    // compared on the visit alone and stays; Nurse child fails on the visit.
    ASSERT_TRUE(lists.ChooseItem(Id(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE name = 'Doctor'"))));
    ASSERT_TRUE(lists.ChooseItem(Id(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE name = 'Adult'"))));
    lists.RefilterArticles();
    EXPECT_EQ(listed(), QList<int>({m_doctorAdult, m_doctor}));
}

// Runs every test above once for each database backend.
INSTANTIATE_TEST_SUITE_P(Backends, EcArticleListsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
