/*
 * Turns a flat list of stored values into a grid. The constructor sorts the items by the view,
 * then runs three steps in a fixed order: PlaceColumns relies on the sorting, and FillCells needs
 * the Col and Row that the first two steps write into the items. The resulting map holds indexes
 * into m_items, so that vector must not be reordered once the cells are filled.
 */
#include "StatusTableLayout.h"

#include <algorithm>
#include <set>

namespace qor {

using statustable::TTSGroupRowRecord;
using statustable::TTSItemRec;

TStatusTableLayout::TStatusTableLayout(std::vector<TTSGroupRowRecord> rows, std::vector<TTSItemRec> items, TStatusTableView view)
    : m_rows(std::move(rows)), m_items(std::move(items))
{
    if (view == TStatusTableView::OnePerDate)
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const TTSItemRec& a, const TTSItemRec& b) { return a.DataDate < b.DataDate; });
    else
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const TTSItemRec& a, const TTSItemRec& b) { return a.DataRowID < b.DataRowID; });
    PlaceColumns(view);
    PlaceRows();
    FillCells(view);
}

void TStatusTableLayout::PlaceColumns(TStatusTableView view)
{
    QDate previous(9999, 12, 31);
    std::set<int> givenColumn;
    for (TTSItemRec& item : m_items) {
        // Equal dates or ids stand next to each other after sorting, so counting the columns
        // opened so far gives the item's column: dates 1, 1 and 3 May get 1, 1 and 2.
        const bool opens = view == TStatusTableView::OnePerDate ? item.DataDate != previous
                                                                : givenColumn.insert(item.DataRowID).second;
        if (opens) {
            m_columnDates << item.DataDate;
            previous = item.DataDate;
        }
        item.Col = int(m_columnDates.size());
    }
}

void TStatusTableLayout::PlaceRows()
{
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const TTSGroupRowRecord& row = m_rows[index];
        if (row.IsGroup)
            continue;
        // An item that matches no row keeps Row 0, and FillCells leaves it out.
        for (TTSItemRec& item : m_items)
            if (item.TemplateID == row.TemplateID && item.ItemID == row.TermID)
                item.Row = int(index) + 1;
    }
}

void TStatusTableLayout::FillCells(TStatusTableView view)
{
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const TTSItemRec& item = m_items[index];
        if (item.Row == 0 || item.Col == 0)
            continue;
        const auto [cell, placed] = m_cells.try_emplace({item.Col, item.Row}, index);
        if (placed || view == TStatusTableView::AllRegistrations) {
            cell->second = index;
            continue;
        }
        // With DataRowIDs 5 and 9 on one date, 9 takes the cell and carries the Several mark.
        if (item.DataRowID > m_items[cell->second].DataRowID)
            cell->second = index;
        m_items[cell->second].Several = true;
    }
}

const TTSGroupRowRecord* TStatusTableLayout::RowAt(int row) const
{
    return row >= 1 && row <= int(m_rows.size()) ? &m_rows[std::size_t(row - 1)] : nullptr;
}

const TTSItemRec* TStatusTableLayout::ItemAt(int col, int row) const
{
    const auto found = m_cells.find({col, row});
    return found == m_cells.end() ? nullptr : &m_items[found->second];
}

} // namespace qor
