// The painting of TSPDayPlanner: header captions, the week corner, the time ruler, the all-day
// band and the cells with their template bar and items.
#include "SPDay.h"

#include "SPDrawing.h"
#include "SPTemplateSource.h"

#include "ImageList.h"
#include "PlannerTime.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Text cut at a word boundary with an ellipsis where it does not fit (at a character where
// the first word alone does not fit).
QString FitText(const QString& text, const QFontMetrics& metrics, int width)
{
    // Qt returns the text unchanged when it fits, so equality means there is nothing to cut; a
    // result under two characters holds no word to shorten.
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    if (elided == text || elided.size() < 2)
        return elided;
    // The last character is the ellipsis Qt appended. With it removed, "one two thr" is cut back
    // to the last space and becomes "one two…".
    const QString kept = elided.left(elided.size() - 1);
    const int space = kept.lastIndexOf(u' ');
    // A space at index 0 does not count as a boundary, since cutting there would leave the
    // ellipsis alone.
    return space > 0 ? kept.left(space) + QStringLiteral("…") : elided;
}

// Lines between the slots of a template slot drawn in a rectangle.
void DrawSlotLines(QPainter& painter, const QRect& rect, int slotCount)
{
    painter.setPen(Qt::black);
    // Starting at 1 leaves the outer edges to the caller's frame, and a count of 0 or 1 draws
    // nothing and never reaches the division.
    for (int s = 1; s < slotCount; ++s) {
        // Multiplying before dividing spreads the rounding over the slots: top 100, bottom 160 and
        // 4 slots give lines at 115, 130 and 145.
        const int y = rect.top() + (rect.bottom() - rect.top()) * s / slotCount;
        painter.drawLine(rect.left(), y, rect.right(), y);
    }
}

} // namespace

// Picks the longest date format that suits the column, judged by how many average characters fit.
// A width of 200 with 8 px characters gives 25, hence "ddd dd MMMM"; 8 to 24 characters give "ddd
// d", and fewer, or a character width of 0, the bare day number. The day counts from the first
// shown date, whose time part is floored away.
QString TSPDayPlanner::DayCaption(int day, int width) const
{
    const int chars = CharWidth() > 0 ? width / CharWidth() : 0;
    const char* format = chars >= 37 ? "dddd dd MMMM" : chars >= 25 ? "ddd dd MMMM" : chars < 8 ? "d" : "ddd d";
    return QLocale().toString(DateOf(std::floor(m_date) + day), QLatin1String(format));
}

