#pragma once

#include "GrowthNamedValues.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace qor {

// The templates, graph types and charts a growth chart offers, and which is selected. A
// selection takes effect with ApplySelection.
class IGrowthChartAttributes {
public:
    virtual ~IGrowthChartAttributes() = default;
    // Empty for a chart without templates.
    virtual QStringList TemplateNames() const = 0;
    virtual void SelectTemplate(int index) = 0;
    // The graph types of the current template.
    virtual QStringList GraphTypeNames() const = 0;
    virtual void SelectGraphType(int index) = 0;
    // The charts of the current graph type.
    virtual QStringList ChartNames() const = 0;
    virtual int SelectedChart() const = 0;
    virtual void SelectChart(int index) = 0;
    virtual void ApplySelection() = 0;
};

// A growth chart as the growth chart frame drives it: the patient's named values, the visits
// with theirs, drawing, zoom, printing and the events of the drawn points.
class IGrowthChart {
public:
    // Zoom states: into the visits, or the whole chart.
    static constexpr int kZoomIn = 0;
    static constexpr int kZoomOut = 1;

    // The visit of a point under the mouse and the value name the point shows; the handler
    // may change the hint, which starts empty.
    using PointHintHandler = std::function<void(const TGrowthNamedValues& visit, const QString& field, QString& hint)>;
    using PointClickHandler = std::function<void(const TGrowthNamedValues& visit)>;

    virtual ~IGrowthChart() = default;

    virtual QWidget& Widget() = 0;
    virtual TGrowthNamedValues& PatientData() = 0;
    // A new, empty visit appended to the chart.
    virtual TGrowthNamedValues& AddVisit() = 0;
    // Forgets the patient's values and the visits.
    virtual void RemoveData() = 0;
    // Draws what is loaded on the selected chart.
    virtual void Draw() = 0;
    virtual bool CanPrint() const = 0;
    virtual void Print() = 0;
    virtual IGrowthChartAttributes& Attributes() = 0;
    virtual int ZoomState() const = 0;
    virtual void SetZoomState(int state) = 0;
    virtual void SetOnPointHint(PointHintHandler handler) = 0;
    virtual void SetOnPointClick(PointClickHandler handler) = 0;
};

} // namespace qor
