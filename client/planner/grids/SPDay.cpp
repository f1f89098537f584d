/*
 * Shows a calendar grid whose columns are days, or days crossed with resources, and whose rows are
 * equal slices of a day. A change of date, view, show mode or scale goes through BuildDisplay,
 * which settles the date range and requests its data, then ResourcesChanged, which creates the
 * columns and their lists, and then the rebuild methods, which sort plan items into those lists.
 * Painting and hit testing work from the lists. ColumnOf and its two inverses tie column numbers
 * to days and resources. While m_building is set, BuildDisplay and ResourcesChanged do nothing.
 */
#include "SPDay.h"

#include "SPDrawing.h"
#include "SPMonth.h"
#include "SPTemplateSource.h"

#include "DateUtils.h"
#include "Error.h"
#include "ImageList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Column width in pixels up to which AfterLayout gives up the time bar, leaving the whole width to
// the items.
constexpr int kSmallColumn = 35;
// Index into the image list of the source. PaintHeader checks it against the list before drawing,
// so a shorter list just shows no image.
constexpr int kTemplateOverrideImage = 44;
// Day 0 of the OLE date scale. A TDateTime counts days from here with the time of day as its
// fraction, so 46083.375 is 9:00 on 2 March 2026.
const QDate kDayZero(1899, 12, 30);
const QColor kWeekendColor(Qt::red);

bool IsWeekend(const QDate& date)
{
    // Qt numbers the days from Monday = 1 to Sunday = 7, so this takes in 6 and 7.
    return date.dayOfWeek() >= Qt::Saturday;
}

// The named modes have a fixed length. vmDays hands back the count passed in, so a count chosen
// through SetDayCount is kept.
int DaysOfView(TSPDayViewMode mode, int dayCount)
{
    switch (mode) {
    case TSPDayViewMode::vmOneDay: return 1;
    case TSPDayViewMode::vmWorkWeek: return 5;
    case TSPDayViewMode::vmLongWorkWeek: return 6;
    case TSPDayViewMode::vmWeek: return 7;
    case TSPDayViewMode::vmDays: break;
    }
    return dayCount;
}

QString ResourceKey(int unitID, int resourceID)
{
    // The colon keeps pairs apart: unit 1 with resource 23 gives "1:23" and unit 12 with resource
    // 3 gives "12:3", where bare digits would give "123" for both.
    return QString::number(unitID) + u':' + QString::number(resourceID);
}

// Text cut at a word boundary with an ellipsis where it does not fit (at a character where
// the first word alone does not fit).
QString FitText(const QString& text, const QFontMetrics& metrics, int width)
{
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    // Nothing was cut, or at most the ellipsis itself is left, so there is no word boundary to go
    // back to.
    if (elided == text || elided.size() < 2)
        return elided;
    // Takes off the ellipsis to look for the last space. "Visit Lund, Ka…" becomes "Visit Lund,
    // Ka", is cut at the space at index 11 and ends as "Visit Lund,…".
    const QString kept = elided.left(elided.size() - 1);
    const int space = kept.lastIndexOf(u' ');
    return space > 0 ? kept.left(space) + QStringLiteral("…") : elided;
}

} // namespace

int MinutesPerRow(TSPTimeScale scale)
{
    // Indexed by the value of the enum, so the order must follow TSPTimeScale. The entries divide
    // 60 evenly; one that did not would lose its remainder in RowsPerHour.
    static constexpr int kMinutes[] = {5, 10, 15, 20, 30, 60};
    return kMinutes[static_cast<int>(scale)];
}

int RowsPerHour(TSPTimeScale scale)
{
    return 60 / MinutesPerRow(scale);
}

QDate DateOf(TDateTime value)
{
    // floor rounds down below zero as well, where a plain cast would round towards zero: -0.5
    // belongs to day -1, not to day 0.
    return kDayZero.addDays(static_cast<qint64>(std::floor(value)));
}

TDateTime DayNumber(const QDate& date)
{
    return static_cast<TDateTime>(kDayZero.daysTo(date));
}

// Sets the scale under m_building, so that SetTimeScale works out the row count while its call of
// BuildDisplay returns at once. The one real build follows when the fields are set.
TSPDayPlanner::TSPDayPlanner(QWidget* parent) : TSPBasePlanner(parent)
{
    resize(160, 120);
    SetHeaderRows(1);
    SetActive(true);
    m_date = DayNumber(QDate::currentDate());
    m_building = true;
    m_timeScale = TSPTimeScale::ts1Hour; // so that the next line takes effect
    SetTimeScale(TSPTimeScale::ts30Minutes);
    m_building = false;
    BuildDisplay();
}

TSPTemplateSource* TSPDayPlanner::TemplateSource() const
{
    // Null without a source and for a source that has no templates, so callers test the result
    // before they use it.
    return dynamic_cast<TSPTemplateSource*>(Source());
}

// In the views longer than one day BuildDisplay may move m_date to another day of the week.
// Setting the same Wednesday twice therefore passes the test for equality and builds again.
void TSPDayPlanner::SetDate(TDateTime value)
{
    if (m_date == value)
        return;
    m_date = value;
    BuildDisplay();
}

void TSPDayPlanner::SetDayCount(int value)
{
    // Keeps the count at 1 or more, as DayOfColumn and ResourceOfColumn divide by it.
    value = std::max(1, value);
    // An equal count still has to go on when another mode is active, since this call also switches
    // to vmDays.
    if (m_dayCount == value && m_viewMode == TSPDayViewMode::vmDays)
        return;
    m_dayCount = value;
    m_viewMode = TSPDayViewMode::vmDays;
    BuildDisplay();
}

void TSPDayPlanner::SetViewMode(TSPDayViewMode value)
{
    if (m_viewMode == value)
        return;
    m_viewMode = value;
    BuildDisplay();
}

void TSPDayPlanner::SetShowMode(TZVDayShowMode value)
{
    if (m_showMode == value)
        return;
    m_showMode = value;
    BuildDisplay();
}

void TSPDayPlanner::SetTimeScale(TSPTimeScale value)
{
    if (m_timeScale == value)
        return;
    // Row numbers mean other times after the change. With the flag cleared, PaintColumn paints no
    // selected cells until the selection changes again.
    ClearSelectionChanged();
    m_timeScale = value;
    // A full day in 30-minute rows gives 2 * 24 * 1 = 48. lround absorbs the small error that day
    // limits held as fractions can bring. The row count must be right before BuildDisplay fills
    // the lists.
    SetRowCount(static_cast<int>(std::lround(RowsPerHour(value) * 24 * (m_dayEnd - m_dayStart))));
    BuildDisplay();
    ScrollToWorkingTime();
}

void TSPDayPlanner::ScrollToWorkingTime()
{
    const TDateTime rowLength = MinutesPerRow(m_timeScale) * kOneMinute;
    // With the day starting at 0:00 and 30-minute rows, 8:00 gives row 16. The added millisecond
    // keeps floor from landing on row 15 when the division comes out a hair below 16.
    ScrollTo(static_cast<int>(std::floor((m_activeDayStart - m_dayStart + kOneMSec) / rowLength)));
}

void TSPDayPlanner::SetActiveDayStart(TDateTime value)
{
    if (m_activeDayStart == value)
        return;
    m_activeDayStart = value;
    // Compares the times of day only. A start later than the end pulls the end along, so the order
    // that SetActiveDayEnd insists on also holds after this setter.
    if (value - std::floor(value) > m_activeDayEnd - std::floor(m_activeDayEnd))
        m_activeDayEnd = value;
    ScrollToWorkingTime();
    viewport()->update();
}

