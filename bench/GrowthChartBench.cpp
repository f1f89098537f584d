// One growth chart with 200 measurements over its span and its WHO reference curves, drawn and
// rendered to an image at 1200 × 800 offscreen. BM_DrawGrowthChart/1/1: the school chart of
// height and BMI, 2-18 years (two panels); /0/2: the children's chart of 0-7 years (height,
// weight, head circumference).
#include "GrowthChart.h"
#include "GrowthChartPanel.h"

#include <QImage>
#include <QScatterSeries>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kMeasurements = 200;
const QDate kBirthDate(2005, 3, 1);

QStringList ChartNames(TGrowthGraphType type)
{
    QStringList names;
    for (qsizetype index = 0; index < GrowthChartSpecs(type).size(); ++index)
        names << QStringLiteral("Chart %1").arg(index);
    return names;
}

// Measurements spread evenly over the span of the chart's first panel: a height of about
// 76 cm + 6 cm a year, a BMI of 16.
void Load(TGrowthChart& chart, const TGrowthPanelSpec& span)
{
    chart.RemoveData();
    chart.PatientData().SetValue(QStringLiteral("BirthDate"), kBirthDate);
    chart.PatientData().SetValue(QStringLiteral("IsMale"), true);
    for (int index = 0; index < kMeasurements; ++index) {
        TGrowthNamedValues& visit = chart.AddVisit();
        const double months = span.from + (span.to - span.from) * index / kMeasurements;
        const double height = std::max(50.0, 76 + months / 2);
        visit.SetValue(QStringLiteral("DateVisit"), kBirthDate.addDays(qint64(months * 30.4375)));
        visit.SetValue(QStringLiteral("Height"), height);
        visit.SetValue(QStringLiteral("Weight"), 16 * height * height / 10000);
        visit.SetValue(QStringLiteral("HeadCirc"), 35 + std::min(months, 24.0) / 2);
    }
}

void BM_DrawGrowthChart(benchmark::State& state)
{
    const auto type = static_cast<TGrowthGraphType>(state.range(0));
    const int chartIndex = static_cast<int>(state.range(1));
    TGrowthChart chart({{QStringLiteral("Children"), QStringLiteral("School")}, ChartNames(gtChildren), ChartNames(gtSchool)});
    chart.resize(1200, 800);
    chart.show();
    chart.SelectGraphType(type);
    chart.SelectChart(chartIndex);
    const TGrowthPanelSpec& span = GrowthChartSpecs(type).at(chartIndex).panels.first();
    for (auto _ : state) {
        Load(chart, span);
        chart.Draw();
        const QImage picture = chart.Picture();
        if (chart.Panels().front()->Points().count() < kMeasurements - 1 || picture.isNull())
            state.SkipWithError("the chart did not draw the measurements");
    }
}
BENCHMARK(BM_DrawGrowthChart)->Args({gtSchool, 1})->Args({gtChildren, 2})->Unit(benchmark::kMillisecond);

} // namespace
