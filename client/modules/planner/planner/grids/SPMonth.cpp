/*
 * Lays out and paints a month as six weeks of seven day cells, with items drawn as bars across the
 * days they cover. SetDate fixes the month, UpdateGrid derives the first visible day, row and
 * column counts and the week lists from it, RequestShown asks the source for data, and
 * RebuildDisplay sorts the items into the lists. Painting, hit testing and item lookup then read
 * those lists, one per week and resource band, through GetDisplayItemRect, so what is drawn and
 * what is clicked share one geometry. The lists hold item pointers, so a request that may replace
 * items has to be followed by a rebuild.
 */
#include "SPMonth.h"

#include "Clock.h"
#include "SPDay.h"
#include "SPDrawing.h"
#include "SPFreeSlotSource.h"
#include "SPTemplateSource.h"

#include "DateUtils.h"
#include "PlannerTime.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Six rows suffice for every month: at most 6 leading days plus 31 days make 37 of the 42 cells.
// WeekListOf in the header spells the same 6 out as a literal, so the two must change together.
constexpr int kWeeks = 6;
constexpr int kDays = 7;
const QColor kInactiveBand(0x80, 0x80, 0x80);

// The colon keeps pairs apart that would otherwise run together: unit 1, resource 23 gives "1:23",
// while unit 12, resource 3 gives "12:3".
QString ResourceKey(int unitID, int resourceID)
{
    return QString::number(unitID) + u':' + QString::number(resourceID);
}

} // namespace

// SetDate comes last because it sizes the grid from the settings made above it. m_daysInMonth is
// still 0 at that point, so its same-month shortcut can't skip the first build.
TSPMonthPlanner::TSPMonthPlanner(QWidget* parent) : TSPBasePlanner(parent)
{
    resize(160, 120);
    SetHeaderRows(1);
    SetFitRows(true);
    SetSelectionFlow(TSPSelectionFlow::sfHorizontal);
    SetActive(true);
    SetDate(DayNumber(Today()));
}

// Null when there is no source or when it is of another kind, so callers test the result before
// use.
TSPTemplateSource* TSPMonthPlanner::TemplateSource() const
{
    return dynamic_cast<TSPTemplateSource*>(Source());
}

int TSPMonthPlanner::Month() const
{
    return DateOf(m_monthStart).month();
}
int TSPMonthPlanner::Year() const
{
    return DateOf(m_monthStart).year();
}
// Goes through the first of the month, so no day number can be invalid in a shorter month. The
// month must be 1 to 12, as QDate is invalid otherwise.
void TSPMonthPlanner::SetMonth(int month)
{
    SetDate(DayNumber(QDate(Year(), month, 1)));
}
void TSPMonthPlanner::SetYear(int year)
{
    SetDate(DayNumber(QDate(year, Month(), 1)));
}

// Any day selects its whole month, and a date in the month already shown does nothing, not even a
// new request.
void TSPMonthPlanner::SetDate(TDateTime date)
{
    const QDate day = DateOf(date);
    // Zero days means no month has been set up yet, and then Year() and Month() have nothing
    // meaningful to compare with.
    if (m_daysInMonth > 0 && day.year() == Year() && day.month() == Month())
        return;
    m_monthStart = DayNumber(QDate(day.year(), day.month(), 1));
    UpdateGrid();
    // Has to follow UpdateGrid, which sets both ends of the range. UpdateGrid has already rebuilt
    // the display once, but from the items held before this request, hence the second rebuild
    // below.
    RequestShown(m_gridStart, m_rangeEnd);
    RebuildDisplay();
    viewport()->update();
}