void TSPDayPlanner::SetActiveDayEnd(TDateTime value)
{
    // Throws before a field is changed, so the old working time stays in force. Equal times of day
    // are accepted.
    if (value - std::floor(value) < m_activeDayStart - std::floor(m_activeDayStart))
        throw Exception(QCoreApplication::translate("TSPDayPlanner", "ActiveDayEnd cannot be smaller than ActiveDayStart"));
    if (m_activeDayEnd == value)
        return;
    m_activeDayEnd = value;
    viewport()->update();
}

// Tells whether columns are split by resource. By date this takes at least two resources, as one
// would only repeat the day. By resource one is enough, because its name then heads the group.
// Callers rely on a true result meaning that ResourceCount is not zero.
bool TSPDayPlanner::Grouped() const
{
    const int resources = ResourceCount();
    return (GroupBy() == TSPGroupBy::grDate && resources > 1) || (GroupBy() == TSPGroupBy::grResource && resources > 0);
}

// With 5 days and 3 resources, day 1 of resource 2 is column 1 * 3 + 2 = 5 when grouped by date
// and 2 * 5 + 1 = 11 when grouped by resource. DayOfColumn and ResourceOfColumn must stay its
// exact inverses.
int TSPDayPlanner::ColumnOf(int day, int resource) const
{
    if (!Grouped())
        return day;
    return GroupBy() == TSPGroupBy::grDate ? day * ResourceCount() + resource : resource * m_dayCount + day;
}

// Undoes ColumnOf: with 5 days and 3 resources, column 5 by date gives 5 / 3 = 1 and column 11 by
// resource gives 11 % 5 = 1.
int TSPDayPlanner::DayOfColumn(int col) const
{
    if (!Grouped())
        return col;
    return GroupBy() == TSPGroupBy::grDate ? col / ResourceCount() : col % m_dayCount;
}

// Gives 0 when ungrouped, which is also the number of the single band of all-day items. It does
// not mean that a resource 0 exists.
int TSPDayPlanner::ResourceOfColumn(int col) const
{
    if (!Grouped())
        return 0;
    return GroupBy() == TSPGroupBy::grDate ? col % ResourceCount() : col / m_dayCount;
}

void TSPDayPlanner::WeekStartChanged()
{
    BuildDisplay();
    TSPBasePlanner::WeekStartChanged();
}

// Settles the day count and first day before it requests data, because the requested range and the
// lists both start at m_date. ResourcesChanged comes last and fills the grid from what the source
// holds by then.
void TSPDayPlanner::BuildDisplay()
{
    if (m_building)
        return;
    if (m_viewMode != TSPDayViewMode::vmDays)
        m_dayCount = DaysOfView(m_viewMode, m_dayCount);
    if (m_viewMode != TSPDayViewMode::vmOneDay) {
        // A Wednesday is 3 for Qt and 4 here. It goes back 4 - 2 = 2 days for weeks from Monday
        // and 4 - 1 = 3 days for weeks from Sunday. Whole days are taken off, so a time of day in
        // m_date stays.
        const int dayOfWeek = DateOf(m_date).dayOfWeek() % 7 + 1; // Sunday = 1
        m_date -= WeekStart() == TSPWeekStart::wsMonday ? dayOfWeek - 2 : dayOfWeek - 1;
    }
    const TDateTime first = std::floor(m_date);
    const TDateTime last = first + m_dayCount - 1;
    for (int i = 0; i < ResourceCount(); ++i) {
        // Appointments are requested only for the two modes that show them. Template data is
        // requested for every mode but the plain appointment view.
        if (m_showMode == TZVDayShowMode::smNormal || m_showMode == TZVDayShowMode::smAppointment)
            RequestRange(Resource(i), first, last);
        if (m_showMode != TZVDayShowMode::smAppointment)
            RequestTemplates(Resource(i), first, last);
    }
    ResourcesChanged();
}

void TSPDayPlanner::RequestTemplates(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate)
{
    TSPTemplateSource* templates = TemplateSource();
    if (!templates)
        return;
    Source()->BeginUpdate();
    templates->RequestTemplateRange(resource, false, fromDate, toDate);
    Source()->EndUpdate(true);
}

// Makes one timed list and one template list per column, and one all-day list and one period list
// per band, where a band is a resource, or the whole grid when ungrouped. Later code indexes these
// lists by column and band, so they must be sized before anything is placed.
void TSPDayPlanner::ResourcesChanged()
{
    if (m_building)
        return;
    const int resources = ResourceCount();
    const int columns = Grouped() ? m_dayCount * resources : m_dayCount;
    const int bands = Grouped() ? resources : 1;
    // The old lists go with all their display items, so a pointer from FindDisplayItem must not be
    // kept across this call.
    m_columnLists = std::vector<TSPDisplayItems>(static_cast<size_t>(columns));
    m_templateLists = std::vector<TSPDisplayItems>(static_cast<size_t>(columns));
    m_allDayLists = std::vector<TSPDisplayItems>(static_cast<size_t>(bands));
    m_periodLists = std::vector<TSPDisplayItems>(static_cast<size_t>(bands));
    const TDateTime first = std::floor(m_date);
    const TDateTime rowLength = MinutesPerRow(m_timeScale) * kOneMinute;
    QVector<TSPPlannerColumn> newColumns(columns);
    for (int col = 0; col < columns; ++col) {
        const int day = DayOfColumn(col);
        const TDateTime dayDate = first + day;
        const bool weekend = IsWeekend(DateOf(dayDate));
        TSPPlannerColumn& column = newColumns[col];
        if (Grouped()) {
            const TSPPlannerResource& resource = Resource(ResourceOfColumn(col));
            // The weekend colour takes precedence over the colour of the resource.
            column.BackColor = weekend ? kWeekendColor : resource.Color();
            if (GroupBy() == TSPGroupBy::grDate)
                column.Header = resource.Name();
        } else {
            column.BackColor = weekend ? kWeekendColor : QColor();
        }
        // Row 0 of a column starts at its day plus m_dayStart. GetCellDates reads these two values
        // back to turn a row into times, so both lists of a column get the same ones.
        m_columnLists[col].SetStartDate(dayDate + m_dayStart);
        m_columnLists[col].SetRowDuration(rowLength);
        m_templateLists[col].SetStartDate(dayDate + m_dayStart);
        m_templateLists[col].SetRowDuration(rowLength);
    }
    for (int band = 0; band < bands; ++band) {
        // These lists get a start date and no row duration. Their StartRow and EndRow are read as
        // day numbers from this date, as in AllDayRect.
        m_allDayLists[band].SetStartDate(first);
        m_periodLists[band].SetStartDate(first);
    }
    SetColumns(newColumns);
    // Needs a second pass: the title is fitted to the width of its column, and the Left and Right
    // of the columns can be read only after the first SetColumns.
    if (GroupBy() == TSPGroupBy::grDate && Grouped()) {
        const QFontMetrics metrics(font());
        for (int col = 0; col < columns; ++col) {
            const TSPPlannerColumn& column = Column(col);
            newColumns[col].Header = ResourceHeaderTitle(Resource(ResourceOfColumn(col)), metrics, column.Right - column.Left + 1);
        }
        SetColumns(newColumns);
    }
    UpdateHeader();
    TSPBasePlanner::ResourcesChanged();
}

