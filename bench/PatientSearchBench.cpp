// The patient searches on 1,000,000 generated patients: by code number and by name prefixes of
// different breadth, on a SQLite file and, with QOR_BENCH_PG_URL set, on PostgreSQL (in a
// schema of its own, dropped afterwards). Each benchmark runs one search per iteration and
// reports its median and 99th percentile in microseconds (p50_us, p99_us), the rows sent and
// the patients that matched (TotalNumberOfPatients), both on average.
#include "BenchDatabases.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "Database.h"
#include "FacadeWire.h"
#include "PatientSchema.h"
#include "PatientSearch.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <QCoreApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace qor;

// Times patient searches against databases that are built only when a benchmark first needs them.
// main registers one benchmark per entry of Searches() and backend; when a benchmark runs, it
// takes its database from SearchedDatabases and hands it with the search to RunSearch. Migrating
// and filling a database therefore happens outside the timed part, and a backend whose benchmarks
// are filtered out is not built. The benchmarks of one backend share the same database, so the
// searches must leave its patients unchanged.
constexpr int kPatients = 1'000'000;

// The searched database: a migrated one with the generated patients, made on first use.
class SearchedDatabase {
public:
    // The migrations come first because the generated patients need their tables. The code numbers
    // are kept so that the code number search can ask for patients that exist.
    explicit SearchedDatabase(std::unique_ptr<bench::BenchDatabase> database) : m_database(std::move(database))
    {
        RunMigrations(Db(), CoreMigrations() + TermMigrations() + PatientMigrations());
        const auto started = std::chrono::steady_clock::now();
        m_codeNumbers = bench::GeneratePatients(Db(), kPatients);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        QTextStream(stderr) << Db().DisplayUrl() << ": " << kPatients << " patients generated in "
                            << QString::number(seconds, 'f', 1) << " s\n";
        // PostgreSQL refuses VACUUM inside a transaction block, so no transaction may be open on
        // this connection here.
        if (Db().Kind() == DatabaseKind::PostgreSQL) {
            // As autovacuum leaves a settled table: statistics and a visibility map for index-only scans.
            SqlQuery(Db(), QStringLiteral("VACUUM ANALYZE patients")).Exec();
        }
    }

    Database& Db() { return *m_database->Get(); }
    const QStringList& CodeNumbers() const { return m_codeNumbers; }

private:
    std::unique_ptr<bench::BenchDatabase> m_database;
    QStringList m_codeNumbers;
};

enum class Backend { SQLite, PostgreSQL };

// The searched databases, each made on its first use and gone with this object.
class SearchedDatabases {
public:
    // The local is a reference to the member slot, so the assignment fills the member itself. If
    // building throws, the slot stays null and the next call tries again.
    SearchedDatabase& Get(Backend backend)
    {
        std::unique_ptr<SearchedDatabase>& searched = backend == Backend::SQLite ? m_sqlite : m_postgres;
        if (!searched && backend == Backend::SQLite)
            searched = std::make_unique<SearchedDatabase>(bench::MakeSqliteBenchDatabase(QStringLiteral("patients.db")));
        else if (!searched)
            searched = std::make_unique<SearchedDatabase>(bench::MakePostgresBenchDatabase(QStringLiteral("qor_patient_bench")));
        return *searched;
    }

private:
    std::unique_ptr<SearchedDatabase> m_sqlite;
    std::unique_ptr<SearchedDatabase> m_postgres;
};

// One search as the facade answers it; `iteration` varies the value searched for.
using Search = std::function<QCborArray(SearchedDatabase& searched, int iteration)>;

struct NamedSearch {
    const char* name;
    // A fixed count, smaller for the broad searches, in place of a count chosen by the benchmark
    // library.
    int iterations;
    Search search;
};

// 37 and 30000 share no factor, so dates repeat only after 30000 iterations. Iteration 811 gives
// 30007 % 30000 = 7, which is 1940-01-08.
QDate BirthDateOf(int iteration)
{
    return QDate(1940, 1, 1).addDays(iteration * 37 % 30000);
}

