// Generating a 500-page report from a 10,000-row dataset, and writing it to PDF.
#include "DataSet.h"
#include "LayoutXml.h"
#include "ReportEngine.h"
#include "ReportEvaluator.h"
#include "ReportLayout.h"
#include "ReportPdf.h"
#include "ReportPipeline.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace qor;

// Measures report generation alone, PDF writing alone, and the two together, all on one shared
// input. Input() parses kLayout and fills the dataset on its first call, before any timing loop,
// and the three benchmarks then reuse the result. The layout, the dataset and the pipeline are
// tied together by names, so a renamed field or pipeline has to change in each of them. The row
// count and the band heights together give the page count in the benchmark names.
constexpr int kRows = 10000;

// A4 with 38 px margins leaves about 1047 px: a 27 px page header, a 20 px footer and twenty
// 48 px detail bands per page, so 10,000 rows fill 500 pages.
const char* const kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Visit">
    <band kind="pageHeader" height="27">
      <label name="Heading" left="0" top="0" width="400" height="24" font="DejaVu Sans,12,bold">Visits</label>
    </band>
    <band kind="detail" height="48">
      <dbText name="Id" left="0" top="0" width="60" height="18" align="right" pipeline="Visit" field="VisitId"/>
      <dbText name="Name" left="70" top="0" width="250" height="18" pipeline="Visit" field="Name"/>
      <dbText name="Date" left="330" top="0" width="100" height="18" pipeline="Visit" field="Date"/>
      <dbText name="Note" left="70" top="20" width="600" height="26" pipeline="Visit" field="Note"/>
    </band>
    <band kind="pageFooter" height="20">
      <line name="Rule" left="0" top="0" width="700" height="4"/>
    </band>
  </report>
</qor-layout>)";

// The layout has no formulas.
class NoFormulas final : public ReportEvaluator {
public:
    // A formula added to kLayout ends in this exception until the evaluator can compute it.
    QVariant Evaluate(const QString& formula, const Lookup&) const override
    {
        throw std::logic_error("unexpected formula " + formula.toStdString());
    }
};

// Builds the same rows on every run. The field names must match the field attributes in kLayout,
// and the indexes used below follow the order of the AddFieldDef calls.
std::unique_ptr<DataSet> Visits()
{
    auto visits = std::make_unique<DataSet>();
    visits->AddFieldDef({QStringLiteral("VisitId"), FieldType::Integer});
    visits->AddFieldDef({QStringLiteral("Name"), FieldType::String, 80});
    visits->AddFieldDef({QStringLiteral("Date"), FieldType::DateTime});
    visits->AddFieldDef({QStringLiteral("Note"), FieldType::String, 200});
    const QDateTime first(QDate(2026, 1, 5), QTime(8, 0));
    for (int row = 0; row < kRows; ++row) {
        visits->Append();
        visits->FieldByIndex(0).SetValue(row + 1);
        // The suffix runs from 0 to 996 and then repeats, so row 997 has the same name as row 0.
        visits->FieldByIndex(1).SetValue(QStringLiteral("Lindqvist, Björn %1").arg(row % 997));
        // Visits lie 15 minutes apart: row 4 is 3600 s after the first, at 09:00.
        visits->FieldByIndex(2).SetValue(first.addSecs(qint64(row) * 900));
        visits->FieldByIndex(3).SetValue(
            QStringLiteral("Follow-up of the treatment plan, blood pressure and medication reviewed (%1).").arg(row));
        visits->Post();
    }
    // Appending leaves the cursor at the last row; this puts it back on the first.
    visits->First();
    return visits;
}

struct ReportInput {
    ReportInput() : layout(LoadLayout(QByteArray(kLayout))), visits(Visits())
    {
        // The pipeline name must equal mainPipeline and the pipeline attributes in kLayout. The
        // context is declared after the dataset, so it is destroyed before it.
        context.AddPipeline(QStringLiteral("Visit"), QStringLiteral("Visit"), *visits);
    }

    Layout layout;
    std::unique_ptr<DataSet> visits;
    DataContext context;
    NoFormulas evaluator;
};

ReportInput& Input()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static keeps those calls from rebuilding 10,000 rows.
    static ReportInput input;
    return input;
}

void BM_Generate500Pages(benchmark::State& state)
{
    ReportInput& input = Input();
    std::size_t pages = 0;
    for (auto _ : state) {
        // The page list is created and destroyed inside the loop, so releasing its pages is part
        // of the measured time.
        const PageList list = ReportEngine(input.evaluator).Generate(input.layout, input.context);
        pages = list.Pages().size();
        benchmark::DoNotOptimize(pages);
    }
    // The count comes from the last iteration and shows whether the layout still gives 500 pages.
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_Generate500Pages)->Unit(benchmark::kMillisecond);

void BM_WritePdf500Pages(benchmark::State& state)
{
    ReportInput& input = Input();
    // Generated once ahead of the loop, so only the writing is timed.
    const PageList list = ReportEngine(input.evaluator).Generate(input.layout, input.context);
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new buffer for each iteration keeps the documents from piling up; its growth is
        // included in the time.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        WritePdf(list, pdf);
        bytes = pdf.size();
    }
    state.counters["pages"] = double(list.Pages().size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WritePdf500Pages)->Unit(benchmark::kMillisecond);

void BM_GenerateAndWritePdf500Pages(benchmark::State& state)
{
    ReportInput& input = Input();
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        // The page list is a temporary that lives until WritePdf returns, so generating, writing
        // and freeing it are all timed.
        WritePdf(ReportEngine(input.evaluator).Generate(input.layout, input.context), pdf);
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_GenerateAndWritePdf500Pages)->Unit(benchmark::kMillisecond);

} // namespace

// Text is measured with real fonts, so the bench needs a GUI application (offscreen is enough).
int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin when constructed. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
