/*
 * Tests the growth chart through its public calls: load a patient with visits, select a chart,
 * apply the selection, then look at the panels' points, curves, notes and axes. A second fixture
 * shows the widget on screen first, because hints, clicks and pixel checks need panels that are
 * laid out. The expected values combine the visits below with figures from the shipped reference
 * tables, so a change to either one changes the results.
 */
#include "GrowthChart.h"
#include "GrowthChartPanel.h"
#include "PageList.h"
#include "RecordingPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

// Numbers start at 0, so a name ends in the index of its chart.
QStringList Numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int index = 0; index < count; ++index)
        names << prefix + QString::number(index);
    return names;
}

// The counts have to equal the numbers of children's and school charts in the catalog, or the
// chart's constructor throws.
TGrowthChartNames Names()
{
    return {{"Children", "School"}, Numbered("child ", 12), Numbered("school ", 7)};
}

struct Visit {
    QDate date;
    double height;
    double weight;
    double headCirc;
};

// A boy born on 1 September 2015, measured at birth, at 3 and 12 months, at 3 and at 7 years.
const QList<Visit> kVisits{{QDate(2015, 9, 1), 50.0, 3.5, 35.0},
                           {QDate(2015, 12, 1), 61.0, 6.0, 0},
                           {QDate(2016, 9, 1), 75.0, 9.8, 0},
                           {QDate(2018, 9, 1), 96.0, 14.5, 0},
                           {QDate(2022, 9, 1), 122.0, 23.0, 0}};

// The chart is built anew for each test. Load only fills in data, and nothing is drawn from it
// until Show applies a selection.
class GrowthChartTest : public ::testing::Test {
protected:
    void Load(bool male, const QList<Visit>& visits = kVisits)
    {
        // Clears the visits of an earlier Load, so that a test can load twice without mixing two
        // children.
        m_chart.RemoveData();
        TGrowthNamedValues& patient = m_chart.PatientData();
        patient.SetValue("FirstName", "Björn");
        patient.SetValue("SurName", "Lindqvist");
        patient.SetValue("ID", "20150901-4419");
        patient.SetValue("BirthDate", QDate(2015, 9, 1));
        patient.SetValue("IsMale", male);
        for (const Visit& visit : visits) {
            TGrowthNamedValues& added = m_chart.AddVisit();
            added.SetValue("DateVisit", visit.date);
            added.SetValue("Height", visit.height);
            added.SetValue("Weight", visit.weight);
            added.SetValue("HeadCirc", visit.headCirc);
        }
    }
    void Show(int type, int chart)
    {
        // The graph type has to be selected first, because a change of type goes back to the first
        // chart.
        m_chart.SelectGraphType(type);
        m_chart.SelectChart(chart);
        m_chart.ApplySelection();
    }
    TGrowthChartPanel& Panel(int index) const { return *m_chart.Panels().at(index); }
    static QList<QPointF> PointsOf(const TGrowthChartPanel& panel) { return panel.Points().points(); }

    TGrowthChart m_chart{Names()};
};

// An average month, 365.25 days divided by 12.
constexpr double kDaysPerMonth = 30.4375;

// The visits lie 0, 91, 366, 1096 and 2557 days after birth, which is 0, 2.99, 12.02, 36.01 and
// 84.01 months. Each panel should take just the visits whose X is in its range and whose measure
// has a value.
TEST_F(GrowthChartTest, EachPanelShowsTheVisitsThatLieInItsSpan)
{
    Load(true);
    Show(gtChildren, 0);
    ASSERT_EQ(m_chart.Panels().size(), 4u) << "length, weight, head circumference, weight for length";
    EXPECT_EQ(PointsOf(Panel(0)), (QList<QPointF>{{0, 50}, {91 / kDaysPerMonth, 61}, {366 / kDaysPerMonth, 75}}))
        << "the visit at three years is past the panel's 24 months";
    EXPECT_EQ(PointsOf(Panel(1)).size(), 3);
    EXPECT_EQ(PointsOf(Panel(2)), (QList<QPointF>{{0, 35}})) << "a head circumference of 0 is not measured";
    // The fifth visit is left out because its height of 122 cm is past the end of the axis.
    EXPECT_EQ(PointsOf(Panel(3)), (QList<QPointF>{{50, 3.5}, {61, 6}, {75, 9.8}, {96, 14.5}}))
        << "weight over length from 45 to 110 cm, whatever the age";
    // No BMI was loaded, so the chart has to work it out from weight and height in metres: 9.8 /
    // 0.5625 is about 17.42.
    EXPECT_NEAR(m_chart.Visit(2).Number("BMI"), 9.8 / (0.75 * 0.75), 1e-9);

    Show(gtChildren, 2);
    EXPECT_EQ(PointsOf(Panel(0)).back(), QPointF(1096 / kDaysPerMonth / 12, 96))
        << "years on the 0-7 years axis; seven years are 84.01 months, past its end";
    // This chart starts at 2 years, which leaves out the first three visits. It runs to 18, so the
    // visit at seven years is now inside.
    Show(gtSchool, 1);
    EXPECT_EQ(PointsOf(Panel(1)).size(), 2) << "BMI at 3 and 7 years";
    EXPECT_NEAR(PointsOf(Panel(1)).back().y(), 23 / (1.22 * 1.22), 1e-9);
}

