/*
 * Draws one growth chart panel from its spec: the constructor sets up the axes, joins the
 * reference tables into seven curves, adds the child's points and works out the title note. Both
 * zoom methods end in ShowRange, which sets the X range and fits the Y axis to the curve values
 * and points inside it. Spec ranges are in months or centimetres, while drawn points and axis
 * ranges are in axis units, with AxisX converting between them.
 */
#include "GrowthChartPanel.h"

#include "GrowthReference.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

constexpr double kMonthsPerYear = 12;
constexpr double kPadding = 0.05;
constexpr double kPointSize = 7;

// A step of 1, 2 or 5 times a power of ten that cuts the span into at most eight parts.
double NiceStep(double span)
{
    // The span has to be above zero for the logarithm. A span of 24 gives a rough step of 3 and a
    // power of 1, and 5 is the first factor to reach it, so the step is 5.
    const double rough = span / 8;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1, 2, 5}) {
        if (factor * power >= rough)
            return factor * power;
    }
    // Reached when the rough step is more than 5 times the power: a span of 60 gives 7.5 and so a
    // step of 10.
    return 10 * power;
}

// The distance from the median decides the look: the median is thick, one SD is dashed, two SD
// thin and solid, three SD thin and paler.
QPen CurvePen(int curve, const QColor& colour)
{
    const int sd = std::abs(curve - TGrowthReferenceTable::kMedianCurve);
    QPen pen(colour, sd == 0 ? 2.0 : 1.0);
    if (sd == 1)
        pen.setStyle(Qt::DashLine);
    if (sd == 3)
        pen.setColor(colour.lighter(160));
    return pen;
}

} // namespace

TGrowthChartPanel::TGrowthChartPanel(const TGrowthPanelSpec& spec, bool male, QWidget* parent)
    : TZVChartView(new QChart, parent), m_spec(spec), m_points(new QScatterSeries), m_xAxis(new QValueAxis),
      m_yAxis(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    QChart* shown = chart();
    shown->setParent(this);
    shown->legend()->hide();
    shown->setMargins(QMargins(4, 4, 4, 4));
    m_xAxis->setTitleText(QString::fromUtf8(AxisInfo(spec.axis).title));
    m_xAxis->setTickType(QValueAxis::TicksDynamic);
    m_xAxis->setTickAnchor(AxisX(spec.from));
    m_xAxis->setTickInterval(AxisInfo(spec.axis).tickInterval);
    m_xAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_yAxis->setTitleText(QString::fromUtf8(MeasureInfo(spec.measure).valueTitle));
    shown->addAxis(m_xAxis, Qt::AlignBottom);
    shown->addAxis(m_yAxis, Qt::AlignLeft);
    // The axes are already in the chart, as a series can only attach to an axis the chart has. The
    // curves go in before the points so that the points are drawn on top.
    AddReferenceCurves(male);
    m_points->setName(spec.Field());
    m_points->setMarkerSize(kPointSize);
    m_points->setColor(kPointColor);
    m_points->setBorderColor(kPointColor);
    shown->addSeries(m_points);
    m_points->attachAxis(m_xAxis);
    m_points->attachAxis(m_yAxis);
    // The series reports the value of a point, so VisitAt turns it into the visit's index before
    // the panel's own signal goes out.
    connect(m_points, &QScatterSeries::hovered, this,
            [this](const QPointF& value, bool entered) { emit PointHovered(VisitAt(value), entered); });
    connect(m_points, &QScatterSeries::clicked, this, [this](const QPointF& value) { emit PointClicked(VisitAt(value)); });
    // The note depends on the curves and on where they end, so it is made after
    // AddReferenceCurves.
    m_note = CoverageNote();
    shown->setTitle(m_note.isEmpty() ? spec.Title() : spec.Title() + QStringLiteral(" - ") + m_note);
    ShowWhole();
}

double TGrowthChartPanel::AxisX(double specX) const
{
    return m_spec.axis == TGrowthAxis::AgeYears ? specX / kMonthsPerYear : specX;
}

void TGrowthChartPanel::AddReferenceCurves(bool male)
{
    std::array<QList<QPointF>, TGrowthReferenceTable::kCurveCount> values;
    for (const QString& name : m_spec.tables) {
        const TGrowthReferenceTable& table = ShippedReferenceTable(
            name.arg(male ? QStringLiteral("boys") : QStringLiteral("girls")));
        for (int row = 0; row < table.x.size(); ++row) {
            // Rows on either limit are kept. The comparison is in the spec's unit, before AxisX
            // turns months into years.
            if (table.x[row] < m_spec.from || table.x[row] > m_spec.to)
                continue;
            m_referenceEnd = std::max(m_referenceEnd, table.x[row]);
            for (int curve = 0; curve < TGrowthReferenceTable::kCurveCount; ++curve)
                values[curve] << QPointF(AxisX(table.x[row]), table.curves[curve][row]);
        }
    }
    // Each kept row adds one value to all seven lists, so the first list being empty means that
    // there is nothing to draw.
    if (values.front().isEmpty())
        return;
    for (int curve = 0; curve < TGrowthReferenceTable::kCurveCount; ++curve)
        AddCurve(values[curve], curve, male ? kBoysCurveColor : kGirlsCurveColor);
}

