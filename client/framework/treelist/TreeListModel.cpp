/*
 * Presents a tree of rows to Qt views, using a hidden root row as the parent of the top-level
 * rows. Model indexes carry a pointer to their row, and the row's m_indexInParent supplies the row
 * number, so changes to the tree must keep that number right. Absolute indexes come from a
 * flattened list that structural changes mark stale and Flat rebuilds on demand. Views read cells
 * through data, which settles fonts, colours and images by precedence; rows, cells and columns
 * report their changes back through the methods ending in Changed.
 */
#include "TreeListModel.h"

#include "Error.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <algorithm>

namespace qor {

namespace {

// Lists each row before its children and leaves out the parent passed in: A with children a1 and
// a2, then B, gives A, a1, a2, B as 0 to 3.
void CollectPreOrder(const TZVTreeListRow& parent, std::vector<TZVTreeListRow*>& rows)
{
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        TZVTreeListRow* child = parent.GetChild(i);
        rows.push_back(child);
        CollectPreOrder(*child, rows);
    }
}

} // namespace

bool TreeListModel::HasCheckBox(const TZVTreeListRow& row, int column) const
{
    // Both flags and CellData ask here, so a box is shown exactly where it can be clicked.
    return m_checksShown && !row.GetIsGroup() && !row.GetIsDetail() && column == FirstShownColumn();
}

TreeListModel::TreeListModel(QObject* parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<TZVTreeListRow>(*this, nullptr))
{
    // Rows get one cell per column, so the first column must exist before any row is appended.
    SetColCount(1);
}

// Defined here because the header only forward-declares the row and column types, and unique_ptr
// needs them complete to delete them.
TreeListModel::~TreeListModel() = default;

void TreeListModel::SetColCount(int count)
{
    count = std::max(count, 1);
    if (count == GetColCount())
        return;
    beginResetModel();
    const int old = GetColCount();
    // Shrinking destroys the surplus columns; growing leaves null pointers that the loop fills.
    // From 2 to 4, it creates columns 2 and 3.
    m_columns.resize(size_t(count));
    for (int column = old; column < count; ++column)
        m_columns[size_t(column)] = std::make_unique<TZVTreeListColumn>(*this, column);
    // Each row must have as many cells as there are columns before the reset ends and views read
    // again.
    for (TZVTreeListRow* row : Flat())
        row->ResizeCells(count);
    m_largestImage.reset();
    endResetModel();
    // Sent for all columns, old ones too, and only once the reset is over, so that listeners find
    // the new columns in place.
    for (int column = 0; column < count; ++column)
        emit columnLayoutChanged(column);
}

TZVTreeListColumn* TreeListModel::GetColumn(int index) const
{
    return index >= 0 && index < GetColCount() ? m_columns[size_t(index)].get() : nullptr;
}

TZVTreeListRow* TreeListModel::AppendRow(TZVTreeListRow* parent, const QString& text)
{
    TZVTreeListRow& owner = parent ? *parent : *m_root;
    const int position = owner.GetChildCount();
    // The root has no index of its own; Qt expects an invalid parent for top-level rows.
    beginInsertRows(owner.m_parent ? IndexOf(owner) : QModelIndex(), position, position);
    auto row = std::make_unique<TZVTreeListRow>(*this, &owner);
    row->m_indexInParent = position;
    row->ResizeCells(GetColCount());
    TZVTreeListRow* added = row.get();
    owner.m_children.push_back(std::move(row));
    // Marked stale before endInsertRows, because a view may ask for rows while handling it.
    m_flatValid = false;
    endInsertRows();
    // Set after the insertion, so that a change notice from the cell names a row the views already
    // know.
    added->GetCell(0)->SetText(text);
    return added;
}

TZVTreeListRow* TreeListModel::AppendDetailRow(TZVTreeListRow& master)
{
    TZVTreeListRow* detail = AppendRow(&master, QString());
    detail->m_isDetail = true;
    // Views first saw an ordinary row; this makes them fetch it again as a detail row, which has
    // no check box.
    RowChanged(*detail);
    return detail;
}

