#pragma once

#include "MedicationGraph.h"
#include "ZVSlideFrame.h"

#include <QColor>
#include <QWidget>

#include <array>

class QRadioButton;
class QScrollArea;

namespace qor {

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

// "Prescriptions, graph (SV)": the patient's medication rows as bars on a time line, one row per
// drug name, coloured by kind and state, under month headings, with a red line for today. The
// header follows the chart's horizontal scrolling and the names its vertical scrolling; dragging
// the chart scrolls it.
class TfrmPrescriptionGraphView : public TZVSlideFrame {
    Q_OBJECT

public:
    explicit TfrmPrescriptionGraphView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionGraphView() override;

    const TMedicationGraph& Graph() const { return m_graph; }
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);
    QWidget& Chart() const { return *m_chart; }
    QWidget& Header() const { return *m_header; }
    QWidget& NamePanel() const { return *m_names; }
    QScrollArea& ChartScroll() const { return *m_chartScroll; }
    QColor BarColor(TGraphBarKind kind) const;

    // Loads the medication rows and draws them. Facade errors pass out.
    void Draw();

    void InitializeFrame() override;
    void RefreshData() override;
    void LoadUserSettings(TRegItem& item) override;
    QString GetSettingsPrefix() const override;
    bool IsSameCommand(const QString& paramCommand) const override;
    // The data-row messages redraw; the notification that the settings page saved re-reads the
    // settings and redraws.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
    void DoModuleNotify(int value) override;

protected:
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
