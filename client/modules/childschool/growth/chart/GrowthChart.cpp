/*
 * Draws a patient's visits as points on the panels of the selected chart, and prints the result as
 * a picture. Callers fill the patient data and visits, choose type and chart, and then call Draw,
 * which computes the BMI, rebuilds the panels, places the points and applies the zoom. Selections
 * and new visits show only after the next Draw. Points carry the index of their visit in m_visits,
 * which is how hover and click find their way back to the data.
 */
#include "GrowthChart.h"

#include "DateUtils.h"
#include "GrowthChartPanel.h"
#include "PageList.h"
#include "PrintDialogFactory.h"
#include "PrintJob.h"
#include "ReportOutputs.h"

#include <QBuffer>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QToolTip>

#include <stdexcept>

namespace qor {
namespace {

// Panels fill the grid row by row: panel 3 lands in row 1, column 1.
constexpr int kPanelColumns = 2;
// A4 landscape in 1/96 inch, with a margin of half an inch.
const QSizeF kPageSize(1123, 794);
constexpr double kPageMargin = 48;

// Height is in cm and weight in kg: 180 and 81 give 81 / (1.8 * 1.8) = 25. Without both above 0
// the result is 0, which PanelPlace then leaves off the chart.
double Bmi(const TGrowthNamedValues& visit)
{
    const double metres = visit.Number(QStringLiteral("Height")) / 100;
    const double weight = visit.Number(QStringLiteral("Weight"));
    return metres > 0 && weight > 0 ? weight / (metres * metres) : 0;
}

// Where a visit stands on a panel; false when it has no place there.
bool PanelPlace(const TGrowthChartPanel& panel, const TGrowthNamedValues& visit, const QDate& birthDate, QPointF& at)
{
    const TGrowthPanelSpec& spec = panel.Spec();
    const double value = visit.Number(spec.Field());
    double x = 0;
    // On a height axis the visit needs no dates; on the age axis, birth date and visit date must
    // both be valid.
    if (spec.axis == TGrowthAxis::Height) {
        x = visit.Number(QStringLiteral("Height"));
    } else {
        const QDate date = visit.Value(QStringLiteral("DateVisit")).toDate();
        if (!birthDate.isValid() || !date.isValid())
            return false;
        x = MeanMonths(double(birthDate.daysTo(date)));
    }
    // The limits are inclusive and compared with the plain height or age in months, before AxisX
    // converts x to the panel's own scale.
    if (value <= 0 || x < spec.from || x > spec.to)
        return false;
    at = QPointF(panel.AxisX(x), value);
    return true;
}

// m_chart indexes both the names and the catalogue. Equal lengths let SelectChart check against
// the names alone and still keep the lookup in BuildPanels within range.
void CheckNames(const QStringList& names, TGrowthGraphType type)
{
    if (names.size() != GrowthChartSpecs(type).size())
        throw std::invalid_argument("growth chart names do not match the charts");
}

} // namespace

TGrowthChart::TGrowthChart(TGrowthChartNames names, QWidget* parent)
    : QWidget(parent), m_names(std::move(names)), m_title(new QLabel(this)), m_grid(new QGridLayout)
{
    CheckNames(m_names.childCharts, gtChildren);
    CheckNames(m_names.schoolCharts, gtSchool);
    setObjectName(QStringLiteral("GrowthChart"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 0);
    layout->addWidget(m_title);
    layout->addLayout(m_grid, 1);
}

TGrowthChart::~TGrowthChart() = default;

TGrowthNamedValues& TGrowthChart::AddVisit()
{
    // Visits are held by pointer, so the returned reference stays valid while more are added,
    // until RemoveData.
    m_visits.push_back(std::make_unique<TGrowthNamedValues>());
    return *m_visits.back();
}

void TGrowthChart::RemoveData()
{
    m_patient.Clear();
    m_visits.clear();
    // Empties the panels at once, so that no point keeps the index of a removed visit.
    ShowPoints();
}

void TGrowthChart::Draw()
{
    // The BMI is stored before the points are placed, because panels read their value from the
    // visit by field name.
    for (const auto& visit : m_visits)
        visit->SetValue(QStringLiteral("BMI"), Bmi(*visit));
    BuildPanels();
    ShowPoints();
    // Zooming in works on the points the panels hold, so it has to follow ShowPoints.
    ShowZoom();
    m_title->setText(Title());
    // Lays out the new panels now rather than at the next event, so a picture taken right after
    // Draw has their final sizes.
    layout()->activate();
}

QString TGrowthChart::Title() const
{
    const QStringList charts = ChartNames();
    const QString chart = m_chart < charts.size() ? charts[m_chart] : QString();
    // The texts go in with a single arg call, so a "%1" inside a name is not replaced in turn.
    return QStringLiteral("%1 %2, %3 - %4")
        .arg(m_patient.Value(QStringLiteral("FirstName")).toString(), m_patient.Value(QStringLiteral("SurName")).toString(),
             m_patient.Value(QStringLiteral("ID")).toString(), chart);
}

void TGrowthChart::BuildPanels()
{
    // Deleting a panel also takes it out of the grid and ends its connections, so the panel
    // pointer captured by the hover lambda cannot outlive it.
    for (TGrowthChartPanel* panel : m_panels)
        delete panel;
    m_panels.clear();
    const bool male = m_patient.Value(QStringLiteral("IsMale")).toBool();
    const TGrowthChartSpec& chart = GrowthChartSpecs(m_type).at(m_chart);
    for (const TGrowthPanelSpec& spec : chart.panels) {
        auto* panel = new TGrowthChartPanel(spec, male, this);
        const int index = static_cast<int>(m_panels.size());
        m_grid->addWidget(panel, index / kPanelColumns, index % kPanelColumns);
        panel->show();
        connect(panel, &TGrowthChartPanel::PointHovered, this,
                [this, panel](int visit, bool entered) { ShowHint(*panel, visit, entered); });
        connect(panel, &TGrowthChartPanel::PointClicked, this, &TGrowthChart::ClickPoint);
        m_panels.push_back(panel);
    }
}

void TGrowthChart::ShowPoints()
{
    const QDate birthDate = m_patient.Value(QStringLiteral("BirthDate")).toDate();
    for (TGrowthChartPanel* panel : m_panels) {
        QList<TGrowthPanelPoint> points;
        for (int index = 0; index < static_cast<int>(m_visits.size()); ++index) {
            QPointF at;
            if (PanelPlace(*panel, *m_visits[index], birthDate, at))
                points << TGrowthPanelPoint{at, index};
        }
        panel->SetPoints(points);
    }
}

void TGrowthChart::SetZoomState(int state)
{
    // Any state other than kZoomIn counts as zoomed out.
    m_zoomState = state == kZoomIn ? kZoomIn : kZoomOut;
    ShowZoom();
}

void TGrowthChart::ShowZoom()
{
    for (TGrowthChartPanel* panel : m_panels) {
        if (m_zoomState == kZoomIn)
            panel->ZoomToPoints();
        else
            panel->ShowWhole();
    }
}

void TGrowthChart::SelectGraphType(int index)
{
    if (index < 0 || index >= m_names.graphTypes.size())
        return;
    m_type = index == gtSchool ? gtSchool : gtChildren;
    // The chart number of the old type may not exist in the new one, so the selection restarts at
    // the first chart.
    m_chart = 0;
}

QStringList TGrowthChart::ChartNames() const
{
    return m_type == gtSchool ? m_names.schoolCharts : m_names.childCharts;
}

void TGrowthChart::SelectChart(int index)
{
    if (index >= 0 && index < ChartNames().size())
        m_chart = index;
}

void TGrowthChart::ShowHint(TGrowthChartPanel& panel, int visit, bool entered)
{
    // Leaving a point, a negative index or a missing handler hides the hint.
    if (!entered || visit < 0 || !m_onHint) {
        QToolTip::hideText();
        return;
    }
    QString hint;
    m_onHint(*m_visits[visit], panel.Spec().Field(), hint);
    QToolTip::showText(QCursor::pos(), hint, &panel);
}

void TGrowthChart::ClickPoint(int visit)
{
    if (visit >= 0 && m_onClick)
        m_onClick(*m_visits[visit]);
}

QImage TGrowthChart::Picture()
{
    return grab().toImage();
}

bool TGrowthChart::CanPrint() const
{
    return !m_panels.empty() && InstalledPrinterOutput() != nullptr;
}

void TGrowthChart::Print()
{
    PrintJob job;
    // Cancelling the dialog prints nothing; without an installed dialog the job goes out with its
    // default settings.
    if (PrintDialogFactory* dialog = InstalledPrintDialog(); dialog && !dialog->Execute(job, this))
        return;
    if (PrinterOutput* printer = InstalledPrinterOutput())
        printer->Print(ChartPages(), job);
}

PageList TGrowthChart::ChartPages()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QImage picture = Picture();
    picture.save(&buffer, "PNG");
    PageList pages;
    const QSizeF room = kPageSize - QSizeF(2 * kPageMargin, 2 * kPageMargin);
    // The room inside the margins is 1027 x 698. A picture of 800 x 400 is enlarged to 1027 x
    // 513.5, so the width sets the limit; it starts at the top left margin and is not centred.
    const QSizeF size = QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio);
    pages.Pages().push_back(Page{kPageSize, {ImageItem{QRectF(QPointF(kPageMargin, kPageMargin), size), pages.AddImage(png)}}});
    return pages;
}

} // namespace qor