// Settles the header rows and then refills the lists. RebuildItems comes last, since it sets the
// rows of the sub-header and ends with InvalidateCells.
void TSPDayPlanner::UpdateHeader()
{
    SetHeaderRows(Grouped() ? 2 : 1);
    SetSideChars(m_timeScale == TSPTimeScale::ts1Hour ? 8 : 10);
    if (m_showMode == TZVDayShowMode::smNormal || m_showMode == TZVDayShowMode::smTemplate)
        RebuildTemplates();
    RebuildItems();
}

void TSPDayPlanner::AfterLayout()
{
    // Only the first column is measured and its result goes for the whole grid: up to 35 pixels
    // gives no bar, anything wider a bar of 8 pixels.
    m_timeBarWidth = ColumnCount() > 0 && Column(0).Right - Column(0).Left + 1 <= kSmallColumn ? 0 : 8;
}

void TSPDayPlanner::SourceChanged()
{
    TSPBasePlanner::SourceChanged();
    if (!m_building)
        RebuildItems();
}

// Matches unit and resource together, so the same resource in another unit is not found here and
// gives -1. Ungrouped, everything belongs to band 0. RebuildItems compares appointments by
// resource alone and leaves the unit to PlaceItem.
int TSPDayPlanner::ResourceKeyIndex(const TSPPlanItem* item) const
{
    if (!Grouped())
        return 0;
    const QString key = ResourceKey(item->UnitID(), item->ResourceID());
    for (int i = 0; i < ResourceCount(); ++i)
        if (ResourceKey(Resource(i).UnitID, Resource(i).ResourceID) == key)
            return i;
    return -1;
}

// Picks what RebuildItems has to place: appointments, template items or visible slots, depending
// on the show mode. The result is only a first choice, since PlaceItem still drops what lies
// outside the days shown. A source without templates gives an empty list in the two template
// modes.
QList<TSPPlanItem*> TSPDayPlanner::CandidateItems(TDateTime rangeStart, TDateTime rangeEnd) const
{
    QList<TSPPlanItem*> result;
    TSPTemplateSource* templates = TemplateSource();
    switch (m_showMode) {
    case TZVDayShowMode::smNormal:
    case TZVDayShowMode::smAppointment:
        // Without a drag the whole list goes on, as PlaceItem checks the days anyway. During a
        // drag the range is narrowed here.
        if (!DragSource())
            return Source()->Items();
        for (TSPPlanItem* item : Source()->Items()) {
            // Stopping at the first item past the range relies on the source listing its items by
            // start time.
            if (item->StartTime() >= rangeEnd)
                break;
            if (item->EndTime() > rangeStart)
                result.append(item);
        }
        break;
    case TZVDayShowMode::smTemplate:
        for (int i = 0; templates && i < templates->TemplateItemCount(); ++i)
            result.append(templates->GetTemplateItem(i));
        break;
    case TZVDayShowMode::smPeriod:
        for (int i = 0; templates && i < templates->VisibleSlotCount(); ++i)
            result.append(templates->GetVisibleSlot(i));
        break;
    }
    return result;
}

// Puts an item into the lists of one resource, moved by offset days without changing its own
// times. Of the state, 4 leaves it out, 3 and 5 send it to the all-day band, and the rest go to
// the day columns. States 5 and 0 set Other, which the painting shows in another manner. Without
// resources only the all-day flag decides.
void TSPDayPlanner::PlaceItem(TSPPlanItem* item, int resourceIndex, TDateTime offset)
{
    const int state = ResourceCount() == 0 ? (item->AllDay() ? 3 : 2) : ResourceItemState(item, resourceIndex);
    if (state == 4)
        return;
    if (state == 3 || state == 5) {
        TSPDisplayItem& added = m_allDayLists[static_cast<size_t>(AllDayListOf(resourceIndex))].Add(item, offset);
        added.Other = state == 5;
        return;
    }
    const TDateTime start = item->StartTime() + offset;
    const TDateTime end = item->EndTime() + offset;
    const TDateTime first = std::floor(m_date);
    // Starts at the day of the item, or at day 0 for one that began earlier. An item from 22:00 to
    // 2:00 gets an entry in each of its two day columns.
    for (int day = std::max(0, static_cast<int>(std::floor(start) - first)); day < m_dayCount; ++day) {
        const TDateTime dayStart = first + day;
        // An item ending at midnight stays out of the next day, as its end is not after that day's
        // start. One of zero length exactly at midnight would fail the same test, so it is let
        // through on its own day.
        if (dayStart >= end && !(start == end && dayStart == std::floor(start)))
            break;
        if (start < dayStart + 1 && (end > dayStart || start == end)) {
            TSPDisplayItem& added = m_columnLists[static_cast<size_t>(ColumnOf(day, resourceIndex))].Add(item, offset);
            added.Other = state == 0;
        }
    }
}

// Only a drag from a planner on the same source counts, as otherwise the item belongs to other
// data. PlaceDraggedItems shows the dragged item at its new time, and its old place would appear
// beside it.
bool TSPDayPlanner::SkippedWhileDragged(const TSPPlanItem* item) const
{
    const TSPBasePlanner* from = DragSource();
    if (!from || from->Source() != Source() || !from->IsItemSelected(item))
        return false;
    return item->ResourceID() == DragResourceID() || item->UnitID() == DragUnitID();
}

// Shows the selection of the drag source at the place where it would land. Times move only through
// the offset given to PlaceItem, but the resource and unit are written into the items themselves,
// inside an update of their source.
void TSPDayPlanner::PlaceDraggedItems(TDateTime rangeStart, TDateTime rangeEnd)
{
    TSPBasePlanner* from = DragSource();
    if (!from || !DragAccepted())
        return;
    TSPCustomSource* source = from->Source();
    if (source)
        source->BeginUpdate();
    for (int i = 0; i < from->SelectedCount(); ++i) {
        TSPPlanItem* item = from->SelectedItem(i);
        // Tests the shifted times, so an item dragged in from another week is shown and one
        // dragged out of the range is not.
        if (item->StartTime() + DragOffset() >= rangeEnd || item->EndTime() + DragOffset() <= rangeStart)
            continue;
        // -1 stands for no target resource, and the items then keep their own.
        if (DragResourceID() != -1) {
            item->SetResourceID(DragResourceID());
            item->SetUnitID(DragUnitID());
        }
        for (int r = 0; r < std::max(1, ResourceCount()); ++r)
            if (ResourceCount() == 0 || Resource(r).ResourceID == item->ResourceID())
                PlaceItem(item, r, DragOffset());
    }
    if (source)
        source->EndUpdate(false);
}

