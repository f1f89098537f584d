/*
 * Stands in for a growth chart by keeping whatever is passed to it in public fields that can be
 * read back later. One object plays both the chart and its attributes, so a selection made through
 * Attributes() lands in the same fields the chart holds. The template, graph type and chart picked
 * are only remembered until ApplySelection, which appends the three as one text to applied. Names
 * offered for graph types and charts are built from the current selection, which makes a wrong or
 * late selection visible in the text.
 */
#pragma once

#include "IGrowthChart.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace qor::test {

// A growth chart that keeps what it is handed and what is selected on it: no drawing. With
// templates it offers two templates, else none.
class TRecordingGrowthChart final : public IGrowthChart, public IGrowthChartAttributes {
public:
    explicit TRecordingGrowthChart(bool withTemplates = false) : m_withTemplates(withTemplates) {}

    QWidget& Widget() override { return m_widget; }
    TGrowthNamedValues& PatientData() override { return patient; }
    // Each visit has its own heap object, so a reference returned here stays valid while later
    // visits make the vector grow. It ends with RemoveData.
    TGrowthNamedValues& AddVisit() override
    {
        visits.push_back(std::make_unique<TGrowthNamedValues>());
        return *visits.back();
    }
    // Empties the patient values in place but destroys the visits, so references from AddVisit are
    // dead afterwards. Selection, zoom state, handlers and the other counters are kept.
    void RemoveData() override
    {
        patient.Clear();
        visits.clear();
        ++removed;
    }
    void Draw() override { ++drawn; }
    bool CanPrint() const override { return canPrint; }
    void Print() override { ++printed; }
    IGrowthChartAttributes& Attributes() override { return *this; }
    int ZoomState() const override { return zoomState; }
    void SetZoomState(int state) override { zoomState = state; }
    void SetOnPointHint(PointHintHandler handler) override { onHint = std::move(handler); }
    void SetOnPointClick(PointClickHandler handler) override { onClick = std::move(handler); }

    QStringList TemplateNames() const override
    {
        return m_withTemplates ? QStringList{"Template A", "Template B"} : QStringList{};
    }
    void SelectTemplate(int index) override { selectedTemplate = index; }
    // The names follow the selected template: after SelectTemplate(1) they are "Type 1.0" and
    // "Type 1.1".
    QStringList GraphTypeNames() const override
    {
        return {QStringLiteral("Type %1.0").arg(selectedTemplate), QStringLiteral("Type %1.1").arg(selectedTemplate)};
    }
    void SelectGraphType(int index) override { graphType = index; }
    QStringList ChartNames() const override
    {
        QStringList names;
        // The loop's chart hides the member of the same name, so the chart selected has no
        // influence on the names. With graphType 2 they run from "Chart 2.0" to "Chart 2.3".
        for (int chart = 0; chart < 4; ++chart)
            names << QStringLiteral("Chart %1.%2").arg(graphType).arg(chart);
        return names;
    }
    int SelectedChart() const override { return chart; }
    void SelectChart(int index) override { chart = index; }
    // Template 1, graph type 0 and chart 2 append "1/0/2"; a part not selected yet shows as -1.
    void ApplySelection() override { applied << QStringLiteral("%1/%2/%3").arg(selectedTemplate).arg(graphType).arg(chart); }

    // An index outside the visits throws std::out_of_range through at(); a negative one does too,
    // as it converts to a huge unsigned value.
    const TGrowthNamedValues& Visit(int index) const { return *visits.at(index); }

    TGrowthNamedValues patient;
    std::vector<std::unique_ptr<TGrowthNamedValues>> visits;
    PointHintHandler onHint;
    PointClickHandler onClick;
    int removed = 0;
    int drawn = 0;
    int printed = 0;
    bool canPrint = true;
    // Here and in the three selections below, -1 means nothing has been set yet, which keeps it
    // apart from a real choice of 0.
    int zoomState = -1;
    int selectedTemplate = -1;
    int graphType = -1;
    int chart = -1;
    // Template, graph type and chart of each applied selection.
    QStringList applied;

private:
    bool m_withTemplates;
    // Held by value, so a QApplication must exist before the chart is made, and the chart must be
    // destroyed before any parent widget it is placed in.
    QWidget m_widget;
};

} // namespace qor::test