TZVTreeListRow* TreeListModel::AppendRowAtLevel(int level, const QString& text)
{
    TZVTreeListRow* parent = nullptr;
    // Walks down the last row of each level. For level 2 it takes the last top-level row, then
    // that row's last child, and appends below it. A level of 0 or less skips the loop.
    for (int depth = 1; depth <= level; ++depth) {
        const TZVTreeListRow& owner = parent ? *parent : *m_root;
        // With no children this asks for index -1 and relies on GetChild answering null.
        parent = owner.GetChild(owner.GetChildCount() - 1);
        if (!parent)
            throw Exception(QStringLiteral("No row at level %1 to add a row of level %2 to").arg(depth - 1).arg(level));
    }
    return AppendRow(parent, text);
}

void TreeListModel::DeleteRow(TZVTreeListRow& row)
{
    // Owner and position are read first, since the erase destroys the row and its children;
    // pointers to them must not be used afterwards. The root has no owner and must not be passed.
    TZVTreeListRow& owner = *row.m_parent;
    const int position = row.m_indexInParent;
    beginRemoveRows(owner.m_parent ? IndexOf(owner) : QModelIndex(), position, position);
    owner.m_children.erase(owner.m_children.begin() + position);
    // Later siblings move up, and IndexOf depends on their numbers: after deleting 1 of 0 to 3,
    // the old 2 and 3 become 1 and 2.
    for (int i = position; i < owner.GetChildCount(); ++i)
        owner.m_children[size_t(i)]->m_indexInParent = i;
    m_flatValid = false;
    endRemoveRows();
}

void TreeListModel::Clear()
{
    beginResetModel();
    // The root and the columns stay; row pointers held elsewhere become invalid.
    m_root->m_children.clear();
    m_flatValid = false;
    endResetModel();
}

int TreeListModel::GetRowCount() const
{
    return int(Flat().size());
}

TZVTreeListRow* TreeListModel::GetRow(int absoluteIndex) const
{
    const auto& rows = Flat();
    return absoluteIndex >= 0 && absoluteIndex < int(rows.size()) ? rows[size_t(absoluteIndex)] : nullptr;
}

int TreeListModel::AbsoluteIndexOf(const TZVTreeListRow& row) const
{
    // Called for its side effect: a rebuild renumbers m_absoluteIndex, which may be stale.
    Flat();
    return row.m_absoluteIndex;
}

QModelIndex TreeListModel::IndexOf(const TZVTreeListRow& row, int column) const
{
    // The row number is the place among siblings, not the absolute index.
    return createIndex(row.m_indexInParent, column, const_cast<TZVTreeListRow*>(&row));
}

TZVTreeListRow* TreeListModel::RowOf(const QModelIndex& index) const
{
    // An index of another model is refused, as its internal pointer need not be a row.
    return index.isValid() && index.model() == this ? static_cast<TZVTreeListRow*>(index.internalPointer()) : nullptr;
}

void TreeListModel::SetChecksShown(bool shown)
{
    m_checksShown = shown;
    AllRowsChanged();
}

int TreeListModel::FirstShownColumn() const
{
    for (int column = 0; column < GetColCount(); ++column)
        if (GetColumn(column)->GetVisible())
            return column;
    return 0;
}

void TreeListModel::SetImages(const QList<QIcon>& images)
{
    m_images = images;
    m_largestImage.reset();
    AllRowsChanged();
}

QSize TreeListModel::LargestImageSize(const QSize& bound) const
{
    // Row height calculations ask for this cell by cell, so the last answer is kept for as long as
    // bound is the same. Changes to images or columns must reset it.
    if (m_largestImage && m_largestImage->bound == bound)
        return m_largestImage->largest;
    QSize largest;
    const auto widen = [&](const QList<QIcon>& images) {
        // Width and height grow separately: 16x16 and 24x12 give 24x16. Without images the size
        // stays invalid.
        for (const QIcon& image : images)
            largest = largest.expandedTo(image.actualSize(bound));
    };
    widen(m_images);
    for (const auto& column : m_columns)
        widen(column->GetImages());
    m_largestImage = ImageSize{bound, largest};
    return largest;
}