// Refills the timed and all-day lists from the source and the running drag. The lists stay in
// update mode while items are added, and their rows and lanes are read only after EndUpdate.
void TSPDayPlanner::RebuildItems()
{
    // Start values that no item gives, so an empty grid shows no arrow for items above or below
    // the visible rows.
    m_firstEndRow = RowCount() + 1;
    m_lastStartRow = -1;
    for (auto& list : m_columnLists) { list.BeginUpdate(); list.Clear(); }
    for (auto& list : m_allDayLists) { list.BeginUpdate(); list.Clear(); }
    if (Source()) {
        const TDateTime rangeStart = std::floor(m_date);
        const TDateTime rangeEnd = rangeStart + m_dayCount;
        const bool templateMode = m_showMode == TZVDayShowMode::smTemplate || m_showMode == TZVDayShowMode::smPeriod;
        for (TSPPlanItem* item : CandidateItems(rangeStart, rangeEnd)) {
            if (templateMode) {
                const int index = ResourceKeyIndex(item);
                if (index >= 0)
                    PlaceItem(item, index, 0);
                continue;
            }
            if (SkippedWhileDragged(item))
                continue;
            if (ResourceCount() == 0) {
                PlaceItem(item, 0, 0);
                continue;
            }
            // An item is offered to each shown resource with its ResourceID, so a resource shown
            // for two units gets it twice, and the state found in PlaceItem decides how each one
            // looks.
            for (int r = 0; r < ResourceCount(); ++r)
                if (Resource(r).ResourceID == item->ResourceID())
                    PlaceItem(item, r, 0);
        }
        PlaceDraggedItems(rangeStart, rangeEnd);
    }
    for (auto& list : m_columnLists) {
        list.EndUpdate();
        for (int i = 0; i < list.Count(); ++i) {
            // The first row where an item ends and the last row where one starts. PaintRowHeader
            // compares them with the visible rows to decide on its arrows.
            m_firstEndRow = std::min(m_firstEndRow, list.Items(i).EndRow);
            m_lastStartRow = std::max(m_lastStartRow, list.Items(i).StartRow);
        }
    }
    int lanes = 1;
    for (auto& list : m_allDayLists) {
        list.EndUpdate();
        for (int i = 0; i < list.Count(); ++i)
            lanes = std::max(lanes, list.Items(i).LaneCount);
    }
    // The band is as high as the fullest all-day list, with one row even when there are no all-day
    // items. The period view has no such band.
    SetSubHeaderRows(m_showMode == TZVDayShowMode::smPeriod ? 0 : lanes);
    InvalidateCells();
}

// Sorts template items into the bar of each day column, and all-day ones into the period list of
// their resource. Without resources the lists are left empty, since the items are matched to
// resources.
void TSPDayPlanner::RebuildTemplates()
{
    for (auto& list : m_templateLists) { list.BeginUpdate(); list.Clear(); }
    for (auto& list : m_periodLists) { list.BeginUpdate(); list.Clear(); }
    TSPTemplateSource* templates = TemplateSource();
    const TDateTime first = std::floor(m_date);
    if (templates && ResourceCount() > 0) {
        for (int i = 0; i < templates->TemplateItemCount(); ++i) {
            TSPPlanItem* slot = templates->GetTemplateItem(i);
            if (!IsItemVisibleByName(slot))
                continue;
            const int resource = ResourceKeyIndex(slot);
            if (resource < 0)
                continue;
            if (slot->AllDay()) {
                m_periodLists[static_cast<size_t>(AllDayListOf(resource))].Add(slot);
                continue;
            }
            // Both comparisons are strict, so a slot ending at midnight does not reach the next
            // day, while one across midnight lands in both columns.
            for (int day = 0; day < m_dayCount; ++day)
                if (slot->StartTime() < first + day + 1 && slot->EndTime() > first + day)
                    m_templateLists[static_cast<size_t>(ColumnOf(day, resource))].Add(slot);
        }
    }
    for (auto& list : m_templateLists) list.EndUpdate();
    for (auto& list : m_periodLists) list.EndUpdate();
    if (m_showMode != TZVDayShowMode::smNormal && m_showMode != TZVDayShowMode::smAppointment)
        return;
    QVector<TSPPlannerColumn> columns;
    for (int col = 0; col < ColumnCount(); ++col) {
        TSPPlannerColumn column = Column(col);
        // Marks a day whose template is overridden for that day alone. The image index is set on
        // copies, and SetColumns then hands the whole set back, with -1 clearing an earlier mark.
        const bool overridden = templates && ResourceCount() > 0
            && templates->IsOneDayOverride(Resource(ResourceOfColumn(col)), first + DayOfColumn(col));
        column.ImageIndex = overridden ? kTemplateOverrideImage : -1;
        columns.append(column);
    }
    SetColumns(columns);
}

void TSPDayPlanner::GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const
{
    // Also covers the moment when the columns and the lists differ in number. A caller sees -1 in
    // both dates for a cell that does not exist.
    if (!IsValidCell(col, row) || col >= ColumnListCount()) {
        startDate = -1;
        endDate = -1;
        return;
    }
    // Row -1 is the all-day band, whose cell covers the whole day from midnight regardless of
    // m_dayStart.
    if (row == -1) {
        startDate = std::floor(m_date) + DayOfColumn(col);
        endDate = startDate + 1;
        return;
    }
    const TSPDisplayItems& list = m_columnLists[static_cast<size_t>(col)];
    // With a day from 0:00 and 30-minute rows, row 18 runs from 9:00 to 9:30.
    startDate = list.StartDate() + list.RowDuration() * row;
    endDate = startDate + list.RowDuration();
}

const TSPPlannerResource* TSPDayPlanner::GetCellResource(int col, int row) const
{
    // Looks at GroupBy and not at Grouped, so a single resource grouped by date is still returned,
    // although its columns are not split. Row -1 is allowed, which lets the all-day band have a
    // resource too.
    if (GroupBy() == TSPGroupBy::grNone || ResourceCount() == 0 || col < 0 || row < -1)
        return nullptr;
    const int index = GroupBy() == TSPGroupBy::grDate ? col % ResourceCount() : col / m_dayCount;
    return index < ResourceCount() ? &Resource(index) : nullptr;
}

// Returns the first slot covering the row, with both end rows included. Note that the column comes
// first here, while CellItem takes the row first.
TSPPlanItem* TSPDayPlanner::CellTemplate(int col, int row) const
{
    if (col < 0 || col >= static_cast<int>(m_templateLists.size()))
        return nullptr;
    const TSPDisplayItems& list = m_templateLists[static_cast<size_t>(col)];
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i).StartRow <= row && row <= list.Items(i).EndRow)
            return list.Items(i).Item;
    return nullptr;
}

TSPPlanItem* TSPDayPlanner::CellItem(int row, int col) const
{
    if (row < 0 || col < 0 || col >= ColumnListCount())
        return nullptr;
    const TSPDisplayItems& list = m_columnLists[static_cast<size_t>(col)];
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i).StartRow <= row && row <= list.Items(i).EndRow)
            return list.Items(i).Item;
    return nullptr;
}

QList<TSPPlanItem*> TSPDayPlanner::VisibleItems() const
{
    QList<TSPPlanItem*> result;
    // Widens the page by one row at each end, so items just outside the view count as visible.
    const int first = TopRow() - 1;
    const int last = TopRow() + PageRows();
    // An item across midnight sits in two columns, so the contains test keeps it from being
    // returned twice.
    for (const TSPDisplayItems& list : m_columnLists)
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i).EndRow >= first && list.Items(i).StartRow <= last && !result.contains(list.Items(i).Item))
                result.append(list.Items(i).Item);
    return result;
}

// Only x matters. The left edge is outside a column and the right edge inside, so a point on a
// border belongs to one column. The result includes m_dayStart, and a point beside the columns
// gives kEmptyDate.
TDateTime TSPDayPlanner::DateAtPoint(QPoint point) const
{
    for (int col = 0; col < ColumnCount() && col < ColumnListCount(); ++col)
        if (Column(col).Left < point.x() && point.x() <= Column(col).Right)
            return m_columnLists[static_cast<size_t>(col)].StartDate();
    return kEmptyDate;
}

