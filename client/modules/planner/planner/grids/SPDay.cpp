/*
 * Shows a run of days as columns of equal time rows, with a band above them for all-day items,
 * grouped by date, by resource or not at all. BuildDisplay settles the days and asks the source
 * for their ranges. ResourcesChanged then makes one display list per column and per band, and
 * UpdateHeader has them filled from the source's items and template slots. The geometry and
 * hit-test methods only read those lists, so a change of date, mode, scale or resources has to run
 * through this chain before they answer for the new view. Row -1 stands for the all-day band
 * throughout, and dates are day numbers whose fraction is the time of day.
 */
#include "SPDay.h"

#include "Clock.h"
#include "SPDrawing.h"
#include "SPMonth.h"
#include "SPTemplateSource.h"

#include "DateUtils.h"
#include "Error.h"
#include "ImageList.h"
#include "PlannerTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Widest first column, in pixels, at which AfterLayout drops the time bar.
constexpr int kSmallColumn = 35;
constexpr int kTemplateOverrideImage = 44;
// Day number 0; DateOf and DayNumber both count from it, so changing it shifts both conversions
// alike.
const QDate kDayZero(1899, 12, 30);
const QColor kWeekendColor(Qt::red);

bool IsWeekend(const QDate& date)
{
    // Qt numbers the days from Monday 1 to Sunday 7, so this covers Saturday and Sunday.
    return date.dayOfWeek() >= Qt::Saturday;
}

// The given count comes back only for vmDays; the other modes have a fixed length.
int DaysOfView(TSPDayViewMode mode, int dayCount)
{
    switch (mode) {
    case TSPDayViewMode::vmOneDay:
        return 1;
    case TSPDayViewMode::vmWorkWeek:
        return 5;
    case TSPDayViewMode::vmLongWorkWeek:
        return 6;
    case TSPDayViewMode::vmWeek:
        return 7;
    case TSPDayViewMode::vmDays:
        break;
    }
    return dayCount;
}

QString ResourceKey(int unitID, int resourceID)
{
    // The colon keeps pairs apart that would otherwise run together: unit 1 with resource 23 gives
    // "1:23", unit 12 with resource 3 gives "12:3".
    return QString::number(unitID) + u':' + QString::number(resourceID);
}

} // namespace

int MinutesPerRow(TSPTimeScale scale)
{
    // Indexed by the enumerator's value, so the entries must stay in the order of TSPTimeScale:
    // ts15Minutes is 2 and gives 15.
    static constexpr int kMinutes[] = {5, 10, 15, 20, 30, 60};
    return kMinutes[static_cast<int>(scale)];
}

int RowsPerHour(TSPTimeScale scale)
{
    // Exact for each scale, since all the table's entries divide 60; 20 minutes give 3 rows.
    return 60 / MinutesPerRow(scale);
}

QDate DateOf(TDateTime value)
{
    // Rounds down rather than towards zero, so a time before day zero stays in its own day: -0.25
    // belongs to day -1, not to day 0.
    return kDayZero.addDays(static_cast<qint64>(std::floor(value)));
}

TDateTime DayNumber(const QDate& date)
{
    return static_cast<TDateTime>(kDayZero.daysTo(date));
}

TSPDayPlanner::TSPDayPlanner(QWidget* parent) : TSPBasePlanner(parent)
{
    resize(160, 120);
    SetHeaderRows(1);
    SetActive(true);
    m_date = DayNumber(Today());
    // Holds BuildDisplay back while SetTimeScale calls it, so the lists are built once, by the
    // explicit call after the flag is cleared.
    m_building = true;
    m_timeScale = TSPTimeScale::ts1Hour; // so that the next line takes effect
    SetTimeScale(TSPTimeScale::ts30Minutes);
    m_building = false;
    BuildDisplay();
}

// Null without a source as well as for a source of another kind; callers have to check.
TSPTemplateSource* TSPDayPlanner::TemplateSource() const
{
    return dynamic_cast<TSPTemplateSource*>(Source());
}

