#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace qor {

// Paints cells as usual, then their bottom and right edges in the grid-line colour (none while
// the colour is invalid).
class GridLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetLineColor(const QColor& color) { m_color = color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QColor m_color;
};

} // namespace qor