const TSPPlannerResource* TSPDayPlanner::ResourceAtPoint(QPoint point) const
{
    for (int col = 0; col < ColumnCount(); ++col)
        if (Column(col).Left < point.x() && point.x() <= Column(col).Right)
            return GetCellResource(col, 0);
    return nullptr;
}

bool TSPDayPlanner::CanDblClick(QPoint point) const
{
    // With a layout from right to left the ruler stands on the other side, so the cells lie left
    // of it.
    const bool rightOfRuler = isRightToLeft() ? point.x() < RowHeaderRect().left() : point.x() > RowHeaderRect().right();
    return rightOfRuler && point.y() > HeaderRect().bottom();
}

// Gives the rectangle of a timed item in whole rows, including the strip for the time bar that
// PaintTimedItem takes off. All-day items and row -1 are passed on to AllDayRect. The two flags
// tell that the item goes on past the first or last row of the day.
void TSPDayPlanner::GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore,
                                       bool& extendsAfter, QRect& rect, int row) const
{
    if (row == -1 || displayItem.Item->AllDay()) {
        rect = AllDayRect(displayItem, AllDayResourceAt(col), extendsBefore, extendsAfter);
        return;
    }
    const TSPPlannerColumn& column = Column(col);
    const int width = column.Right - column.Left + 1;
    // A column of 203 pixels with a bar of 8 and two lanes gives (203 - 8 + 3) / 2 = 99 per lane.
    // The 3 added here makes up for the gap of 3 that is taken off at the right of the last lane.
    const int laneWidth = displayItem.LaneCount > 0 ? (width - m_timeBarWidth + 3) / displayItem.LaneCount : width;
    const int rowHeight = RowHeight(0);
    const int startRow = std::max(displayItem.StartRow, 0);
    const int endRow = std::min(displayItem.EndRow, RowCount() - 1);
    extendsBefore = displayItem.StartRow < 0;
    extendsAfter = displayItem.EndRow > RowCount() - 1;
    const int left = column.Left + laneWidth * displayItem.Lane;
    // An item may stretch over free lanes up to LaneEnd. With Lane 0 and LaneEnd 2 it takes two
    // lane widths, and max keeps at least one.
    const int right = left + laneWidth * std::max(1, displayItem.LaneEnd - displayItem.Lane) - 3;
    const int top = rowHeight * (startRow - TopRow()) + CellsRect().top();
    const int bottom = rowHeight * (endRow - TopRow() + 1) + CellsRect().top() - 1;
    rect = QRect(QPoint(left, top), QPoint(right, bottom));
}

int TSPDayPlanner::AllDayResourceAt(int col) const
{
    return col >= 0 ? ResourceOfColumn(col) : 0;
}

// The rows of an all-day entry are days, so they are clipped to the days shown and turned into
// columns. The lane sets the height within the band. An entry outside the range, or one whose
// columns do not exist, gives an empty rectangle, which callers can test.
QRect TSPDayPlanner::AllDayRect(const TSPDisplayItem& displayItem, int resource, bool& extendsBefore, bool& extendsAfter) const
{
    const int firstDay = std::max(0, displayItem.StartRow);
    const int lastDay = std::min(m_dayCount - 1, displayItem.EndRow);
    extendsBefore = displayItem.StartRow < 0;
    extendsAfter = displayItem.EndRow > m_dayCount - 1;
    if (firstDay > lastDay || ColumnCount() == 0)
        return {};
    // Grouped by date, the days of one resource do not lie side by side, so the bar covers only
    // the column of its first visible day instead of running across other resources.
    const bool perDay = GroupBy() == TSPGroupBy::grDate && Grouped();
    const int firstCol = ColumnOf(firstDay, resource);
    const int lastCol = perDay ? firstCol : ColumnOf(lastDay, resource);
    if (lastCol >= ColumnCount())
        return {};
    const int top = SubHeaderRect().top() + (LineHeight() + 6) * displayItem.Lane + 2;
    QRect rect(QPoint(Column(firstCol).Left, top), QPoint(Column(lastCol).Right, top + LineHeight() + 3));
    // Leaves a small gap at an end that is really shown, and none where the item goes on outside
    // the view.
    rect.adjust(extendsBefore ? 0 : 2, 0, extendsAfter ? 0 : -3, 0);
    return rect;
}

// Looks in the all-day band for row -1, otherwise among the timed items and then in the template
// bar. The first match wins, so an appointment comes before the slot behind it.
TSPPlanItem* TSPDayPlanner::ItemAt(int x, int y) const
{
    int row = 0;
    int col = 0;
    CellAtPoint(x, y, row, col);
    if (col < 0 || col >= ColumnListCount())
        return nullptr;
    const QPoint point(x, y);
    if (row == -1) {
        const TSPDisplayItems& list = m_allDayLists[static_cast<size_t>(AllDayListOf(ResourceOfColumn(col)))];
        const int day = DayOfColumn(col);
        for (int i = 0; i < list.Count(); ++i) {
            const TSPDisplayItem& displayItem = list.Items(i);
            bool before = false;
            bool after = false;
            if (displayItem.StartRow <= day && day <= displayItem.EndRow
                && AllDayRect(displayItem, ResourceOfColumn(col), before, after).contains(point))
                return displayItem.Item;
        }
        return nullptr;
    }
    if (row < 0 || row >= RowCount())
        return nullptr;
    const TSPDisplayItems& list = m_columnLists[static_cast<size_t>(col)];
    for (int i = 0; i < list.Count(); ++i) {
        const TSPDisplayItem& displayItem = list.Items(i);
        if (displayItem.StartRow > row || row > displayItem.EndRow)
            continue;
        bool before = false;
        bool after = false;
        QRect rect;
        GetDisplayItemRect(displayItem, col, before, after, rect, row);
        // The row has already been matched, so only x is tested. The strip at the left is left
        // out, which lets a click there reach the template slot.
        if (rect.left() + m_timeBarWidth <= x && x <= rect.right())
            return displayItem.Item;
    }
    const TSPDisplayItems& templateSlots = m_templateLists[static_cast<size_t>(col)];
    for (int i = 0; i < templateSlots.Count(); ++i) {
        const TSPDisplayItem& slot = templateSlots.Items(i);
        if (slot.StartRow <= row && row <= slot.EndRow && Column(col).Left <= x && x <= Column(col).Left + m_timeBarWidth)
            return slot.Item;
    }
    return nullptr;
}

const TSPDisplayItem* TSPDayPlanner::FindDisplayItem(const TSPPlanItem* item, int col, int row) const
{
    // The same item, or one with the same identifier; items without one match only themselves.
    const auto matches = [item](const TSPDisplayItem& displayItem) {
        return displayItem.Item == item || (!item->ItemID.isEmpty() && displayItem.Item->ItemID == item->ItemID);
    };
    const auto findIn = [&](const TSPDisplayItems& list) -> const TSPDisplayItem* {
        for (int i = 0; i < list.Count(); ++i)
            if (matches(list.Items(i)))
                return &list.Items(i);
        return nullptr;
    };
    // Without a column every list is searched. The loop does not stop at a match, so for an item
    // over several days the entry of the last column is returned. The all-day lists are used only
    // if no column has it.
    if (col < 0) {
        const TSPDisplayItem* found = nullptr;
        for (const TSPDisplayItems& list : m_columnLists)
            if (const TSPDisplayItem* match = findIn(list))
                found = match;
        for (size_t i = 0; !found && i < m_allDayLists.size(); ++i)
            found = findIn(m_allDayLists[i]);
        return found;
    }
    if (col >= ColumnListCount())
        return nullptr;
    if (row == -1)
        return findIn(m_allDayLists[static_cast<size_t>(AllDayListOf(ResourceOfColumn(col)))]);
    return findIn(m_columnLists[static_cast<size_t>(col)]);
}