// The comparison is with the stored date, which BuildDisplay moves in the week views. Setting the
// same Wednesday twice there therefore rebuilds twice.
void TSPDayPlanner::SetDate(TDateTime value)
{
    if (m_date == value)
        return;
    m_date = value;
    BuildDisplay();
}

// Also leaves a fixed view mode: a count of 7 set while vmWeek is active still switches to vmDays,
// so the run then starts at the set date. Values below 1 become 1.
void TSPDayPlanner::SetDayCount(int value)
{
    value = std::max(1, value);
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
    // The number of days is not set here; BuildDisplay derives it from the mode.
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
    ClearSelectionChanged();
    m_timeScale = value;
    // Day start and end are fractions of a day: a whole day at 30 minutes gives 2 * 24 * 1 = 48
    // rows. Rounding absorbs the floating-point error of a partial day. The row count must be set
    // before BuildDisplay, because RebuildItems starts from RowCount().
    SetRowCount(static_cast<int>(std::lround(RowsPerHour(value) * 24 * (m_dayEnd - m_dayStart))));
    BuildDisplay();
    ScrollToWorkingTime();
}

void TSPDayPlanner::ScrollToWorkingTime()
{
    const TDateTime rowLength = MinutesPerRow(m_timeScale) * kOneMinute;
    // The added kOneMSec keeps a start that lies exactly on a row boundary from being floored to
    // the row before it. With the day starting at 0 and work at 8:00, 30-minute rows give 16,
    // which division of fractions could return as slightly less.
    ScrollTo(static_cast<int>(std::floor((m_activeDayStart - m_dayStart + kOneMSec) / rowLength)));
}

void TSPDayPlanner::SetActiveDayStart(TDateTime value)
{
    if (m_activeDayStart == value)
        return;
    m_activeDayStart = value;
    // Only the times of day are compared. A start later than the end pulls the end along, which
    // keeps the end from lying before the start without an exception.
    if (value - std::floor(value) > m_activeDayEnd - std::floor(m_activeDayEnd))
        m_activeDayEnd = value;
    ScrollToWorkingTime();
    viewport()->update();
}

// Unlike SetActiveDayStart, which adjusts the other bound, this throws when the time of day lies
// before the start, and leaves the old value in place.
void TSPDayPlanner::SetActiveDayEnd(TDateTime value)
{
    if (value - std::floor(value) < m_activeDayStart - std::floor(m_activeDayStart))
        throw Exception(QCoreApplication::translate("TSPDayPlanner", "ActiveDayEnd cannot be smaller than ActiveDayStart"));
    if (m_activeDayEnd == value)
        return;
    m_activeDayEnd = value;
    viewport()->update();
}

// Grouping by date needs at least two resources to split a day, while grouping by resource takes
// effect with one. When false, columns are plain days and the methods below ignore the resource
// index.
bool TSPDayPlanner::Grouped() const
{
    const int resources = ResourceCount();
    return (GroupBy() == TSPGroupBy::grDate && resources > 1) || (GroupBy() == TSPGroupBy::grResource && resources > 0);
}

// With 3 days and 2 resources, day 1 of resource 0 is column 2 by date (1 * 2 + 0), and day 0 of
// resource 1 is column 3 by resource (1 * 3 + 0). Ungrouped, the items of all resources share the
// day's column.
int TSPDayPlanner::ColumnOf(int day, int resource) const
{
    if (!Grouped())
        return day;
    return GroupBy() == TSPGroupBy::grDate ? day * ResourceCount() + resource : resource * m_dayCount + day;
}

// Inverse of ColumnOf together with ResourceOfColumn: with 3 days and 2 resources, column 4 is day
// 2 of resource 0 by date, and day 1 of resource 1 by resource.
int TSPDayPlanner::DayOfColumn(int col) const
{
    if (!Grouped())
        return col;
    return GroupBy() == TSPGroupBy::grDate ? col / ResourceCount() : col % m_dayCount;
}

// Answers 0 for an ungrouped view even when there are no resources, so check ResourceCount()
// before indexing with it.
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