// Ungrouped columns get one caption box each over the full height. Grouped columns get a top band
// with one caption per group, and when grouped by resource also a bottom band with the day of each
// column. Column images come last in both paths, because the button-coloured fills would cover
// them.
void TSPDayPlanner::PaintHeader(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintHeader(painter, rect);
    if (rect.isEmpty() || ColumnCount() == 0)
        return;
    const int band = LineHeight() + 6;
    painter.setPen(palette().color(QPalette::ButtonText));
    if (!Grouped()) {
        for (int col = 0; col < ColumnCount(); ++col) {
            const QRect box(QPoint(Column(col).Left, rect.top()), QPoint(Column(col).Right, rect.bottom()));
            painter.fillRect(box.adjusted(1, 1, -2, -2), palette().color(QPalette::Button));
            painter.drawText(box, Qt::AlignCenter, DayCaption(DayOfColumn(col), box.width()));
        }
        PaintColumnImages(painter, rect);
        return;
    }
    const int groups = GroupBy() == TSPGroupBy::grDate ? m_dayCount : ResourceCount();
    // Relies on the columns of a group lying next to each other. Three resources over five days
    // make 15 columns, 5 per group, so group 1 spans columns 5 to 9. The lower bound of 1 keeps
    // the division valid when there are no groups.
    const int perGroup = ColumnCount() / std::max(1, groups);
    for (int group = 0; group < groups; ++group) {
        const int firstCol = group * perGroup;
        const int lastCol = firstCol + perGroup - 1;
        const QRect box(QPoint(Column(firstCol).Left, rect.top()), QPoint(Column(lastCol).Right, rect.top() + band - 1));
        painter.fillRect(box.adjusted(1, 1, -2, -1), palette().color(QPalette::Button));
        const QString caption = GroupBy() == TSPGroupBy::grDate
                                    ? DayCaption(group, box.width())
                                    : ResourceHeaderTitle(Resource(group), painter.fontMetrics(), box.width());
        // The separator drawn for the previous group left the pen dark, so the text colour is set
        // again in each round.
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(box, Qt::AlignCenter, caption);
        painter.setPen(palette().color(QPalette::Dark));
        // The separator runs the full header height, through the lower band as well, so the group
        // edge stays visible beside the captions below.
        painter.drawLine(box.right(), rect.top(), box.right(), rect.bottom());
    }
    if (GroupBy() == TSPGroupBy::grResource) {
        for (int col = 0; col < ColumnCount(); ++col) {
            const QRect box(QPoint(Column(col).Left, rect.bottom() - band + 1), QPoint(Column(col).Right, rect.bottom()));
            painter.fillRect(box.adjusted(1, 1, -2, -2), palette().color(QPalette::Button));
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(box, Qt::AlignCenter, DayCaption(DayOfColumn(col), box.width()));
        }
    }
    PaintColumnImages(painter, rect);
}

// Draws each column's image at the left of the lowest caption band, whatever the grouping. Without
// a source or an image list the loop does not start, and a column whose index is not valid in the
// list is skipped.
void TSPDayPlanner::PaintColumnImages(QPainter& painter, const QRect& header)
{
    const ImageList* images = Source() ? Source()->Images() : nullptr;
    const int band = LineHeight() + 6;
    for (int col = 0; images && col < ColumnCount(); ++col)
        if (images->IsValidIndex(Column(col).ImageIndex))
            painter.drawPixmap(Column(col).Left + 1, header.bottom() - band + 2, images->GetPixmap(Column(col).ImageIndex));
}

void TSPDayPlanner::PaintCorner(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintCorner(painter, rect);
    // A low corner keeps just the base painting, as there is no room for two lines of text.
    if (rect.height() <= 40)
        return;
    const QDate date = DateOf(m_date);
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    const QString monthAndYear = QLocale().toString(date, QStringLiteral("MMM")) + u' ' + QString::number(weekYear);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() + 2);
    // Some locales' month names are too wide for the larger size over a narrow ruler.
    if (QFontMetrics(big).horizontalAdvance(monthAndYear) > rect.width())
        big = font();
    painter.setFont(big);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRect(rect.left(), rect.top() + 2, rect.width(), painter.fontMetrics().height()), Qt::AlignHCenter,
                     monthAndYear);
    // The week line uses the normal font, and the painter is left with it rather than the enlarged
    // one.
    painter.setFont(font());
    // The offset follows the font chosen above, so the week line moves up when the month falls
    // back to the normal size: 11 points put it 21 px below the top, 9 points 19 px.
    const int top = rect.top() + static_cast<int>(big.pointSizeF()) + 10;
    painter.drawText(QRect(rect.left(), top, rect.width(), LineHeight()), Qt::AlignHCenter,
                     QCoreApplication::translate("TSPDayPlanner", "week") + u':' + QString::number(week));
}