TEST_F(GrowthChartTest, WithoutABirthDateOnlyWeightOverLengthPlacesThePoints)
{
    Load(true);
    // An invalid date replaces the one that Load set, while the heights and weights stay.
    m_chart.PatientData().SetValue("BirthDate", QDate());
    Show(gtChildren, 0);
    EXPECT_EQ(Panel(0).Points().count(), 0) << "no age to place them by";
    EXPECT_EQ(Panel(1).Points().count(), 0);
    // Four of the five heights lie between 45 and 110 cm.
    EXPECT_EQ(Panel(3).Points().count(), 4);
}

// Compares the first row and the colour for both sexes, which shows that the sex picks the table
// as well as the pen.
TEST_F(GrowthChartTest, TheReferenceCurvesAreThoseOfTheChildsSex)
{
    struct Case {
        bool male;
        double medianAtBirth;
        double plus3SdAtBirth;
        QColor colour;
    };
    for (const Case& c : {Case{true, 49.9, 55.6, TGrowthChartPanel::kBoysCurveColor},
                          Case{false, 49.1, 54.7, TGrowthChartPanel::kGirlsCurveColor}}) {
        Load(c.male);
        Show(gtChildren, 0);
        const QList<QLineSeries*>& curves = Panel(0).ReferenceCurves();
        ASSERT_EQ(curves.size(), 7);
        EXPECT_EQ(curves[3]->name(), "Median");
        EXPECT_EQ(curves[3]->at(0), QPointF(0, c.medianAtBirth));
        // Curve 6 is +3 SD. Its colour is not compared because the outer curves are drawn in a
        // paler shade.
        EXPECT_EQ(curves[6]->at(0), QPointF(0, c.plus3SdAtBirth));
        EXPECT_EQ(curves[3]->count(), 25) << "every month to 24";
        EXPECT_EQ(curves[3]->pen().color(), c.colour);
    }
}

// Uses the 0 to 7 years chart, whose height panel is fed by three tables. The last table runs on
// to 19 years and has to be cut at 84 months.
TEST_F(GrowthChartTest, TablesOfOneMeasureJoinIntoOneCurveOverThePanel)
{
    Load(false);
    Show(gtChildren, 2);
    const QLineSeries& median = *Panel(0).ReferenceCurves()[3];
    EXPECT_EQ(median.count(), 25 + 37 + 24) << "length 0-24, height 24-60, height 61-84 months";
    // Points 24 and 25 both lie at 2 years, one from each table. Both are kept, so the curve drops
    // there by 0.7 cm.
    EXPECT_DOUBLE_EQ(median.at(24).y(), 86.4) << "length at 24 months";
    EXPECT_DOUBLE_EQ(median.at(25).y(), 85.7) << "height at 24 months";
    EXPECT_DOUBLE_EQ(median.points().back().x(), 7.0);
}

