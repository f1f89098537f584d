/*
 * Presents the register as a table through an index list. m_register keeps the rows in the order
 * read, m_shown holds the positions that pass the filter, and view rows are translated through
 * m_shown. Loading and filtering both rebuild that list inside a model reset.
 */
#include "AtcGridModel.h"

#include "ATCCodeFacade.h"
#include "DataSet.h"
#include "DataSetField.h"

namespace qor {

TAtcGridModel::TAtcGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// The rows are read into a local list before the reset begins, so an exception while reading
// leaves the model as it was.
void TAtcGridModel::SetRegister(DataSet& rows)
{
    QList<TAtcEntry> entries;
    const Field& code = rows.FieldByName(ATCCodeFacade::Fields::kAtcCode);
    const Field& description = rows.FieldByName(ATCCodeFacade::Fields::kDescription);
    for (rows.First(); !rows.Eof(); rows.Next())
        entries.append({code.AsString(), description.AsString()});
    beginResetModel();
    m_register = std::move(entries);
    ApplyFilter();
    endResetModel();
}

void TAtcGridModel::SetFilter(const TAtcSearchFilter& filter)
{
    beginResetModel();
    m_filter = filter;
    ApplyFilter();
    endResetModel();
}

// Call it only between beginResetModel and endResetModel. With codes C, N, N02 and prefix "N",
// m_shown becomes {1, 2}.
void TAtcGridModel::ApplyFilter()
{
    m_shown.clear();
    for (qsizetype i = 0; i < m_register.size(); ++i)
        if (m_filter.IsEmpty() || m_filter.Matches(m_register[i].atcCode, m_register[i].description))
            m_shown.append(i);
}

const TAtcEntry& TAtcGridModel::Entry(int row) const
{
    return m_register[m_shown[row]];
}

// Cells have no children, so a valid parent gives 0.
int TAtcGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int TAtcGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TAtcGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const TAtcEntry& entry = Entry(index.row());
    return index.column() == CodeColumn ? entry.atcCode : entry.description;
}

QVariant TAtcGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == CodeColumn ? tr("ATC-code") : tr("Description");
}

} // namespace qor
