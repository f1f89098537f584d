#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace qor {

// Paints cells as usual, redraws a cell's check indicator with its mark in the check-mark colour,
// then draws the cell's bottom and right edges in the grid-line colour. An invalid colour leaves
// that part as the style draws it.
class TreeListCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetLineColor(const QColor& color) { m_lineColor = color; }
    void SetCheckMarkColor(const QColor& color) { m_checkMarkColor = color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void PaintCheckMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintGridLines(QPainter* painter, const QRect& cell) const;

    QColor m_lineColor;
    QColor m_checkMarkColor;
};

} // namespace qor
