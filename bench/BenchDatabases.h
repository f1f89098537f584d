#pragma once

#include <QStringList>
#include <memory>
#include <vector>

namespace qor {
class Database;
}

namespace qor::bench {

// Adds `count` generated patients (a multiple of 500) to the patients table: the same ones on
// every run, Scandinavian family and given names, a third of them among 16 common family names
// ("Andersson" the first), birth dates 1925-2024, type "C" code numbers of the birth date and a
// serial of that day. Returns every tenth code number.
QStringList GeneratePatients(Database& database, int count);

// The URL of QOR_BENCH_PG_URL, else of QOR_TEST_PG_URL (scripts/pg-test-server): a PostgreSQL
// database the benches may create schemas in; empty when neither is set.
QString PostgresBenchUrl();

// A database for a bench run: a SQLite file in a temporary folder, or a PostgreSQL schema of
// its own, dropped with this object.
class BenchDatabase {
public:
    virtual ~BenchDatabase() = default;
    virtual const std::shared_ptr<Database>& Get() const = 0;
    // The URL of another connection to the same database (and schema).
    virtual QString Url() const = 0;
};

std::unique_ptr<BenchDatabase> MakeSqliteBenchDatabase(const QString& fileName);
// Commits are durable (a throwaway test server may commit asynchronously), so that VACUUM can
// mark every page all-visible.
std::unique_ptr<BenchDatabase> MakePostgresBenchDatabase(const QString& schemaPrefix);

// The sample at the fraction's rank (nearest rank); the samples are sorted in place.
double Percentile(std::vector<double>& samples, double fraction);

} // namespace qor::bench
