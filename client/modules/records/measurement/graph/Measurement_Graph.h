#pragma once

#include "ZVSlideFrame.h"

#include <QList>

namespace qor {

class DataSet;
class TZVDateChart;
class TZVDropDownMonthCalendar;
class TZVMeasurementData;

// "Measurement graph": the numeric values of one item term of the casebook over time (the term
// of the parameter "TermId", or one picked with "&Picklist"), from "&From" to "&To", which show
// the first and last value drawn afterwards. Marks, zoom and keyboard scrolling as the date chart
// has them; printed as "Measurement_Graph1". Every graph command opens a frame of its own.
class TfrmMeasurementGraph : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 13008;

    explicit TfrmMeasurementGraph(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMeasurementGraph() override;

    void InitializeFrame() override;
    // Nothing without a term.
    void Print() override;
    void RefreshData() override;
    bool IsSameCommand(const QString&) const override { return false; }
    void LoadUserSettings(TRegItem& item) override;

    // Draws the values of the date range; whether any was drawn. Facade errors pass.
    bool Draw();
    // Asks for the term in the item picker; on OK the range is the years back in days before
    // today, and it is drawn.
    void PickTerm();
    // The printout's one row: the term's Name and the chart as a BMP picture on white.
    std::unique_ptr<DataSet> PrintData() const;

    const QList<int>& TermIDs() const { return m_termIds; }
    TZVDateChart& DateChart() const { return *m_chart; }
    TZVDropDownMonthCalendar& From() const { return *m_from; }
    TZVDropDownMonthCalendar& To() const { return *m_to; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;

private:
    TZVMeasurementData& Module() const;
    QString TermName() const;
    void DrawAndFocus();

    TZVDateChart* m_chart;
    TZVDropDownMonthCalendar* m_from;
    TZVDropDownMonthCalendar* m_to;
    QList<int> m_termIds;
    int m_yearsBack = 1;
};

// Installs the graph as the module's mcCustom2 frame; called at start.
bool RegisterMeasurementGraph();

} // namespace qor