// Recomputes everything that depends on the month, the week start, the grouping or the resource
// count. It reads m_monthStart and leaves it alone, so it can be called again whenever one of the
// others changes.
void TSPMonthPlanner::UpdateGrid()
{
    const int weekStartDay = WeekStart() == TSPWeekStart::wsMonday ? Qt::Monday : Qt::Sunday;
    m_gridStart = m_monthStart;
    // Steps back at most six days; Qt::Monday and Qt::Sunday have the values 1 and 7 that
    // dayOfWeek() returns. If the first is a Wednesday and weeks start on Monday, the grid starts
    // two days earlier and m_monthOffset becomes 2.
    while (DateOf(m_gridStart).dayOfWeek() != weekStartDay)
        m_gridStart -= 1;
    // Counted from the first of the month rather than from the grid start, so it lies at or up to
    // six days after the end of the last row and covers every visible day.
    m_rangeEnd = m_monthStart + 42;
    m_monthOffset = static_cast<int>(m_monthStart - m_gridStart);
    m_daysInMonth = DateOf(m_monthStart).daysInMonth();
    m_gridStartDay = DateOf(m_gridStart).day();
    const bool byResource = Banded() && GroupBy() == TSPGroupBy::grResource;
    const bool byDate = Banded() && GroupBy() == TSPGroupBy::grDate;
    SetHeaderRows(byResource ? 2 : 1);
    SetSideChars(byDate ? 3 : 0);
    // Grouping by date stacks the bands, so rows multiply; grouping by resource puts them side by
    // side, so columns multiply. Three resources give 18 rows by 7 columns or 6 rows by 21
    // columns.
    SetRowCount(byDate ? kWeeks * ResourceCount() : kWeeks);
    SetColumns(QVector<TSPPlannerColumn>(byResource ? kDays * ResourceCount() : kDays));
    // Lists are ordered by band, then week: index = week + 6 × band. Index 8 is week 2 of band 1
    // and starts 14 days after the grid start. Replacing the vector drops the old entries, so
    // pointers got from FindDisplayItem don't outlive this line.
    m_weekLists = std::vector<TSPDisplayItems>(static_cast<size_t>(kWeeks * BandCount()));
    for (size_t i = 0; i < m_weekLists.size(); ++i)
        m_weekLists[i].SetStartDate(m_gridStart + kDays * static_cast<int>(i % kWeeks));
    RebuildDisplay();
}

// Asks for data for each resource according to the show mode; with no resources nothing is
// requested. A source is needed in free-slot mode too, although the slots themselves come from
// m_freeSlots.
void TSPMonthPlanner::RequestShown(TDateTime fromDate, TDateTime toDate)
{
    if (!Source())
        return;
    TSPTemplateSource* templates = TemplateSource();
    // Lives until the function returns, so it spans the requests for all resources. It
    // dereferences the source, which is why the null check stands before it.
    const TSPSourceUpdate update(*Source(), false);
    for (int i = 0; i < ResourceCount(); ++i) {
        if (m_showMode == kShowTemplates && templates)
            templates->RequestTemplateRange(Resource(i), true, fromDate, toDate);
        else if (m_showMode == kShowAppointments)
            Source()->RequestResourceItems(Resource(i), fromDate, toDate);
        else if (m_showMode == kShowFreeSlots && m_freeSlots)
            m_freeSlots->RequestEmptySlots(Resource(i), fromDate, toDate);
    }
}

void TSPMonthPlanner::BuildDisplay()
{
    if (m_showMode == kShowAppointments)
        for (int i = 0; i < ResourceCount(); ++i)
            RequestRange(Resource(i), m_monthStart, m_rangeEnd);
    // Resolves to this class's override, which resizes the grid and refills the lists after the
    // requests above.
    ResourcesChanged();
}

// The number of bands follows the number of resources, so the grid and the week lists are resized
// before the base class reacts.
void TSPMonthPlanner::ResourcesChanged()
{
    // Before the first SetDate there is no month to lay out, and UpdateGrid would work from a zero
    // start date.
    if (m_daysInMonth > 0)
        UpdateGrid();
    TSPBasePlanner::ResourcesChanged();
}

void TSPMonthPlanner::WeekStartChanged()
{
    // A new week start moves the first visible day while the month stays the same, so every list
    // start date and day offset has to be derived again.
    UpdateGrid();
    TSPBasePlanner::WeekStartChanged();
}

// What is asked first: a template source makes its slots anew and frees those shown before.
void TSPMonthPlanner::SourceChanged()
{
    TSPBasePlanner::SourceChanged();
    RequestShown(m_gridStart, m_rangeEnd);
    RebuildDisplay();
}

