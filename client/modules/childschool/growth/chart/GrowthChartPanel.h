#pragma once

#include "GrowthChartCatalog.h"
#include "ZVChartView.h"

#include <QList>
#include <QPointF>
#include <QRectF>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace qor {

// A visit's point on a panel, in the panel's axis units, with the visit's index.
struct TGrowthPanelPoint {
    QPointF at;
    int visit;
};

// One panel of a growth chart: the reference curves of its spec for the child's sex over the
// spec's range, and the child's points. A panel without shipped reference shows its axes only
// and says so in its title.
class TGrowthChartPanel : public TZVChartView {
    Q_OBJECT

public:
    static inline const QColor kPointColor{200, 0, 0};
    static inline const QColor kBoysCurveColor{40, 90, 170};
    static inline const QColor kGirlsCurveColor{170, 40, 110};

    TGrowthChartPanel(const TGrowthPanelSpec& spec, bool male, QWidget* parent = nullptr);

    const TGrowthPanelSpec& Spec() const { return m_spec; }
    // A value of the spec's X unit (months or cm) in the axis unit (years on the year axis).
    double AxisX(double specX) const;
    void SetPoints(const QList<TGrowthPanelPoint>& points);
    // The axes around the points, or the whole panel when it has none.
    void ZoomToPoints();
    void ShowWhole();

    bool HasReference() const { return !m_curves.isEmpty(); }
    // Why curves are missing or end early; empty when they cover the panel.
    QString Note() const { return m_note; }
    const QList<QLineSeries*>& ReferenceCurves() const { return m_curves; }
    QScatterSeries& Points() const { return *m_points; }
    QValueAxis& XAxis() const { return *m_xAxis; }
    QValueAxis& YAxis() const { return *m_yAxis; }
    // Where a value is drawn, in the view's viewport.
    QPoint PositionOf(const QPointF& value) const;

signals:
    void PointHovered(int visit, bool entered);
    void PointClicked(int visit);

private:
    void AddReferenceCurves(bool male);
    void AddCurve(const QList<QPointF>& values, int curve, const QColor& colour);
    QString CoverageNote() const;
    // The Y span of the curves and points between two X values of the axis, padded.
    QPair<double, double> YSpan(double fromX, double toX) const;
    void ShowRange(double fromX, double toX);
    int VisitAt(const QPointF& value) const;

    TGrowthPanelSpec m_spec;
    QList<QLineSeries*> m_curves;
    QScatterSeries* m_points;
    QValueAxis* m_xAxis;
    QValueAxis* m_yAxis;
    QList<TGrowthPanelPoint> m_visits;
    double m_referenceEnd = 0;
    QString m_note;
};

} // namespace qor
