#pragma once

#include "GrowthChartCatalog.h"
#include "IGrowthChart.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;

namespace qor {

class PageList;
class TGrowthChartPanel;

// The names the chart offers: its graph types in the order children, school, and the charts of
// each; each chart list as long as the catalogue's charts of its type.
struct TGrowthChartNames {
    QStringList graphTypes;
    QStringList childCharts;
    QStringList schoolCharts;
};

// Our growth chart: the selected chart's panels with the WHO reference curves shipped for the
// child's sex and the child's visits as points. It has no templates. The patient's values it
// reads are "FirstName", "SurName", "ID", "BirthDate" (date) and "IsMale"; the visits' values
// "DateVisit" (date), "Height", "Weight" and "HeadCirc"; Draw gives each visit its "BMI".
class TGrowthChart final : public QWidget, public IGrowthChart, public IGrowthChartAttributes {
    Q_OBJECT

public:
    // Throws std::invalid_argument when a chart list does not match the catalogue.
    explicit TGrowthChart(TGrowthChartNames names, QWidget* parent = nullptr);
    ~TGrowthChart() override;

    QWidget& Widget() override { return *this; }
    TGrowthNamedValues& PatientData() override { return m_patient; }
    TGrowthNamedValues& AddVisit() override;
    void RemoveData() override;
    void Draw() override;
    // When drawn and a printer output is installed.
    bool CanPrint() const override;
    // The installed print dialog first, when there is one; then the chart as one landscape page.
    void Print() override;
    IGrowthChartAttributes& Attributes() override { return *this; }
    int ZoomState() const override { return m_zoomState; }
    void SetZoomState(int state) override;
    void SetOnPointHint(PointHintHandler handler) override { m_onHint = std::move(handler); }
    void SetOnPointClick(PointClickHandler handler) override { m_onClick = std::move(handler); }

    QStringList TemplateNames() const override { return {}; }
    void SelectTemplate(int) override {}
    QStringList GraphTypeNames() const override { return m_names.graphTypes; }
    void SelectGraphType(int index) override;
    QStringList ChartNames() const override;
    int SelectedChart() const override { return m_chart; }
    void SelectChart(int index) override;
    void ApplySelection() override { Draw(); }

    const std::vector<TGrowthChartPanel*>& Panels() const { return m_panels; }
    QString Title() const;
    const TGrowthNamedValues& Visit(int index) const { return *m_visits.at(index); }
    // The chart as drawn now.
    QImage Picture();

private:
    void BuildPanels();
    void ShowPoints();
    void ShowZoom();
    void ShowHint(TGrowthChartPanel& panel, int visit, bool entered);
    void ClickPoint(int visit);
    PageList ChartPages();

    TGrowthChartNames m_names;
    TGrowthNamedValues m_patient;
    std::vector<std::unique_ptr<TGrowthNamedValues>> m_visits;
    std::vector<TGrowthChartPanel*> m_panels;
    QLabel* m_title;
    QGridLayout* m_grid;
    TGrowthGraphType m_type = gtChildren;
    int m_chart = 0;
    int m_zoomState = kZoomOut;
    PointHintHandler m_onHint;
    PointClickHandler m_onClick;
};

} // namespace qor
