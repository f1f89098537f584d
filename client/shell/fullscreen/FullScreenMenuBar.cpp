/*
 * Pure geometry that decides whether a timer tick leaves, hides or shows the menu bar.
 */
#include "FullScreenMenuBar.h"

namespace qor {

namespace {

constexpr int kEntryHeight = 25;
constexpr int kTopEdge = 50;

} // namespace

QRect OpenMenuArea(const QRect& titleRect, int visibleEntries)
{
    QRect area = titleRect;
    area.setBottom(titleRect.bottom() + kEntryHeight * visibleEntries);
    return area;
}

std::optional<bool> MenuBarVisibleAfterTick(const QRect& menuArea, const QPoint& cursor, bool fullScreen)
{
    // The y test ignores x, so the whole band down to y 50 counts.
    if (menuArea.contains(cursor) || cursor.y() <= kTopEdge)
        return std::nullopt;
    return !fullScreen;
}

} // namespace qor
