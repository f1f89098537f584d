#include "FramePopupRouter.h"

#include "ZVModuleFrame.h"

#include <QContextMenuEvent>
#include <QWidget>

namespace qor {

namespace {

// The innermost module frame from widget up to top, top excluded.
TZVModuleFrame* NearestFrame(QWidget* widget, const QWidget* top)
{
    for (; widget && widget != top; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<TZVModuleFrame*>(widget))
            return frame;
    }
    return nullptr;
}

} // namespace

TFramePopupRouter::TFramePopupRouter(QWidget& workspace, TShowHandler show, QObject* parent)
    : QObject(parent), m_workspace(&workspace), m_show(std::move(show))
{
}

// A click a frame answers itself never gets here: only its first ancestor outside every frame
// sees what the frame and its controls left.
bool TFramePopupRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !m_workspace)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != m_workspace && !m_workspace->isAncestorOf(widget)) ||
        NearestFrame(widget, m_workspace->parentWidget()))
        return false;
    auto* click = static_cast<QContextMenuEvent*>(event);
    TZVModuleFrame* frame = NearestFrame(widget->childAt(click->pos()), widget);
    if (!frame)
        return false;
    m_show(*frame, click->globalPos());
    return true;
}

} // namespace qor
