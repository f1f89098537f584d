// The week view of the planner grids with 20 resources and 5,000 appointments, offscreen at
// 1920 × 1080: painting the whole grid, rebuilding the display after a source change, one
// scroll step with its repaint, and moving an appointment (drag over, drop, save through the
// source, repaint). A scroll step is timed as Qt runs it: the cells' pixels move and the
// rows that come into view are painted when the event loop runs.
#include "SPDay.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace qor;

constexpr int kResources = 20;
constexpr int kAppointments = 5000;
constexpr TDateTime kMonday = 46027; // 2026-01-05

// Stores every posted item as the planner data source would hand it to the server.
struct BenchSource : TSPCustomSource {
    struct Stored {
        TDateTime start, end;
        int resourceID;
    };
    QHash<QString, Stored> stored;
    int saves = 0;
    BenchSource()
    {
        OnPostItem = [this](TSPCustomSource*, TSPPlanItem* item) {
            ++saves;
            stored.insert(item->ItemID, {item->StartTime(), item->EndTime(), item->ResourceID()});
        };
    }
};

// A shown week planner of 20 resources in 15-minute rows; 5,000 appointments of 15 to 60 minutes between 08:00
// and 18:00 on the seven days, the same on every run.
struct WeekView {
    BenchSource source;
    TSPDayPlanner planner;

    WeekView()
    {
        QList<TSPPlannerResource> resources;
        for (int i = 0; i < kResources; ++i) {
            TSPPlannerResource resource;
            resource.UnitID = 1;
            resource.ResourceID = 100 + i;
            resource.SetName(QStringLiteral("Resource %1").arg(i + 1));
            resources.append(resource);
        }
        planner.resize(1920, 1080);
        planner.SetSource(&source);
        planner.SetResources(resources);
        planner.SetGroupBy(TSPGroupBy::grDate);
        planner.SetDate(kMonday);
        planner.SetViewMode(TSPDayViewMode::vmWeek);
        planner.SetTimeScale(TSPTimeScale::ts15Minutes); // 96 rows, 08:00 at the top
        quint32 random = 12345;
        const auto next = [&random](quint32 range) {
            random = random * 1103515245u + 12345u;
            return (random >> 8) % range;
        };
        source.BeginUpdate();
        for (int i = 0; i < kAppointments; ++i) {
            TSPPlanItem* item = source.NewItem();
            const TDateTime start = kMonday + next(7) + (8 * 60 + 15 * next(40)) * kOneMinute;
            item->SetStartTime(start);
            item->SetEndTime(start + 15 * (1 + next(4)) * kOneMinute);
            item->SetResourceID(100 + static_cast<int>(next(kResources)));
            item->SetUnitID(1);
            item->InfoText = QStringLiteral("Patient %1").arg(i);
            item->NoteText = QStringLiteral("Reason of visit %1").arg(i % 37);
            item->ItemID = QStringLiteral("{%1}").arg(i);
            item->SaveState();
        }
        source.EndUpdate(true);
        planner.show();
        QApplication::processEvents();
    }
};

double Rank(std::vector<double>& samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(fraction * double(samples.size())))];
}

// Runs the step once per iteration and reports its median, 95th percentile and maximum.
template <typename Step>
void Measure(benchmark::State& state, Step step)
{
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1e3);
    }
    state.counters["p50_ms"] = Rank(milliseconds, 0.5);
    state.counters["p95_ms"] = Rank(milliseconds, 0.95);
    state.counters["max_ms"] = milliseconds.back();
}

void BM_PaintWeek(benchmark::State& state)
{
    WeekView view;
    Measure(state, [&] { view.planner.viewport()->repaint(); });
    state.counters["columns"] = view.planner.ColumnCount();
}

void BM_RebuildAndPaintWeek(benchmark::State& state)
{
    WeekView view;
    Measure(state, [&] {
        view.source.Change();
        view.planner.viewport()->repaint();
    });
}

void BM_ScrollStep(benchmark::State& state)
{
    WeekView view;
    int step = 0;
    Measure(state, [&] {
        const int top = view.planner.TopRow();
        view.planner.ScrollTo(step++ % 20 < 10 ? top + 1 : top - 1);
        QApplication::processEvents(); // the paint of what came into view
    });
}

void BM_MoveAppointment(benchmark::State& state)
{
    WeekView view;
    TSPDayPlanner& planner = view.planner;
    TSPPlanItem* item = nullptr;
    for (TSPPlanItem* candidate : view.source.Items())
        if (candidate->ResourceID() == 100 && candidate->StartTime() < kMonday + 10.0 / 24 &&
            candidate->StartTime() >= kMonday + 9.0 / 24)
            item = candidate;
    if (!item) {
        state.SkipWithError("no appointment on the first column between 09:00 and 10:00");
        return;
    }
    const auto cellCentre = [&](int col, int row) {
        const TSPPlannerColumn& column = planner.Column(col);
        return QPoint((column.Left + column.Right) / 2,
                      planner.CellsRect().top() + (row - planner.TopRow()) * planner.RowHeight(0) + planner.RowHeight(0) / 2);
    };
    const int row = static_cast<int>((item->StartTime() - kMonday) * 96);
    int moves = 0;
    Measure(state, [&] {
        planner.ClearSelectedItems();
        planner.SelectItemByID(item->ItemID);
        planner.SetFocusCell(moves % 2 == 0 ? 0 : 1, row + (moves % 2 == 0 ? 0 : 4));
        const QPoint target = cellCentre(moves % 2 == 0 ? 1 : 0, moves % 2 == 0 ? row + 4 : row);
        bool accept = false;
        planner.DragOver(&planner, target, accept);
        planner.DragDrop(&planner, target);
        planner.viewport()->repaint();
        ++moves;
    });
    state.counters["saves"] = view.source.saves;
}

BENCHMARK(BM_PaintWeek)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndPaintWeek)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveAppointment)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
