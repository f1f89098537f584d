#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace qor {

// The time series overview has records of the same names (TimeSerieGridData.h).
namespace statustable {

// A row of the status table below the header: a template's heading or one of its items.
struct TTSGroupRowRecord {
    int TermID = 0;
    int TemplateID = 0;
    QString Name;
    int SortOrder = 0;
    bool IsGroup = false;
};

// A stored item value of a status check shown in the table.
struct TTSItemRec {
    QString ItemName;
    bool HasComment = false;
    bool Remark = false;
    QString ItemValue;
    int TemplateID = 0;
    int ItemID = 0;
    int Version = 0;
    QDate DataDate;
    bool Several = false; // more status checks fall on this cell
    int DataRowID = 0;
    int SortOrder = 0;
    int Col = 0;
    int Row = 0;
    QString ItemComment;
    int JournalTypeID = 0;
    QString SectionComment;
};

} // namespace statustable

// How the table gives its date columns.
enum class TStatusTableView {
    OnePerDate = 0,       // one column per date; of several checks that day the newest row shows
    AllRegistrations = 1, // one column per status check, by DataRowID
};

// Where the rows and the item values go in the grid: row 0 holds the column dates, column 0
// the row names; both are counted from 1 below and right of them.
class TStatusTableLayout {
public:
    // Places the items (sorted by the view) into columns and the rows given, in their order.
    TStatusTableLayout(std::vector<statustable::TTSGroupRowRecord> rows, std::vector<statustable::TTSItemRec> items,
                       TStatusTableView view);

    const std::vector<statustable::TTSGroupRowRecord>& Rows() const { return m_rows; }
    // Sorted by date (one per date) or by DataRowID (all registrations).
    const std::vector<statustable::TTSItemRec>& Items() const { return m_items; }
    // The header date of each column from 1 on.
    const QList<QDate>& ColumnDates() const { return m_columnDates; }
    int ColCount() const { return int(m_columnDates.size()) + 1; }
    int RowCount() const { return int(m_rows.size()) + 1; }
    // The row record of a grid row from 1 on; nullptr outside.
    const statustable::TTSGroupRowRecord* RowAt(int row) const;
    // The item shown in the cell; nullptr for none.
    const statustable::TTSItemRec* ItemAt(int col, int row) const;

private:
    void PlaceColumns(TStatusTableView view);
    void PlaceRows();
    void FillCells(TStatusTableView view);

    std::vector<statustable::TTSGroupRowRecord> m_rows;
    std::vector<statustable::TTSItemRec> m_items;
    QList<QDate> m_columnDates;
    // (col, row) to the index of the item in m_items.
    std::map<std::pair<int, int>, std::size_t> m_cells;
};

} // namespace qor