void TSPDayPlanner::BuildDisplay()
{
    if (m_building)
        return;
    // From here until ResourcesChanged replaces the lists, m_dayCount may not match them;
    // ListsFitView detects that state.
    if (m_viewMode != TSPDayViewMode::vmDays)
        m_dayCount = DaysOfView(m_viewMode, m_dayCount);
    // The week views start on the week's first day; a run of days starts where it is set.
    if (m_viewMode != TSPDayViewMode::vmOneDay && m_viewMode != TSPDayViewMode::vmDays) {
        const int dayOfWeek = DateOf(m_date).dayOfWeek() % 7 + 1; // Sunday = 1
        m_date -= WeekStart() == TSPWeekStart::wsMonday ? dayOfWeek - 2 : dayOfWeek - 1;
    }
    const TDateTime first = std::floor(m_date);
    // The requested range includes its last day: 7 days from day 100 end at 106.
    const TDateTime last = first + m_dayCount - 1;
    for (int i = 0; i < ResourceCount(); ++i) {
        // smNormal asks for both items and templates, smAppointment for items only, smTemplate and
        // smPeriod for templates only. Without resources nothing is requested.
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
    // Spans the request below and ends with the function. Dereferencing Source() holds because
    // TemplateSource() is null without a source.
    const TSPSourceUpdate update(*Source());
    templates->RequestTemplateRange(resource, false, fromDate, toDate);
}

// Replaces all four sets of lists with empty ones sized for the view, then sets the columns and
// has the lists filled. The lists come first, so that whatever SetColumns sets off finds them in
// the new size.
void TSPDayPlanner::ResourcesChanged()
{
    if (m_building)
        return;
    const int columns = ViewColumnCount();
    const int bands = ViewBandCount();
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
            // The weekend colour wins over the resource's own.
            column.BackColor = weekend ? kWeekendColor : resource.Color();
            if (GroupBy() == TSPGroupBy::grDate)
                column.Header = resource.Name();
        } else {
            column.BackColor = weekend ? kWeekendColor : QColor();
        }
        // Start date and row length are what GetCellDates later turns a row back into times with,
        // so both must be set before items are added.
        m_columnLists[col].SetStartDate(dayDate + m_dayStart);
        m_columnLists[col].SetRowDuration(rowLength);
        m_templateLists[col].SetStartDate(dayDate + m_dayStart);
        m_templateLists[col].SetRowDuration(rowLength);
    }
    for (int band = 0; band < bands; ++band) {
        // The bands start at midnight of the first day, without m_dayStart: their rows are read as
        // days of the view, not as times.
        m_allDayLists[band].SetStartDate(first);
        m_periodLists[band].SetStartDate(first);
    }
    SetColumns(newColumns);
    // The columns are set twice because a title is fitted to its column's width, and Left and
    // Right are known only after the layout run by the first SetColumns. Both edges are inclusive,
    // hence the added 1.
    if (GroupBy() == TSPGroupBy::grDate && Grouped()) {
        const QFontMetrics metrics(font());
        for (int col = 0; col < columns; ++col) {
            const TSPPlannerColumn& column = Column(col);
            newColumns[col].Header = ResourceHeaderTitle(Resource(ResourceOfColumn(col)), metrics,
                                                         column.Right - column.Left + 1);
        }
        SetColumns(newColumns);
    }
    UpdateHeader();
    TSPBasePlanner::ResourcesChanged();
}

int TSPDayPlanner::ViewColumnCount() const
{
    return Grouped() ? m_dayCount * ResourceCount() : m_dayCount;
}

int TSPDayPlanner::ViewBandCount() const
{
    return Grouped() ? ResourceCount() : 1;
}

// Guards the indexing in RebuildItems and PlaceItem: ColumnOf is computed from the current days
// and resources, and would run past lists still sized for the previous view.
bool TSPDayPlanner::ListsFitView() const
{
    return ColumnListCount() == ViewColumnCount() && static_cast<int>(m_allDayLists.size()) == ViewBandCount();
}

