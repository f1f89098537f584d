/*
 * Turns a left click or Enter anywhere in a panel into one call of the activation handler. The
 * constructor sets this object as event filter on the panel and, through Watch, on its widgets;
 * eventFilter extends that to later children and drops widgets that have left the panel. A press
 * records in m_pressed whether it may activate, and the release consumes that mark.
 */
#include "PanelActivation.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWidget>

#include <utility>

namespace qor {

TPanelActivation::TPanelActivation(QWidget& panel, std::function<void()> onActivate)
    : QObject(&panel), m_panel(panel), m_onActivate(std::move(onActivate))
{
    Watch(panel);
}

void TPanelActivation::LeaveLinkClicksTo(QTextEdit& view)
{
    m_linkViews.append(&view);
}

// Recurses through the children but stops at a non-widget object. Watching a widget twice does no
// harm: Qt moves an installed filter to the front instead of adding it again.
void TPanelActivation::Watch(QObject& object)
{
    if (!object.isWidgetType())
        return;
    object.installEventFilter(this);
    for (QObject* child : object.children())
        Watch(*child);
}

bool TPanelActivation::IsInPanel(const QWidget& widget) const
{
    return &widget == &m_panel || m_panel.isAncestorOf(&widget);
}

bool TPanelActivation::IsLinkUnder(const QWidget& widget, const QPoint& position) const
{
    // anchorAt expects viewport coordinates, so a position counts only when the event came to the
    // view's viewport itself.
    for (const QPointer<QTextEdit>& view : m_linkViews)
        if (view && view->viewport() == &widget && !view->anchorAt(position).isEmpty())
            return true;
    return false;
}

bool TPanelActivation::IsInButton(const QWidget& widget) const
{
    for (const QWidget* w = &widget; w && w != &m_panel; w = w->parentWidget())
        if (qobject_cast<const QAbstractButton*>(w))
            return true;
    return false;
}

bool TPanelActivation::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (!IsInPanel(*widget)) {
        // Moved out of the panel.
        widget->removeEventFilter(this);
        return false;
    }
    switch (event->type()) {
    case QEvent::ChildAdded:
        Watch(*static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::Polish:
        // Ahead of the filters the widget installed once built (a scroll area's on its viewport
        // takes the viewport's mouse events).
        widget->installEventFilter(this);
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = mouse->button() == Qt::LeftButton && !IsInButton(*widget) &&
                    !IsLinkUnder(*widget, mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        // A release the widget leaves comes here again from its parent; the first one counts.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !std::exchange(m_pressed, false))
            break;
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so the global position decides whether it ended inside the panel.
        if (m_panel.rect().contains(m_panel.mapFromGlobal(mouse->globalPosition().toPoint())))
            m_onActivate();
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || IsInButton(*widget))
            break;
        m_onActivate();
        // Taking the key keeps it from passing on to a parent widget, whose filter call would
        // activate a second time.
        return true;
    }
    default:
        break;
    }
    return false;
}

} // namespace qor