// Paints the ruler in two passes. The first writes a label and a tick for each visible row; the
// second, skipped on the one-hour scale, lays a double-size hour number beside the minutes,
// spanning the rows of that hour. The scroll arrows go on top at the end.
void TSPDayPlanner::PaintRowHeader(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintRowHeader(painter, rect);
    if (rect.isEmpty())
        return;
    painter.setClipRect(rect);
    const bool active = Active() && ResourceCount() > 0;
    painter.setPen(palette().color(active ? QPalette::WindowText : QPalette::PlaceholderText));
    const int rowHeight = RowHeight(0);
    const int minutes = MinutesPerRow(m_timeScale);
    const int perHour = RowsPerHour(m_timeScale);
    const bool hourly = m_timeScale == TSPTimeScale::ts1Hour;
    // Width of the label column at the right edge: seven characters for full hour labels, four for
    // two-digit minutes. It also sets the length of the short ticks.
    const int char4 = CharWidth() * (hourly ? 7 : 4);
    // The day start is a fraction of a day, and 8:00 is a third that binary cannot hold exactly.
    // Rounding gives 480, where truncation could give 479 and shift the labels by a minute.
    const int firstMinute = static_cast<int>(std::lround(m_dayStart * 1440));
    for (int row = TopRow(); row < RowCount(); ++row) {
        const int top = rect.top() + (row - TopRow()) * rowHeight;
        if (top > rect.bottom())
            break;
        // With a start at 480 and 15-minute rows, row 5 is minute 555, or 9:15, and is labelled
        // "15".
        const int minute = firstMinute + row * minutes;
        const QString label = !hourly                   ? QStringLiteral("%1").arg(minute % 60, 2, 10, QLatin1Char('0'))
                              : LocaleUsesTwelveHours() ? HourLabel(minute / 60)
                                                        : QStringLiteral("%1:00").arg(minute / 60, 2, 10, QLatin1Char('0'));
        painter.drawText(QRect(rect.right() - char4, top, char4, rowHeight), Qt::AlignCenter, label);
        // Rows count from the day start. On a 15-minute scale rows 3, 7 and 11 get the long tick,
        // which marks full hours when the day starts on one.
        const bool lastOfHour = (row + 1) % perHour == 0;
        const int tick = lastOfHour ? rect.width() - CharWidth() : char4;
        painter.drawLine(rect.right() - tick, top + rowHeight - 1, rect.right(), top + rowHeight - 1);
    }
    if (!hourly) {
        QFont big = font();
        big.setPointSizeF(big.pointSizeF() * 2);
        painter.setFont(big);
        const int hourHeight = rowHeight * perHour;
        for (int hour = firstMinute / 60; hour <= static_cast<int>(m_dayEnd * 24); ++hour) {
            // Row of the hour relative to the top row. With 15-minute rows, a start at 480 and top
            // row 2, hour 9 is 36 - 32 - 2 = 2 rows down. The result is negative for an hour that
            // began above the visible part.
            const int top = rect.top() + (hour * perHour - firstMinute / minutes - TopRow()) * rowHeight;
            // Hours wholly above or below the ruler are skipped; one that is partly scrolled out
            // still has to be drawn.
            if (top + hourHeight < rect.top() || top > rect.bottom())
                continue;
            const bool twelveHours = LocaleUsesTwelveHours();
            const QRect box(rect.left(), top, rect.width() - CharWidth() * (twelveHours ? 7 : 6), hourHeight);
            // Once the top of the hour is scrolled out, the number sits at the bottom of its box,
            // so it stays readable until the last rows of that hour leave the view.
            const Qt::Alignment alignment = Qt::AlignRight | (top < rect.top() ? Qt::AlignBottom : Qt::AlignVCenter);
            const QString label = HourLabel(hour);
            // The first two characters of the label are taken as the number, and in a twelve-hour
            // locale the rest as the suffix. A change to what HourLabel returns has to keep that
            // split.
            painter.drawText(box, alignment, label.left(2));
            if (twelveHours) {
                // "am" or "pm" in the normal size beside the number.
                painter.setFont(font());
                painter.drawText(QRect(box.right() + 2, box.top(), CharWidth() * 4, box.height()),
                                 Qt::AlignLeft | (top < rect.top() ? Qt::AlignBottom : Qt::AlignVCenter), label.mid(2).toLower());
                // The suffix switched to the normal font, so the large one is restored for the
                // next hour.
                painter.setFont(big);
            }
        }
        painter.setFont(font());
    }
    // The lower arrow shows when an item starts beyond the page, judged by m_lastStartRow, and the
    // upper one when m_firstEndRow lies above the top row.
    DrawMoreArrows(painter, rect, isRightToLeft(), TopRow() + PageRows() < m_lastStartRow, m_firstEndRow < TopRow());
    painter.setClipping(false);
}