void TSPDayPlanner::UpdateHeader()
{
    SetHeaderRows(Grouped() ? 2 : 1);
    SetSideChars(m_timeScale == TSPTimeScale::ts1Hour ? 8 : 10);
    // In the other two modes the template lists stay as they are, which after ResourcesChanged
    // means empty.
    if (m_showMode == TZVDayShowMode::smNormal || m_showMode == TZVDayShowMode::smTemplate)
        RebuildTemplates();
    RebuildItems();
}

void TSPDayPlanner::AfterLayout()
{
    // Judged by the first column alone: 35 pixels give no bar, 36 give one of 8. Item rectangles,
    // ItemAt and HitTestItem all subtract this width.
    m_timeBarWidth = ColumnCount() > 0 && Column(0).Right - Column(0).Left + 1 <= kSmallColumn ? 0 : 8;
}

void TSPDayPlanner::SourceChanged()
{
    TSPBasePlanner::SourceChanged();
    if (!m_building)
        RebuildItems();
}

// Needs both unit and resource to match, and answers -1 for an item of no shown resource.
// Ungrouped, each item maps to 0.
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

// The caller must make sure there is a source; only the template modes cope with its absence.
// During a drag the list is cut down to items that overlap the range, otherwise PlaceItem alone
// sorts out what lies outside.
QList<TSPPlanItem*> TSPDayPlanner::CandidateItems(TDateTime rangeStart, TDateTime rangeEnd) const
{
    QList<TSPPlanItem*> result;
    TSPTemplateSource* templates = TemplateSource();
    switch (m_showMode) {
    case TZVDayShowMode::smNormal:
    case TZVDayShowMode::smAppointment:
        if (!DragSource())
            return Source()->Items();
        for (TSPPlanItem* item : Source()->Items()) {
            // Stopping here relies on the source keeping its items in ascending order of start
            // time.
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

// Sorts an item into a band or into the columns of the days it touches, shifted by the offset in
// days; the item's own times stay unchanged. State 4 places nothing, 3 and 5 go to the band, the
// rest to the columns, and 5 and 0 are marked Other.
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
    // An item from 22:00 on day 0 to 02:00 on day 1 goes into both days' columns. One ending
    // exactly at midnight does not reach the next day.
    for (int day = std::max(0, static_cast<int>(std::floor(start) - first)); day < m_dayCount; ++day) {
        const TDateTime dayStart = first + day;
        // An item of no length would end the loop at once if it starts at midnight; the second
        // condition lets it through on its own day.
        if (dayStart >= end && !(start == end && dayStart == std::floor(start)))
            break;
        if (start < dayStart + 1 && (end > dayStart || start == end)) {
            TSPDisplayItem& added = m_columnLists[static_cast<size_t>(ColumnOf(day, resourceIndex))].Add(item, offset);
            added.Other = state == 0;
        }
    }
}

// Applies only when the drag comes from a planner on the same source. Such items are left out at
// their old place because PlaceDraggedItems adds them at the shifted one.
bool TSPDayPlanner::SkippedWhileDragged(const TSPPlanItem* item) const
{
    const TSPBasePlanner* from = DragSource();
    if (!from || from->Source() != Source() || !from->IsItemSelected(item))
        return false;
    return item->ResourceID() == DragResourceID() || item->UnitID() == DragUnitID();
}

// Shows the drag's preview by placing the dragging planner's selected items at the offset. The
// target's resource and unit are written into the items themselves, while their times are not; the
// source's update bracket encloses these changes.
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
        if (item->StartTime() + DragOffset() >= rangeEnd || item->EndTime() + DragOffset() <= rangeStart)
            continue;
        // -1 means the drag has no target resource, and the items keep theirs.
        if (DragResourceID() != -1) {
            item->SetResourceID(DragResourceID());
            item->SetUnitID(DragUnitID());
        }
        // Runs once even without resources, where PlaceItem takes index 0.
        for (int r = 0; r < std::max(1, ResourceCount()); ++r)
            if (ResourceCount() == 0 || Resource(r).ResourceID == item->ResourceID())
                PlaceItem(item, r, DragOffset());
    }
    if (source)
        source->EndUpdate(false);
}

