/*
 * Shows a data set, which has one cursor, as a Qt table model. Reading or writing a cell first
 * moves the cursor to its row, so even const calls change the data set's position, and code
 * sharing the rows must position the cursor itself. Edits, inserts and deletes are posted to the
 * attached rows at once and reported through OnChanged; nothing here sends them to a server.
 */
#include "DataSetGridModel.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyFunctions.h"

#include <QHeaderView>
#include <QTableView>

namespace qor {

TDataSetGridModel::TDataSetGridModel(QList<TRegisterColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void TDataSetGridModel::Attach(FacadeDataSet rows)
{
    // The reset makes views drop their indexes and selection, which belong to the old rows.
    // Captions and columns stay.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TDataSetGridModel::SetCaptions(const QStringList& captions)
{
    m_captions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TDataSetGridModel::SetColumnField(int column, const char* field)
{
    beginResetModel();
    m_columns[column].field = field;
    endResetModel();
}

namespace {

// A column narrower than its caption is widened to show the caption whole.
void WidenToCaptions(QTableView& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    // Columns only grow: width 50 with a caption needing 72 becomes 72, while 120 stays 120.
    for (int column = 0; column < header.count(); ++column)
        grid.setColumnWidth(column, std::max(grid.columnWidth(column), header.sectionSizeHint(column)));
}

} // namespace

void TDataSetGridModel::SetUpGrid(QTableView& grid) const
{
    for (int column = 0; column < m_columns.size(); ++column)
        if (m_columns[column].width > 0)
            grid.setColumnWidth(column, m_columns[column].width);
    WidenToCaptions(grid);
    // Later captions may be longer than the field names measured above. With the grid as context,
    // the connection ends when the grid is destroyed.
    connect(this, &QAbstractItemModel::headerDataChanged, &grid, [&grid] { WidenToCaptions(grid); });
}

void TDataSetGridModel::InsertRecord(int row)
{
    // Needs attached rows. With three records, -1 becomes 0 and inserts at the top, while 9
    // becomes 3 and appends.
    const int at = std::clamp(row, 0, rowCount());
    beginInsertRows({}, at, at);
    if (at == rowCount()) {
        m_rows->Append();
    } else {
        MoveTo(at);
        m_rows->Insert();
    }
    m_rows->Post();
    endInsertRows();
    Changed();
}

void TDataSetGridModel::DeleteRecord(int row)
{
    // Also covers a model without rows, whose rowCount is 0.
    if (row < 0 || row >= rowCount())
        return;
    MoveTo(row);
    beginRemoveRows({}, row, row);
    m_rows->Delete();
    endRemoveRows();
    Changed();
}

int TDataSetGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->RecordCount();
}

int TDataSetGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TDataSetGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
        return {};
    MoveTo(index.row());
    const Field& field = m_rows->FieldByName(QLatin1String(m_columns[index.column()].field));
    // Only the display text is formatted as an amount; editors and tool tips get the field's own
    // text, as does a null amount.
    if (m_columns[index.column()].money && role == Qt::DisplayRole && !field.IsNull())
        return EcAmountText(field.AsCurrencyRaw());
    return field.AsString();
}

bool TDataSetGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    MoveTo(index.row());
    Field& field = m_rows->FieldByName(QLatin1String(m_columns[index.column()].field));
    const int size = field.Size();
    const QString text = value.toString();
    m_rows->Edit();
    // Text is cut to the field's size: with size 5, "abcdefg" is stored as "abcde". Size 0 means
    // no limit.
    field.SetAsString(size > 0 ? text.left(size) : text);
    m_rows->Post();
    emit dataChanged(index, index);
    Changed();
    return true;
}

Qt::ItemFlags TDataSetGridModel::flags(const QModelIndex& index) const
{
    // Every cell is editable as far as the model goes; a read-only grid has to switch off its edit
    // triggers.
    return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant TDataSetGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    // Columns beyond the captions given show their field name.
    return section < m_captions.size() ? m_captions[section] : QString::fromLatin1(m_columns[section].field);
}

void TDataSetGridModel::MoveTo(int row) const
{
    // Rows count from 0 and RecNo from 1: from record 1 to row 3 the move is 3 + 1 - 1 = 3, ending
    // on record 4.
    if (m_rows->RecNo() != row + 1)
        m_rows->MoveBy(row + 1 - m_rows->RecNo());
}

void TDataSetGridModel::Changed()
{
    if (OnChanged)
        OnChanged();
}

} // namespace qor
