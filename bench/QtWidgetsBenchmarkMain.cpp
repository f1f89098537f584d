// main() of benchmarks that show widgets: a QApplication, offscreen unless QT_QPA_PLATFORM says otherwise.
#include "BenchEnd.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    qor::bench::RunEndRoutines();
    benchmark::Shutdown();
    return 0;
}