// Puts an item into the list of every week it touches, within the band of the given unit and
// resource. These and the offset are parameters, not read from the item, so that a dragged item
// can be shown at its target without being changed.
void TSPMonthPlanner::AddItem(TSPPlanItem* item, int unitID, int resourceID, TDateTime offset)
{
    if (!IsItemVisible(item))
        return;
    int band = 0;
    // Without bands everything goes to band 0, whatever its resource. With bands the first
    // resource matching both IDs wins, and an item whose resource isn't shown is dropped.
    if (Banded()) {
        band = -1;
        const QString key = ResourceKey(unitID, resourceID);
        for (int i = 0; i < ResourceCount() && band < 0; ++i)
            if (ResourceKey(Resource(i).UnitID, Resource(i).ResourceID) == key)
                band = i;
        if (band < 0)
            return;
    }
    const TDateTime start = item->StartTime() + offset;
    const TDateTime end = item->EndTime() + offset;
    for (int week = 0; week < kWeeks; ++week) {
        TSPDisplayItems& list = m_weekLists[static_cast<size_t>(week + kWeeks * band)];
        // Both comparisons are strict, so touching a week isn't enough. With a week starting on
        // day 100, an item from day 98 to 100 stays in the week before, and one from 99 to 101
        // enters both lists.
        if (end > list.StartDate() && list.StartDate() + kDays > start)
            list.Add(item, offset);
    }
}

// Empties all week lists and fills them again from the items the source holds now; it requests
// nothing itself. Each BeginUpdate is paired with an EndUpdate after the last item has been added,
// including when there is no source.
void TSPMonthPlanner::RebuildDisplay()
{
    for (auto& list : m_weekLists) {
        list.BeginUpdate();
        list.Clear();
    }
    if (Source()) {
        QList<TSPPlanItem*> items;
        if (m_showMode == kShowTemplates) {
            if (TSPTemplateSource* templates = TemplateSource())
                for (int i = 0; i < templates->TemplateItemCount(); ++i)
                    items.append(templates->GetTemplateItem(i));
        } else if (m_showMode == kShowAppointments) {
            items = Source()->Items();
        }
        TSPBasePlanner* from = DragSource();
        // Without a drag the items come from the show mode, and free-slot mode leaves the list
        // empty. During a drag the source's own items are combined with a preview of the dragged
        // ones.
        if (!from) {
            for (TSPPlanItem* item : items)
                AddItem(item, item->UnitID(), item->ResourceID(), 0);
        } else {
            for (TSPPlanItem* item : Source()->Items()) {
                // Stopping here instead of skipping relies on Items() being ordered by start time.
                if (item->StartTime() >= m_rangeEnd)
                    break;
                const bool dragged = from->Source() == Source() && from->IsItemSelected(item) &&
                                     item->ResourceID() != DragResourceID() && item->UnitID() != DragUnitID();
                if (item->EndTime() > m_gridStart && !dragged)
                    AddItem(item, item->UnitID(), item->ResourceID(), 0);
            }
            // The selection belongs to the planner the drag started in, which may be a different
            // one. Its items are shown under the target resource, shifted by the drag offset.
            for (int i = 0; i < from->SelectedCount(); ++i)
                AddItem(from->SelectedItem(i), DragUnitID(), DragResourceID(), DragOffset());
        }
    }
    for (auto& list : m_weekLists)
        list.EndUpdate();
    InvalidateCells();
}

// Row 8 is band 1 when grouped by date, and column 15 is band 2 when grouped by resource. The cell
// must be valid and its row not negative.
int TSPMonthPlanner::BandOfCell(int col, int row) const
{
    if (!Banded())
        return 0;
    return GroupBy() == TSPGroupBy::grDate ? row / kWeeks : col / kDays;
}

// The base class fills the dates first, and its answer stands for cells outside the grid.
void TSPMonthPlanner::GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const
{
    TSPBasePlanner::GetCellDates(col, row, startDate, endDate);
    if (!IsValidCell(col, row) || row < 0)
        return;
    // Both remainders are needed because weeks repeat down the bands and weekdays repeat across
    // the column groups. Row 8, column 3 is week 2, day 3, so 17 days after the grid start.
    startDate = m_gridStart + (row % kWeeks) * kDays + col % kDays;
    endDate = startDate + 1;
}

// Null without bands, since a cell then stands for all resources together; BandOfCell would answer
// 0 there, which can't be told from the first band.
const TSPPlannerResource* TSPMonthPlanner::GetCellResource(int col, int row) const
{
    if (!IsValidCell(col, row) || row < 0 || !Banded())
        return nullptr;
    return &Resource(BandOfCell(col, row));
}

TDateTime TSPMonthPlanner::DateAtPoint(QPoint point) const
{
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    if (!IsValidCell(col, row) || row < 0)
        return kEmptyDate;
    TDateTime start = 0;
    TDateTime end = 0;
    GetCellDates(col, row, start, end);
    return start;
}

