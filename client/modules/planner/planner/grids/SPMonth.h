#pragma once

#include "SPBasePlanner.h"

#include <vector>

namespace qor {

class TSPTemplateSource;
class TSPFreeSlotSource;
struct TSPFreeSlotDay;

// One free-slot bar of a day cell: its frame and the part filled by the code's count.
struct TSPFreeSlotBar {
    QRect Frame;
    QRect Filled;
};
// The bars of a day's codes in a cell (the k-th code from the top, only those ending above the
// cell's bottom); each filled part is the frame's width × count ÷ the day's largest count.
QList<TSPFreeSlotBar> FreeSlotBars(const QRect& cell, const TSPFreeSlotDay& day, int lineHeight);

// Six weeks of seven days, one cell per day, the items of each week as bars over their days;
// with resources split into stacked bands (by date) or side-by-side column groups (by
// resource), with an optional week-number strip. Shows template slots (mode 0), appointments
// (mode 1) or free slots (mode 2).
class TSPMonthPlanner : public TSPBasePlanner {
    Q_OBJECT
public:
    static constexpr quint8 kShowTemplates = 0;
    static constexpr quint8 kShowAppointments = 1;
    static constexpr quint8 kShowFreeSlots = 2;

    explicit TSPMonthPlanner(QWidget* parent = nullptr);

    // Changes the shown month when the date lies in another one.
    void SetDate(TDateTime date);
    int Month() const;
    int Year() const;
    void SetMonth(int month);
    void SetYear(int year);
    TDateTime MonthStart() const { return m_monthStart; }
    TDateTime GridStart() const { return m_gridStart; }
    TDateTime RangeEnd() const { return m_rangeEnd; }
    int MonthOffset() const { return m_monthOffset; }
    int DaysInMonth() const { return m_daysInMonth; }

    // Plain setters: the caller rebuilds.
    quint8 ShowMode() const { return m_showMode; }
    void SetShowMode(quint8 value) { m_showMode = value; }
    int WeekNumberWidth() const { return m_weekNumberWidth; }
    void SetWeekNumberWidth(int value) { m_weekNumberWidth = value; }
    const QString& WeekNumberPrefix() const { return m_weekNumberPrefix; }
    void SetWeekNumberPrefix(const QString& value) { m_weekNumberPrefix = value; }

    // Where free-slot mode finds the free slots (the planner module's cache); not owned.
    void SetFreeSlots(TSPFreeSlotSource* freeSlots) { m_freeSlots = freeSlots; }

    void RebuildDisplay();
    const TSPDisplayItems& WeekList(int index) const { return m_weekLists.at(static_cast<size_t>(index)); }

    void GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const override;
    const TSPPlannerResource* GetCellResource(int col, int row) const override;
    TDateTime DateAtPoint(QPoint point) const override;
    const TSPPlannerResource* ResourceAtPoint(QPoint point) const override;
    TSPPlanItem* ItemAt(int x, int y) const override;
    const TSPDisplayItem* FindDisplayItem(const TSPPlanItem* item, int col, int row) const override;
    void GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore, bool& extendsAfter, QRect& rect,
                            int row) const override;
    quint8 HitTestItem(const TSPPlanItem* item, QPoint point) const override;

protected:
    void BuildDisplay() override;
    void ResourcesChanged() override;
    void SourceChanged() override;
    void WeekStartChanged() override;
    int ColumnsInset() const override { return m_weekNumberWidth; }
    bool HintsEmptyCells() const override { return true; }
    void PaintHeader(QPainter& painter, const QRect& rect) override;
    void PaintRowHeader(QPainter& painter, const QRect& rect) override;
    void PaintCells(QPainter& painter, const QRect& rect) override;

private:
    bool Banded() const { return ResourceCount() > 0 && GroupBy() != TSPGroupBy::grNone; }
    int BandCount() const { return Banded() ? ResourceCount() : 1; }
    int BandOfCell(int col, int row) const;
    int WeekListOf(int col, int row) const { return row % 6 + 6 * BandOfCell(col, row); }
    void UpdateGrid();
    void RequestShown(TDateTime fromDate, TDateTime toDate);
    void AddItem(TSPPlanItem* item, int unitID, int resourceID, TDateTime offset);
    QRect CellRect(int col, int row) const;
    void PaintDayCells(QPainter& painter, int band, int week, const QColor& bandColour);
    void PaintWeekItems(QPainter& painter, int band, int week);
    void PaintWeekNumbers(QPainter& painter, const QRect& cells);
    void PaintFreeSlots(QPainter& painter, int band, int week);
    TSPTemplateSource* TemplateSource() const;

    TDateTime m_monthStart = 0;
    TDateTime m_rangeEnd = 0;
    int m_gridStartDay = 1;
    std::vector<TSPDisplayItems> m_weekLists;
    TDateTime m_gridStart = 0;
    int m_daysInMonth = 0;
    int m_monthOffset = 0;
    int m_weekNumberWidth = 0;
    quint8 m_showMode = kShowAppointments;
    QString m_weekNumberPrefix;
    TSPFreeSlotSource* m_freeSlots = nullptr;
};

// The first day shown, a cell's date, and a cell's resource of any planner.
TDateTime FocusDate(const TSPBasePlanner& planner);
const TSPPlannerResource* FocusResource(const TSPBasePlanner& planner);

} // namespace qor
