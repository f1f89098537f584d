#pragma once

#include "GrowthGraphVisits.h"
#include "IGrowthChart.h"
#include "ZVToolFrame.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QToolButton;

namespace qor {

// "Graph": the patient's growth rows on a growth chart, with the chart's template (only for a
// chart that has templates), graph type and chart selectors and zoom. The rows and parents' data
// are loaded for vsCustom1 and again on every data-row message; the chart opens on the child's
// graph type (school from 6 years) and the user's default chart; a point's hint shows its value,
// a click opens the view of each row measured on that date with that weight.
class TfrmGrowthGraph : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15007;
    static constexpr QSize kMinimumBack{300, 460};
    // Makes the chart; null when none can be made.
    using TChartMaker = std::function<std::unique_ptr<IGrowthChart>()>;

    // Our growth chart with the growth module's chart lists.
    static std::unique_ptr<IGrowthChart> MakeGrowthChart();

    explicit TfrmGrowthGraph(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus(),
                             TChartMaker makeChart = MakeGrowthChart);
    ~TfrmGrowthGraph() override;

    void InitializeFrame() override;
    // Prints the chart when it can print now.
    void Print() override;

    // Facade errors pass out; the chart keeps what it was handed until then.
    void LoadData();

    IGrowthChart* Chart() const { return m_chart.get(); }
    const QList<TGrowthChartPoint>& Points() const { return m_points; }
    QComboBox& TemplateBox() const { return *m_cmbTemplate; }
    QComboBox& GraphTypeBox() const { return *m_cmbGraphType; }
    QComboBox& ChartBox() const { return *m_cmbChart; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;

private:
    bool HasTemplates() const;
    void PlaceChart();
    void ArrangeSelectors();
    void FillTypeLists();
    void cmbTemplateChange();
    void cmbGraphTypeChange();
    void cmbChartChange();
    // Applies the selection, shows the whole chart and focuses it.
    void ShowChart();
    int DefaultChart(const QString& key) const;
    void GraphPointClick(const TGrowthNamedValues& visit);

    TChartMaker m_makeChart;
    std::unique_ptr<IGrowthChart> m_chart;
    QList<TGrowthChartPoint> m_points;
    QLabel* m_lblTemplate;
    QComboBox* m_cmbTemplate;
    QComboBox* m_cmbGraphType;
    QComboBox* m_cmbChart;
    QToolButton* m_btnZoomOut;
    QToolButton* m_btnZoomIn;
};

} // namespace qor