void TGrowthChartPanel::AddCurve(const QList<QPointF>& values, int curve, const QColor& colour)
{
    auto* line = new QLineSeries;
    line->setName(ReferenceCurveCaption(curve));
    line->replace(values);
    line->setPen(CurvePen(curve, colour));
    chart()->addSeries(line);
    line->attachAxis(m_xAxis);
    line->attachAxis(m_yAxis);
    // Curves are added in ascending order, so the position in m_curves is the curve number and the
    // median is at 3.
    m_curves << line;
}

QString TGrowthChartPanel::CoverageNote() const
{
    if (!HasReference())
        return QStringLiteral("no reference curves are shipped for this chart");
    // The tables step by one month or half a centimetre at most.
    if (m_referenceEnd + 1 < m_spec.to) {
        // School weight ends at 120 of 216 months, so the note says 10 years. Ages are given in
        // years on the month axis too.
        const double end = m_spec.axis == TGrowthAxis::Height ? m_referenceEnd : m_referenceEnd / kMonthsPerYear;
        const QString unit = m_spec.axis == TGrowthAxis::Height ? QStringLiteral("cm") : QStringLiteral("years");
        return QStringLiteral("reference curves are shipped up to %1 %2").arg(end).arg(unit);
    }
    return {};
}

void TGrowthChartPanel::SetPoints(const QList<TGrowthPanelPoint>& points)
{
    // The visits are kept beside the drawn points because VisitAt, YSpan and ZoomToPoints read
    // them. The axes do not move until ShowWhole or ZoomToPoints is called.
    m_visits = points;
    QList<QPointF> values;
    for (const TGrowthPanelPoint& point : points)
        values << point.at;
    m_points->replace(values);
}

void TGrowthChartPanel::ShowWhole()
{
    ShowRange(AxisX(m_spec.from), AxisX(m_spec.to));
}

void TGrowthChartPanel::ZoomToPoints()
{
    if (m_visits.isEmpty()) {
        ShowWhole();
        return;
    }
    const auto [least, most] = std::minmax_element(m_visits.cbegin(), m_visits.cend(),
                                                   [](const TGrowthPanelPoint& a, const TGrowthPanelPoint& b) {
                                                       return a.at.x() < b.at.x();
                                                   });
    const double whole = AxisX(m_spec.to) - AxisX(m_spec.from);
    // The margin is a tenth of the points' spread, but at least a twentieth of the panel, so a
    // single point still gets a range with some width. Points at 2.99 and 12.02 months on a 0 to
    // 24 panel have a margin of 1.2 and show 1.79 to 13.22.
    const double margin = std::max((most->at.x() - least->at.x()) * kPadding * 2, whole * kPadding);
    ShowRange(std::max(AxisX(m_spec.from), least->at.x() - margin), std::min(AxisX(m_spec.to), most->at.x() + margin));
}

void TGrowthChartPanel::ShowRange(double fromX, double toX)
{
    m_xAxis->setRange(fromX, toX);
    // Whole ages (or their steps) only, and no more labels than fit side by side.
    m_xAxis->setTickInterval(std::max(AxisInfo(m_spec.axis).tickInterval, NiceStep(toX - fromX)));
    const auto [low, high] = YSpan(fromX, toX);
    const double step = NiceStep(high - low);
    m_yAxis->setTickType(QValueAxis::TicksDynamic);
    m_yAxis->setTickAnchor(0);
    m_yAxis->setTickInterval(step);
    // Rounding outwards to whole steps puts a tick at both ends: 43.2 to 61.7 has a step of 5 and
    // becomes 40 to 65.
    m_yAxis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
}

QPair<double, double> TGrowthChartPanel::YSpan(double fromX, double toX) const
{
    double low = INFINITY;
    double high = -INFINITY;
    const auto take = [&](const QPointF& value) {
        if (value.x() >= fromX && value.x() <= toX) {
            low = std::min(low, value.y());
            high = std::max(high, value.y());
        }
    };
    for (const QLineSeries* curve : m_curves) {
        for (const QPointF& value : curve->points())
            take(value);
    }
    for (const TGrowthPanelPoint& point : m_visits)
        take(point.at);
    // The infinities are still in place when no curve value and no point lay in the range.
    if (low > high)
        return {MeasureInfo(m_spec.measure).plainLow, MeasureInfo(m_spec.measure).plainHigh};
    // At least 1 is added on each side, so a lone point still gives NiceStep a span above zero.
    const double pad = std::max((high - low) * kPadding, 1.0);
    return {low - pad, high + pad};
}

// Visits drawn at the same place cannot be told apart here, and the first one is returned. The
// result is -1 when no visit matches.
int TGrowthChartPanel::VisitAt(const QPointF& value) const
{
    const auto found = std::find_if(m_visits.cbegin(), m_visits.cend(),
                                    [&](const TGrowthPanelPoint& point) { return point.at == value; });
    return found == m_visits.cend() ? -1 : found->visit;
}

QPoint TGrowthChartPanel::PositionOf(const QPointF& value) const
{
    // The position comes in the chart item's coordinates and goes through the scene to reach the
    // viewport's.
    const QPointF inScene = chart()->mapToPosition(value, m_points);
    return mapFromScene(chart()->mapToScene(inScene));
}

} // namespace qor