// Looks at the horizontal position alone, so it also answers for points above the cells, such as
// the resource names in the header. Bands stacked by date share their columns, so there it returns
// null.
const TSPPlannerResource* TSPMonthPlanner::ResourceAtPoint(QPoint point) const
{
    if (!Banded() || GroupBy() != TSPGroupBy::grResource)
        return nullptr;
    for (int col = 0; col < ColumnCount(); ++col)
        if (Column(col).Left <= point.x() && point.x() <= Column(col).Right)
            return &Resource(col / kDays);
    return nullptr;
}

QRect TSPMonthPlanner::CellRect(int col, int row) const
{
    // RowTop counts from the first row of the grid, so the top of the first visible row is
    // subtracted to allow for scrolling.
    const int top = CellsRect().top() + RowTop(row) - RowTop(TopRow());
    // A QRect built from two points includes both, hence the minus one: top 40 and height 20 end
    // at 59.
    return QRect(QPoint(Column(col).Left, top), QPoint(Column(col).Right, top + RowHeight(row) - 1));
}

// Computes the bar of an item within one week. The column serves to pick the resource group and
// the row to pick the week, so every cell of the same week and band yields the same rectangle. An
// invalid cell or an entry without an item gives an empty one.
void TSPMonthPlanner::GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore, bool& extendsAfter,
                                         QRect& rect, int row) const
{
    extendsBefore = false;
    extendsAfter = false;
    rect = QRect();
    if (!displayItem.Item || !IsValidCell(col, row) || row < 0)
        return;
    const QRect cell = CellRect(col, row);
    // The first text line is kept for the day number. Lanes are line height + 4 apart and bars
    // line height + 3 high, which leaves one pixel between them: at line height 14, lanes start 14
    // and 32 pixels down.
    const int top = cell.top() + LineHeight() + (LineHeight() + 4) * displayItem.Lane;
    int startDay = displayItem.StartRow;
    int endDay = displayItem.EndRow;
    // StartRow and EndRow count days from the start of the week and may lie outside it. An item
    // from -2 to 3 is cut to days 0 to 3 and marked as extending before.
    if (startDay < 0) {
        startDay = 0;
        extendsBefore = true;
    }
    if (endDay >= kDays) {
        endDay = kDays - 1;
        extendsAfter = true;
    }
    // Day numbers restart in each resource group: column 9 belongs to the group starting at column
    // 7.
    const int bandStart = Banded() && GroupBy() == TSPGroupBy::grResource ? (col / kDays) * kDays : 0;
    const TSPPlannerColumn& first = Column(bandStart + startDay);
    const TSPPlannerColumn& last = Column(bandStart + endDay);
    // Right-to-left the first day is on the right, so the last day supplies the left edge. An end
    // inside the week is inset by 3 pixels, while one that continues in another week runs to the
    // cell edge.
    if (isRightToLeft())
        rect = QRect(QPoint(last.Left + (extendsAfter ? 0 : 3) + 1, top),
                     QPoint(first.Right - (extendsBefore ? 0 : 3), top + LineHeight() + 2));
    else
        rect = QRect(QPoint(first.Left + (extendsBefore ? 0 : 3), top),
                     QPoint(last.Right - (extendsAfter ? 0 : 3) - 1, top + LineHeight() + 2));
}

// With a negative column or row it searches all lists and returns the first match, so an item
// spanning several weeks yields its earliest week in the first band holding it. The result points
// into the week lists.
const TSPDisplayItem* TSPMonthPlanner::FindDisplayItem(const TSPPlanItem* item, int col, int row) const
{
    const auto findIn = [item](const TSPDisplayItems& list) -> const TSPDisplayItem* {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i).Item == item)
                return &list.Items(i);
        return nullptr;
    };
    if (col < 0 || row < 0) {
        for (const TSPDisplayItems& list : m_weekLists)
            if (const TSPDisplayItem* found = findIn(list))
                return found;
        return nullptr;
    }
    if (!IsValidCell(col, row))
        return nullptr;
    return findIn(m_weekLists[static_cast<size_t>(WeekListOf(col, row))]);
}

// Tests all bars of the week under the point, not just those starting in that cell, since a bar
// may cover several days.
TSPPlanItem* TSPMonthPlanner::ItemAt(int x, int y) const
{
    int row = 0;
    int col = 0;
    CellAtPoint(x, y, row, col);
    if (!IsValidCell(col, row) || row < 0)
        return nullptr;
    const TSPDisplayItems& list = m_weekLists[static_cast<size_t>(WeekListOf(col, row))];
    for (int i = 0; i < list.Count(); ++i) {
        bool before = false;
        bool after = false;
        QRect rect;
        GetDisplayItemRect(list.Items(i), col, before, after, rect, row);
        if (rect.contains(x, y))
            return list.Items(i).Item;
    }
    return nullptr;
}