// Walks one display list per all-day band and draws the items that AllDayRect gives a visible box.
// Each box is layered as fill, hatch, frame, glow, icons and text, so later steps must not be
// moved ahead of the fill.
void TSPDayPlanner::PaintSubHeader(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintSubHeader(painter, rect);
    if (rect.isEmpty())
        return;
    painter.setClipRect(rect);
    const ImageList* images = Source() ? Source()->Images() : nullptr;
    for (size_t band = 0; band < m_allDayLists.size(); ++band) {
        const TSPDisplayItems& list = m_allDayLists[band];
        for (int i = 0; i < list.Count(); ++i) {
            const TSPDisplayItem& displayItem = list.Items(i);
            bool before = false;
            bool after = false;
            const QRect box = AllDayRect(displayItem, static_cast<int>(band), before, after);
            if (box.isEmpty())
                continue;
            const bool selected = IsItemSelected(displayItem.Item);
            // A true result means the item has been drawn already, so the standard painting is
            // skipped; the same contract holds in PaintTimedItem.
            if (DoDrawItem(displayItem.Item, painter, box, before, after, selected, displayItem.Item == HotItem(), rect))
                continue;
            const bool masked = Masked(displayItem.Item);
            const QColor color = displayItem.DrawColor();
            // Masking wins over the item's own colour, so a masked item does not show it; an item
            // without a valid colour falls back to white.
            painter.fillRect(box, masked ? QColor(Qt::gray) : color.isValid() ? color : QColor(Qt::white));
            if (displayItem.Other && HatchOtherUnits())
                painter.fillRect(box, HatchBrush(Qt::transparent, Qt::gray));
            painter.setPen(selected ? palette().color(QPalette::Highlight) : QColor(Qt::gray));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            // A second frame one pixel further in makes the selection border two pixels thick.
            if (selected)
                painter.drawRect(box.adjusted(1, 1, -2, -2));
            if (displayItem.Item == HotItem())
                DrawGlow(painter, box);
            const TSPPlanIcons& icons = displayItem.Other ? m_otherIcons : displayItem.Item->Icons();
            DrawIcons(painter, box.adjusted(2, 1, -2, -1), isRightToLeft(), icons, images);
            // Masked items and items of other units end here with no caption or info text on the
            // band.
            if (masked || displayItem.Other)
                continue;
            // Text starts after the icons: three icons of 16 px take 48, so it begins 52 px from
            // the left of the box.
            const int iconWidth = images ? icons.Count() * images->Size() : 0;
            painter.setPen(Qt::black);
            // Trimming removes the two separating blanks when either the caption or the info text
            // is empty.
            const QString text = (displayItem.Item->Caption() + QStringLiteral("  ") + displayItem.Item->InfoText).trimmed();
            const QRect textBox = box.adjusted(4 + iconWidth, 0, -2, 0);
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, FitText(text, painter.fontMetrics(), textBox.width()));
        }
    }
    painter.setClipping(false);
}

