/*
 * Sorts transaction articles into a grid of cells and sums their fee, reimbursement and VAT there.
 * A row filter and a column filter must both admit an article before its cell takes the amounts.
 * Adding an article returns the cells it landed in, and the caller then passes the article's item
 * rows to that list, so the per-item figures reach the same cells. Filters have to be configured
 * before the first article is added, because cells are filled at once and not recomputed.
 */
#include "EcRepoMatrix.h"

#include <algorithm>

namespace qor {

namespace {

// The refund and cancellation bits of a transaction article's status.
constexpr int kStatusBits[] = {1, 2, 4, 8};

bool AnyIn(const TIntegerArr& values, const TIntegerArr& set)
{
    return std::any_of(values.begin(), values.end(), [&set](int value) { return set.contains(value); });
}

} // namespace

// Each status becomes one bit, so {0, 4} gives 1 + 16 = 17; a repeated status changes nothing.
TRefundCancelFlags::TRefundCancelFlags(std::initializer_list<int> statuses)
{
    for (const int status : statuses)
        Include(status);
}

void TArticleAmounts::AddAmounts(TCurrency fee, TCurrency comp, TCurrency tax)
{
    ++m_count;
    m_fee += fee;
    m_comp += comp;
    m_tax += tax;
}

std::size_t TMatrixCell::ItemPosition(int itemID) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [itemID](const TArticleItem& item) { return item.ItemID() == itemID; });
    return std::size_t(found - m_items.begin());
}

// The member pointer is typed on TArticleAmounts because the getters are declared there;
// &TArticleItem::Fee has that type too, so one lookup serves all four figures.
template <typename Figure>
Figure TMatrixCell::ItemFigure(int itemID, Figure (TArticleAmounts::*figure)() const) const
{
    const std::size_t position = ItemPosition(itemID);
    return position < m_items.size() ? (m_items[position].*figure)() : Figure(0);
}

int TMatrixCell::ItemCount(int itemID) const
{
    return ItemFigure(itemID, &TArticleItem::Count);
}

TCurrency TMatrixCell::ItemFee(int itemID) const
{
    return ItemFigure(itemID, &TArticleItem::Fee);
}

TCurrency TMatrixCell::ItemComp(int itemID) const
{
    return ItemFigure(itemID, &TArticleItem::Comp);
}

TCurrency TMatrixCell::ItemTax(int itemID) const
{
    return ItemFigure(itemID, &TArticleItem::Tax);
}

// A repeated article still raises the count and the sums; only the list of identifiers stays
// distinct, in order of first arrival.
void TMatrixCell::AddAmounts(int trArticleID, TCurrency fee, TCurrency comp, TCurrency tax)
{
    TArticleAmounts::AddAmounts(fee, comp, tax);
    if (!m_seenTrArticleIDs.contains(trArticleID)) {
        m_seenTrArticleIDs.insert(trArticleID);
        m_trArticleIDs.append(trArticleID);
    }
}

void TMatrixCell::AddItemAmounts(int ecItemID, TCurrency fee, TCurrency comp, TCurrency tax)
{
    const std::size_t position = ItemPosition(ecItemID);
    if (position == m_items.size())
        m_items.emplace_back(ecItemID);
    // After an append, the old size is the index of the new element, so position is valid in both
    // cases.
    m_items[position].AddAmounts(fee, comp, tax);
}

void TMatrixFilter::SetArticles(const TIntegerArr& ids, bool negate)
{
    m_articles = ids;
    m_articleNot = negate;
}

void TMatrixFilter::SetPaymentTypes(const TIntegerArr& ids)
{
    m_paymentTypes = ids;
}

void TMatrixFilter::SetItemCond1(const TIntegerArr& ids, bool negate)
{
    m_itemCond1 = {ids, negate};
}

void TMatrixFilter::SetItemCond2(const TIntegerArr& ids, bool negate)
{
    m_itemCond2 = {ids, negate};
}

void TMatrixFilter::SetItemCond3(const TIntegerArr& ids, bool isOr, bool negate)
{
    m_itemCond3 = {ids, negate};
    m_itemCond3IsOr = isOr;
}

