/*
 * Adds coloured check marks, grid lines and a common minimum height to standard cell painting. The
 * paint helpers run after the base class and draw over its result. For heights, sizeHint asks the
 * TreeListModel through TallestDecorationHeight what the list as a whole can show, not what the
 * one cell shows.
 */
#include "TreeListCellDelegate.h"

#include "TreeListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace qor {

namespace {

QStyle::State CheckState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return QStyle::State_On;
    case Qt::PartiallyChecked:
        return QStyle::State_NoChange;
    case Qt::Unchecked:
        break;
    }
    return QStyle::State_Off;
}

} // namespace

void TreeListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (m_checkMarkColor.isValid())
        PaintCheckMark(painter, option, index);
    // Grid lines come last so that neither the background nor the check mark covers them.
    if (m_lineColor.isValid())
        PaintGridLines(painter, option.rect);
}

QSize TreeListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
        // A held widget's size is taken as it is; the minimum row height does not apply to it.
        if (const QWidget* held = view->indexWidget(index))
            return held->sizeHint();
    }
    const QSize own = QStyledItemDelegate::sizeHint(option, index);
    // The largest of the three wins: 18, 22 and a minimum of 20 give 22.
    return {own.width(), std::max({own.height(), TallestDecorationHeight(option, index), m_minimumRowHeight})};
}

void TreeListCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Uses the full cell, not just the text area beside picture and check box.
    editor->setGeometry(option.rect);
}

int TreeListCellDelegate::TallestDecorationHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const TreeListModel*>(index.model());
    // With another model, such as a proxy, pictures and check boxes add no height of their own
    // here.
    if (!model)
        return 0;
    QStyleOptionViewItem cell = option;
    // Forgets what this cell shows, so that the features set below depend on the list alone and
    // the height is the same for each row.
    cell.features = {};
    const QSize picture = model->LargestImageSize(option.decorationSize);
    // The size is invalid when there are no images.
    if (picture.isValid()) {
        cell.features |= QStyleOptionViewItem::HasDecoration;
        cell.decorationSize = picture;
    }
    if (model->GetChecksShown())
        cell.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (!cell.features)
        return 0;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), option.widget).height();
}

void TreeListCellDelegate::PaintCheckMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem indicator = option;
    initStyleOption(&indicator, index);
    if (!(indicator.features & QStyleOptionViewItem::HasCheckIndicator))
        return;
    const QWidget* widget = indicator.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style works out the indicator's place from the full cell, so this must happen before
    // rect is replaced.
    indicator.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &indicator, widget);
    // The check state has to be added as a style flag, since the primitive draws its mark from
    // state.
    indicator.state = (indicator.state & ~QStyle::State_HasFocus) | CheckState(indicator.checkState);
    // Both roles are set because styles may draw the mark with either one.
    indicator.palette.setColor(QPalette::Text, m_checkMarkColor);
    indicator.palette.setColor(QPalette::WindowText, m_checkMarkColor);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &indicator, painter, widget);
}

void TreeListCellDelegate::PaintGridLines(QPainter* painter, const QRect& cell) const
{
    painter->save();
    painter->setPen(m_lineColor);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->restore();
}

} // namespace qor