// Paints each dirty rectangle into m_buffer at its viewport position and then copies just that
// rectangle to the screen, so the half-painted layers do not flicker. Pixels of the buffer outside
// the dirty region are not read, which is why they may be stale.
void TSPDayPlanner::PaintCells(QPainter& painter, const QRect& rect)
{
    FitBuffer(m_buffer, viewport()->size());
    // After a scroll only the rows that came into view are dirty.
    for (const QRect& dirty : DirtyRegion().intersected(rect)) {
        QPainter buffer(&m_buffer);
        buffer.setClipRect(dirty);
        buffer.setFont(font());
        buffer.fillRect(dirty, palette().color(QPalette::Button));
        // PaintColumn indexes the column and template lists by col, so a column that has no list
        // yet must not reach it.
        for (int col = 0; col < ColumnCount() && col < ColumnListCount(); ++col)
            if (Column(col).Right >= dirty.left() && Column(col).Left <= dirty.right())
                PaintColumn(buffer, col, rect, dirty);
        // Painting on the buffer has to be finished before the buffer serves as the source of
        // drawPixmap.
        buffer.end();
        painter.drawPixmap(dirty.topLeft(), m_buffer, dirty);
    }
}

// Builds one column from back to front: tinted background, cell selection, white time bar, row
// lines, right border, template bar, items. The order matters because each layer covers the ones
// before it. The painter state is saved here and restored at the end, so clips and pens do not
// reach the next column.
void TSPDayPlanner::PaintColumn(QPainter& painter, int col, const QRect& cells, const QRect& dirty)
{
    const TSPPlannerColumn& column = Column(col);
    painter.save();
    const QRect columnRect(QPoint(column.Left, cells.top()), QPoint(column.Right, cells.bottom()));
    painter.setClipRect(columnRect.intersected(dirty));
    // The height is a divisor below, so it is kept at 1 or more.
    const int rowHeight = std::max(1, RowHeight(0));
    // Rows the dirty part of the cells shows.
    const int firstDirtyRow = TopRow() + (dirty.top() - cells.top()) / rowHeight;
    // With top row 10, rows of 20 px and cells from y 50, a dirty strip from 90 to 129 covers rows
    // 12 and 13.
    const int lastDirtyRow = TopRow() + (dirty.bottom() - cells.top()) / rowHeight;
    const int minutes = MinutesPerRow(m_timeScale);
    // Takes a fraction of a day, not minutes, and returns the y of a row edge. With a day start of
    // 8:00 and 15-minute rows, 9:10 is 4.67 rows: the top edge of row 4 when rounded down, of row
    // 5 when rounded up.
    const auto yOfMinutes = [&](double dayFraction, bool roundUp) {
        const double rows = (dayFraction - m_dayStart) * 1440 / minutes;
        const int whole = static_cast<int>(rows) + (roundUp && rows != std::floor(rows) ? 1 : 0);
        return (whole - TopRow()) * rowHeight + cells.top();
    };
    // Subtracting the floor leaves the time of day. The start rounds down and the end up, so a row
    // that is partly working time is tinted as working time.
    const int workStart = yOfMinutes(m_activeDayStart - std::floor(m_activeDayStart), false);
    const int workEnd = yOfMinutes(m_activeDayEnd - std::floor(m_activeDayEnd), true);
    const int lastRowBottom = (RowCount() - TopRow()) * rowHeight + cells.top();
    QColor working = column.BackColor.isValid() ? column.BackColor : BackgroundColor();
    // Gray replaces the column colour while the planner is inactive or has no resources.
    if (!Active() || ResourceCount() == 0)
        working = Qt::gray;
    QRect body = columnRect;
    // Only the normal mode takes the time bar out of the body; in appointment mode the tint runs
    // beneath it and the white fill below covers it.
    if (m_showMode == TZVDayShowMode::smNormal)
        body.setLeft(body.left() + m_timeBarWidth + 1);
    // Three zones: before, during and after working hours. The middle one passes true for the
    // selected argument, which FillTintedCell turns into a lighter shade.
    FillTintedCell(painter, QRect(QPoint(body.left(), cells.top()), QPoint(body.right(), workStart - 1)), false, false, working);
    FillTintedCell(painter, QRect(QPoint(body.left(), workStart), QPoint(body.right(), workEnd - 1)), false, true, working);
    FillTintedCell(painter, QRect(QPoint(body.left(), workEnd), QPoint(body.right(), lastRowBottom - 1)), false, false, working);
    // When the rows end above the bottom of the view, the rest of the column takes the button
    // colour to show that no cells are there.
    if (lastRowBottom <= cells.bottom())
        painter.fillRect(QRect(QPoint(columnRect.left(), lastRowBottom), columnRect.bottomRight()),
                         palette().color(QPalette::Button));
    // Selected cells are highlighted just while the planner has the focus and no item is selected,
    // so the two kinds of selection do not show together.
    if (hasFocus() && SelectedCount() == 0 && SelectionChanged()) {
        for (int row = firstDirtyRow; row < RowCount() && row <= lastDirtyRow; ++row)
            if (CellInSelection(col, row))
                painter.fillRect(QRect(body.left(), (row - TopRow()) * rowHeight + cells.top(), body.width(), rowHeight),
                                 palette().color(QPalette::Highlight));
    }
    if (m_showMode == TZVDayShowMode::smNormal || m_showMode == TZVDayShowMode::smAppointment) {
        painter.fillRect(QRect(columnRect.left(), cells.top(), m_timeBarWidth, cells.height()), Qt::white);
        painter.setPen(Qt::gray);
        painter.drawLine(columnRect.left() + m_timeBarWidth, cells.top(), columnRect.left() + m_timeBarWidth, cells.bottom());
    }
    const int perHour = RowsPerHour(m_timeScale);
    for (int row = firstDirtyRow; row < RowCount() && row <= lastDirtyRow; ++row) {
        const int bottom = (row - TopRow() + 1) * rowHeight + cells.top() - 1;
        // A one-pixel line on the bottom edge of each row. The row that closes an hour passes true
        // and gets the darker shade of FillCellBackground.
        FillCellBackground(painter, QRect(body.left(), bottom, body.width(), 1), false, (row + 1) % perHour == 0, working);
    }
    if (col < ColumnCount() - 1) {
        // A group ends at the last resource of a date or at the last day of a resource, depending
        // on the grouping; the last column of the planner gets no border.
        const bool groupEnd = Grouped() && ((GroupBy() == TSPGroupBy::grDate && ResourceOfColumn(col) == ResourceCount() - 1) ||
                                            (GroupBy() == TSPGroupBy::grResource && DayOfColumn(col) == m_dayCount - 1));
        painter.setClipRect(dirty);
        if (groupEnd)
            painter.fillRect(QRect(column.Right - 1, cells.top(), 2, cells.height()), Qt::black);
        else
            painter.fillRect(QRect(column.Right, cells.top(), 1, cells.height()), Qt::gray);
        // The column clip is put back before the items are drawn, so their shadows cannot run into
        // the next column.
        painter.setClipRect(columnRect.intersected(dirty));
    }
    if (m_showMode == TZVDayShowMode::smNormal)
        PaintTemplateBar(painter, col, cells);
    const TSPDisplayItems& list = m_columnLists[static_cast<size_t>(col)];
    for (int i = 0; i < list.Count(); ++i) {
        const TSPDisplayItem& displayItem = list.Items(i);
        // One row of tolerance above for the shadow.
        if (displayItem.EndRow >= firstDirtyRow - 1 && displayItem.StartRow <= lastDirtyRow)
            PaintTimedItem(painter, col, displayItem, cells);
    }
    painter.restore();
}