// Tells which part of an item lies under the point, to choose between moving and resizing. An item
// not found at that cell, or a point outside its rectangle, gives hzNone.
quint8 TSPDayPlanner::HitTestItem(const TSPPlanItem* item, QPoint point) const
{
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    const TSPDisplayItem* displayItem = FindDisplayItem(item, col, row);
    if (!displayItem)
        return hzNone;
    bool before = false;
    bool after = false;
    QRect rect;
    GetDisplayItemRect(*displayItem, col, before, after, rect, row);
    if (!rect.contains(point))
        return hzNone;
    if (row == -1) {
        // In the all-day band the ends are left and right, 3 pixels wide. An end that lies outside
        // the view cannot be grabbed.
        if (point.x() < rect.left() + 3 && !before)
            return hzLeftEdge;
        if (point.x() > rect.right() - 3 && !after)
            return hzRightEdge;
        return hzBody;
    }
    // Timed items are resized at the top and bottom, in zones of 4 pixels. These are tested before
    // the bar, so a corner counts as an edge.
    if (point.y() < rect.top() + 4 && !before)
        return hzTopEdge;
    if (point.y() > rect.bottom() - 4 && !after)
        return hzBottomEdge;
    // The strip beside the body acts as the handle for moving. In a layout from right to left it
    // is looked for at the right side.
    const bool onBar = isRightToLeft() ? point.x() > rect.right() - (m_timeBarWidth + 1)
                                       : point.x() < rect.left() + m_timeBarWidth + 1;
    return onBar ? hzMoveHandle : hzBody;
}

bool TSPDayPlanner::Masked(const TSPPlanItem* item) const
{
    TSPTemplateSource* templates = TemplateSource();
    // While a template series is being edited, items with another SerialID are the masked ones.
    // The painting greys them and leaves out their texts.
    return templates && templates->EditMode() && item->SerialID != templates->EditSerialID();
}

QString TSPDayPlanner::DayCaption(int day, int width) const
{
    const int chars = CharWidth() > 0 ? width / CharWidth() : 0;
    // The caption gets shorter with the width: 200 pixels at 8 per character are 25 characters,
    // which gives the short day name with the full month. Below 8 characters, or with no character
    // width, only the day number is left.
    const char* format = chars >= 37 ? "dddd dd MMMM" : chars >= 25 ? "ddd dd MMMM" : chars < 8 ? "d" : "ddd d";
    return QLocale().toString(DateOf(std::floor(m_date) + day), QLatin1String(format));
}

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
        return;
    }
    const int groups = GroupBy() == TSPGroupBy::grDate ? m_dayCount : ResourceCount();
    // Every group has the same number of columns: 15 columns in 5 days give 3 each, so group 1
    // spans columns 3 to 5. max guards the division when there are no groups.
    const int perGroup = ColumnCount() / std::max(1, groups);
    for (int group = 0; group < groups; ++group) {
        const int firstCol = group * perGroup;
        const int lastCol = firstCol + perGroup - 1;
        const QRect box(QPoint(Column(firstCol).Left, rect.top()), QPoint(Column(lastCol).Right, rect.top() + band - 1));
        painter.fillRect(box.adjusted(1, 1, -2, -1), palette().color(QPalette::Button));
        const QString caption = GroupBy() == TSPGroupBy::grDate
            ? DayCaption(group, box.width())
            : ResourceHeaderTitle(Resource(group), painter.fontMetrics(), box.width());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(box, Qt::AlignCenter, caption);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(box.right(), rect.top(), box.right(), rect.bottom());
    }
    // Grouped by resource, the upper band holds the resource names, so the days get their own
    // captions in the lower band.
    if (GroupBy() == TSPGroupBy::grResource) {
        for (int col = 0; col < ColumnCount(); ++col) {
            const QRect box(QPoint(Column(col).Left, rect.bottom() - band + 1), QPoint(Column(col).Right, rect.bottom()));
            painter.fillRect(box.adjusted(1, 1, -2, -2), palette().color(QPalette::Button));
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(box, Qt::AlignCenter, DayCaption(DayOfColumn(col), box.width()));
        }
    }
    const ImageList* images = Source() ? Source()->Images() : nullptr;
    // Columns without an override carry -1, which IsValidIndex has to turn down.
    for (int col = 0; images && col < ColumnCount(); ++col)
        if (images->IsValidIndex(Column(col).ImageIndex))
            painter.drawPixmap(Column(col).Left + 1, rect.bottom() - band + 2, images->GetPixmap(Column(col).ImageIndex));
}

void TSPDayPlanner::PaintCorner(QPainter& painter, const QRect& rect)
{
    TSPBasePlanner::PaintCorner(painter, rect);
    // A corner of 40 pixels or less has no room for the two lines of text, so only the base
    // painting is shown.
    if (rect.height() <= 40)
        return;
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() + 2);
    painter.setFont(big);
    const QDate date = DateOf(m_date);
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRect(rect.left(), rect.top() + 2, rect.width(), painter.fontMetrics().height()), Qt::AlignHCenter,
                     QLocale().toString(date, QStringLiteral("MMM")) + u' ' + QString::number(weekYear));
    painter.setFont(font());
    const int top = rect.top() + static_cast<int>(big.pointSizeF()) + 10;
    painter.drawText(QRect(rect.left(), top, rect.width(), LineHeight()), Qt::AlignHCenter,
                     QCoreApplication::translate("TSPDayPlanner", "week") + u':' + QString::number(week));
}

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
    const int char4 = CharWidth() * (hourly ? 7 : 4);
    const int firstMinute = static_cast<int>(std::lround(m_dayStart * 1440));
    for (int row = TopRow(); row < RowCount(); ++row) {
        const int top = rect.top() + (row - TopRow()) * rowHeight;
        if (top > rect.bottom())
            break;
        // Minutes since midnight: in 30-minute rows from 0:00, row 17 is minute 510 and gets the
        // label "30", while the hour 8 is drawn separately in large digits.
        const int minute = firstMinute + row * minutes;
        const QString label = hourly ? QStringLiteral("%1:00").arg(minute / 60, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1").arg(minute % 60, 2, 10, QLatin1Char('0'));
        painter.drawText(QRect(rect.right() - char4, top, char4, rowHeight), Qt::AlignCenter, label);
        // The row that closes an hour gets a line over nearly the full width, the others only
        // under the minute label.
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
            // Takes off the rows before the start of the day and those scrolled away. With
            // 30-minute rows from 0:00 and TopRow 16, hour 9 lies 18 - 0 - 16 = 2 rows down.
            const int top = rect.top() + (hour * perHour - firstMinute / minutes - TopRow()) * rowHeight;
            if (top + hourHeight < rect.top() || top > rect.bottom())
                continue;
            const QRect box(rect.left(), top, rect.width() - CharWidth() * 6, hourHeight);
            // The number of an hour partly scrolled out is set at the bottom of its box, so it
            // stays readable as long as its last row shows.
            painter.drawText(box, Qt::AlignRight | (top < rect.top() ? Qt::AlignBottom : Qt::AlignVCenter),
                             QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
        }
        painter.setFont(font());
    }
    DrawMoreArrows(painter, rect, isRightToLeft(), TopRow() + PageRows() < m_lastStartRow, m_firstEndRow < TopRow());
    painter.setClipping(false);
}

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
            // A true result means that the item has been drawn elsewhere, so the standard drawing
            // is skipped.
            if (DoDrawItem(displayItem.Item, painter, box, before, after, selected, displayItem.Item == HotItem(), rect))
                continue;
            const bool masked = Masked(displayItem.Item);
            const QColor color = displayItem.DrawColor();
            painter.fillRect(box, masked ? QColor(Qt::gray) : color.isValid() ? color : QColor(Qt::white));
            if (displayItem.Other && HatchOtherUnits())
                painter.fillRect(box, HatchBrush(Qt::transparent, Qt::gray));
            painter.setPen(selected ? palette().color(QPalette::Highlight) : QColor(Qt::gray));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            if (selected)
                painter.drawRect(box.adjusted(1, 1, -2, -2));
            if (displayItem.Item == HotItem())
                DrawGlow(painter, box);
            const TSPPlanIcons& icons = displayItem.Other ? m_otherIcons : displayItem.Item->Icons();
            DrawIcons(painter, box.adjusted(2, 1, -2, -1), isRightToLeft(), icons, images);
            // Colour, frame and icons are enough for a masked item or one marked Other; its
            // caption and info text are not shown.
            if (masked || displayItem.Other)
                continue;
            const int iconWidth = images ? icons.Count() * images->Size() : 0;
            painter.setPen(Qt::black);
            const QString text = (displayItem.Item->Caption() + QStringLiteral("  ") + displayItem.Item->InfoText).trimmed();
            const QRect textBox = box.adjusted(4 + iconWidth, 0, -2, 0);
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, FitText(text, painter.fontMetrics(), textBox.width()));
        }
    }
    painter.setClipping(false);
}

