#pragma once

#include "GraphBarColors.h"
#include "MedicationGraph.h"
#include "ZVSlideFrame.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>

class QRadioButton;
class QScrollArea;

namespace qor {

class DataSet;

// A bar of the medication graph; with the arrow mark its right end is drawn as a point.
class TArrowShape : public QWidget {
    Q_OBJECT

public:
    TArrowShape(QWidget* parent, const QColor& color, bool arrow);
    bool Arrow() const { return m_arrow; }
    QColor Color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_arrow;
};

// The medication graph of a prescription edition: the patient's rows as bars on a time line, one
// row per drug name, coloured by kind and state, under month headings, with a red line for today.
// The header follows the chart's horizontal scrolling and the names its vertical scrolling;
// dragging the chart scrolls it. The edition fetches the rows and gives the colours.
class TMedicationGraphFrame : public TZVSlideFrame {
    Q_OBJECT

public:
    enum class TSettingsButton { Hidden, Shown };

    TMedicationGraphFrame(QWidget* owner, TZVBusDispatcher& bus, TMedicationGraphRules rules, TSettingsButton settings);
    ~TMedicationGraphFrame() override;

    const TMedicationGraph& Graph() const { return m_graph; }
    int Zoom() const { return m_zoom; }
    // Zoom 1 to 3 and redraws.
    void SetZoom(int zoom);
    QWidget& Chart() const { return *m_chart; }
    QWidget& Header() const { return *m_header; }
    QWidget& NamePanel() const { return *m_names; }
    QScrollArea& ChartScroll() const { return *m_chartScroll; }
    QColor BarColor(TGraphBarKind kind) const;

    // Loads the rows and draws them. Facade errors pass out.
    void Draw();

    void InitializeFrame() override;
    void RefreshData() override;

protected:
    // The patient's rows; null while the frame has no module or party.
    virtual std::unique_ptr<DataSet> FetchRows() = 0;
    // The six "GrafBarColor" settings, Windows RGB values 0x00BBGGRR.
    void SetBarColors(const std::array<int, 6>& settings);
    // Zoom 1 to 3 without redrawing.
    void ChooseZoom(int zoom);
    // A data-row message: draws again and drops the messages still queued, which would only
    // draw the same again.
    void RedrawForRowMessage();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildZoom();
    void DrawNames();
    void DrawAxis();
    void DrawBars();
    void UpdateCursor();

    TMedicationGraph m_graph;
    int m_zoom = 1;
    std::array<QColor, 6> m_colors;
    std::array<QRadioButton*, 3> m_zoomButtons{};
    QWidget* m_header;
    QWidget* m_names;
    QWidget* m_chart;
    QScrollArea* m_headerScroll;
    QScrollArea* m_namesScroll;
    QScrollArea* m_chartScroll;
    QPoint m_dragOrigin;
};

} // namespace qor