// The name and limit are captured by value because the returned search outlives this call. The
// iteration is ignored: every run searches for the same name.
Search ByName(const QString& name, int maxHits = kDefaultSearchHits)
{
    return [name, maxHits](SearchedDatabase& searched, int) { return PatientsByName(searched.Db(), name, {}, maxHits); };
}

const std::vector<NamedSearch>& Searches()
{
    // Static because the registered benchmarks keep references to these entries until they run.
    static const std::vector<NamedSearch> searches = {
        {"CodeNumber", 2000,
         [](SearchedDatabase& searched, int iteration) {
             const QStringList& codes = searched.CodeNumbers();
             // The stride spreads successive lookups over the list instead of reading neighbours:
             // with 1,000,000 codes, iteration 127 takes index 1,005,713 % 1,000,000 = 5,713. The
             // list must not be empty, as its size is the divisor.
             return PatientsByCodeNumber(searched.Db(), codes[(iteration * 7919) % codes.size()]);
         }},
        {"BirthDate", 2000,
         [](SearchedDatabase& searched, int iteration) { return PatientsByBirthDate(searched.Db(), BirthDateOf(iteration)); }},
        {"Name/\"kjærgaard, s\"", 2000, ByName(QStringLiteral("kjærgaard, s"))},
        {"Name/\"berglund\"", 2000, ByName(QStringLiteral("berglund"))},
        {"Name/\"andersson\"", 1000, ByName(QStringLiteral("andersson"))},
        {"Name/\"and\"", 1000, ByName(QStringLiteral("and"))},
        {"Name/\"a\"", 500, ByName(QStringLiteral("a"))},
        {"Name/\"a\" 9999 hits", 200, ByName(QStringLiteral("a"), kMostSearchHits)},
        {"Name/\"a\" and birth date", 2000,
         [](SearchedDatabase& searched, int iteration) {
             return PatientsByName(searched.Db(), QStringLiteral("a"), BirthDateOf(iteration), kDefaultSearchHits);
         }},
    };
    return searches;
}

void RunSearch(benchmark::State& state, SearchedDatabase& searched, const Search& search)
{
    std::vector<double> microseconds;
    qint64 rows = 0;
    qint64 matches = 0;
    // Starts at 0 on every call, so both backends are asked for the same sequence of values.
    int iteration = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const QCborArray result = search(searched, iteration++);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
        // Decoding the answer lies after the clock is read, so it adds nothing to the reported
        // time.
        const std::unique_ptr<DataSet> found = FacadeValue::ToDataSet(result.at(0));
        rows += found->RecordCount();
        // The total is read once, from the current row, not summed over the rows. A search without
        // hits adds 0 but still counts as a run in the averages.
        if (!found->IsEmpty())
            matches += found->FieldByName(QStringLiteral("TotalNumberOfPatients")).AsInteger();
    }
    const auto runs = double(microseconds.size());
    state.counters["p50_us"] = bench::Percentile(microseconds, 0.5);
    state.counters["p99_us"] = bench::Percentile(microseconds, 0.99);
    state.counters["rows"] = double(rows) / runs;
    state.counters["matches"] = double(matches) / runs;
}

void RegisterSearches(SearchedDatabases& databases, Backend backend, const char* backendName)
{
    for (const NamedSearch& named : Searches()) {
        const std::string name = std::string("PatientSearch/") + backendName + "/" + named.name;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&databases, backend, &named](benchmark::State& state) {
                                         // Get() runs before the timing loop in RunSearch, so the
                                         // first benchmark of a backend takes long to start
                                         // without its figures showing it.
                                         RunSearch(state, databases.Get(backend), named.search);
                                     })
            ->UseManualTime()
            ->Iterations(named.iterations)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Declared after the application object and so destroyed before it, while Qt SQL can still
    // close the connections. It must also outlive the run, since the benchmarks hold a reference
    // to it.
    SearchedDatabases databases;
    RegisterSearches(databases, Backend::SQLite, "SQLite");
    if (!bench::PostgresBenchUrl().isEmpty())
        RegisterSearches(databases, Backend::PostgreSQL, "PostgreSQL");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
