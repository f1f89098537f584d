#pragma once

#include "SPBasePlanner.h"
#include "SPDay.h"

#include <QPixmap>
#include <QVector>

namespace qor {

// One day of one resource as a horizontal strip: time runs left to right in slots, the day's
// appointments are bars in lanes, template slots an 8-pixel strip along the bottom, a caption
// line above and hour labels below. Cells are (slot, 0). It draws no item texts; the frame gives
// hints through OnItemHint.
class TZVOneVerticalDayPlanner : public TSPBasePlanner {
    Q_OBJECT
public:
    static constexpr int kTemplateStripHeight = 8;

    explicit TZVOneVerticalDayPlanner(QWidget* parent = nullptr);

    TDateTime Date() const { return m_date; }
    void SetDate(TDateTime value);
    TSPTimeScale TimeScale() const { return m_timeScale; }
    void SetTimeScale(TSPTimeScale value);
    bool ShowTemplate() const { return m_showTemplate; }
    void SetShowTemplate(bool value);
    bool ShowTimeBar() const { return m_showTimeBar; }
    void SetShowTimeBar(bool value) { m_showTimeBar = value; }
    // Empty: the first resource's name and the date.
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    // The working time and the day are fixed at 08:00–17:00 and 00:00–23:59:59.999.
    TDateTime ActiveDayStart() const { return m_activeDayStart; }
    TDateTime ActiveDayEnd() const { return m_activeDayEnd; }

    int SlotCount() const { return m_slotCount; }
    int SlotWidth(int slot) const { return m_slotWidths.value(slot); }
    int FirstSlot() const { return m_firstSlot; }
    void ScrollToSlot(int slot);
    int VisibleSlots() const;
    // The slot of a minute of the day relative to the first visible one, and the pixels into it.
    bool SlotAt(int minuteOfDay, int& slot, int& offset) const;

    const QRect& CellsArea() const { return m_cellsArea; }
    const QRect& CaptionArea() const { return m_captionArea; }
    const QRect& LabelArea() const { return m_labelArea; }
    bool CaptionShown() const { return m_captionShown; }
    bool TemplateStripShown() const { return m_showTemplate && m_cellsArea.height() > 46; }
    const TSPDisplayItems& TimedList() const { return m_timedList; }
    const TSPDisplayItems& TemplateList() const { return m_templateList; }
    const TSPDisplayItems& AllDayList() const { return m_allDayList; }

    void GetCellDates(int col, int row, TDateTime& startDate, TDateTime& endDate) const override;
    const TSPPlannerResource* GetCellResource(int col, int row) const override;
    bool IsValidCell(int col, int row) const override;
    void CellAt(int x, int y, QRect& rect, int& row, int& col) const override;
    TSPPlanItem* ItemAt(int x, int y) const override;
    const TSPDisplayItem* FindDisplayItem(const TSPPlanItem* item, int col, int row) const override;
    void GetDisplayItemRect(const TSPDisplayItem& displayItem, int col, bool& extendsBefore, bool& extendsAfter, QRect& rect,
                            int row) const override;
    quint8 HitTestItem(const TSPPlanItem* item, QPoint point) const override;
    bool CanDblClick(QPoint point) const override { return m_cellsArea.contains(point); }

protected:
    void BuildDisplay() override;
    void ResourcesChanged() override;
    void SourceChanged() override;
    void InvalidateCells() override { viewport()->update(m_cellsArea); }
    void UpdateLayout() override;
    void UpdateRowMetrics() override;
    void UpdateScrollBar() override;
    void PaintRowHeader(QPainter& painter, const QRect& rect) override;
    void PaintCells(QPainter& painter, const QRect& rect) override;
    bool SwapsCellAxes() const override { return true; }
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int MinutesPerSlot() const { return MinutesPerRow(m_timeScale); }
    void SetSlotCount(int value);
    void RebuildItems();
    void RebuildTemplates();
    // The x of a slot boundary, relative to the first visible slot.
    int SlotLeft(int slot) const;
    QRect ItemsArea() const;
    void PaintItem(QPainter& painter, const TSPDisplayItem& displayItem);
    void PaintTemplateStrip(QPainter& painter, const QRect& strip);

    QRect m_cellsArea;
    QRect m_captionArea;
    QRect m_labelArea;
    int m_labelHeight = 0;
    int m_labelLines = 2;
    TSPDisplayItems m_allDayList;
    TSPDisplayItems m_timedList;
    TSPDisplayItems m_templateList;
    TSPPlanIcons m_otherIcons;
    TDateTime m_activeDayEnd = 17.0 / 24;
    TDateTime m_date = 0;
    TDateTime m_dayEnd = 1 - kOneMSec;
    TSPTimeScale m_timeScale = TSPTimeScale::ts1Hour;
    TDateTime m_activeDayStart = 8.0 / 24;
    TDateTime m_dayStart = 0;
    bool m_showTimeBar = true;
    int m_slotCount = 1;
    QVector<int> m_slotWidths{0};
    QVector<int> m_slotLefts{0};
    int m_firstSlot = 0;
    QPixmap m_buffer;
    bool m_showTemplate = true;
    bool m_captionShown = false;
    QString m_caption;
    bool m_constructed = false;
};

} // namespace qor
