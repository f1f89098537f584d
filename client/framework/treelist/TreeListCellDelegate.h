#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace qor {

// Paints cells as usual, redraws a cell's check indicator with its mark in the check-mark colour,
// then draws the cell's bottom and right edges in the grid-line colour. An invalid colour leaves
// that part as the style draws it. Every cell is at least as high as one showing the list's largest
// picture and, where the list has them, a check box, so uniform row heights fit every row, and at
// least the minimum row height. A cell that holds a widget is as high as the widget wants and the
// widget fills it.
class TreeListCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetLineColor(const QColor& color) { m_lineColor = color; }
    void SetCheckMarkColor(const QColor& color) { m_checkMarkColor = color; }
    void SetMinimumRowHeight(int height) { m_minimumRowHeight = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int TallestDecorationHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintCheckMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintGridLines(QPainter* painter, const QRect& cell) const;

    QColor m_lineColor;
    QColor m_checkMarkColor;
    int m_minimumRowHeight = 0;
};

} // namespace qor