void TSPDayPlanner::RebuildItems()
{
    // A source that loads while a new view is requested changes before the view's lists exist;
    // the lists are built and filled right after.
    if (!ListsFitView())
        return;
    // Start values for the minimum and maximum taken below: without timed items, they stay beyond
    // the last row and before the first.
    m_firstEndRow = RowCount() + 1;
    m_lastStartRow = -1;
    for (auto& list : m_columnLists) {
        list.BeginUpdate();
        list.Clear();
    }
    for (auto& list : m_allDayLists) {
        list.BeginUpdate();
        list.Clear();
    }
    if (Source()) {
        const TDateTime rangeStart = std::floor(m_date);
        const TDateTime rangeEnd = rangeStart + m_dayCount;
        const bool templateMode = m_showMode == TZVDayShowMode::smTemplate || m_showMode == TZVDayShowMode::smPeriod;
        for (TSPPlanItem* item : CandidateItems(rangeStart, rangeEnd)) {
            if (templateMode) {
                // Template slots are matched by unit and resource together, whereas the source's
                // items below are matched by resource alone.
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
            // No break after a match: a resource listed twice shows the item under both entries.
            for (int r = 0; r < ResourceCount(); ++r)
                if (Resource(r).ResourceID == item->ResourceID())
                    PlaceItem(item, r, 0);
        }
        PlaceDraggedItems(rangeStart, rangeEnd);
    }
    for (auto& list : m_columnLists) {
        // The update has to end before rows and lanes are read from the list.
        list.EndUpdate();
        for (int i = 0; i < list.Count(); ++i) {
            m_firstEndRow = std::min(m_firstEndRow, list.Items(i).EndRow);
            m_lastStartRow = std::max(m_lastStartRow, list.Items(i).StartRow);
        }
    }
    // The band gets as many rows as the fullest list has lanes, and at least one, so that it
    // remains when there are no all-day items. smPeriod has no band.
    int lanes = 1;
    for (auto& list : m_allDayLists) {
        list.EndUpdate();
        for (int i = 0; i < list.Count(); ++i)
            lanes = std::max(lanes, list.Items(i).LaneCount);
    }
    SetSubHeaderRows(m_showMode == TZVDayShowMode::smPeriod ? 0 : lanes);
    InvalidateCells();
}

// Files all-day slots in the period lists and the others in each day they overlap, for the
// resource with the same key. Then, for the modes that show appointments, marks the columns whose
// day is a one-day override.
void TSPDayPlanner::RebuildTemplates()
{
    for (auto& list : m_templateLists) {
        list.BeginUpdate();
        list.Clear();
    }
    for (auto& list : m_periodLists) {
        list.BeginUpdate();
        list.Clear();
    }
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
            for (int day = 0; day < m_dayCount; ++day)
                if (slot->StartTime() < first + day + 1 && slot->EndTime() > first + day)
                    m_templateLists[static_cast<size_t>(ColumnOf(day, resource))].Add(slot);
        }
    }
    for (auto& list : m_templateLists)
        list.EndUpdate();
    for (auto& list : m_periodLists)
        list.EndUpdate();
    if (m_showMode != TZVDayShowMode::smNormal && m_showMode != TZVDayShowMode::smAppointment)
        return;
    QVector<TSPPlannerColumn> columns;
    for (int col = 0; col < ColumnCount(); ++col) {
        TSPPlannerColumn column = Column(col);
        // ResourceOfColumn answers 0 even without resources, so the count must be checked before
        // Resource() is called.
        const bool overridden = templates && ResourceCount() > 0 &&
                                templates->IsOneDayOverride(Resource(ResourceOfColumn(col)), first + DayOfColumn(col));
        column.ImageIndex = overridden ? kTemplateOverrideImage : -1;
        columns.append(column);
    }
    SetColumns(columns);
}

