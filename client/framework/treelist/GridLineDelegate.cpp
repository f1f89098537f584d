/*
 * Draws two grid lines over each cell after the standard painting, which would otherwise cover
 * them.
 */
#include "GridLineDelegate.h"

#include <QPainter>

namespace qor {

void GridLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!m_color.isValid())
        return;
    painter->save();
    painter->setPen(m_color);
    // QRect's bottom and right lie inside it, so the lines stay within the cell.
    const QRect& r = option.rect;
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

} // namespace qor