void TMatrixFilter::SetRefundCancelFlags(const TRefundCancelFlags& flags)
{
    m_refundCancelFlags = flags;
}

// Under negation the test holds when none of the items is listed, so an article without items
// passes a negated test and fails a plain one.
bool TMatrixFilter::ItemTest::Holds(const TIntegerArr& itemIDs) const
{
    return ids.isEmpty() || AnyIn(itemIDs, ids) != negate;
}

bool TMatrixFilter::StatusAdmitted(int cancelRefundStatus) const
{
    // Status 0 has no bit set and would never pass the bit test below, so it is looked up on its
    // own.
    if (cancelRefundStatus == 0)
        return m_refundCancelFlags.Contains(0);
    // One admitted bit is enough: status 6 (2 and 4) passes a filter that admits only 4.
    return std::any_of(std::begin(kStatusBits), std::end(kStatusBits),
                       [&](int bit) { return (cancelRefundStatus & bit) != 0 && m_refundCancelFlags.Contains(bit); });
}

bool TMatrixFilter::Match(int ecArticleID, int ecPaymentType, const TIntegerArr& itemIDs, int cancelRefundStatus) const
{
    if (!StatusAdmitted(cancelRefundStatus))
        return false;
    if (!m_paymentTypes.isEmpty() && !m_paymentTypes.contains(ecPaymentType))
        return false;
    // Equality means rejection: with list {7}, article 7 is rejected when negated and article 8
    // when not.
    if (!m_articles.isEmpty() && m_articles.contains(ecArticleID) == m_articleNot)
        return false;
    // The OR form bypasses only the first two item tests; status, payment type and article have
    // already been checked. With first list {5}, third list {9} and items [9], the third test
    // admits the article although the first fails. When an OR test does not hold, the first two
    // decide.
    if (!m_itemCond3.ids.isEmpty()) {
        const bool third = m_itemCond3.Holds(itemIDs);
        if (third && m_itemCond3IsOr)
            return true;
        if (!third && !m_itemCond3IsOr)
            return false;
    }
    return m_itemCond1.Holds(itemIDs) && m_itemCond2.Holds(itemIDs);
}

void TMatrixCellList::AddItemAmounts(int ecItemID, TCurrency fee, TCurrency comp, TCurrency tax)
{
    for (TMatrixCell* cell : m_cells)
        cell->AddItemAmounts(ecItemID, fee, comp, tax);
}

// The cell vector gets its full size here and is not resized afterwards, which keeps the cell
// pointers handed out by AddTransaction valid.
TMatrix::TMatrix(int rowCount, int colCount)
    : m_rowCount(rowCount), m_colCount(colCount), m_cells(std::size_t(rowCount) * std::size_t(colCount))
{
    for (int r = 0; r < rowCount; ++r)
        m_rowFilters.Add(TMatrixFilter());
    for (int c = 0; c < colCount; ++c)
        m_colFilters.Add(TMatrixFilter());
}

TMatrixCellList TMatrix::AddTransaction(int ecArticleID, int ecPaymentType, const TIntegerArr& itemIDs, TCurrency fee,
                                        TCurrency comp, TCurrency tax, int trArticleID, int cancelRefundStatus)
{
    TMatrixCellList cells;
    for (int r = 0; r < m_rowCount; ++r) {
        if (!m_rowFilters.GetFilter(r).Match(ecArticleID, ecPaymentType, itemIDs, cancelRefundStatus))
            continue;
        for (int c = 0; c < m_colCount; ++c) {
            if (!m_colFilters.GetFilter(c).Match(ecArticleID, ecPaymentType, itemIDs, cancelRefundStatus))
                continue;
            // An article admitted by two rows and three columns is added in full to six cells and
            // counts as six hits, so totals over the grid can exceed those of the articles.
            TMatrixCell& cell = m_cells[CellIndex(r, c)];
            cell.AddAmounts(trArticleID, fee, comp, tax);
            cells.Add(cell);
            ++m_hitCount;
        }
    }
    return cells;
}

IMatrix NewMatrix(int rowCount, int colCount)
{
    return std::make_shared<TMatrix>(rowCount, colCount);
}

} // namespace qor
