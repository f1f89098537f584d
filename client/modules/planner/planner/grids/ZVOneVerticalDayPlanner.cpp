/*
 * Draws one day as a horizontal row of time slots, with items stacked in lanes, hour labels below
 * and a caption above when there is room. A new date requests data through BuildDisplay and ends
 * in ResourcesChanged, which refills the item and template lists; a change in the source refills
 * the item lists alone. UpdateLayout sets the areas, UpdateRowMetrics the slot widths and left
 * edges, and painting and hit testing share the rectangles made from them. CellAt reports the slot
 * as the row, which the base class's mouse code exchanges for a column.
 */
#include "ZVOneVerticalDayPlanner.h"

#include "Clock.h"
#include "DateUtils.h"
#include "SPDrawing.h"
#include "SPTemplateSource.h"

#include "ImageList.h"
#include "PlannerTime.h"

#include <QDateTime>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Ordered from the finest to the coarsest, because ScaleForWidth takes the first that fits.
constexpr TSPTimeScale kScales[] = {TSPTimeScale::ts5Minutes,  TSPTimeScale::ts10Minutes, TSPTimeScale::ts15Minutes,
                                    TSPTimeScale::ts20Minutes, TSPTimeScale::ts30Minutes, TSPTimeScale::ts1Hour};
// Upper limit for the icon tab at the left of an item; narrower items get a narrower tab.
constexpr int kMaxTabWidth = 18;

// The first scale whose slots are wider than about ten pixels in the width.
TSPTimeScale ScaleForWidth(int width)
{
    // Before the first layout the width can be zero, which must not reach the division below.
    if (width <= 0)
        return TSPTimeScale::ts1Hour;
    // The divisions are whole-number ones. A width of 1000 gives 72, then 14, 7 and 4 for 5, 10
    // and 15 minutes, so 15 minutes wins. A width of 480 gives 150, which drops below 5 only at
    // one hour.
    for (TSPTimeScale scale : kScales)
        if (72000 / width / MinutesPerRow(scale) < 5)
            return scale;
    return TSPTimeScale::ts1Hour;
}

} // namespace

TZVOneVerticalDayPlanner::TZVOneVerticalDayPlanner(QWidget* parent) : TSPBasePlanner(parent)
{
    resize(480, 40);
    setMinimumHeight(40);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetHeaderRows(1);
    SetBackgroundColor(Qt::green);
    SetSelectionFlow(TSPSelectionFlow::sfHorizontal);
    SetActive(true);
    m_date = DayNumber(Today());
    // While this is false, BuildDisplay, ResourcesChanged and UpdateRowMetrics return at once, so
    // the setters above cannot build a half-prepared planner. The calls below need it to be true.
    m_constructed = true;
    SetFitRows(true);
    SetTimeScale(TSPTimeScale::ts15Minutes);
    ResourcesChanged();
    UpdateMetrics();
}

// The value may carry a time of day. The code that needs the day takes its floor.
void TZVOneVerticalDayPlanner::SetDate(TDateTime value)
{
    if (m_date == value)
        return;
    m_date = value;
    BuildDisplay();
}

void TZVOneVerticalDayPlanner::SetShowTemplate(bool value)
{
    if (m_showTemplate == value)
        return;
    m_showTemplate = value;
    BuildDisplay();
}

// With an empty caption paintEvent composes one from the resource's name and the date.
void TZVOneVerticalDayPlanner::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    UpdateRowMetrics();
    viewport()->update();
}