// Both dates are -1 for an invalid cell. Row -1 gives the whole day; with 30-minute rows from
// midnight, row 17 gives 8:30 to 9:00.
void TSPDayPlanner::GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const
{
    if (!IsValidCell(col, row) || col >= ColumnListCount()) {
        startDate = -1;
        endDate = -1;
        return;
    }
    if (row == -1) {
        startDate = std::floor(m_date) + DayOfColumn(col);
        endDate = startDate + 1;
        return;
    }
    const TSPDisplayItems& list = m_columnLists[static_cast<size_t>(col)];
    startDate = list.StartDate() + list.RowDuration() * row;
    endDate = startDate + list.RowDuration();
}

// Works from GroupBy() rather than Grouped(), so a single resource grouped by date is still
// reported, though its columns are plain days. The pointer refers to the planner's own list and
// does not outlive a change of the resources.
const TSPPlannerResource* TSPDayPlanner::GetCellResource(int col, int row) const
{
    if (GroupBy() == TSPGroupBy::grNone || ResourceCount() == 0 || col < 0 || row < -1)
        return nullptr;
    const int index = GroupBy() == TSPGroupBy::grDate ? col % ResourceCount() : col / m_dayCount;
    return index < ResourceCount() ? &Resource(index) : nullptr;
}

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

// Takes the row first, unlike CellTemplate. When items overlap, the first in the list wins;
// all-day items are never found here.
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

// Timed items only, with a margin of one row above and below the page. An item spanning several
// days is in several lists, hence the check for duplicates.
QList<TSPPlanItem*> TSPDayPlanner::VisibleItems() const
{
    QList<TSPPlanItem*> result;
    const int first = TopRow() - 1;
    const int last = TopRow() + PageRows();
    for (const TSPDisplayItems& list : m_columnLists)
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i).EndRow >= first && list.Items(i).StartRow <= last && !result.contains(list.Items(i).Item))
                result.append(list.Items(i).Item);
    return result;
}

// The result includes the day's start time, since it is the column list's start date. A column's
// leftmost pixel does not count, and the height of the point is ignored.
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
    // The side column lies on the right in a right-to-left layout, so the test is mirrored. The
    // all-day band below the header counts as well.
    const bool rightOfRuler = isRightToLeft() ? point.x() < RowHeaderRect().left() : point.x() > RowHeaderRect().right();
    return rightOfRuler && point.y() > HeaderRect().bottom();
}

void TSPDayPlanner::GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore, bool& extendsAfter,
                                       QRect& rect, int row) const
{
    if (row == -1 || displayItem.Item->AllDay()) {
        rect = AllDayRect(displayItem, AllDayResourceAt(col), extendsBefore, extendsAfter);
        return;
    }
    const TSPPlannerColumn& column = Column(col);
    const int width = column.Right - column.Left + 1;
    // With a column 101 wide, a bar of 8 and 2 lanes, a lane takes (101 - 8 + 3) / 2 = 48. From a
    // left edge of 0, lane 0 covers 0 to 45 and lane 1 starts at 48, which leaves a gap between
    // neighbours.
    const int laneWidth = displayItem.LaneCount > 0 ? (width - m_timeBarWidth + 3) / displayItem.LaneCount : width;
    const int rowHeight = RowHeight(0);
    const int startRow = std::max(displayItem.StartRow, 0);
    const int endRow = std::min(displayItem.EndRow, RowCount() - 1);
    extendsBefore = displayItem.StartRow < 0;
    extendsAfter = displayItem.EndRow > RowCount() - 1;
    const int left = column.Left + laneWidth * displayItem.Lane;
    const int right = left + laneWidth * std::max(1, displayItem.LaneEnd - displayItem.Lane) - 3;
    // Counted from the top row, so an item scrolled out above gets a top before the cell area.
    // With rows of 20 and top row 16, rows 18 to 19 cover pixels 40 to 79 of the cells.
    const int top = rowHeight * (startRow - TopRow()) + CellsRect().top();
    const int bottom = rowHeight * (endRow - TopRow() + 1) + CellsRect().top() - 1;
    rect = QRect(QPoint(left, top), QPoint(right, bottom));
}

