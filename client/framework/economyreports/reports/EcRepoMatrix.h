#pragma once

#include <QList>
#include <QSet>
#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <vector>

namespace qor {

using TIntegerArr = QList<int>;
// A currency amount in ten-thousandths, so that sums stay exact.
using TCurrency = qint64;

// The refund and cancellation classes a filter admits: the status values 0 (neither refunded,
// refunding, cancelled nor cancelling), 1 refunded payment, 2 refunding transaction, 4 cancelled
// payment and 8 cancelling transaction, the value v kept at bit v.
class TRefundCancelFlags {
public:
    TRefundCancelFlags() = default;
    TRefundCancelFlags(std::initializer_list<int> statuses);

    void Include(int status) { m_bits = quint16(m_bits | (1u << status)); }
    bool Contains(int status) const { return (m_bits >> status) & 1u; }

private:
    quint16 m_bits = 0;
};

// How many transaction articles (or item rows) were added, and the sums of their fee,
// reimbursement (Comp) and VAT (Tax).
class TArticleAmounts {
public:
    int Count() const { return m_count; }
    TCurrency Fee() const { return m_fee; }
    TCurrency Comp() const { return m_comp; }
    TCurrency Tax() const { return m_tax; }
    void AddAmounts(TCurrency fee, TCurrency comp, TCurrency tax);

private:
    int m_count = 0;
    TCurrency m_fee = 0;
    TCurrency m_comp = 0;
    TCurrency m_tax = 0;
};

// The figures of one item within a matrix cell.
class TArticleItem : public TArticleAmounts {
public:
    explicit TArticleItem(int itemID) : m_itemID(itemID) {}

    int ItemID() const { return m_itemID; }

private:
    int m_itemID;
};

// One cell of the matrix: the amounts of the transaction articles it received (one counted for
// each addition), the distinct transaction articles, and the same figures per item in the order
// the items were first seen.
class TMatrixCell : public TArticleAmounts {
public:
    // 0 when the cell never saw the item.
    int ItemCount(int itemID) const;
    TCurrency ItemFee(int itemID) const;
    TCurrency ItemComp(int itemID) const;
    TCurrency ItemTax(int itemID) const;
    TIntegerArr TrArticleIDs() const { return m_trArticleIDs; }

    void AddAmounts(int trArticleID, TCurrency fee, TCurrency comp, TCurrency tax);
    void AddItemAmounts(int ecItemID, TCurrency fee, TCurrency comp, TCurrency tax);

private:
    // The index of the item in m_items; m_items.size() when the cell never saw it.
    std::size_t ItemPosition(int itemID) const;
    template <typename Figure>
    Figure ItemFigure(int itemID, Figure (TArticleAmounts::*figure)() const) const;

    std::vector<TArticleItem> m_items;
    TIntegerArr m_trArticleIDs;
    QSet<int> m_seenTrArticleIDs; // m_trArticleIDs, for the test of a repeated one
};

// The test of one row or column. A new filter admits nothing (its flag set is empty); empty
// lists do not restrict.
class TMatrixFilter {
public:
    void SetArticles(const TIntegerArr& ids, bool negate);
    void SetPaymentTypes(const TIntegerArr& ids);
    void SetItemCond1(const TIntegerArr& ids, bool negate);
    void SetItemCond2(const TIntegerArr& ids, bool negate);
    // isOr: this test, when it holds, admits on its own; otherwise it is joined by AND.
    void SetItemCond3(const TIntegerArr& ids, bool isOr, bool negate);
    void SetRefundCancelFlags(const TRefundCancelFlags& flags);

    bool Match(int ecArticleID, int ecPaymentType, const TIntegerArr& itemIDs, int cancelRefundStatus) const;

private:
    // A list of item identifiers with its negation; an empty list is no test.
    struct ItemTest {
        TIntegerArr ids;
        bool negate = false;
        bool Holds(const TIntegerArr& itemIDs) const;
    };

    bool StatusAdmitted(int cancelRefundStatus) const;

    TIntegerArr m_articles;
    bool m_articleNot = false;
    TIntegerArr m_paymentTypes;
    ItemTest m_itemCond1;
    ItemTest m_itemCond2;
    ItemTest m_itemCond3;
    bool m_itemCond3IsOr = false;
    TRefundCancelFlags m_refundCancelFlags;
};

// The filters of the rows or of the columns, filter k at index k.
class TMatrixFilterList {
public:
    int Count() const { return int(m_filters.size()); }
    TMatrixFilter& GetFilter(int index) { return m_filters.at(std::size_t(index)); }
    void Add(const TMatrixFilter& filter) { m_filters.push_back(filter); }

private:
    std::vector<TMatrixFilter> m_filters;
};

// The cells one transaction article landed in, in row-major order; valid while the matrix lives.
class TMatrixCellList {
public:
    void AddItemAmounts(int ecItemID, TCurrency fee, TCurrency comp, TCurrency tax);
    void Add(TMatrixCell& cell) { m_cells.push_back(&cell); }
    int Count() const { return int(m_cells.size()); }
    const TMatrixCell& Cell(int index) const { return *m_cells.at(std::size_t(index)); }

private:
    std::vector<TMatrixCell*> m_cells;
};

// Counts transaction articles into every cell whose row filter and column filter admit them.
// Indexes are 0-based and must lie within the matrix.
class TMatrix {
public:
    TMatrix(int rowCount, int colCount);

    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    const TMatrixCell& GetCell(int row, int col) const { return m_cells.at(CellIndex(row, col)); }
    TMatrixFilter& GetColFilter(int index) { return m_colFilters.GetFilter(index); }
    TMatrixFilter& GetRowFilter(int index) { return m_rowFilters.GetFilter(index); }
    TMatrixFilterList& GetColFilters() { return m_colFilters; }
    TMatrixFilterList& GetRowFilters() { return m_rowFilters; }

    TMatrixCellList AddTransaction(int ecArticleID, int ecPaymentType, const TIntegerArr& itemIDs, TCurrency fee, TCurrency comp,
                                   TCurrency tax, int trArticleID, int cancelRefundStatus);
    // The (transaction article, cell) additions made so far.
    int HitCount() const { return m_hitCount; }

private:
    std::size_t CellIndex(int row, int col) const { return std::size_t(row) * std::size_t(m_colCount) + std::size_t(col); }

    int m_rowCount;
    int m_colCount;
    std::vector<TMatrixCell> m_cells;
    int m_hitCount = 0;
    TMatrixFilterList m_rowFilters;
    TMatrixFilterList m_colFilters;
};

using IMatrix = std::shared_ptr<TMatrix>;

// A matrix of fresh cells and filters.
IMatrix NewMatrix(int rowCount, int colCount);

} // namespace qor
