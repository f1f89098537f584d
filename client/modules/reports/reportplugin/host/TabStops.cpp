#include "TabStops.h"

#include <algorithm>
#include <optional>

namespace qor {

namespace {

bool IsTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

std::optional<int> TabIndex(const QWidget* widget, int count)
{
    bool ok = false;
    const int index = widget->property(kTabIndexProperty).toInt(&ok);
    if (!ok || index < 0 || index >= count)
        return std::nullopt;
    return index;
}

// The stops placed by their indexes; nullopt when one carries none in range.
std::optional<WidgetList> ByTabIndex(const QList<QWidget*>& stops)
{
    WidgetList placed(stops.size());
    for (QWidget* stop : stops) {
        const std::optional<int> index = TabIndex(stop, int(stops.size()));
        if (!index)
            return std::nullopt;
        if (!placed[*index])
            placed[*index] = stop;
    }
    return placed;
}

// The tab stops below widget, depth first; the inner parts of a tab stop (the edit of a spin
// box) are not stops of their own.
void AppendTabStops(const QWidget* widget, QList<QWidget*>& stops)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsTabStop(child))
            stops << child;
        else
            AppendTabStops(child, stops);
    }
}

} // namespace

WidgetList CollectTabStops(const QWidget* window)
{
    QList<QWidget*> stops;
    AppendTabStops(window, stops);
    if (std::optional<WidgetList> placed = ByTabIndex(stops))
        return *placed;
    WidgetList reversed(stops.crbegin(), stops.crend());
    return reversed;
}

bool CanTakeFocus(const QWidget* widget)
{
    return widget && IsTabStop(widget) && widget->isVisible() && widget->isEnabled() &&
           (!widget->parentWidget() || widget->parentWidget()->isVisible());
}

} // namespace qor