// Tells which part of a bar the point is on. Items without a bar in this week, points beside the
// bar and bars cut off by the cell bottom are left to the base class.
quint8 TSPMonthPlanner::HitTestItem(const TSPPlanItem* item, QPoint point) const
{
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    const TSPDisplayItem* displayItem = FindDisplayItem(item, col, row);
    if (!displayItem)
        return TSPBasePlanner::HitTestItem(item, point);
    bool before = false;
    bool after = false;
    QRect rect;
    GetDisplayItemRect(*displayItem, col, before, after, rect, row);
    const QRect cell = CellRect(col, row);
    if (!rect.contains(point) || rect.bottom() > cell.bottom())
        return TSPBasePlanner::HitTestItem(item, point);
    // One millisecond is taken off so that an item ending at midnight counts for the day before:
    // 100.5 to 101.0 is a single day.
    const bool sameDay = std::floor(item->StartTime()) == std::floor(item->EndTime() - kOneMSec);
    // Timed items within one day have no edge zones here, just a move handle over the time text.
    // The width limit matches the one in PaintWeekItems that decides whether the time is drawn,
    // and six characters cover "hh:mm" and the space after it.
    if (!item->AllDay() && sameDay) {
        const bool timeShown = rect.width() > 9 * CharWidth();
        const bool onTime = isRightToLeft() ? point.x() > rect.right() - 6 * CharWidth()
                                            : point.x() < rect.left() + 6 * CharWidth();
        return timeShown && onTime ? hzMoveHandle : hzBody;
    }
    // The flags follow time, the edges follow the screen, so they swap right-to-left. An edge
    // where the bar continues into another week isn't the item's real end and counts as body.
    const bool leftOpen = isRightToLeft() ? after : before;
    const bool rightOpen = isRightToLeft() ? before : after;
    if (point.x() < rect.left() + 3 && !leftOpen)
        return hzLeftEdge;
    if (point.x() > rect.right() - 3 && !rightOpen)
        return hzRightEdge;
    return hzBody;
}

void TSPMonthPlanner::PaintHeader(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintHeader(painter, rect);
    if (rect.isEmpty() || ColumnCount() == 0)
        return;
    const int band = LineHeight() + 6;
    painter.setPen(palette().color(QPalette::ButtonText));
    // Resource names take the upper header row that UpdateGrid adds for this grouping. The
    // separator changes the pen, so it is set back for the next name.
    if (Banded() && GroupBy() == TSPGroupBy::grResource) {
        for (int r = 0; r < ResourceCount(); ++r) {
            const QRect box(QPoint(Column(r * kDays).Left, rect.top() + 3),
                            QPoint(Column(r * kDays + kDays - 1).Right, rect.top() + band - 3));
            painter.fillRect(box, palette().color(QPalette::Button));
            painter.drawText(box, Qt::AlignCenter, Resource(r).Name());
            if (r > 0) {
                painter.setPen(palette().color(QPalette::Dark));
                painter.drawLine(box.left() - 1, rect.top(), box.left() - 1, rect.bottom());
                painter.setPen(palette().color(QPalette::ButtonText));
            }
        }
    }
    // The character width is tested first to avoid dividing by zero. At 8 pixels per character,
    // seven columns in 700 pixels have room for 12 characters each and get long names; in 500
    // pixels it is 8, so short ones.
    const bool shortNames = CharWidth() == 0 || rect.width() / (ColumnCount() * CharWidth()) <= 10;
    const QLocale locale;
    for (int col = 0; col < ColumnCount(); ++col) {
        // QLocale numbers Monday 1 to Sunday 7. Either week start yields 0 for Sunday, which the
        // next line turns into 7: the last column with a Monday start, the first with a Sunday
        // start.
        const int weekday = ((WeekStart() == TSPWeekStart::wsMonday ? col % kDays + 1 : col % kDays) % kDays);
        const QString name = locale.dayName(weekday == 0 ? 7 : weekday, shortNames ? QLocale::ShortFormat : QLocale::LongFormat);
        const QRect box(QPoint(Column(col).Left, rect.bottom() - band + 1), QPoint(Column(col).Right, rect.bottom()));
        painter.fillRect(box.adjusted(1, 1, -2, -2), palette().color(QPalette::Button));
        painter.drawText(box, Qt::AlignCenter, name);
    }
}

