/*
 * A layout that wraps its items into rows. Arrange does the work for both measuring and placing,
 * so the height reported for a width matches the rows later laid out at that width.
 */
#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace qor {

TFlowLayout::TFlowLayout(QWidget* parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
}

TFlowLayout::~TFlowLayout()
{
    // The layout owns the items; the widgets belong to their parent widget.
    qDeleteAll(m_items);
}

void TFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

void TFlowLayout::InsertWidget(int index, QWidget* widget)
{
    // Gives the widget the layout's parent, which inserting the item directly would not do.
    addChildWidget(widget);
    m_items.insert(index >= 0 && index <= m_items.size() ? index : m_items.size(), new QWidgetItem(widget));
    invalidate();
}

QLayoutItem* TFlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize TFlowLayout::sizeHint() const
{
    return minimumSize();
}

// As wide as the widest item, as high as one row of it.
QSize TFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->sizeHint());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int TFlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

void TFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        // Hidden widgets count as empty and leave no gap.
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // The first item of a row never wraps, however wide. QRect::right() is one less than the
        // true edge, hence the + 1: in 100 pixels with spacing 5, items of 50 and 45 share a row,
        // while 50 and 46 do not.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        rowHeight = std::max(rowHeight, size.height());
    }
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}

} // namespace qor
