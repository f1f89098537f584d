/*
 * Turns a press on a tab followed by leaving the bar into a drag of that tab's page, and works out
 * from a drop point how the receiving page is to be split. The event filter notes the press,
 * checks each move against it and starts at most one drag per press.
 */
#include "FramesetTabDrag.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace qor {

const QString TFramesetTabMimeData::kFormat = QStringLiteral("application/x-qor-frameset-tab");

TFramesetTabMimeData::TFramesetTabMimeData(TZVFramesetPage& page) : m_page(&page)
{
    setData(kFormat, page.objectName().toUtf8());
}

// Distances are taken as shares of the width and height. In an area of 200 by 100 the point (20,
// 40) lies 0.1 from the left and 0.4 from the top, so the frame goes first, side by side. A tie
// counts as left or right.
TSplitDrop SplitDropAt(QSize area, QPoint position)
{
    if (area.isEmpty())
        return {};
    const double x = double(position.x()) / area.width();
    const double y = double(position.y()) / area.height();
    const double nearestSide = std::min(x, 1 - x);
    const double nearestEnd = std::min(y, 1 - y);
    if (nearestSide <= nearestEnd)
        return {true, x < 0.5};
    return {false, y < 0.5};
}

TFramesetTabDragSource::TFramesetTabDragSource(QTabWidget& tabs, TEnabled enabled)
    : QObject(&tabs), m_tabs(tabs), m_enabled(std::move(enabled))
{
    tabs.tabBar()->installEventFilter(this);
}

bool TFramesetTabDragSource::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_tabs.tabBar())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressedTab = m_tabs.tabBar()->tabAt(mouse->position().toPoint());
            // The filter sees the press before the tab bar switches pages, so this is still the
            // page shown until now.
            m_pageBeforePress = m_tabs.currentIndex();
            m_pressPosition = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressedTab < 0 || !(mouse->buttons() & Qt::LeftButton) || !LeftTheBar(mouse->position().toPoint()))
            return false;
        StartDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressedTab = -1;
        return false;
    default:
        return false;
    }
}

bool TFramesetTabDragSource::LeftTheBar(QPoint position) const
{
    return (position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance() &&
           !m_tabs.tabBar()->rect().contains(position);
}

void TFramesetTabDragSource::StartDrag()
{
    auto* page = qobject_cast<TZVFramesetPage*>(m_tabs.widget(m_pressedTab));
    // Cleared before the drag runs its own event loop, and also when the drag is refused, so later
    // moves do not start another.
    m_pressedTab = -1;
    if (!page || !m_enabled())
        return;
    m_tabs.setCurrentIndex(m_pageBeforePress);
    auto* drag = new QDrag(m_tabs.tabBar());
    drag->setMimeData(new TFramesetTabMimeData(*page));
    drag->exec(Qt::MoveAction);
}

} // namespace qor