// With FitRows on, the slot count change runs UpdateRowMetrics, which may replace this scale with
// the one that suits the width.
void TZVOneVerticalDayPlanner::SetTimeScale(TSPTimeScale value)
{
    if (m_timeScale == value)
        return;
    // The selection is held as columns, and a column means another time under a new scale: column
    // 8 is 2:00 with 15-minute slots but 4:00 with 30-minute ones.
    ClearSelectionChanged();
    m_timeScale = value;
    // A full day of 15-minute slots makes 4 * 24 = 96. Rounding absorbs the small error of day
    // fractions.
    SetSlotCount(static_cast<int>(std::lround(RowsPerHour(value) * 24 * (m_dayEnd - m_dayStart))));
    BuildDisplay();
    // Brings the start of the active day to the left edge. The added kOneMSec keeps a quotient
    // just under a whole number from being floored to the slot before.
    ScrollToSlot(static_cast<int>(std::floor((m_activeDayStart - m_dayStart + kOneMSec) / (MinutesPerSlot() * kOneMinute))));
}

void TZVOneVerticalDayPlanner::SetSlotCount(int value)
{
    if (m_slotCount == value)
        return;
    m_slotCount = value;
    // Both arrays must have the new size before UpdateRowMetrics fills them by slot index.
    m_slotWidths.resize(value);
    m_slotLefts.resize(value);
    SetColumns(QVector<TSPPlannerColumn>(value));
    UpdateRowMetrics();
    viewport()->update();
}

// Stacks the areas from the bottom up: labels, a free pixel row, the cells and the caption. With a
// client height of 100 and labels 30 high, the labels take rows 70 to 99 and the cells end at 68.
void TZVOneVerticalDayPlanner::UpdateLayout()
{
    TSPBasePlanner::UpdateLayout();
    m_labelHeight = m_labelLines * LineHeight();
    const QRect client = viewport()->rect();
    m_labelArea = QRect(QPoint(client.left(), client.bottom() + 1 - m_labelHeight), client.bottomRight());
    m_cellsArea = QRect(client.topLeft(), QPoint(client.right(), client.bottom() - m_labelHeight - 1));
    // Judged by the height before the caption is taken off, so a caption appears from 21 pixels of
    // cell height.
    m_captionShown = m_cellsArea.height() > 20;
    m_captionArea = QRect();
    if (m_captionShown) {
        m_captionArea = QRect(client.left(), client.top(), client.width(), LineHeight() + 3);
        // The caption's room comes out of the cells, which now begin right below it.
        m_cellsArea.setTop(m_captionArea.bottom() + 1);
    }
}

// Turns the width of the cells area into slot widths and left edges, so the layout must be up to
// date first. In fit mode the width also picks the time scale.
void TZVOneVerticalDayPlanner::UpdateRowMetrics()
{
    if (!m_constructed)
        return;
    const int width = m_cellsArea.width();
    if (FitRows()) {
        const TSPTimeScale scale = ScaleForWidth(width);
        if (scale != m_timeScale) {
            // Stored before SetSlotCount, which calls back into this method. The inner call then
            // finds the scale unchanged and goes on to the widths instead of recursing again.
            m_timeScale = scale;
            SetSlotCount(RowsPerHour(scale) * 24);
            ResourcesChanged();
            viewport()->update();
        }
        m_slotWidths = ShareOut(std::max(0, width), m_slotCount);
    } else {
        // Without fitting, a slot has a fixed width, two character widths plus 6 pixels, and the
        // day may need scrolling.
        std::fill(m_slotWidths.begin(), m_slotWidths.end(), CharWidth() * 2 + 6);
    }
    // Left edges are running sums, so slots may differ in width: 10, 10 and 11 start at 0, 10 and
    // 20.
    int left = 0;
    for (int i = 0; i < m_slotCount; ++i) {
        m_slotLefts[i] = left;
        left += m_slotWidths[i];
    }
    // Clamps the first slot again, since the slot count or the widths may have changed.
    ScrollToSlot(m_firstSlot);
}

// Counts whole slots by the width of the first one. With no slots that width reads as 0, and the
// answer is 0 without dividing.
int TZVOneVerticalDayPlanner::VisibleSlots() const
{
    const int width = m_slotWidths.value(0);
    return width > 0 ? m_cellsArea.width() / width : 0;
}