TEST_F(GrowthChartTest, ChartsWithoutShippedReferenceShowThePointsOnPlainAxesWithANote)
{
    Load(true);
    // Chart 3 has the same panels as chart 0 but without tables.
    Show(gtChildren, 3);
    for (TGrowthChartPanel* panel : m_chart.Panels()) {
        EXPECT_FALSE(panel->HasReference());
        EXPECT_TRUE(panel->ReferenceCurves().isEmpty());
        EXPECT_EQ(panel->Note(), "no reference curves are shipped for this chart");
        EXPECT_TRUE(panel->chart()->title().endsWith(" - no reference curves are shipped for this chart"));
    }
    EXPECT_EQ(PointsOf(Panel(0)).size(), 3) << "the child's points are drawn all the same";

    Show(gtChildren, 0);
    EXPECT_TRUE(Panel(0).Note().isEmpty());
    EXPECT_EQ(Panel(0).chart()->title(), "Length/height for age");
    EXPECT_EQ(Panel(2).Note(), "no reference curves are shipped for this chart") << "head circumference";
    // Height has tables beyond 18 years and so gets no note, while weight beside it stops early.
    Show(gtSchool, 0);
    EXPECT_EQ(Panel(1).Note(), "reference curves are shipped up to 10 years") << "weight for age ends at 10";
    EXPECT_TRUE(Panel(0).Note().isEmpty());
}

TEST_F(GrowthChartTest, TheAgeAxisLabelsWholeStepsThatFitSideBySide)
{
    Load(true, kVisits);
    Show(gtSchool, 0);
    const QValueAxis& years = Panel(0).XAxis();
    // The span of 13 years gives a rough step of 1.625, which becomes 2 and makes 6.5 parts.
    EXPECT_LE((years.max() - years.min()) / years.tickInterval(), 8) << "5 to 18 years in steps of two";
    EXPECT_EQ(years.tickInterval(), std::round(years.tickInterval()));
    Show(gtChildren, 0);
    // The span of 24 months gets a step of 5 and so 4.8 parts.
    EXPECT_LE((Panel(0).XAxis().max() - Panel(0).XAxis().min()) / Panel(0).XAxis().tickInterval(), 8);
}

TEST_F(GrowthChartTest, ZoomingInShowsTheVisitsAndZoomingOutTheWholeChart)
{
    // Takes only the visits at 3 and 12 months, so that the zoomed range differs from the whole
    // panel at both ends.
    Load(true, kVisits.mid(1, 2));
    Show(gtChildren, 0);
    EXPECT_EQ(m_chart.ZoomState(), IGrowthChart::kZoomOut);
    const TGrowthChartPanel& length = Panel(0);
    EXPECT_DOUBLE_EQ(length.XAxis().min(), 0);
    EXPECT_DOUBLE_EQ(length.XAxis().max(), 24);
    const double wholeLow = length.YAxis().min();

    m_chart.SetZoomState(IGrowthChart::kZoomIn);
    // The margin is 1.2 months, a twentieth of the panel, so the axis runs from about 1.79 to
    // 13.22. The limits here leave some room around those numbers.
    EXPECT_GT(length.XAxis().min(), 1.0);
    EXPECT_LT(length.XAxis().min(), 91 / kDaysPerMonth);
    EXPECT_GT(length.XAxis().max(), 366 / kDaysPerMonth);
    EXPECT_LT(length.XAxis().max(), 15.0);
    EXPECT_GT(length.YAxis().min(), wholeLow) << "the span of the curves between the visits";
    // Neither of the two visits has a head circumference, so this panel has nothing to zoom to.
    EXPECT_DOUBLE_EQ(Panel(2).XAxis().max(), 24) << "a panel without points stays whole";

    m_chart.ApplySelection();
    // The panel is fetched again here, since applying the selection draws the chart anew.
    EXPECT_LT(Panel(0).XAxis().max(), 15.0) << "a new drawing keeps the zoom";
    m_chart.SetZoomState(IGrowthChart::kZoomOut);
    EXPECT_DOUBLE_EQ(Panel(0).XAxis().min(), 0);
    EXPECT_DOUBLE_EQ(Panel(0).XAxis().max(), 24);
}

TEST_F(GrowthChartTest, TheSelectionOffersTheChartsOfTheGraphTypeAndIgnoresOtherIndexes)
{
    EXPECT_TRUE(m_chart.TemplateNames().isEmpty());
    EXPECT_EQ(m_chart.GraphTypeNames(), (QStringList{"Children", "School"}));
    EXPECT_EQ(m_chart.ChartNames(), Numbered("child ", 12));
    m_chart.SelectChart(5);
    // Chart 5 exists in both lists, so the 0 expected below shows a reset and not a corrected
    // index.
    m_chart.SelectGraphType(gtSchool);
    EXPECT_EQ(m_chart.ChartNames(), Numbered("school ", 7));
    EXPECT_EQ(m_chart.SelectedChart(), 0) << "a new type starts on its first chart";
    m_chart.SelectChart(6);
    // The school charts end at index 6, so 7 and -1 are both out of range and must leave the
    // selection at 6.
    m_chart.SelectChart(7);
    m_chart.SelectChart(-1);
    m_chart.SelectGraphType(2);
    EXPECT_EQ(m_chart.SelectedChart(), 6);
    EXPECT_EQ(m_chart.ChartNames().size(), 7);
    Load(false);
    m_chart.ApplySelection();
    // The last school chart has a height and a BMI panel.
    EXPECT_EQ(m_chart.Panels().size(), 2u);
    EXPECT_EQ(m_chart.Title(), "Björn Lindqvist, 20150901-4419 - school 6");
    EXPECT_EQ(m_chart.findChild<QLabel*>("lblTitle")->text(), m_chart.Title());
}

