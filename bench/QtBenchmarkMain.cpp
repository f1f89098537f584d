// main() of benchmarks that need a Qt application object (Qt SQL loads its drivers through it).
#include "BenchEnd.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    qor::bench::RunEndRoutines();
    benchmark::Shutdown();
    return 0;
}