// Keeps the last slot at the right edge at most: with 96 slots and 40 visible the first slot ends
// at 56. When more fit than exist the limit is negative and the outer max makes it 0.
void TZVOneVerticalDayPlanner::ScrollToSlot(int slot)
{
    m_firstSlot = FitRows() ? 0 : std::max(0, std::min(slot, m_slotCount - VisibleSlots()));
    UpdateScrollBar();
    viewport()->update(m_cellsArea.united(m_labelArea));
}

void TZVOneVerticalDayPlanner::UpdateScrollBar()
{
    QScrollBar* bar = horizontalScrollBar();
    // Setting the value would otherwise signal a scroll, and scrollContentsBy would call
    // ScrollToSlot and come back here.
    const QSignalBlocker blocker(bar);
    setHorizontalScrollBarPolicy(FitRows() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    if (FitRows()) {
        bar->setRange(0, 0);
        return;
    }
    bar->setRange(0, std::max(0, m_slotCount - VisibleSlots()));
    bar->setPageStep(std::max(1, VisibleSlots()));
    bar->setSingleStep(1);
    bar->setValue(m_firstSlot);
}

// The bar counts in slots, so its value is the first slot and the pixel distances are not needed.
void TZVOneVerticalDayPlanner::scrollContentsBy(int, int)
{
    ScrollToSlot(horizontalScrollBar()->value());
}

void TZVOneVerticalDayPlanner::wheelEvent(QWheelEvent* event)
{
    // Accepting the event without acting keeps the wheel from scrolling the strip and from passing
    // on to the parent.
    event->accept();
}

// Finds the slot of a minute, counted from the first visible slot, and the pixel offset inside it.
// With 15-minute slots 12 pixels wide and first slot 30, 10:20 is minute 620, slot 41, so 11 and
// offset 4. For a minute scrolled off to the left it answers false and leaves the offset as it
// was.
bool TZVOneVerticalDayPlanner::SlotAt(int minuteOfDay, int& slot, int& offset) const
{
    const int minutes = MinutesPerSlot();
    slot = minuteOfDay / minutes - m_firstSlot;
    if (slot >= 0)
        offset = (minuteOfDay % minutes) * m_slotWidths.value(slot + m_firstSlot) / minutes;
    return slot >= 0;
}

// Takes a slot counted from the start of the day and measures from the first visible one, so slots
// scrolled off to the left give negative values.
int TZVOneVerticalDayPlanner::SlotLeft(int slot) const
{
    const int first = m_slotLefts.value(m_firstSlot);
    if (slot < 0)
        return slot * m_slotWidths.value(0) - first;
    // The slot after the last one gives the right end of the day, which the painting uses as its
    // border.
    if (slot >= m_slotCount)
        return m_slotLefts.value(m_slotCount - 1) + m_slotWidths.value(m_slotCount - 1) - first;
    return m_slotLefts[slot] - first;
}

// Requests the day's items, and its templates where the source has them, before the lists are
// refilled. Any time of day in m_date is cut off for the request.
void TZVOneVerticalDayPlanner::BuildDisplay()
{
    if (!m_constructed)
        return;
    if (ResourceCount() > 0) {
        const TDateTime day = std::floor(m_date);
        RequestRange(Resource(0), day, day);
        if (auto* templates = dynamic_cast<TSPTemplateSource*>(Source()))
            templates->RequestTemplateRange(Resource(0), false, day, day);
    }
    ResourcesChanged();
}

void TZVOneVerticalDayPlanner::ResourcesChanged()
{
    if (!m_constructed)
        return;
    const TDateTime start = std::floor(m_date) + m_dayStart;
    // Both lists need the start and the slot length before items are added, because items are
    // placed in slots by them. The all-day list has no slots to place items in.
    for (TSPDisplayItems* list : {&m_timedList, &m_templateList}) {
        list->SetStartDate(start);
        list->SetRowDuration(MinutesPerSlot() * kOneMinute);
    }
    m_labelLines = 2;
    RebuildTemplates();
    RebuildItems();
    TSPBasePlanner::ResourcesChanged();
}

// Refills the timed and all-day lists but not the templates, which are refilled by
// ResourcesChanged.
void TZVOneVerticalDayPlanner::SourceChanged()
{
    TSPBasePlanner::SourceChanged();
    if (m_constructed)
        RebuildItems();
}

// Sorts the source's items into the timed and all-day lists, matching them to the shown resources
// by ResourceID.
void TZVOneVerticalDayPlanner::RebuildItems()
{
    if (!Source())
        return;
    m_timedList.BeginUpdate();
    m_timedList.Clear();
    m_allDayList.BeginUpdate();
    m_allDayList.Clear();
    const TDateTime day = std::floor(m_date);
    for (TSPPlanItem* item : Source()->Items()) {
        for (int r = 0; r < ResourceCount(); ++r) {
            if (Resource(r).ResourceID != item->ResourceID())
                continue;
            // State 4 leaves the item out, 3 sends it to the all-day list, 0 marks it as Other,
            // which PaintItem draws in grey, and 5 gives it no colour of its own.
            const int state = ResourceItemState(item, r);
            if (state == 4)
                continue;
            // All-day items are taken without a date test. Others must overlap the day: one that
            // ends exactly at its first midnight is left out, one that runs from the evening
            // before until 1:00 is shown.
            if (state == 3) {
                m_allDayList.Add(item);
            } else if (day < item->EndTime() && day + 1 > item->StartTime()) {
                TSPDisplayItem& added = m_timedList.Add(item);
                added.Other = state == 0;
                added.ColorOverride = state == 5 ? QColor() : item->Color();
            }
        }
    }
    m_allDayList.EndUpdate();
    m_timedList.EndUpdate();
    InvalidateCells();
}

void TZVOneVerticalDayPlanner::RebuildTemplates()
{
    auto* templates = dynamic_cast<TSPTemplateSource*>(Source());
    if (!templates)
        return;
    m_templateList.BeginUpdate();
    m_templateList.Clear();
    const TDateTime day = std::floor(m_date);
    for (int i = 0; i < templates->TemplateItemCount(); ++i) {
        TSPPlanItem* slot = templates->GetTemplateItem(i);
        // The same overlap test as for items, together with a check whether the name is to be
        // shown.
        if (IsItemVisibleByName(slot) && day < slot->EndTime() && day + 1 > slot->StartTime())
            m_templateList.Add(slot).ColorOverride = slot->Color();
    }
    m_templateList.EndUpdate();
}

// Columns count from midnight: column 37 with 15-minute slots is minute 555, so 9:15 to 9:30. The
// row does not matter.
void TZVOneVerticalDayPlanner::GetCellDates(int col, int, TDateTime& startDate, TDateTime& endDate) const
{
    startDate = std::floor(m_date) + col * MinutesPerSlot() / 1440.0;
    endDate = startDate + MinutesPerSlot() / 1440.0;
}

const TSPPlannerResource* TZVOneVerticalDayPlanner::GetCellResource(int, int row) const
{
    return row == 0 && ResourceCount() > 0 ? &Resource(0) : nullptr;
}

// Rejects what CellAt gives for a point outside, since its row of -2 becomes the column. A point
// to the right of the last slot gives m_slotCount, which is refused too.
bool TZVOneVerticalDayPlanner::IsValidCell(int col, int row) const
{
    return col >= 0 && col < m_slotCount && row >= -1 && row <= 0;
}

void TZVOneVerticalDayPlanner::CellAt(int x, int y, QRect& rect, int& row, int& col) const
{
    // These values stay for a point outside the cells, and ItemAt recognises it by the negative
    // column.
    col = -1;
    row = -2;
    rect = QRect();
    if (!m_cellsArea.contains(x, y))
        return;
    col = 0;
    int left = m_cellsArea.left();
    int slot = m_firstSlot;
    // Walks right from the first visible slot, adding widths until the slot that holds x is
    // reached.
    while (slot < m_slotCount && left + m_slotWidths[slot] <= x) {
        left += m_slotWidths[slot];
        ++slot;
    }
    row = slot; // the slot answers as the row; the mouse handling exchanges them
    rect = QRect(left, m_cellsArea.top(), m_slotWidths.value(slot), m_cellsArea.height());
}

// The part of the cells left for items. The template strip, when shown, takes its height plus one
// free pixel off the bottom.
QRect TZVOneVerticalDayPlanner::ItemsArea() const
{
    QRect area = m_cellsArea;
    if (TemplateStripShown())
        area.setBottom(area.bottom() - kTemplateStripHeight - 1);
    return area;
}

// Gives the rectangle for painting and hit testing. The flags report that the item goes on before
// or after the shown day, so its box is cut at that side.
void TZVOneVerticalDayPlanner::GetDisplayItemRect(const TSPDisplayItem& displayItem, int, bool& extendsBefore, bool& extendsAfter,
                                                  QRect& rect, int) const
{
    const int startSlot = std::max(0, displayItem.StartRow);
    const int endSlot = std::min(m_slotCount - 1, displayItem.EndRow);
    extendsBefore = displayItem.StartRow < 0;
    extendsAfter = displayItem.EndRow > m_slotCount - 1;
    const int left = m_cellsArea.left() + SlotLeft(startSlot);
    const int right = m_cellsArea.left() + SlotLeft(endSlot) + m_slotWidths.value(endSlot) - 1;
    const quint8 kind = displayItem.Item->Kind();
    // Template slots lie in the strip along the bottom at its full height, without lanes.
    if ((kind == TSPPlanItem::kKindTemplateSlot || kind == TSPPlanItem::kKindTemplateSlotAlt) && TemplateStripShown()) {
        rect = QRect(QPoint(left, m_cellsArea.bottom() - kTemplateStripHeight + 1), QPoint(right, m_cellsArea.bottom()));
        return;
    }
    const QRect area = ItemsArea().adjusted(0, 1, 0, -1);
    // For an area 63 high and 3 lanes a lane is (63 - 3) / 3 = 20. Lane 1 then runs from 20 to 37
    // and lane 2 starts at 40, which leaves 2 pixels between them. With a LaneCount of 0 the item
    // gets the whole height.
    const int laneHeight = displayItem.LaneCount > 0 ? (area.height() - 3) / displayItem.LaneCount : area.height();
    const int top = area.top() + laneHeight * displayItem.Lane;
    // An item may span several lanes; one whose LaneEnd equals its Lane still gets one.
    const int bottom = top + laneHeight * std::max(1, displayItem.LaneEnd - displayItem.Lane) - 3;
    rect = QRect(QPoint(left, top), QPoint(right, bottom));
}

// Compares slots across and pixels down, so the whole slot belongs to an item even where PaintItem
// draws its box over a fraction of it. The first match in list order is returned.
TSPPlanItem* TZVOneVerticalDayPlanner::ItemAt(int x, int y) const
{
    int row = 0;
    int col = 0;
    CellAtPoint(x, y, row, col);
    if (col < 0)
        return nullptr;
    // The row is not exchanged here, so it still holds the slot.
    const int slot = row;
    const bool inStrip = TemplateStripShown() && y > m_cellsArea.bottom() - kTemplateStripHeight;
    const TSPDisplayItems& list = inStrip ? m_templateList : m_timedList;
    for (int i = 0; i < list.Count(); ++i) {
        const TSPDisplayItem& displayItem = list.Items(i);
        if (displayItem.StartRow > slot || slot > displayItem.EndRow)
            continue;
        bool before = false;
        bool after = false;
        QRect rect;
        GetDisplayItemRect(displayItem, 0, before, after, rect, 0);
        if (rect.top() <= y && y <= rect.bottom())
            return displayItem.Item;
    }
    return nullptr;
}

// Looks in the timed list alone, so a template slot is not found and cannot be dragged. The result
// points into the list and must not be kept over a rebuild.
const TSPDisplayItem* TZVOneVerticalDayPlanner::FindDisplayItem(const TSPPlanItem* item, int, int) const
{
    for (int i = 0; i < m_timedList.Count(); ++i) {
        const TSPPlanItem* shown = m_timedList.Items(i).Item;
        // A different object with the same ItemID is accepted as the same item. Empty ids are left
        // out, or two items without an id would match each other.
        if (shown == item || (!item->ItemID.isEmpty() && shown->ItemID == item->ItemID))
            return &m_timedList.Items(i);
    }
    return nullptr;
}

// The outer three pixels at each side are resize edges: a box from 100 to 150 has them at 100 to
// 102 and 148 to 150. A side cut off by the day's border is no edge, because the item's real end
// is not there.
quint8 TZVOneVerticalDayPlanner::HitTestItem(const TSPPlanItem* item, QPoint point) const
{
    const TSPDisplayItem* displayItem = FindDisplayItem(item, 0, 0);
    if (!displayItem)
        return hzNone;
    bool before = false;
    bool after = false;
    QRect rect;
    GetDisplayItemRect(*displayItem, 0, before, after, rect, 0);
    if (!rect.contains(point))
        return hzNone;
    if (point.x() < rect.left() + 3 && !before)
        return hzLeftEdge;
    if (point.x() > rect.right() - 3 && !after)
        return hzRightEdge;
    return hzBody;
}

void TZVOneVerticalDayPlanner::paintEvent(QPaintEvent*)
{
    // While the source is being updated nothing is drawn, as the lists may not match its items
    // yet.
    if (!Source() || Source()->IsUpdating())
        return;
    QPainter painter(viewport());
    painter.setFont(font());
    PaintRowHeader(painter, m_labelArea);
    if (m_cellsArea.height() > 0)
        PaintCells(painter, m_cellsArea);
    if (!m_captionShown)
        return;
    FillAreaBackground(painter, m_captionArea);
    QString caption = m_caption;
    // Trimming removes the leading spaces when the resource has no name.
    if (caption.isEmpty() && ResourceCount() > 0)
        caption = (Resource(0).Name() + QStringLiteral("   ") + DateToShortStr(DateOf(m_date))).trimmed();
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(m_captionArea.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

void TZVOneVerticalDayPlanner::PaintRowHeader(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    FillAreaBackground(painter, rect);
    QFont labelFont = font();
    labelFont.setPointSizeF(labelFont.pointSizeF() + 2);
    painter.setFont(labelFont);
    painter.setPen(palette().color(QPalette::WindowText));
    const bool hourly = m_timeScale == TSPTimeScale::ts1Hour;
    const int perHour = RowsPerHour(m_timeScale);
    for (int slot = m_firstSlot; slot < m_slotCount; ++slot) {
        const int x = rect.left() + SlotLeft(slot);
        if (x > rect.right())
            break;
        // With 15-minute slots each fourth tick is a long one with the hour beside it; the others
        // are 3 pixels long.
        const bool hourStart = slot % perHour == 0;
        const int tick = hourly || hourStart ? rect.height() / 2 : 3;
        painter.drawLine(x, rect.top(), x, rect.top() + tick);
        if (hourly || hourStart) {
            const int hour = slot * MinutesPerSlot() / 60;
            // An hour number begins at its first slot and may run over the next one, since one
            // slot is often too narrow for it. In the hourly scale it has its own slot.
            const int boxWidth = hourly ? m_slotWidths[slot] : 2 * m_slotWidths[slot];
            painter.drawText(QRect(x + 1, rect.top() + 1, boxWidth, rect.height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
                             hourly ? HourLabel(hour) : QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
        }
    }
    // The loop draws the left side of the slots, so the end of the day needs a closing tick.
    const int end = rect.left() + SlotLeft(m_slotCount);
    painter.drawLine(end, rect.top(), end, rect.top() + rect.height() / 2);
    painter.setFont(font());
}

// Paints in layers into a buffer, later ones covering earlier ones: background, working hours,
// selection, grid lines, items, the current time and the template strip.
void TZVOneVerticalDayPlanner::PaintCells(QPainter& painter, const QRect& rect)
{
    // The buffer is as large as the viewport, so the same coordinates serve in both and the last
    // call can copy just the cells.
    FitBuffer(m_buffer, viewport()->size());
    QPainter buffer(&m_buffer);
    buffer.setClipRect(rect);
    const QRect area = ItemsArea();
    buffer.fillRect(rect, Qt::white);
    const QColor working = !Active() || ResourceCount() == 0 ? QColor(Qt::gray) : BackgroundColor();
    const int dayEnd = rect.left() + SlotLeft(m_slotCount);
    // The whole day is filled as non-working time first, and the working hours are laid over it.
    FillTintedCell(buffer, QRect(QPoint(rect.left(), area.top()), QPoint(dayEnd - 1, area.bottom())), false, false, working);
    int startSlot = 0;
    int startOffset = 0;
    int endSlot = 0;
    int endOffset = 0;
    // When the working day starts left of the first visible slot, its band begins at the edge of
    // the area.
    const bool startShown = SlotAt(static_cast<int>(std::lround(m_activeDayStart * 1440)), startSlot, startOffset);
    SlotAt(static_cast<int>(std::lround(m_activeDayEnd * 1440)), endSlot, endOffset);
    const int workLeft = startShown ? rect.left() + SlotLeft(startSlot + m_firstSlot) + startOffset : rect.left();
    const int workRight = rect.left() + SlotLeft(endSlot + m_firstSlot) + endOffset;
    // If the working day ended before the first visible slot, the right side lies left of the area
    // and no band is drawn.
    if (workRight > workLeft)
        FillTintedCell(buffer, QRect(QPoint(workLeft, area.top()), QPoint(workRight - 1, area.bottom())), false, true, working);
    if (dayEnd <= rect.right())
        buffer.fillRect(QRect(QPoint(dayEnd, rect.top()), rect.bottomRight()), palette().color(QPalette::Button));
    // Cells are highlighted while the planner has the focus and no item is selected.
    if (hasFocus() && SelectedCount() == 0 && SelectionChanged())
        for (int slot = std::max(SelStartCol(), m_firstSlot); slot <= SelEndCol() && slot < m_slotCount; ++slot)
            buffer.fillRect(QRect(rect.left() + SlotLeft(slot), area.top(), m_slotWidths[slot], area.height()),
                            palette().color(QPalette::Highlight));
    const int perHour = RowsPerHour(m_timeScale);
    for (int slot = m_firstSlot; slot < m_slotCount; ++slot) {
        const int right = rect.left() + SlotLeft(slot) + m_slotWidths[slot] - 1;
        if (right - m_slotWidths[slot] > rect.right())
            break;
        // The line at the right side of a slot closes an hour when the next slot begins one: slots
        // 3, 7 and 11 with 15 minutes each.
        FillCellBackground(buffer, QRect(right, area.top(), 1, area.height()), false, (slot + 1) % perHour == 0, working);
    }
    for (int i = 0; i < m_timedList.Count(); ++i)
        if (m_timedList.Items(i).EndRow >= m_firstSlot - 1)
            PaintItem(buffer, m_timedList.Items(i));
    const QDateTime now = Now();
    // The line for the current time appears when the shown day is today and that time is not
    // scrolled off to the left.
    if (DateOf(m_date) == now.date()) {
        int slot = 0;
        int offset = 0;
        if (SlotAt(now.time().hour() * 60 + now.time().minute(), slot, offset)) {
            const int x = rect.left() + SlotLeft(slot + m_firstSlot) + offset;
            buffer.fillRect(QRect(x, area.top(), 2, area.height()), Qt::red);
            buffer.fillRect(QRect(x + 2, area.top(), 2, area.height()), QColor(0, 0, 0, 60));
        }
    }
    if (TemplateStripShown())
        PaintTemplateStrip(buffer, QRect(QPoint(rect.left(), rect.bottom() - kTemplateStripHeight + 1), rect.bottomRight()));
    // Painting on the buffer has to end before it is drawn to the viewport.
    buffer.end();
    painter.drawPixmap(rect.topLeft(), m_buffer, rect);
}

void TZVOneVerticalDayPlanner::PaintItem(QPainter& painter, const TSPDisplayItem& displayItem)
{
    bool before = false;
    bool after = false;
    QRect rect;
    GetDisplayItemRect(displayItem, 0, before, after, rect, 0);
    TSPPlanItem* item = displayItem.Item;
    const bool selected = IsItemSelected(item);
    // A true answer means the item has been drawn already, and the standard look below is skipped.
    if (DoDrawItem(item, painter, rect, before, after, selected, item == HotItem(), m_cellsArea))
        return;
    const int startWidth = m_slotWidths.value(std::max(0, displayItem.StartRow));
    const int endWidth = m_slotWidths.value(std::min(m_slotCount - 1, displayItem.EndRow));
    // Trims the box from whole slots to the real times: a slot 12 wide with StartFraction 0.5
    // moves the left side by 6, and EndFraction 0.75 takes 3 off the right. A side cut off by the
    // day's border is not trimmed.
    if (!before)
        rect.setLeft(rect.left() + static_cast<int>(displayItem.StartFraction * startWidth));
    if (!after)
        rect.setRight(rect.right() - static_cast<int>((1 - displayItem.EndFraction) * endWidth));
    const QColor colour = displayItem.DrawColor();
    QColor fill = colour.isValid() ? BlendColors(colour, Qt::white) : QColor(Qt::white);
    if (displayItem.Other)
        fill = BlendColors(Qt::gray, Qt::white);
    painter.fillRect(rect, fill);
    painter.setPen(selected ? QColor(Qt::red) : (colour.isValid() ? colour : QColor(Qt::gray)));
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches one pixel past its rectangle at the right and bottom, so
    // it is made smaller to stay within the fill.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QRect tab(rect.left() + 1, rect.top() + 1, std::min(kMaxTabWidth, rect.width() - 2), rect.height() - 2);
    // A box of two pixels or less leaves no room for the tab and its icons.
    if (tab.width() > 0) {
        painter.fillRect(tab, BlendColors(fill, Qt::white));
        painter.drawLine(tab.right() + 1, tab.top(), tab.right() + 1, tab.bottom());
        DrawIcons(painter, tab, isRightToLeft(), item->Icons(), Source() ? Source()->Images() : nullptr);
    }
    DrawShadow(painter, rect);
}

void TZVOneVerticalDayPlanner::PaintTemplateStrip(QPainter& painter, const QRect& strip)
{
    painter.fillRect(strip, palette().color(QPalette::Button));
    for (int i = 0; i < m_templateList.Count(); ++i) {
        const TSPDisplayItem& slot = m_templateList.Items(i);
        bool before = false;
        bool after = false;
        QRect rect;
        // The template kinds make this return a place in the strip, at the same horizontal
        // position as the slots above it.
        GetDisplayItemRect(slot, 0, before, after, rect, 0);
        const QColor colour = slot.DrawColor();
        painter.fillRect(rect, colour.isValid() ? colour : QColor(Qt::white));
        const bool alternative = slot.Item->Kind() == TSPPlanItem::kKindTemplateSlotAlt;
        if (alternative)
            painter.fillRect(rect, QBrush(Qt::black, Qt::DiagCrossPattern));
        painter.setPen(alternative ? QColor(Qt::black) : QColor(Qt::gray));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        const int count = slot.Item->SlotCount();
        // Marks the inner borders of the appointments in a template: width 120 and count 4 give
        // lines at 30, 60 and 90. A count of 0 or 1 draws none, and the division is not reached.
        for (int s = 1; s < count; ++s) {
            const int x = rect.left() + rect.width() * s / count;
            painter.drawLine(x, rect.top(), x, rect.bottom());
        }
    }
}

} // namespace qor
