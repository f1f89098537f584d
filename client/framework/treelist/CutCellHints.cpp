/*
 * Shows a cell's whole text as a tool tip when its column is too narrow for it. An event filter on
 * the view's viewport catches tool-tip events and passes them to ShowCutCellHint, which measures
 * the cell and leaves showing or hiding to ShowTextWhenCut.
 */
#include "CutCellHints.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace qor {

namespace {

class TCutCellHintFilter final : public QObject {
public:
    // The view is the parent and deletes the filter, so m_view needs no check.
    explicit TCutCellHintFilter(QAbstractItemView& view) : QObject(&view), m_view(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view.viewport() || event->type() != QEvent::ToolTip)
            return false;
        const auto& help = static_cast<const QHelpEvent&>(*event);
        // Returning false lets the view show the cell's own tip.
        if (m_view.indexAt(help.pos()).data(Qt::ToolTipRole).isValid())
            return false;
        ShowCutCellHint(m_view, help);
        return true;
    }

private:
    QAbstractItemView& m_view;
};

} // namespace

void ShowTextWhenCut(const QHelpEvent& event, QWidget& over, const QRect& area, const QString& text, bool cut)
{
    if (cut && !text.isEmpty())
        QToolTip::showText(event.globalPos(), text, &over, area);
    else
        QToolTip::hideText();
}

void ShowCutCellHint(const QAbstractItemView& view, const QHelpEvent& event)
{
    const QModelIndex cell = view.indexAt(event.pos());
    const QRect area = view.visualRect(cell);
    // A cell wanting 120 pixels in an 80-pixel column counts as cut; an exact fit does not.
    ShowTextWhenCut(event, *view.viewport(), area, cell.data().toString(),
                    cell.isValid() && view.sizeHintForIndex(cell).width() > area.width());
}

void InstallCutCellHints(QAbstractItemView& view)
{
    view.viewport()->installEventFilter(new TCutCellHintFilter(view));
}

} // namespace qor
