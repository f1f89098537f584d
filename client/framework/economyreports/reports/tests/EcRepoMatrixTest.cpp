/*
 * Checks which transaction articles a matrix filter admits, which cells an admitted article
 * reaches and how a cell adds up its figures. The filter rules run as a table: each case
 * configures a new filter, offers it one article and states the expected verdict, with Every and
 * Flags building the configuring step. The matrix tests send articles through AddTransaction and
 * compare the returned list with the matrix's own cells, while the cell tests feed a TMatrixCell
 * directly or through a cell list. Each test builds its own objects, so the order of the tests
 * does not matter.
 */
#include "EcRepoMatrix.h"
#include "ParamName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace qor {
namespace {

// The flags 1, 2, 4 and 8 each match one status bit, while 0 matches only a status without bits,
// so all five are needed to admit everything.
const TRefundCancelFlags kEveryStatus{0, 1, 2, 4, 8};

// The defaults let a case name only the fields it is about. Designated initializers must follow
// the declaration order, so moving a field here can break the cases below.
struct Article {
    int ecArticleID = 10;
    int paymentType = 1;
    TIntegerArr items = {};
    int status = 0;
};

// The cases fill these fields by position, so their order is part of the table's layout.
struct MatchCase {
    const char* name;
    std::function<void(TMatrixFilter&)> configure;
    Article article;
    bool admitted;
};

// Names the case in failure output.
void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class MatrixFilterTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatrixFilterTest, AdmitsByStatusPaymentArticleAndItemTests)
{
    const MatchCase& c = GetParam();
    TMatrixFilter filter;
    c.configure(filter);
    EXPECT_EQ(filter.Match(c.article.ecArticleID, c.article.paymentType, c.article.items, c.article.status), c.admitted);
}

// A filter admitting every status, then configured further.
std::function<void(TMatrixFilter&)> Every(std::function<void(TMatrixFilter&)> more = {})
{
    // Captures more by value, because the returned function runs long after this call has ended.
    // The flags are set first, so more may still replace them.
    return [more](TMatrixFilter& filter) {
        filter.SetRefundCancelFlags(kEveryStatus);
        // Calling an empty std::function would throw, and the default argument is one.
        if (more)
            more(filter);
    };
}

std::function<void(TMatrixFilter&)> Flags(TRefundCancelFlags flags)
{
    return [flags](TMatrixFilter& filter) { filter.SetRefundCancelFlags(flags); };
}

