/*
 * Feeds a table view with log rows that a caller's function fetches one page at a time. Open
 * installs the function and loads the first page, and fetchMore or FetchAll add the next ones,
 * with the number of rows held as the next start row. ReadPage turns a fetched page into plain
 * values and Append puts them into the model; m_more tells whether another page is worth asking
 * for.
 */
#include "LogPageModel.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "QorAdminUtils.h"

#include <QHeaderView>
#include <algorithm>
#include <QTableView>

namespace qor {

namespace {

QVariant ValueOf(const DataSet& row, const TLogColumn& column)
{
    // A column with its own text function is not looked up by field.
    if (column.text)
        return column.text(row);
    const Field& field = row.FieldByName(QString::fromLatin1(column.field));
    return field.DataType() == FieldType::DateTime && !field.IsNull() ? QVariant(field.AsDateTime()) : field.Value();
}

} // namespace

TLogPageModel::TLogPageModel(QList<TLogColumn> columns, int pageRows, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_pageRows(pageRows)
{
}

TLogPageModel::Page TLogPageModel::ReadPage(int firstRow) const
{
    const FacadeDataSet fetched = m_fetch(firstRow);
    Page page;
    // A page short of m_pageRows is the last. With pages of 100, 250 rows come as 100, 100 and 50;
    // 200 rows need a third, empty fetch to find the end.
    page.full = fetched->RecordCount() >= m_pageRows;
    try {
        for (fetched->First(); !fetched->Eof(); fetched->Next()) {
            Row row;
            for (const TLogColumn& column : m_columns)
                row << ValueOf(*fetched, column);
            page.rows << row;
        }
    } catch (...) {
        // Kept rather than thrown, so the rows read before the failure still reach the grid;
        // Append rethrows it after inserting them. A failure of the fetch itself leaves ReadPage
        // at once.
        page.failure = std::current_exception();
    }
    return page;
}

void TLogPageModel::Append(Page page)
{
    m_more = page.full && !page.failure;
    // An empty page has no valid row range to announce. With 100 rows held and 50 new ones the
    // range is 100 to 149.
    if (!page.rows.isEmpty()) {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.rows.size() - 1));
        m_rows += std::move(page.rows);
        endInsertRows();
    }
    if (page.failure)
        std::rethrow_exception(page.failure);
}

void TLogPageModel::Open(PageFetch fetch)
{
    // ReadPage calls m_fetch, so the new function must be in place first; if it throws, the second
    // swap brings the old one back and the rows shown still match it.
    std::swap(m_fetch, fetch);
    Page first;
    try {
        first = ReadPage(0);
    } catch (...) {
        std::swap(m_fetch, fetch);
        throw;
    }
    beginResetModel();
    m_rows.clear();
    // Cleared within the reset, so a view asking for more at its end does not load a page ahead of
    // the first.
    m_more = false;
    endResetModel();
    Append(std::move(first));
}

void TLogPageModel::Close()
{
    beginResetModel();
    m_fetch = nullptr;
    m_rows.clear();
    m_more = false;
    endResetModel();
}

void TLogPageModel::FetchAll()
{
    while (m_more)
        Append(ReadPage(int(m_rows.size())));
}

void TLogPageModel::SetUpGrid(QTableView& grid)
{
    grid.setModel(this);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setWordWrap(false);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
    // The widths are given for a font of five pixels a character; a wider one widens them alike.
    const double scale = std::max(1.0, grid.fontMetrics().averageCharWidth() / 5.0);
    // An average character of 10 pixels gives scale 2, so a width of 110 becomes 220; at 4 pixels
    // the scale stays 1.
    for (int column = 0; column < m_columns.size(); ++column)
        grid.setColumnWidth(column, int(m_columns.at(column).width * scale));
}

int TLogPageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TLogPageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TLogPageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const QVariant& value = m_rows.at(index.row()).at(index.column());
    return value.metaType().id() == QMetaType::QDateTime ? DateTimeToStr(value.toDateTime()) : value.toString();
}

QVariant TLogPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_columns.size())
        return {};
    return QString::fromLatin1(m_columns.at(section).title);
}

bool TLogPageModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more;
}

void TLogPageModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        Append(ReadPage(int(m_rows.size())));
    } catch (const std::exception& failure) {
        // Without this the view would ask again for the page that failed. The failure is shown
        // here because the view calls this method and has no handler for it.
        m_more = false;
        ShowFailure(failure);
    }
}

} // namespace qor