void TreeListModel::SetFont(const QFont& font)
{
    m_font = font;
    AllRowsChanged();
}

void TreeListModel::SetDisabledFont(const QFont& font)
{
    m_disabledFont = font;
    AllRowsChanged();
}

void TreeListModel::SetColors(const TZVTreeListColors& colors)
{
    m_colors = colors;
    AllRowsChanged();
}

void TreeListModel::RowChanged(const TZVTreeListRow& row)
{
    emit dataChanged(IndexOf(row, 0), IndexOf(row, GetColCount() - 1));
}

void TreeListModel::CellChanged(const TZVTreeListRow& row, int column)
{
    const QModelIndex cell = IndexOf(row, column);
    emit dataChanged(cell, cell);
}

void TreeListModel::ColumnChanged(int column)
{
    // The column's images may be what changed.
    m_largestImage.reset();
    emit headerDataChanged(Qt::Horizontal, column, column);
    AllRowsChanged();
}

void TreeListModel::ColumnLayoutChanged(int column)
{
    emit columnLayoutChanged(column);
}

void TreeListModel::ColumnShownChanged(int column)
{
    ColumnLayoutChanged(column);
    if (m_checksShown)
        AllRowsChanged(); // the check boxes may have moved to another column
}

void TreeListModel::AllRowsChanged()
{
    // No index moves; views only fetch every role again.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

QModelIndex TreeListModel::index(int row, int column, const QModelIndex& parent) const
{
    const TZVTreeListRow* child = RowOrRoot(parent).GetChild(row);
    return child && column >= 0 && column < GetColCount() ? IndexOf(*child, column) : QModelIndex();
}

QModelIndex TreeListModel::parent(const QModelIndex& child) const
{
    const TZVTreeListRow* row = RowOf(child);
    // Must be null for a top-level row, since the hidden root may not appear as an index.
    const TZVTreeListRow* owner = row ? row->GetParent() : nullptr;
    return owner ? IndexOf(*owner) : QModelIndex();
}

int TreeListModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return RowOrRoot(parent).GetChildCount();
}

int TreeListModel::columnCount(const QModelIndex&) const
{
    return GetColCount();
}

bool TreeListModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return false;
    const TZVTreeListRow& row = RowOrRoot(parent);
    // A row can report children before any exist below it, so that a view offers to expand it.
    return row.GetChildCount() > 0 || row.GetHasChildren();
}

QVariant TreeListModel::data(const QModelIndex& index, int role) const
{
    const TZVTreeListRow* row = RowOf(index);
    return row ? CellData(*row, index.column(), role) : QVariant();
}

bool TreeListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TZVTreeListRow* row = RowOf(index);
    // Check state is the only thing a view can write, and only where flags permits it.
    if (!row || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    bool allow = true;
    if (m_onCanCheck)
        m_onCanCheck(*row, allow);
    if (!allow)
        return false;
    // Only Qt::Checked checks the row; any other value, partially checked included, unchecks it.
    row->SetChecked(value.toInt() == Qt::Checked);
    if (m_onChecked)
        m_onChecked(*row);
    return true;
}

Qt::ItemFlags TreeListModel::flags(const QModelIndex& index) const
{
    const TZVTreeListRow* row = RowOf(index);
    if (!row)
        return Qt::NoItemFlags;
    // A disabled row keeps these flags; its disabled state shows in font and text colour.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (HasCheckBox(*row, index.column()))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant TreeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const TZVTreeListColumn* column = GetColumn(section);
    if (orientation != Qt::Horizontal || !column)
        return {};
    if (role == Qt::DisplayRole)
        return column->GetCaption();
    if (role == Qt::DecorationRole && !column->GetGlyph().isNull())
        return column->GetGlyph();
    if (role == Qt::TextAlignmentRole)
        return int(column->GetQtCaptionAlignment());
    return {};
}

