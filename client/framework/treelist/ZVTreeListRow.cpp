/*
 * Holds a row's own state and cells and leaves the tree's structure to the model, which appends
 * child rows and looks up absolute indexes. The setters defined here store the value first and
 * then report the row through RowChanged, even when the value is the same. Above the top-level
 * rows sits a row without a parent, which the parent and level queries keep from callers.
 */
#include "ZVTreeListRow.h"

#include "TreeListModel.h"
#include "ZVTreeListCell.h"

namespace qor {

TZVTreeListRow::TZVTreeListRow(TreeListModel& model, TZVTreeListRow* parent) : m_model(model), m_parent(parent) {}

TZVTreeListRow::~TZVTreeListRow() = default;

TZVTreeListRow* TZVTreeListRow::GetParent() const
{
    // A parent that has no parent itself is the root, so a top-level row answers null instead of
    // exposing it.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

int TZVTreeListRow::GetLevel() const
{
    // Starts at -1 to discount the root: a top-level row passes one ancestor and gets 0, its child
    // passes two and gets 1.
    int level = -1;
    for (const TZVTreeListRow* row = m_parent; row; row = row->m_parent)
        ++level;
    return level;
}

TZVTreeListRow* TZVTreeListRow::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_children[size_t(index)].get() : nullptr;
}

int TZVTreeListRow::GetAbsoluteIndex() const
{
    return m_model.AbsoluteIndexOf(*this);
}

TZVTreeListCell* TZVTreeListRow::GetCell(int column) const
{
    return column >= 0 && column < int(m_cells.size()) ? m_cells[size_t(column)].get() : nullptr;
}

TZVTreeListRow* TZVTreeListRow::AddChildRow(const QString& text)
{
    return m_model.AppendRow(this, text);
}

void TZVTreeListRow::SetHasChildren(bool hasChildren)
{
    m_hasChildren = hasChildren;
    m_model.RowChanged(*this);
}

void TZVTreeListRow::SetChecked(bool checked)
{
    m_checked = checked && !m_isGroup;
    m_model.RowChanged(*this);
}

void TZVTreeListRow::SetIsGroup(bool isGroup)
{
    m_isGroup = isGroup;
    if (isGroup)
        m_checked = false;
    m_model.RowChanged(*this);
}

void TZVTreeListRow::SetColor(const QColor& color)
{
    m_color = color;
    m_model.RowChanged(*this);
}

QFont TZVTreeListRow::GetFont() const
{
    return m_font ? *m_font : m_model.GetFont();
}

void TZVTreeListRow::SetFont(const QFont& font)
{
    m_font = font;
    m_model.RowChanged(*this);
}

void TZVTreeListRow::SetFontColor(const QColor& color)
{
    m_fontColor = color;
    m_model.RowChanged(*this);
}

void TZVTreeListRow::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    m_model.RowChanged(*this);
}

void TZVTreeListRow::ResizeCells(int count)
{
    // Shrinking destroys the cells beyond count; growing leaves null slots, which the loop fills
    // without replacing existing cells.
    m_cells.resize(size_t(count));
    for (int column = 0; column < count; ++column) {
        if (!m_cells[size_t(column)])
            m_cells[size_t(column)] = std::make_unique<TZVTreeListCell>(*this, column);
    }
}

} // namespace qor
