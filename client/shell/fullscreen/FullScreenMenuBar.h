#pragma once

#include <QRect>

#include <optional>

namespace qor {

// The menu bar of full-screen mode shows while the mouse is at the top edge and stays while the
// mouse is within the menu area (an open menu's entries included).

// The area of an open menu of the bar: its title's rectangle reaching down 25 pixels per entry.
QRect OpenMenuArea(const QRect& titleRect, int visibleEntries);

// What the timer's tick does: nothing while the cursor is in the area (edges included) or within
// 50 pixels of the screen's top; else the bar's visibility becomes !fullScreen (and the timer runs
// on only in full-screen mode).
std::optional<bool> MenuBarVisibleAfterTick(const QRect& menuArea, const QPoint& cursor, bool fullScreen);

} // namespace qor
