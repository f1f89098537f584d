// The time series of 10 analyses over 20 years, 500 values each (5,000 values), offscreen.
// BM_DrawChart: a chart frame gets the graph data document of all 5,000 values, draws it and is
// painted at 1200 × 800. BM_LayOutGrid: the grid of the 10 analyses is laid out by day and the
// chart document of one row written.
#include "DateUtils.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "TSGraphDataXml.h"
#include "TimeSerieGridData.h"
#include "TimeSerie_Graph.h"
#include "ZVDateChart.h"

#include <QApplication>
#include <QImage>
#include <QLineSeries>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kAnalyses = 10;
constexpr int kValuesPerAnalysis = 500;
constexpr int kYears = 20;
const QDateTime kFirstDay(QDate(2005, 1, 1), QTime(8, 0));

QDateTime TakenAt(int index)
{
    const qint64 span = kFirstDay.daysTo(kFirstDay.addYears(kYears));
    return kFirstDay.addDays(span * index / (kAnalyses * kValuesPerAnalysis));
}

QString ChartCommandParams()
{
    IXMLGraphData document = NewGraphData();
    TXMLSerie serie = document.Root().Serie().Add();
    serie.SetTitle(QStringLiteral("Hb"));
    IXMLGraphItemList items = serie.GraphItem();
    for (int index = 0; index < kAnalyses * kValuesPerAnalysis; ++index) {
        TXMLGraphItem item = items.Add();
        item.SetXAxis(DateTimeToOleDate(TakenAt(index)));
        item.SetYAxis(120 + index % 30);
    }
    TZVParamList params;
    params.AddParam(QStringLiteral("GroupId"), QStringLiteral("7"));
    params.AddParam(QStringLiteral("RowId"), QStringLiteral("1"));
    params.AddParam(QStringLiteral("XMLData"), document.ToString());
    TZVModuleParamCommand command;
    command.SetParamsText(params.GetText());
    return command.ToString();
}

void BM_DrawChart(benchmark::State& state)
{
    const QString params = ChartCommandParams();
    for (auto _ : state) {
        TfrmTSGraph1 chart;
        chart.resize(1200, 800);
        chart.SetParams(params);
        chart.InitializeFrame();
        chart.show();
        const QImage picture = chart.grab().toImage();
        if (chart.DateChart().Series().count() != kAnalyses * kValuesPerAnalysis || picture.isNull())
            state.SkipWithError("the chart did not draw every value");
    }
}
BENCHMARK(BM_DrawChart)->Unit(benchmark::kMillisecond);

void BM_LayOutGrid(benchmark::State& state)
{
    for (auto _ : state) {
        TTimeSerieGridData grid;
        for (int analysis = 0; analysis < kAnalyses; ++analysis) {
            TTSGroupRowRecord row;
            row.GroupId = -100;
            row.RowId = -1 - analysis;
            row.RowName = QStringLiteral("Analysis %1").arg(analysis);
            grid.AddRecord(row);
            for (int value = 0; value < kValuesPerAnalysis; ++value) {
                TTSItemRec item;
                item.GroupId = row.GroupId;
                item.RowId = row.RowId;
                item.ItemDate = TakenAt(value * kAnalyses + analysis);
                item.Value = QString::number(100 + value % 40);
                item.DataRowId = value * kAnalyses + analysis;
                grid.AddValue(item);
            }
        }
        grid.LayOut(TZVTimeSerieSettings::cmDate);
        benchmark::DoNotOptimize(grid.GraphDataText(1));
    }
}
BENCHMARK(BM_LayOutGrid)->Unit(benchmark::kMillisecond);

} // namespace