// Draws the template slots of a column into the narrow bar at its left edge, at their exact times
// rather than on whole rows.
void TSPDayPlanner::PaintTemplateBar(QPainter& painter, int col, const QRect& cells)
{
    const TSPDisplayItems& templateSlots = m_templateLists[static_cast<size_t>(col)];
    const int rowHeight = RowHeight(0);
    for (int i = 0; i < templateSlots.Count(); ++i) {
        const TSPDisplayItem& slot = templateSlots.Items(i);
        // Row and fraction add up to a position in rows: start row 4, fraction 0.5, top row 2 and
        // 20 px rows give 50 px below the top of the cells.
        const int top = static_cast<int>((slot.StartRow + slot.StartFraction - TopRow()) * rowHeight) + cells.top();
        const int bottom = static_cast<int>((slot.EndRow + slot.EndFraction - TopRow()) * rowHeight) + cells.top() - 1;
        const QRect bar(QPoint(Column(col).Left, top), QPoint(Column(col).Left + m_timeBarWidth - 1, bottom));
        const QColor color = slot.DrawColor();
        painter.fillRect(bar, color.isValid() ? color : QColor(Qt::white));
        if (slot.Item->Kind() == TSPPlanItem::kKindTemplateSlotAlt)
            painter.fillRect(bar, QBrush(Qt::black, Qt::DiagCrossPattern));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
        DrawSlotLines(painter, bar, slot.Item->SlotCount());
    }
}

