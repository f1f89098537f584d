/*
 * Lets the user drag the first of two stacked panes to a height that is then kept. The handle
 * passes mouse moves to SetFirstHeight, which stores the clamped height, announces the new minimum
 * size and applies the sizes; a later resize applies the stored height again.
 */
#include "GrowingSplitter.h"

#include <QMouseEvent>
#include <QSplitterHandle>

#include <algorithm>

namespace qor {

namespace {

int LeastHeight(const QWidget& pane)
{
    return std::max(pane.minimumHeight(), pane.minimumSizeHint().height());
}

// Dragging moves the first pane's lower edge to where the handle is let go.
class GrowingSplitterHandle final : public QSplitterHandle {
public:
    explicit GrowingSplitterHandle(TGrowingSplitter& splitter) : QSplitterHandle(Qt::Vertical, &splitter), m_splitter(splitter) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Where in the handle it was gripped, so that the pane does not jump when the drag starts.
        if (event->button() == Qt::LeftButton)
            m_grip = event->position().toPoint().y();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            Follow(*event);
    }

    // The pane followed every move; letting go leaves it there.
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

private:
    // In the splitter's coordinates, the pointer less the grip is the handle's top edge, which is
    // the first pane's height.
    void Follow(const QMouseEvent& event) { m_splitter.SetFirstHeight(mapToParent(event.position().toPoint()).y() - m_grip); }

    TGrowingSplitter& m_splitter;
    int m_grip = 0;
};

} // namespace

TGrowingSplitter::TGrowingSplitter(QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setChildrenCollapsible(false);
}

void TGrowingSplitter::SetFirstHeight(int height)
{
    if (count() < 2)
        return;
    const QWidget& first = *widget(0);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    m_firstHeight = std::clamp(height, LeastHeight(first), std::max(LeastHeight(first), first.maximumHeight()));
    updateGeometry();
    ApplySizes();
}

QSize TGrowingSplitter::minimumSizeHint() const
{
    QSize least = QSplitter::minimumSizeHint();
    if (count() >= 2)
        least.rheight() += std::max(0, m_firstHeight - LeastHeight(*widget(0)));
    return least;
}

QSplitterHandle* TGrowingSplitter::createHandle()
{
    return new GrowingSplitterHandle(*this);
}

void TGrowingSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    ApplySizes();
}

void TGrowingSplitter::ApplySizes()
{
    // A height of 0 means none was set yet, so QSplitter's own sizes stand.
    if (count() < 2 || m_firstHeight <= 0)
        return;
    const int rest = height() - m_firstHeight - handleWidth();
    setSizes({m_firstHeight, std::max(rest, LeastHeight(*widget(1)))});
}

} // namespace qor