void TSPMonthPlanner::PaintRowHeader(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintRowHeader(painter, rect);
    if (rect.isEmpty() || !Banded() || GroupBy() != TSPGroupBy::grDate)
        return;
    painter.setPen(palette().color(Active() ? QPalette::WindowText : QPalette::PlaceholderText));
    for (int r = 0; r < ResourceCount(); ++r) {
        const int top = rect.top() + RowTop(r * kWeeks) - RowTop(TopRow());
        const int height = RowTop(r * kWeeks + kWeeks - 1) + RowHeight(r * kWeeks + kWeeks - 1) - RowTop(r * kWeeks);
        const QRect bandRect(rect.left(), top, rect.width(), height);
        // Moving the origin to the band's centre and rotating lets the name be drawn in a box with
        // width and height exchanged. Saving and restoring for each band keeps clip and rotation
        // from adding up.
        painter.save();
        painter.setClipRect(bandRect);
        painter.translate(bandRect.center());
        painter.rotate(isRightToLeft() ? 90 : 270);
        painter.drawText(QRect(-height / 2, -rect.width() / 2, height, rect.width()), Qt::AlignCenter, Resource(r).Name());
        painter.restore();
        if (r > 0) {
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(rect.left(), top, rect.right(), top);
            painter.setPen(palette().color(Active() ? QPalette::WindowText : QPalette::PlaceholderText));
        }
    }
}

// Paints cells first, then their items or free slots, and the week numbers last so that they lie
// on top. The clip is set for the whole pass and switched off at the end.
void TSPMonthPlanner::PaintCells(QPainter& painter, const QRect& rect)
{
    if (m_showMode < kShowFreeSlots)
        TSPBasePlanner::PaintCells(painter, rect);
    painter.setClipRect(rect);
    for (int band = 0; band < BandCount(); ++band) {
        QColor colour = BackgroundColor();
        // BandCount() is 1 even without resources, so Banded() has to be checked before
        // Resource(band) is touched. The grey below overrides a resource's own colour.
        if (Banded() && Resource(band).Color().isValid())
            colour = Resource(band).Color();
        if (!Active() || ResourceCount() == 0)
            colour = kInactiveBand;
        for (int week = 0; week < kWeeks; ++week) {
            PaintDayCells(painter, band, week, colour);
            // Free slots are stored per resource, so they need bands; PaintFreeSlots counts on
            // both this and the non-null m_freeSlots.
            if (m_showMode < kShowFreeSlots)
                PaintWeekItems(painter, band, week);
            else if (m_showMode == kShowFreeSlots && m_freeSlots && Banded())
                PaintFreeSlots(painter, band, week);
        }
    }
    if (m_weekNumberWidth > 0)
        PaintWeekNumbers(painter, rect);
    painter.setClipping(false);
}