// Item, article and payment cases admit every status, so the verdict hangs on the one rule under
// test. Status 3 holds the bits 1 and 2: either flag alone admits it, while flag 0 refuses it. An
// article without items fails an any-of test and passes its negation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixFilterTest,
    testing::Values(MatchCase{"FreshFilterAdmitsNothing", [](TMatrixFilter&) {}, {}, false},
                    MatchCase{"EveryStatusAdmitsAnyArticle", Every(), {7, 4, {1, 2}, 12}, true},
                    MatchCase{"NoneStatusNeedsZeroFlag", Flags({1, 2, 4, 8}), {.status = 0}, false},
                    MatchCase{"RefundedAndRefundingByRefundedFlag", Flags({1}), {.status = 3}, true},
                    MatchCase{"RefundedAndRefundingByRefundingFlag", Flags({2}), {.status = 3}, true},
                    MatchCase{"RefundedAndRefundingNotByZeroFlag", Flags({0}), {.status = 3}, false},
                    MatchCase{"CancellingByItsFlag", Flags({8}), {.status = 8}, true},
                    MatchCase{"CancelledNotByCancellingFlag", Flags({8}), {.status = 4}, false},
                    MatchCase{"PaymentTypeListed",
                              Every([](TMatrixFilter& f) {
                                  f.SetPaymentTypes({1, 3});
                              }),
                              {.paymentType = 3},
                              true},
                    MatchCase{"PaymentTypeNotListed",
                              Every([](TMatrixFilter& f) {
                                  // Payment type 2 lies between the listed values and is still
                                  // refused: the list is a set, not a range.
                                  f.SetPaymentTypes({1, 3});
                              }),
                              {.paymentType = 2},
                              false},
                    MatchCase{"ArticleListed", Every([](TMatrixFilter& f) { f.SetArticles({10}, false); }), {}, true},
                    MatchCase{"ArticleNotListed", Every([](TMatrixFilter& f) { f.SetArticles({11}, false); }), {}, false},
                    MatchCase{"ArticleNegated", Every([](TMatrixFilter& f) { f.SetArticles({10}, true); }), {}, false},
                    MatchCase{"AnyOfWithoutItemsFails", Every([](TMatrixFilter& f) { f.SetItemCond1({5}, false); }), {}, false},
                    MatchCase{"NotAnyOfWithoutItemsHolds", Every([](TMatrixFilter& f) { f.SetItemCond1({5}, true); }), {}, true},
                    MatchCase{"AnyOfOneItem",
                              Every([](TMatrixFilter& f) {
                                  // One common item is enough; the unlisted 9 does no harm.
                                  f.SetItemCond1({4, 5}, false);
                              }),
                              {.items = {9, 5}},
                              true},
                    MatchCase{"SecondTestJoinedByAnd",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  // Item 5 meets the first test but 6 is absent, so true AND false
                                  // refuses the article.
                                  f.SetItemCond2({6}, false);
                              }),
                              {.items = {5}},
                              false},
                    MatchCase{"SecondNotAnyOfHolds",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  f.SetItemCond2({6}, true);
                              }),
                              {.items = {5}},
                              true},
                    MatchCase{"OrThirdHoldingAdmitsDespiteFirstAndSecond",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  f.SetItemCond2({6}, false);
                                  // The second argument joins the test by OR, the third negates
                                  // it. For item 7 this gives (false AND false) OR true, so the
                                  // article is admitted.
                                  f.SetItemCond3({7}, true, false);
                              }),
                              {.items = {7}},
                              true},
                    MatchCase{"OrThirdFailingLeavesFirstAndSecondHolding",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  f.SetItemCond2({6}, false);
                                  // With items 5 and 6 the result is (true AND true) OR false: a
                                  // failing OR test takes nothing away.
                                  f.SetItemCond3({7}, true, false);
                              }),
                              {.items = {5, 6}},
                              true},
                    MatchCase{"OrThirdFailingAndFirstFailing",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  // The second test stays unset and must not admit the article by
                                  // itself: item 6 meets neither the first test nor the third.
                                  f.SetItemCond3({7}, true, false);
                              }),
                              {.items = {6}},
                              false},
                    MatchCase{"AndThirdFailing",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  // Joined by AND, the missing item 7 refuses an article that
                                  // passes the first test.
                                  f.SetItemCond3({7}, false, false);
                              }),
                              {.items = {5}},
                              false},
                    MatchCase{"AndNotThirdHolding",
                              Every([](TMatrixFilter& f) {
                                  f.SetItemCond1({5}, false);
                                  // The same article passes once the third test is negated, since
                                  // 7 is absent.
                                  f.SetItemCond3({7}, false, true);
                              }),
                              {.items = {5}},
                              true},
                    MatchCase{"OrThirdDoesNotOverrideStatus",
                              [](TMatrixFilter& f) {
                                  f.SetRefundCancelFlags({0});
                                  // The OR reaches only the item tests. Item 7 meets the third
                                  // one, yet status 4 does not match flag 0.
                                  f.SetItemCond3({7}, true, false);
                              },
                              {.items = {7}, .status = 4},
                              false}),
    test::ParamName{});

