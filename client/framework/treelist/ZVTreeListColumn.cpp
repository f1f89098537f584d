/*
 * Keeps one column's settings and tells the model what kind of change took place: look, layout or
 * visibility. Values are stored before the model is told. Setting an equal width or visibility
 * sends nothing, while the other setters here report each call.
 */
#include "ZVTreeListColumn.h"

#include "Error.h"
#include "TreeListModel.h"

#include <algorithm>

namespace qor {

namespace {

void RequireAlignment(int alignment)
{
    if (alignment < 0 || alignment > 2)
        throw Exception(QStringLiteral("Invalid column alignment: %1").arg(alignment));
}

Qt::Alignment QtAlignmentOf(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    // Only 0 gets here, as both setters refuse other values before storing them.
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TZVTreeListColumn::TZVTreeListColumn(TreeListModel& model, int index) : m_model(model), m_index(index) {}

void TZVTreeListColumn::SetCaption(const QString& caption)
{
    m_caption = caption;
    m_model.ColumnChanged(m_index);
}

void TZVTreeListColumn::SetGlyph(const QIcon& glyph)
{
    m_glyph = glyph;
    m_model.ColumnChanged(m_index);
}

void TZVTreeListColumn::SetWidth(int width)
{
    // Raised before the comparison: at width and minimum 50, asking for 30 gives 50 and sends no
    // notice.
    width = std::max(width, m_minWidth);
    if (width == m_width)
        return;
    m_width = width;
    m_model.ColumnLayoutChanged(m_index);
}

void TZVTreeListColumn::SetMinWidth(int minWidth)
{
    m_minWidth = minWidth;
    // Passes the current width through the minimum again: 100 grows to 120 under a minimum of 120,
    // but stays 100 under 80.
    SetWidth(m_width);
}

void TZVTreeListColumn::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_model.ColumnShownChanged(m_index);
}

void TZVTreeListColumn::SetImages(const QList<QIcon>& images)
{
    m_images = images;
    m_model.ColumnChanged(m_index);
}

void TZVTreeListColumn::SetAutoWidth(bool autoWidth)
{
    m_autoWidth = autoWidth;
    m_model.ColumnLayoutChanged(m_index);
}

void TZVTreeListColumn::SetAlignment(int alignment)
{
    RequireAlignment(alignment);
    m_alignment = alignment;
    m_model.ColumnChanged(m_index);
}

Qt::Alignment TZVTreeListColumn::GetQtAlignment() const
{
    return QtAlignmentOf(m_alignment);
}

void TZVTreeListColumn::SetCaptionAlignment(int alignment)
{
    RequireAlignment(alignment);
    m_captionAlignment = alignment;
    m_model.ColumnChanged(m_index);
}

Qt::Alignment TZVTreeListColumn::GetQtCaptionAlignment() const
{
    // Worked out on each call, so the caption follows later SetAlignment calls until it has its
    // own value, and 0 counts as one.
    return QtAlignmentOf(m_captionAlignment.value_or(m_alignment));
}

} // namespace qor
