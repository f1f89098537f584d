#pragma once

#include <QChartView>
#include <QPoint>

class QColor;
class QRubberBand;

namespace qor {

// The chart's view. Dragging with the middle button zooms into the dragged rectangle and turns
// panning on: from then on dragging with the left button moves the chart, under the hand cursor,
// until StopPanning.
class TZVChartView : public QChartView {
    Q_OBJECT

public:
    static constexpr int kLeastZoomDrag = 4;

    explicit TZVChartView(QChart* chart, QWidget* parent = nullptr);

    bool IsPanning() const { return m_panning; }
    // For an undone zoom: panning off and the default cursor back.
    void StopPanning();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ZoomInto(const QRect& dragged);

    QRubberBand* m_band;
    QPoint m_zoomFrom;
    QPoint m_panFrom;
    bool m_zooming = false;
    bool m_dragging = false;
    bool m_panning = false;
};

// The chart as the view shows it, as a picture in that image format on that background.
QByteArray ChartPicture(const QChartView& view, const char* format, const QColor& background);

} // namespace qor
