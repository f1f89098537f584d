#include "LogPageModel.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "QorAdminUtils.h"

#include <QHeaderView>
#include <QTableView>

namespace qor {

TLogPageModel::TLogPageModel(QList<TLogColumn> columns, int pageRows, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_pageRows(pageRows)
{
}

QList<TLogPageModel::Row> TLogPageModel::ReadPage(int firstRow) const
{
    const FacadeDataSet page = m_fetch(firstRow);
    QList<Row> rows;
    for (page->First(); !page->Eof(); page->Next()) {
        Row row;
        for (const TLogColumn& column : m_columns) {
            const Field& field = page->FieldByName(QString::fromLatin1(column.field));
            row << (field.DataType() == FieldType::DateTime && !field.IsNull() ? QVariant(field.AsDateTime())
                                                                             : field.Value());
        }
        rows << row;
    }
    return rows;
}

void TLogPageModel::Append(QList<Row> page)
{
    m_more = page.size() >= m_pageRows;
    if (page.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows += std::move(page);
    endInsertRows();
}

void TLogPageModel::Open(PageFetch fetch)
{
    std::swap(m_fetch, fetch);
    QList<Row> first;
    try {
        first = ReadPage(0);
    } catch (...) {
        std::swap(m_fetch, fetch);
        throw;
    }
    beginResetModel();
    m_rows.clear();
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
    for (int column = 0; column < m_columns.size(); ++column)
        grid.setColumnWidth(column, m_columns.at(column).width);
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
    if (!index.isValid() || role != Qt::DisplayRole)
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
        m_more = false;
        ShowFailure(failure);
    }
}

} // namespace qor