// Draws one item of a column. GetDisplayItemRect supplies the rectangle and whether the item is
// cut off at either end; the fractions then trim it from whole rows to the real times. Template
// and period modes show the slot layout, the other two modes the appointment texts.
void TSPDayPlanner::PaintTimedItem(QPainter& painter, int col, const TSPDisplayItem& displayItem, const QRect& cells)
{
    TSPPlanItem* item = displayItem.Item;
    bool before = false;
    bool after = false;
    QRect rect;
    GetDisplayItemRect(displayItem, col, before, after, rect, 0);
    const bool masked = Masked(item);
    // Writes the locked code into the item itself, and does so before DoDrawItem receives it.
    if (masked)
        item->CodeID = TSPPlanItem::kLockedCodeID;
    const bool selected = IsItemSelected(item);
    const bool hot = item == HotItem();
    if (DoDrawItem(item, painter, rect, before, after, selected, hot, cells))
        return;
    const int rowHeight = RowHeight(0);
    QRect body = rect;
    body.setLeft(body.left() + m_timeBarWidth + 1);
    // An end that is cut off keeps the rectangle's edge; otherwise it moves to the exact time.
    // With 20 px rows a start fraction of 0.5 moves the top 10 px down, and an end fraction of
    // 0.25 moves the bottom 15 px up.
    if (!before)
        body.setTop(body.top() + static_cast<int>(displayItem.StartFraction * rowHeight));
    if (!after)
        body.setBottom(body.bottom() - static_cast<int>((1 - displayItem.EndFraction) * rowHeight));
    // Very short items would vanish after the trimming, so at least 3 px remain.
    if (body.height() < 3)
        body.setHeight(3);
    const bool templateMode = m_showMode == TZVDayShowMode::smTemplate || m_showMode == TZVDayShowMode::smPeriod;
    const QColor color = displayItem.DrawColor();
    // Template modes keep the full colour. Appointments are blended twice with white so that black
    // text stays readable, and masked items are plain gray in both.
    QColor fill = color.isValid() ? color : QColor(Qt::white);
    if (masked)
        fill = Qt::gray;
    else if (!templateMode && displayItem.Other && HatchOtherUnits())
        fill = BlendColors(Qt::gray, Qt::white);
    else if (!templateMode && color.isValid())
        fill = BlendColors(BlendColors(color, Qt::white), Qt::white);
    // The shadow goes down before the body.
    if (m_showMode == TZVDayShowMode::smNormal && !displayItem.Other)
        DrawShadow(painter, body);
    painter.fillRect(body, fill);
    if (templateMode && item->Kind() == TSPPlanItem::kKindTemplateSlotAlt)
        painter.fillRect(body, QBrush(Qt::black, Qt::DiagCrossPattern));
    if (!templateMode && !masked) {
        // The first row of the item forms a title strip, lighter than the body or hatched for
        // another unit; an item lower than one row is strip throughout.
        const QRect strip(body.left(), body.top(), body.width(), std::min(rowHeight, body.height()));
        if (displayItem.Other && HatchOtherUnits())
            painter.fillRect(strip, HatchBrush(Qt::white, Qt::gray));
        else
            painter.fillRect(strip, BlendColors(fill, Qt::white));
    }
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(body.adjusted(0, 0, -1, -1));
    if (selected) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(body.adjusted(1, 1, -1, -1));
    }
    if (hot)
        DrawGlow(painter, body);
    // A masked item shows its place and time, but no icons or text.
    if (masked)
        return;
    if (templateMode) {
        painter.setPen(Qt::black);
        // Four slots of 15 minutes with the caption "Check" read "Check 4X15".
        const QString text = item->Caption() + u' ' + QString::number(item->SlotCount()) + u'X' +
                             QString::number(item->SlotMinutes());
        painter.drawText(body.adjusted(2, 1, -2, -1), Qt::TextWordWrap, text);
        DrawSlotLines(painter, body, item->SlotCount());
        return;
    }
    if (m_showMode == TZVDayShowMode::smNormal || m_showMode == TZVDayShowMode::smAppointment)
        PaintItemTexts(painter, displayItem, body);
}