int TSPDayPlanner::AllDayResourceAt(int col) const
{
    return col >= 0 ? ResourceOfColumn(col) : 0;
}

// Rows are days here. The rectangle is cut to the days shown and is empty for an item outside
// them, though the two flags are set even then.
QRect TSPDayPlanner::AllDayRect(const TSPDisplayItem& displayItem, int resource, bool& extendsBefore, bool& extendsAfter) const
{
    const int firstDay = std::max(0, displayItem.StartRow);
    const int lastDay = std::min(m_dayCount - 1, displayItem.EndRow);
    extendsBefore = displayItem.StartRow < 0;
    extendsAfter = displayItem.EndRow > m_dayCount - 1;
    if (firstDay > lastDay || ColumnCount() == 0)
        return {};
    // Grouped by date, a resource's days are not neighbouring columns, so a single rectangle
    // cannot span them; it covers the first visible day only.
    const bool perDay = GroupBy() == TSPGroupBy::grDate && Grouped();
    const int firstCol = ColumnOf(firstDay, resource);
    const int lastCol = perDay ? firstCol : ColumnOf(lastDay, resource);
    if (lastCol >= ColumnCount())
        return {};
    // With a line height of 16, lane 1 starts 24 below the band's top and ends at 43, and lane 2
    // starts at 46.
    const int top = SubHeaderRect().top() + (LineHeight() + 6) * displayItem.Lane + 2;
    QRect rect(QPoint(Column(firstCol).Left, top), QPoint(Column(lastCol).Right, top + LineHeight() + 3));
    // An end cut off by the view runs to the column's edge, while a real end is inset.
    rect.adjust(extendsBefore ? 0 : 2, 0, extendsAfter ? 0 : -3, 0);
    return rect;
}

// Looks for a timed item first, right of its time bar, and for a template slot only when none is
// hit. Slots answer just in the bar's strip at the column's left edge.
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
            if (displayItem.StartRow <= day && day <= displayItem.EndRow &&
                AllDayRect(displayItem, ResourceOfColumn(col), before, after).contains(point))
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

// A negative column searches the whole view. The pointer leads into a display list and is void
// once the lists are rebuilt.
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
        // An end that continues outside the view gives no sizing edge, since it is not the item's
        // real end. Edges are tested before bar and body: 3 pixels wide in the band, 4 high in the
        // cells.
        if (point.x() < rect.left() + 3 && !before)
            return hzLeftEdge;
        if (point.x() > rect.right() - 3 && !after)
            return hzRightEdge;
        return hzBody;
    }
    if (point.y() < rect.top() + 4 && !before)
        return hzTopEdge;
    if (point.y() > rect.bottom() - 4 && !after)
        return hzBottomEdge;
    const bool onBar = isRightToLeft() ? point.x() > rect.right() - (m_timeBarWidth + 1)
                                       : point.x() < rect.left() + m_timeBarWidth + 1;
    return onBar ? hzMoveHandle : hzBody;
}

// While templates are edited, applies to each item except the one whose serial number is being
// edited.
bool TSPDayPlanner::Masked(const TSPPlanItem* item) const
{
    TSPTemplateSource* templates = TemplateSource();
    return templates && templates->EditMode() && item->SerialID != templates->EditSerialID();
}

// A null planner, or one that is neither a month nor a day planner, gives 6, as does a month
// planner with a ShowMode above 2.
int ViewKindOf(const TSPBasePlanner* planner)
{
    if (const auto* month = qobject_cast<const TSPMonthPlanner*>(planner))
        return month->ShowMode() < 2 ? 2 : month->ShowMode() == 2 ? 5 : 6;
    if (const auto* day = qobject_cast<const TSPDayPlanner*>(planner)) {
        switch (day->ViewMode()) {
        case TSPDayViewMode::vmDays:
        case TSPDayViewMode::vmOneDay:
            return 0;
        case TSPDayViewMode::vmWorkWeek:
            return 3;
        case TSPDayViewMode::vmLongWorkWeek:
        case TSPDayViewMode::vmWeek:
            return 1;
        }
    }
    return 6;
}

} // namespace qor