void TSPMonthPlanner::PaintDayCells(QPainter& painter, int band, int week, const QColor& bandColour)
{
    const bool byDate = Banded() && GroupBy() == TSPGroupBy::grDate;
    const int row = byDate ? band * kWeeks + week : week;
    const int firstCol = Banded() && GroupBy() == TSPGroupBy::grResource ? band * kDays : 0;
    // Selected cells are marked only while no item is selected and changes are allowed.
    const bool selectable = SelectedCount() == 0 && CanModify();
    for (int day = 0; day < kDays; ++day) {
        const int col = firstCol + day;
        const QRect cell = CellRect(col, row);
        const int index = week * kDays + day;
        // With an offset of 2 and 30 days, cells 2 to 31 belong to the month. The result is passed
        // below as the selected flag of FillTintedCell, whose extra blend towards white makes
        // these days lighter than their neighbours.
        const bool inMonth = index >= m_monthOffset && index < m_monthOffset + m_daysInMonth;
        const int number = DateOf(m_gridStart + index).day();
        FillTintedCell(painter, cell, false, inMonth, bandColour);
        const QRect numberLine(cell.left() + 3, cell.top() + 1, cell.width() - 6, LineHeight());
        painter.setPen(palette().color(QPalette::WindowText));
        if (selectable && CellInSelection(col, row)) {
            painter.fillRect(numberLine, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
            // The red frame needs its own pen, and restoring afterwards keeps the highlighted text
            // colour for the day number.
            painter.save();
            painter.setPen(QPen(Qt::red, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
            painter.restore();
        }
        painter.drawText(numberLine, Qt::AlignRight | Qt::AlignTop, QString::number(number));
        painter.setPen(Qt::gray);
        if (day < kDays - 1)
            painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        if (week < kWeeks - 1)
            painter.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
}

void TSPMonthPlanner::PaintWeekItems(QPainter& painter, int band, int week)
{
    const bool byDate = Banded() && GroupBy() == TSPGroupBy::grDate;
    const int row = byDate ? band * kWeeks + week : week;
    const int col = Banded() && GroupBy() == TSPGroupBy::grResource ? band * kDays : 0;
    const QRect rowRect = CellRect(col, row);
    const TSPDisplayItems& list = m_weekLists[static_cast<size_t>(week + kWeeks * band)];
    const QLocale locale;
    for (int i = 0; i < list.Count(); ++i) {
        const TSPDisplayItem& displayItem = list.Items(i);
        TSPPlanItem* item = displayItem.Item;
        bool before = false;
        bool after = false;
        QRect rect;
        GetDisplayItemRect(displayItem, col, before, after, rect, row);
        // A bar that doesn't fit in the row is replaced by the mark. The loop goes on, because a
        // later entry may sit in a higher lane that still fits.
        if (rect.bottom() >= rowRect.bottom()) {
            DrawMoreMark(painter, QRect(rect.left(), rowRect.top(), rect.width(), rowRect.height()), isRightToLeft());
            continue;
        }
        const bool selected = IsItemSelected(item);
        // A true result means the item needs no further drawing, so the standard look below is
        // skipped.
        if (DoDrawItem(item, painter, rect, before, after, selected, item == HotItem(), CellsRect()))
            continue;
        const bool multiDay = displayItem.EndRow > displayItem.StartRow;
        const QColor colour = displayItem.DrawColor();
        // An unselected, uncoloured item within a single day gets no box, just its text on the
        // cell. Selection takes precedence over the item's own colour, which is lightened to keep
        // black text readable.
        if (selected || item->AllDay() || multiDay || colour.isValid()) {
            const QColor fill = selected           ? palette().color(QPalette::Highlight)
                                : colour.isValid() ? BlendColors(colour, Qt::white)
                                                   : QColor(Qt::white);
            painter.fillRect(rect, fill);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        QString text = item->Caption();
        // Narrow bars leave out the time to make room for the caption. The fraction of the day is
        // turned into milliseconds and rounded, so 0.375 gives 32400000 ms and reads 09:00 even if
        // the stored value is a hair below.
        if (!item->AllDay() && rect.width() > 9 * CharWidth())
            text = locale.toString(DateOf(item->StartTime())
                                       .startOfDay()
                                       .addMSecs(std::llround((item->StartTime() - std::floor(item->StartTime())) * 86400000.0))
                                       .time(),
                                   QStringLiteral("hh:mm")) +
                   u' ' + text;
        painter.setPen(selected ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
        // Text that is too wide is aligned left and shortened at the end, so its beginning stays
        // visible.
        const bool centred = (item->AllDay() || multiDay) && painter.fontMetrics().horizontalAdvance(text) <= rect.width() - 4;
        painter.drawText(rect.adjusted(2, 0, -2, 0), (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width() - 4));
    }
}

void TSPMonthPlanner::PaintWeekNumbers(QPainter& painter, const QRect& cells)
{
    const QRect strip(cells.left(), cells.top(), m_weekNumberWidth, cells.height());
    painter.fillRect(strip, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(strip.right(), strip.top(), strip.right(), strip.bottom());
    for (int week = 0; week < kWeeks && week < RowCount(); ++week) {
        const QRect box(strip.left(), cells.top() + RowTop(week) - RowTop(TopRow()), strip.width() - 1, RowHeight(week));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        // weekNumber() follows ISO weeks, which start on Monday. Taking the row's second day gives
        // Monday when rows start on Sunday, as that Sunday itself still belongs to the week
        // before; with a Monday start it is Tuesday of the same week.
        const int number = DateOf(m_gridStart + week * kDays + 1).weekNumber();
        painter.drawText(box, Qt::AlignCenter, m_weekNumberPrefix + QString::number(number));
    }
}

// Bar k of the result belongs to code k of the day, as trailing codes are dropped and none are
// skipped. A largest count of zero gives no bars, which also avoids dividing by it.
QList<TSPFreeSlotBar> FreeSlotBars(const QRect& cell, const TSPFreeSlotDay& day, int lineHeight)
{
    QList<TSPFreeSlotBar> bars;
    const QRect inner = cell.adjusted(2, 2, -2, -2);
    for (int k = 1; k <= day.Codes.size() && day.MaxCount > 0; ++k) {
        // Counting from 1 leaves the top line to the day number. In a cell from 0 to 59 with line
        // height 14, bars start at 19 and 36; a third at 53 would end at 67, so the loop stops.
        const int top = cell.top() + 2 + (lineHeight + 3) * k;
        if (top + lineHeight >= cell.bottom())
            break;
        TSPFreeSlotBar bar;
        bar.Frame = QRect(inner.left(), top, inner.width(), lineHeight);
        // Multiplying before dividing keeps the integer result exact to the pixel: 96 pixels with
        // 3 of at most 4 fill 72.
        bar.Filled = QRect(inner.left(), top, inner.width() * day.Codes[k - 1].Count / day.MaxCount, lineHeight);
        bars.append(bar);
    }
    return bars;
}

void TSPMonthPlanner::PaintFreeSlots(QPainter& painter, int band, int week)
{
    const bool byDate = GroupBy() == TSPGroupBy::grDate;
    const int row = byDate ? band * kWeeks + week : week;
    const int firstCol = byDate ? 0 : band * kDays;
    const QFontMetrics metrics = painter.fontMetrics();
    for (int day = 0; day < kDays; ++day) {
        const QRect cell = CellRect(firstCol + day, row);
        // Null means there is nothing to show for this resource and day, and the cell stays as
        // PaintDayCells left it.
        const TSPFreeSlotDay* free = m_freeSlots->GetDay(Resource(band), m_gridStart + week * kDays + day);
        if (!free)
            continue;
        const QList<TSPFreeSlotBar> bars = FreeSlotBars(cell, *free, LineHeight());
        for (int k = 0; k < bars.size(); ++k) {
            const TSPFreeSlotCode& code = free->Codes[k];
            const TSPFreeSlotBar& bar = bars[k];
            painter.fillRect(bar.Filled, BlendColors(code.Color.isValid() ? code.Color : QColor(Qt::white), Qt::white));
            painter.setPen(Qt::black);
            painter.drawLine(bar.Filled.right(), bar.Frame.top(), bar.Filled.right(), bar.Frame.bottom());
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(bar.Frame.adjusted(0, 0, -1, -1));
            const QString count = QString::number(code.Count);
            const int countWidth = metrics.horizontalAdvance(count) + 4;
            painter.drawText(bar.Frame.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, count);
            // The code's name inside the filled part, else beside it, else on the side with more room.
            const QRect inside = bar.Filled.adjusted(countWidth, 0, -2, 0);
            const QRect beside(bar.Filled.right() + 3, bar.Frame.top(), bar.Frame.right() - bar.Filled.right() - 4,
                               bar.Frame.height());
            const int nameWidth = metrics.horizontalAdvance(code.Name);
            // If the name fits in neither place the wider one is used and the text shortened: for
            // a name of 70 pixels with 40 inside and 55 beside, it goes beside.
            const QRect& place = nameWidth <= inside.width()                                      ? inside
                                 : nameWidth <= beside.width() || beside.width() > inside.width() ? beside
                                                                                                  : inside;
            // The clip for the name replaces the one set for the cells, so it must be restored
            // before the next bar.
            painter.save();
            painter.setClipRect(place);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(code.Name, Qt::ElideRight, place.width()));
            painter.restore();
        }
    }
}

// GetCellDates is virtual, so the kind of planner decides what date its focused cell stands for;
// in a month it is the day of that cell.
TDateTime FocusDate(const TSPBasePlanner& planner)
{
    TDateTime start = 0;
    TDateTime end = 0;
    planner.GetCellDates(planner.FocusCol(), planner.FocusRow(), start, end);
    return start;
}

// Null when the focus is outside the grid, and also when the planner assigns no resource to the
// cell, as a month without bands does.
const TSPPlannerResource* FocusResource(const TSPBasePlanner& planner)
{
    if (!planner.IsValidCell(planner.FocusCol(), planner.FocusRow()))
        return nullptr;
    return planner.GetCellResource(planner.FocusCol(), planner.FocusRow());
}

} // namespace qor
