#pragma once

#include "SPBasePlanner.h"

#include <QPixmap>

#include <vector>

namespace qor {

class TSPTemplateSource;
class TSPMonthPlanner;

enum class TSPDayViewMode { vmDays, vmOneDay, vmWorkWeek, vmLongWorkWeek, vmWeek };
// smNormal: appointments and template slots; smAppointment: appointments only; smTemplate:
// template slots as items; smPeriod: template periods as items.
enum class TZVDayShowMode { smNormal, smAppointment, smTemplate, smPeriod };

int MinutesPerRow(TSPTimeScale scale);
int RowsPerHour(TSPTimeScale scale);
// A day count's calendar date and back.
QDate DateOf(TDateTime value);
TDateTime DayNumber(const QDate& date);

// One or more days side by side, optionally split by resource: a time ruler, one row per time
// slot, an all-day band under the header, and the source's items in lanes where they overlap,
// with the template slots of a planner data source in a bar at each column's left.
class TSPDayPlanner : public TSPBasePlanner {
    Q_OBJECT
public:
    explicit TSPDayPlanner(QWidget* parent = nullptr);

    TDateTime Date() const { return m_date; }
    void SetDate(TDateTime value);
    int DayCount() const { return m_dayCount; }
    // Also switches to vmDays.
    void SetDayCount(int value);
    TSPDayViewMode ViewMode() const { return m_viewMode; }
    void SetViewMode(TSPDayViewMode value);
    TZVDayShowMode ShowMode() const { return m_showMode; }
    void SetShowMode(TZVDayShowMode value);
    TSPTimeScale TimeScale() const { return m_timeScale; }
    void SetTimeScale(TSPTimeScale value);
    // Times of day.
    TDateTime ActiveDayStart() const { return m_activeDayStart; }
    void SetActiveDayStart(TDateTime value);
    TDateTime ActiveDayEnd() const { return m_activeDayEnd; }
    // Throws qor::Exception "ActiveDayEnd cannot be smaller than ActiveDayStart" for an end
    // before the start.
    void SetActiveDayEnd(TDateTime value);
    TDateTime DayStart() const { return m_dayStart; }
    void SetDayStart(TDateTime value) { m_dayStart = value; }
    TDateTime DayEnd() const { return m_dayEnd; }
    void SetDayEnd(TDateTime value) { m_dayEnd = value; }
    int TimeBarWidth() const { return m_timeBarWidth; }
    // Each assignment appends the image to the icons of other units' items.
    void SetOtherImageID(int imageIndex) { m_otherIcons.Add(imageIndex); }

    void GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const override;
    const TSPPlannerResource* GetCellResource(int col, int row) const override;
    TSPPlanItem* CellTemplate(int col, int row) const;
    TSPPlanItem* CellItem(int row, int col) const;
    // The items of the timed display items within the cell area (one row of tolerance above).
    QList<TSPPlanItem*> VisibleItems() const;
    void RequestTemplates(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate);

    TSPPlanItem* ItemAt(int x, int y) const override;
    const TSPDisplayItem* FindDisplayItem(const TSPPlanItem* item, int col, int row) const override;
    void GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore, bool& extendsAfter, QRect& rect,
                            int row) const override;
    quint8 HitTestItem(const TSPPlanItem* item, QPoint point) const override;
    TDateTime DateAtPoint(QPoint point) const override;
    const TSPPlannerResource* ResourceAtPoint(QPoint point) const override;
    bool CanDblClick(QPoint point) const override;

    // The display lists, for the strip and the tests.
    int ColumnListCount() const { return static_cast<int>(m_columnLists.size()); }
    const TSPDisplayItems& ColumnList(int col) const { return m_columnLists.at(static_cast<size_t>(col)); }
    const TSPDisplayItems& AllDayList(int resource) const { return m_allDayLists.at(static_cast<size_t>(resource)); }
    int FirstEndRow() const { return m_firstEndRow; }
    int LastStartRow() const { return m_lastStartRow; }

protected:
    void BuildDisplay() override;
    void ResourcesChanged() override;
    void SourceChanged() override;
    void WeekStartChanged() override;
    void AfterLayout() override;
    void PaintHeader(QPainter& painter, const QRect& rect) override;
    void PaintSubHeader(QPainter& painter, const QRect& rect) override;
    void PaintCorner(QPainter& painter, const QRect& rect) override;
    void PaintRowHeader(QPainter& painter, const QRect& rect) override;
    void PaintCells(QPainter& painter, const QRect& rect) override;

    // Columns per day and the column of a day and resource.
    bool Grouped() const;
    int ColumnOf(int day, int resource) const;
    int DayOfColumn(int col) const;
    int ResourceOfColumn(int col) const;
    int AllDayListOf(int resource) const { return Grouped() ? resource : 0; }
    // Column and all-day lists the shown days and resources need.
    int ViewColumnCount() const;
    int ViewBandCount() const;
    bool ListsFitView() const;
    TSPTemplateSource* TemplateSource() const;
    void RebuildItems();
    void RebuildTemplates();

private:
    void UpdateHeader();
    void ScrollToWorkingTime();
    void PlaceItem(TSPPlanItem* item, int resourceIndex, TDateTime offset);
    void PlaceDraggedItems(TDateTime rangeStart, TDateTime rangeEnd);
    bool SkippedWhileDragged(const TSPPlanItem* item) const;
    QList<TSPPlanItem*> CandidateItems(TDateTime rangeStart, TDateTime rangeEnd) const;
    int ResourceKeyIndex(const TSPPlanItem* item) const;
    QRect AllDayRect(const TSPDisplayItem& displayItem, int resource, bool& extendsBefore, bool& extendsAfter) const;
    int AllDayResourceAt(int col) const;
    // A column's image (the day's own template) at the top-left of the header's bottom line.
    void PaintColumnImages(QPainter& painter, const QRect& header);
    void PaintColumn(QPainter& painter, int col, const QRect& cells, const QRect& dirty);
    void PaintTemplateBar(QPainter& painter, int col, const QRect& cells);
    void PaintTimedItem(QPainter& painter, int col, const TSPDisplayItem& displayItem, const QRect& cells);
    void PaintItemTexts(QPainter& painter, const TSPDisplayItem& displayItem, const QRect& body);
    QString DayCaption(int day, int width) const;
    bool Masked(const TSPPlanItem* item) const;

    TDateTime m_date = 0;
    int m_dayCount = 1;
    TSPDayViewMode m_viewMode = TSPDayViewMode::vmOneDay;
    TSPTimeScale m_timeScale = TSPTimeScale::ts30Minutes;
    TDateTime m_activeDayStart = 8.0 / 24;
    TDateTime m_activeDayEnd = 17.0 / 24;
    std::vector<TSPDisplayItems> m_allDayLists;
    std::vector<TSPDisplayItems> m_columnLists;
    QPixmap m_buffer;
    int m_firstEndRow = 0;
    int m_lastStartRow = -1;
    TSPPlanIcons m_otherIcons;
    std::vector<TSPDisplayItems> m_periodLists;
    std::vector<TSPDisplayItems> m_templateLists;
    TDateTime m_dayStart = 0;
    TDateTime m_dayEnd = 1 - kOneMSec;
    TZVDayShowMode m_showMode = TZVDayShowMode::smNormal;
    int m_timeBarWidth = 8;
    bool m_building = false;
};

// The stored-view kind of a planner: day planner 0 (days, one day), 3 (work week), 1 (long work
// week, week); month planner by its display mode; 6 for anything else.
int ViewKindOf(const TSPBasePlanner* planner);

} // namespace qor