TZVTreeListRow& TreeListModel::RowOrRoot(const QModelIndex& index) const
{
    TZVTreeListRow* row = RowOf(index);
    // Qt names the top level by an invalid index, which becomes the root here.
    return row ? *row : *m_root;
}

const std::vector<TZVTreeListRow*>& TreeListModel::Flat() const
{
    // Rebuilding on demand means a run of appends costs one walk at the next query. The pointers
    // in the list are valid until rows are deleted.
    if (!m_flatValid) {
        m_flat.clear();
        CollectPreOrder(*m_root, m_flat);
        for (size_t i = 0; i < m_flat.size(); ++i)
            m_flat[i]->m_absoluteIndex = int(i);
        m_flatValid = true;
    }
    return m_flat;
}

QVariant TreeListModel::CellData(const TZVTreeListRow& row, int column, int role) const
{
    const TZVTreeListCell* cell = row.GetCell(column);
    // The font, colour and image helpers below use the cell without a check and rely on this one.
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell->GetText();
    case Qt::DecorationRole:
        return ImageFor(row, column);
    case Qt::FontRole:
        return FontFor(row, column);
    case Qt::ForegroundRole:
        return ForegroundFor(row, column);
    case Qt::BackgroundRole:
        return BackgroundFor(row, column);
    case Qt::TextAlignmentRole:
        return int(GetColumn(column)->GetQtAlignment());
    case Qt::CheckStateRole:
        if (HasCheckBox(row, column))
            return row.GetChecked() ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant TreeListModel::FontFor(const TZVTreeListRow& row, int column) const
{
    // The disabled font replaces the cell's font entirely, so a disabled group row is not made
    // bold here.
    if (!row.GetEnabled())
        return m_disabledFont;
    QFont font = row.GetCell(column)->GetFont();
    if (row.GetIsGroup())
        font.setBold(true);
    return font;
}

QVariant TreeListModel::ForegroundFor(const TZVTreeListRow& row, int column) const
{
    QColor color;
    const TZVTreeListCell* cell = row.GetCell(column);
    // The first match decides: disabled, cell, row, group. If its colour is invalid, as an unset
    // disabledText would be, the view's default applies and later choices are not tried.
    if (!row.GetEnabled())
        color = m_colors.disabledText;
    else if (cell && cell->GetFontColor().isValid())
        color = cell->GetFontColor();
    else if (row.GetFontColor().isValid())
        color = row.GetFontColor();
    else if (row.GetIsGroup())
        color = m_colors.groupRowText;
    return color.isValid() ? QVariant(color) : QVariant();
}

QVariant TreeListModel::BackgroundFor(const TZVTreeListRow& row, int column) const
{
    // Each step applies only while no valid colour has been found: cell, row, group, checked. A
    // checked group row thus takes the group colour if one is set.
    QColor color = row.GetCell(column)->GetColor();
    if (!color.isValid())
        color = row.GetColor();
    if (!color.isValid() && row.GetIsGroup())
        color = m_colors.groupRow;
    if (!color.isValid() && row.GetChecked())
        color = m_colors.checkedRow;
    return color.isValid() ? QVariant(color) : QVariant();
}

QVariant TreeListModel::ImageFor(const TZVTreeListRow& row, int column) const
{
    const int image = row.GetCell(column)->GetImageIndex();
    const QList<QIcon>& own = GetColumn(column)->GetImages();
    // A column with images of its own replaces the list's images completely: index 3 in a column
    // with two images shows nothing, even if the list has a fourth image.
    const QList<QIcon>& images = own.isEmpty() ? m_images : own;
    return image >= 0 && image < images.size() ? QVariant(images[image]) : QVariant();
}

} // namespace qor