void TSPDayPlanner::PaintCells(QPainter& painter, const QRect& rect)
{
    const QSize wanted = viewport()->size();
    // Keeps the buffer while it is large enough and at most 32 pixels too large. Made for a width
    // of 800 it is 816 wide and serves widths from 784 to 816, so dragging the window border does
    // not allocate at each step.
    if (m_buffer.width() < wanted.width() || m_buffer.height() < wanted.height()
        || m_buffer.width() > wanted.width() + 32 || m_buffer.height() > wanted.height() + 32)
        m_buffer = QPixmap(wanted + QSize(16, 16));
    // After a scroll only the rows that came into view are dirty.
    for (const QRect& dirty : DirtyRegion().intersected(rect)) {
        QPainter buffer(&m_buffer);
        buffer.setClipRect(dirty);
        buffer.setFont(font());
        buffer.fillRect(dirty, palette().color(QPalette::Button));
        for (int col = 0; col < ColumnCount() && col < ColumnListCount(); ++col)
            if (Column(col).Right >= dirty.left() && Column(col).Left <= dirty.right())
                PaintColumn(buffer, col, rect, dirty);
        buffer.end();
        painter.drawPixmap(dirty.topLeft(), m_buffer, dirty);
    }
}

// Paints one column from back to front: background, selection, time bar, grid lines, separator,
// template slots and then items. A later step may cover an earlier one, so the order matters.
// Everything is clipped to the dirty part.
void TSPDayPlanner::PaintColumn(QPainter& painter, int col, const QRect& cells, const QRect& dirty)
{
    const TSPPlannerColumn& column = Column(col);
    painter.save();
    const QRect columnRect(QPoint(column.Left, cells.top()), QPoint(column.Right, cells.bottom()));
    painter.setClipRect(columnRect.intersected(dirty));
    const int rowHeight = std::max(1, RowHeight(0));
    // Rows the dirty part of the cells shows.
    const int firstDirtyRow = TopRow() + (dirty.top() - cells.top()) / rowHeight;
    const int lastDirtyRow = TopRow() + (dirty.bottom() - cells.top()) / rowHeight;
    const int minutes = MinutesPerRow(m_timeScale);
    // Turns a time of day into the y of a row border. In 30-minute rows from 0:00, a start at 8:15
    // is 16.5 rows and goes down to 16, and an end at 16:45 is 33.5 and goes up to 34, so the
    // working time covers each row it touches.
    const auto yOfMinutes = [&](double dayFraction, bool roundUp) {
        const double rows = (dayFraction - m_dayStart) * 1440 / minutes;
        const int whole = static_cast<int>(rows) + (roundUp && rows != std::floor(rows) ? 1 : 0);
        return (whole - TopRow()) * rowHeight + cells.top();
    };
    const int workStart = yOfMinutes(m_activeDayStart - std::floor(m_activeDayStart), false);
    const int workEnd = yOfMinutes(m_activeDayEnd - std::floor(m_activeDayEnd), true);
    const int lastRowBottom = (RowCount() - TopRow()) * rowHeight + cells.top();
    // The colour of the column wins over the general background, and grey replaces both when the
    // planner is inactive or has no resources.
    QColor working = column.BackColor.isValid() ? column.BackColor : BackgroundColor();
    if (!Active() || ResourceCount() == 0)
        working = Qt::gray;
    QRect body = columnRect;
    if (m_showMode == TZVDayShowMode::smNormal)
        body.setLeft(body.left() + m_timeBarWidth + 1);
    FillTintedCell(painter, QRect(QPoint(body.left(), cells.top()), QPoint(body.right(), workStart - 1)), false, false, working);
    FillTintedCell(painter, QRect(QPoint(body.left(), workStart), QPoint(body.right(), workEnd - 1)), false, true, working);
    FillTintedCell(painter, QRect(QPoint(body.left(), workEnd), QPoint(body.right(), lastRowBottom - 1)), false, false, working);
    if (lastRowBottom <= cells.bottom())
        painter.fillRect(QRect(QPoint(columnRect.left(), lastRowBottom), columnRect.bottomRight()), palette().color(QPalette::Button));
    // Selected cells show only while the planner has the focus and no item is selected, so cells
    // and items are not highlighted together.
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
        // The line is the last pixel of the row. The flag marks full hours: with 30-minute rows
        // these are rows 1, 3, 5 and so on.
        FillCellBackground(painter, QRect(body.left(), bottom, body.width(), 1), false, (row + 1) % perHour == 0, working);
    }
    if (col < ColumnCount() - 1) {
        // A group ends at its last resource or its last day and gets a thick black line. By date
        // with 3 resources these are columns 2, 5 and 8. The last column of the grid needs no
        // line.
        const bool groupEnd = Grouped() && ((GroupBy() == TSPGroupBy::grDate && ResourceOfColumn(col) == ResourceCount() - 1)
                                            || (GroupBy() == TSPGroupBy::grResource && DayOfColumn(col) == m_dayCount - 1));
        painter.setClipRect(dirty);
        if (groupEnd)
            painter.fillRect(QRect(column.Right - 1, cells.top(), 2, cells.height()), Qt::black);
        else
            painter.fillRect(QRect(column.Right, cells.top(), 1, cells.height()), Qt::gray);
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

void TSPDayPlanner::PaintTemplateBar(QPainter& painter, int col, const QRect& cells)
{
    const TSPDisplayItems& templateSlots = m_templateLists[static_cast<size_t>(col)];
    const int rowHeight = RowHeight(0);
    for (int i = 0; i < templateSlots.Count(); ++i) {
        const TSPDisplayItem& slot = templateSlots.Items(i);
        // The fractions place a slot inside its rows. With rows of 20 pixels and TopRow 16,
        // StartRow 18 and StartFraction 0.5 give (18.5 - 16) * 20 = 50 pixels below the top of the
        // cells.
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
        const int count = slot.Item->SlotCount();
        // Divides the slot evenly among its bookings. For 3 bookings between y 50 and 79 the lines
        // are at 59 and 69. A count of 0 or 1 draws none.
        for (int s = 1; s < count; ++s) {
            const int y = top + (bottom - top) * s / count;
            painter.drawLine(bar.left(), y, bar.right(), y);
        }
    }
}

void TSPDayPlanner::PaintTimedItem(QPainter& painter, int col, const TSPDisplayItem& displayItem, const QRect& cells)
{
    TSPPlanItem* item = displayItem.Item;
    bool before = false;
    bool after = false;
    QRect rect;
    // Row 0 asks for the timed rectangle; -1 would ask for the all-day band.
    GetDisplayItemRect(displayItem, col, before, after, rect, 0);
    const bool masked = Masked(item);
    if (masked)
        item->CodeID = TSPPlanItem::kLockedCodeID;
    const bool selected = IsItemSelected(item);
    const bool hot = item == HotItem();
    if (DoDrawItem(item, painter, rect, before, after, selected, hot, cells))
        return;
    const int rowHeight = RowHeight(0);
    QRect body = rect;
    body.setLeft(body.left() + m_timeBarWidth + 1);
    // Narrows the whole rows to the real times: with rows of 20 pixels, a StartFraction of 0.25
    // moves the top down by 5 and an EndFraction of 0.5 moves the bottom up by 10. An end outside
    // the view stays at the edge.
    if (!before)
        body.setTop(body.top() + static_cast<int>(displayItem.StartFraction * rowHeight));
    if (!after)
        body.setBottom(body.bottom() - static_cast<int>((1 - displayItem.EndFraction) * rowHeight));
    // A very short item keeps 3 pixels, so it can still be seen.
    if (body.height() < 3)
        body.setHeight(3);
    const bool templateMode = m_showMode == TZVDayShowMode::smTemplate || m_showMode == TZVDayShowMode::smPeriod;
    const QColor color = displayItem.DrawColor();
    // Templates keep their full colour. Appointments are blended with white twice, so that black
    // text reads well on them, and grey tones mark masked items and those of other units.
    QColor fill = color.isValid() ? color : QColor(Qt::white);
    if (masked)
        fill = Qt::gray;
    else if (!templateMode && displayItem.Other && HatchOtherUnits())
        fill = BlendColors(Qt::gray, Qt::white);
    else if (!templateMode && color.isValid())
        fill = BlendColors(BlendColors(color, Qt::white), Qt::white);
    if (m_showMode == TZVDayShowMode::smNormal && !displayItem.Other)
        DrawShadow(painter, body);
    painter.fillRect(body, fill);
    if (templateMode && item->Kind() == TSPPlanItem::kKindTemplateSlotAlt)
        painter.fillRect(body, QBrush(Qt::black, Qt::DiagCrossPattern));
    if (!templateMode && !masked) {
        // The first row of an appointment is lighter than the rest, as a title line. For an item
        // less than one row high the strip ends with the body.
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
    if (masked)
        return;
    if (templateMode) {
        painter.setPen(Qt::black);
        const QString text = item->Caption() + u' ' + QString::number(item->SlotCount()) + u'X' + QString::number(item->SlotMinutes());
        painter.drawText(body.adjusted(2, 1, -2, -1), Qt::TextWordWrap, text);
        return;
    }
    if (m_showMode == TZVDayShowMode::smNormal || m_showMode == TZVDayShowMode::smAppointment)
        PaintItemTexts(painter, displayItem, body);
}

// Writes the info text in bold on the first row and the note after it or below it, whichever the
// height allows. Cancelled appointments are struck out. For an item marked Other, a fixed text
// takes the place of the note.
void TSPDayPlanner::PaintItemTexts(QPainter& painter, const TSPDisplayItem& displayItem, const QRect& body)
{
    TSPPlanItem* item = displayItem.Item;
    const ImageList* images = Source() ? Source()->Images() : nullptr;
    const TSPPlanIcons& icons = displayItem.Other ? m_otherIcons : item->Icons();
    DrawIcons(painter, body.adjusted(1, 1, -1, -1), isRightToLeft(), icons, images);
    // Room kept free for the icons: three icons of 16 pixels take 3 * 16 + 4 = 52. An item marked
    // Other counts as one icon.
    const int iconWidth = images ? (displayItem.Other ? 1 : icons.Count()) * images->Size() + 4 : 2;
    QFont bold = font();
    bold.setBold(true);
    bold.setStrikeOut(item->Cancelled());
    QFont normal = font();
    normal.setStrikeOut(item->Cancelled());
    const QString first = displayItem.Other && HatchOtherUnits() ? item->GetDisplayText() : item->InfoText;
    const QString second = displayItem.Other ? QStringLiteral(",  ") + QCoreApplication::translate("TSPDayPlanner", "Appointment on other unit")
                                             : QStringLiteral("  ") + item->NoteText;
    const int rowHeight = RowHeight(0);
    const QRect line(body.left() + iconWidth, body.top(), body.width() - iconWidth - 2, std::min(rowHeight, body.height()));
    if (line.width() < CharWidth())
        return; // not one character fits
    painter.setPen(Qt::black);
    painter.setFont(bold);
    const QFontMetrics boldMetrics(bold);
    const QString firstText = FitText(first, boldMetrics, line.width());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, firstText);
    painter.setFont(normal);
    const QFontMetrics metrics(normal);
    // Less than two rows high, the note shares the line with the first text and appears only if at
    // least 20 pixels are left over.
    if (body.height() < 2 * rowHeight) {
        const int used = boldMetrics.horizontalAdvance(firstText);
        const int left = line.width() - used;
        if (left >= 20)
            painter.drawText(line.adjusted(used, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, FitText(second, metrics, left));
    } else {
        const QRect below(body.left() + 2, body.top() + rowHeight, body.width() - 4, body.height() - rowHeight - 1);
        // Measures the wrapped note, which may need more height than there is. The arrow then
        // tells that the text goes on.
        const QRect needed = metrics.boundingRect(below, Qt::TextWordWrap, second.trimmed());
        painter.drawText(below, Qt::TextWordWrap, second.trimmed());
        if (needed.height() > below.height())
            DrawMoreArrows(painter, body, isRightToLeft(), true, false);
    }
    painter.setFont(font());
}

// Maps a planner to the number of its kind of view. Month planners give 2, 5 or 6 by their show
// mode, day planners 0 for free days or one day, 3 for the work week and 1 for the longer weeks.
// Any other planner, or a null pointer, ends at 6, because qobject_cast then gives null.
int ViewKindOf(const TSPBasePlanner* planner)
{
    if (const auto* month = qobject_cast<const TSPMonthPlanner*>(planner))
        return month->ShowMode() < 2 ? 2 : month->ShowMode() == 2 ? 5 : 6;
    if (const auto* day = qobject_cast<const TSPDayPlanner*>(planner)) {
        switch (day->ViewMode()) {
        case TSPDayViewMode::vmDays:
        case TSPDayViewMode::vmOneDay: return 0;
        case TSPDayViewMode::vmWorkWeek: return 3;
        case TSPDayViewMode::vmLongWorkWeek:
        case TSPDayViewMode::vmWeek: return 1;
        }
    }
    return 6;
}

} // namespace qor
