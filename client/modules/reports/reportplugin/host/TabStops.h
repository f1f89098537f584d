#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace qor {

// The property by which a library gives each of its controls its zero-based place in the tab order.
inline constexpr char kTabIndexProperty[] = "qorTabIndex";

using WidgetList = QList<QPointer<QWidget>>;

// The tab stops (widgets taking Qt::TabFocus, not inside another tab stop) among the descendants
// of window, in tab order:
// when each of the n stops carries a qorTabIndex from 0 to n - 1, by that index (a place no stop
// claims stays empty, nullptr; of two claiming one place the earlier wins); otherwise in the
// reverse of the order they are found in.
WidgetList CollectTabStops(const QWidget* window);

// A tab stop that can take the focus: enabled, visible and with a visible parent.
bool CanTakeFocus(const QWidget* widget);

} // namespace qor
