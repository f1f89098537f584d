#pragma once

#include "ZVSlideFrame.h"

namespace qor {

class TZVDateChart;
class TZVDropDownMonthCalendar;

// The chart of one time series row: a line over time with zoom, keyboard scrolling, value or
// date marks, a date window and printing. Opened by the grid's Graph with "GroupId", "RowId" and
// the graph data document "XMLData"; every Graph opens a frame of its own.
class TfrmTSGraph1 : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 120007;

    explicit TfrmTSGraph1(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTSGraph1() override;

    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    bool IsSameCommand(const QString&) const override { return false; }

    // Draws the points of the date window; whether any was drawn. XmlError for a document that
    // cannot be read.
    bool Draw();

    TZVDateChart& DateChart() const { return *m_chart; }
    TZVDropDownMonthCalendar& From() const { return *m_from; }
    TZVDropDownMonthCalendar& To() const { return *m_to; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;

private:
    TZVDateChart* m_chart;
    TZVDropDownMonthCalendar* m_from;
    TZVDropDownMonthCalendar* m_to;
    int m_groupId = -1;
    int m_rowId = -1;
    QString m_document;
    bool m_firstDraw = true;
};

} // namespace qor