// Names are matched to charts by index, so one name too few and one too many both have to throw.
TEST_F(GrowthChartTest, ChartNamesThatDoNotMatchTheChartsAreRefused)
{
    TGrowthChartNames names = Names();
    names.schoolCharts.removeLast();
    EXPECT_THROW(TGrowthChart{names}, std::invalid_argument);
    names = Names();
    // This is a thirteenth name for twelve children's charts.
    names.childCharts << "child 12";
    EXPECT_THROW(TGrowthChart{names}, std::invalid_argument);
}

TEST_F(GrowthChartTest, RemovingTheDataLeavesThePanelsWithoutPoints)
{
    Load(true);
    Show(gtChildren, 0);
    // Nothing is drawn or applied after this call, so RemoveData itself has to empty the points.
    m_chart.RemoveData();
    for (TGrowthChartPanel* panel : m_chart.Panels())
        EXPECT_EQ(panel->Points().count(), 0);
    EXPECT_FALSE(m_chart.PatientData().Value("BirthDate").isValid());
}

class ShownGrowthChartTest : public GrowthChartTest {
protected:
    // Drawn after it is shown, and no events processed since: the panels are laid out at once.
    void SetUp() override
    {
        // The size is fixed so that positions and the size of the printed picture can be foreseen.
        m_chart.resize(1000, 760);
        m_chart.show();
        QApplication::setActiveWindow(&m_chart);
        // Lets the window system show the widget before the chart is drawn.
        QCoreApplication::processEvents();
        Load(true);
        Show(gtChildren, 0);
    }
    // Where a value of a panel is drawn, in the chart's coordinates.
    QPoint InChart(const TGrowthChartPanel& panel, const QPointF& value) const
    {
        // PositionOf answers in the panel's viewport, while the picture is taken of the whole
        // chart.
        return panel.viewport()->mapTo(&m_chart, panel.PositionOf(value));
    }
};

// Hover signals are sent by hand, but the first click is a real mouse event, so it also tests
// PositionOf and the way from viewport to series.
TEST_F(ShownGrowthChartTest, TheHintAndTheClickOfAPointCarryItsVisitAndField)
{
    QStringList hinted;
    QList<QDate> clicked;
    m_chart.SetOnPointHint([&](const TGrowthNamedValues& visit, const QString& field, QString& hint) {
        hinted << field + " " + visit.Value("DateVisit").toDate().toString(Qt::ISODate);
        hint = "hint of " + field;
    });
    m_chart.SetOnPointClick([&](const TGrowthNamedValues& visit) { clicked << visit.Value("DateVisit").toDate(); });

    // Point 1 of the weight panel is the visit at 3 months. The handler has to receive that visit
    // with the panel's field name.
    emit Panel(1).Points().hovered(PointsOf(Panel(1))[1], true);
    EXPECT_EQ(hinted, QStringList{"Weight 2015-12-01"});
    EXPECT_EQ(QToolTip::text(), "hint of Weight");
    emit Panel(1).Points().hovered(PointsOf(Panel(1))[1], false);
    EXPECT_EQ(hinted.size(), 1) << "leaving a point asks for no hint";

    QTest::mouseClick(Panel(3).viewport(), Qt::LeftButton, {}, Panel(3).PositionOf(QPointF(75, 9.8)));
    EXPECT_EQ(clicked, QList<QDate>{QDate(2016, 9, 1)});
    // No visit is drawn at this value, so the lookup finds none and the click handler must not
    // run.
    emit Panel(3).Points().clicked(QPointF(80, 1));
    EXPECT_EQ(clicked.size(), 1) << "no visit stands there";
}