// Puts the icons and a bold first text on the top row of the item. The second text follows on the
// same line when the item is lower than two rows, and otherwise wraps in the space below.
void TSPDayPlanner::PaintItemTexts(QPainter& painter, const TSPDisplayItem& displayItem, const QRect& body)
{
    TSPPlanItem* item = displayItem.Item;
    const ImageList* images = Source() ? Source()->Images() : nullptr;
    const TSPPlanIcons& icons = displayItem.Other ? m_otherIcons : item->Icons();
    DrawIcons(painter, body.adjusted(1, 1, -1, -1), isRightToLeft(), icons, images);
    // Room kept for the icons: two of 16 px take 36 px with the margin. An item of another unit
    // reserves one icon width, and without an image list a 2 px margin remains.
    const int iconWidth = images ? (displayItem.Other ? 1 : icons.Count()) * images->Size() + 4 : 2;
    const int rowHeight = RowHeight(0);
    const QRect line(body.left() + iconWidth, body.top(), body.width() - iconWidth - 2, std::min(rowHeight, body.height()));
    if (line.width() < CharWidth())
        return; // not one character fits
    QFont bold = font();
    bold.setBold(true);
    bold.setStrikeOut(item->Cancelled());
    QFont normal = font();
    normal.setStrikeOut(item->Cancelled());
    const QString first = displayItem.Other && HatchOtherUnits() ? item->GetDisplayText() : item->InfoText;
    const QString second = displayItem.Other
                               ? QStringLiteral(",  ") + QCoreApplication::translate("TSPDayPlanner", "Appointment on other unit")
                               : QStringLiteral("  ") + item->NoteText;
    painter.setPen(Qt::black);
    painter.setFont(bold);
    const QFontMetrics boldMetrics(bold);
    const QString firstText = FitText(first, boldMetrics, line.width());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, firstText);
    painter.setFont(normal);
    const QFontMetrics metrics(normal);
    if (body.height() < 2 * rowHeight) {
        const int used = boldMetrics.horizontalAdvance(firstText);
        const int left = line.width() - used;
        // Less than 20 px is too narrow for useful text: a line of 100 px with 85 px used leaves
        // 15, so the second text is dropped.
        if (left >= 20)
            painter.drawText(line.adjusted(used, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, FitText(second, metrics, left));
    } else {
        const QRect below(body.left() + 2, body.top() + rowHeight, body.width() - 4, body.height() - rowHeight - 1);
        // The measured height may exceed the given rectangle, which is how text that does not fit
        // is detected and marked with an arrow.
        const QRect needed = metrics.boundingRect(below, Qt::TextWordWrap, second.trimmed());
        painter.drawText(below, Qt::TextWordWrap, second.trimmed());
        if (needed.height() > below.height())
            DrawMoreArrows(painter, body, isRightToLeft(), true, false);
    }
    // Bold and strike-out must not carry over to the next item painted with this painter.
    painter.setFont(font());
}

} // namespace qor