TEST(MatrixTest, ArticleLandsInEveryCellOfMatchingRowsAndColumnsInRowMajorOrder)
{
    const IMatrix matrix = NewMatrix(3, 4);
    // Row 1 and column 0 keep their fresh filters, which admit nothing, leaving 2 x 3 = 6 cells to
    // be hit.
    for (const int row : {0, 2})
        matrix->GetRowFilter(row).SetRefundCancelFlags(kEveryStatus);
    for (const int col : {1, 2, 3})
        matrix->GetColFilter(col).SetRefundCancelFlags(kEveryStatus);

    const TMatrixCellList cells = matrix->AddTransaction(10, 1, {}, 50000, 20000, 10000, 77, 0);

    // An assertion rather than an expectation, because the loop below indexes six cells of the
    // list.
    ASSERT_EQ(cells.Count(), 6);
    int i = 0;
    for (const int row : {0, 2})
        for (const int col : {1, 2, 3})
            EXPECT_EQ(&cells.Cell(i++), &matrix->GetCell(row, col)) << row << "," << col;
    EXPECT_EQ(matrix->HitCount(), 6);
    EXPECT_EQ(matrix->GetCell(0, 1).Fee(), 50000);
    EXPECT_EQ(matrix->GetCell(0, 0).Count(), 0);
    EXPECT_EQ(matrix->GetCell(1, 1).Count(), 0);

    EXPECT_EQ(matrix->AddTransaction(10, 1, {}, 1, 1, 1, 78, 0).Count(), 6);
    // HitCount adds up cells over all articles, so two articles landing in six cells each give 12.
    EXPECT_EQ(matrix->HitCount(), 12);
}

TEST(MatrixTest, ArticleNoFilterAdmitsLandsNowhere)
{
    const IMatrix matrix = NewMatrix(2, 2);
    // Row 0 admits the article but both column filters are fresh; a cell is hit only when its row
    // and its column admit.
    matrix->GetRowFilter(0).SetRefundCancelFlags(kEveryStatus);
    EXPECT_EQ(matrix->AddTransaction(10, 1, {}, 1, 1, 1, 1, 0).Count(), 0) << "no column admits it";
    EXPECT_EQ(matrix->HitCount(), 0);
}

TEST(MatrixTest, SizesAreThoseGivenAlsoWithoutRows)
{
    // Without rows there are no cells, so the column count cannot be derived from them.
    const IMatrix matrix = NewMatrix(0, 3);
    EXPECT_EQ(matrix->ColCount(), 3);
    EXPECT_EQ(matrix->RowCount(), 0);
    EXPECT_EQ(matrix->GetColFilters().Count(), 3);
    EXPECT_EQ(matrix->GetRowFilters().Count(), 0);
}

TEST(MatrixCellTest, SumsAmountsAndKeepsEachTransactionArticleOnce)
{
    TMatrixCell cell;
    cell.AddAmounts(5, 1255000, 100000, 251000);
    // The same ID again adds its amounts and raises Count, but is not listed twice. The fee
    // becomes 1255000 + 1 + 10 = 1255011.
    cell.AddAmounts(5, 1, 2, 3);
    cell.AddAmounts(4, 10, 20, 30);
    EXPECT_EQ(cell.Count(), 3);
    EXPECT_EQ(cell.Fee(), 1255011);
    EXPECT_EQ(cell.Comp(), 100022);
    EXPECT_EQ(cell.Tax(), 251033);
    // IDs stay in the order of first appearance, not sorted.
    EXPECT_EQ(cell.TrArticleIDs(), (TIntegerArr{5, 4}));
}

TEST(MatrixCellTest, ItemFiguresArePerItemAndZeroForAnItemNeverSeen)
{
    TMatrixCell cell;
    TMatrixCellList cells;
    // The results are read from cell itself, so the list has to refer to it instead of copying it.
    // Being declared first, cell also outlives the list.
    cells.Add(cell);
    cells.AddItemAmounts(1, 100, 10, 1);
    cells.AddItemAmounts(1, 200, 20, 2);
    cells.AddItemAmounts(2, 400, 40, 4);
    const struct {
        int item;
        int count;
        TCurrency fee, comp, tax;
    } expected[] = {{1, 2, 300, 30, 3}, {2, 1, 400, 40, 4}, {3, 0, 0, 0, 0}};
    for (const auto& e : expected) {
        EXPECT_EQ(cell.ItemCount(e.item), e.count) << e.item;
        EXPECT_EQ(cell.ItemFee(e.item), e.fee) << e.item;
        EXPECT_EQ(cell.ItemComp(e.item), e.comp) << e.item;
        EXPECT_EQ(cell.ItemTax(e.item), e.tax) << e.item;
    }
    EXPECT_EQ(cell.Count(), 0) << "item rows do not count as transaction articles";
}

} // namespace
} // namespace qor