bool NearColour(const QImage& image, const QPoint& at, const QColor& colour, int radius)
{
    // Looks at a square around the pixel, since rounding and smoothing can shift or blend a thin
    // line. The three channel differences together must stay below 40.
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const QColor found = image.pixelColor(at + QPoint(dx, dy));
            if (std::abs(found.red() - colour.red()) + std::abs(found.green() - colour.green()) +
                    std::abs(found.blue() - colour.blue()) <
                40)
                return true;
        }
    }
    return false;
}

int PixelsOf(const QImage& image, const QRect& area, const QColor& colour)
{
    // A radius of 0 compares each pixel on its own, and a match adds 1.
    int count = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            count += NearColour(image, QPoint(x, y), colour, 0);
    }
    return count;
}

TEST_F(ShownGrowthChartTest, TheDrawnChartShowsThePointsOverTheCurves)
{
    const QImage shot = m_chart.Picture();
    // Leaves the picture in the working directory, where it can be looked at after the run.
    shot.save("growth-chart.png");
    const TGrowthChartPanel& length = Panel(0);
    for (const QPointF& point : PointsOf(length))
        EXPECT_TRUE(NearColour(shot, InChart(length, point), TGrowthChartPanel::kPointColor, 1)) << point.x();
    const QColor curve = TGrowthChartPanel::kBoysCurveColor;
    // A value on the median and one far below the lowest curve are checked at the same age, so a
    // hit cannot come from the curve colour filling the area.
    EXPECT_TRUE(NearColour(shot, InChart(length, QPointF(18, 82.3)), curve, 1)) << "the median at 18 months";
    EXPECT_FALSE(NearColour(shot, InChart(length, QPointF(18, 70)), curve, 1)) << "well below -3 SD";

    const TGrowthChartPanel& head = Panel(2);
    // Moves the plot area from the panel's coordinates to those of the picture.
    const QRect plot = head.chart()->plotArea().toRect().translated(head.viewport()->mapTo(&m_chart, QPoint()));
    EXPECT_EQ(PixelsOf(shot, plot, curve), 0) << "no curve on the head circumference panel";
    // The point at birth lies on the left edge of the plot, and the search takes in one more pixel
    // around it than for the length panel.
    EXPECT_TRUE(NearColour(shot, InChart(head, QPointF(0, 35)), TGrowthChartPanel::kPointColor, 2));
}

TEST_F(ShownGrowthChartTest, PrintingSendsTheChartAsOnePageAfterThePrintDialog)
{
    // Takes the place of the print dialog and the printer, and records what the chart sends to
    // them.
    test::RecordingPrinting printing;
    ASSERT_TRUE(m_chart.CanPrint());
    m_chart.Print();
    EXPECT_EQ(printing.dialog.shown, 1);
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    const PageList& pages = printing.printer.printed.front();
    ASSERT_EQ(pages.Pages().size(), 1u);
    ASSERT_EQ(pages.Pages().front().items.size(), 1u);
    // Throws and so fails the test if the page's item is something other than an image.
    const auto& image = std::get<ImageItem>(pages.Pages().front().items.front());
    EXPECT_GT(image.rect.width(), image.rect.height()) << "landscape, as the chart is drawn";
    // The image has the widget's own size in pixels, so the picture is sent without being scaled
    // first.
    EXPECT_EQ(QImage::fromData(pages.Images().front()).size(), m_chart.size());

    // The second print is refused in the dialog, so the number of printed documents has to stay at
    // 1.
    printing.dialog.answerOk = false;
    m_chart.Print();
    EXPECT_EQ(printing.printer.printed.size(), 1u) << "cancelled in the dialog";
}

// Printing needs both a printer output and a drawn chart. The inner block limits the life of the
// output, so the last check shows that a drawn chart alone is not enough.
TEST(GrowthChartPrintTest, NothingCanBePrintedBeforeTheChartIsDrawnOrWithoutAPrinter)
{
    TGrowthChart chart(Names());
    EXPECT_FALSE(chart.CanPrint()) << "no printer output installed";
    {
        test::RecordingPrinting printing;
        EXPECT_FALSE(chart.CanPrint()) << "not drawn";
        // No patient was loaded, so an empty chart counts as drawn too.
        chart.Draw();
        EXPECT_TRUE(chart.CanPrint());
    }
    EXPECT_FALSE(chart.CanPrint());
}

} // namespace
} // namespace qor
