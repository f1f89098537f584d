// The patient searches on 1,000,000 generated patients: by code number and by name prefixes of
// different breadth, on a SQLite file and, with QOR_BENCH_PG_URL set, on PostgreSQL (in a
// schema of its own, dropped afterwards). Each benchmark runs one search per iteration and
// reports its median and 99th percentile in microseconds (p50_us, p99_us), the rows sent and
// the patients that matched (TotalNumberOfPatients), both on average.
#include "CoreSchema.h"
#include "DataSet.h"
#include "Database.h"
#include "FacadeWire.h"
#include "PatientNameKey.h"
#include "PatientSchema.h"
#include "PatientSearch.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace qor;

constexpr int kPatients = 1'000'000;
constexpr int kRowsPerInsert = 500;
constexpr int kRowsPerTransaction = 100'000;
constexpr int kParametersPerRow = 6;

// The most common family names, drawn for about a third of the patients.
const std::array kCommonFamilyNames = {
    "Andersson", "Johansson", "Karlsson", "Nilsson", "Eriksson", "Larsson", "Olsson", "Persson",
    "Hansen",    "Jensen",    "Nielsen",  "Pedersen", "Andersen", "Johansen", "Olsen",  "Berg",
};
// The others are a stem and an ending.
const std::array kFamilyStems = {"Berg", "Lind", "Sand", "Holm", "Dahl", "Ek",   "Sjö",   "Ström", "Ny",
                                 "Fors", "Hag",  "Lund", "Al",   "Ås",   "Björk", "Gran", "Nord", "Öst",
                                 "Väst", "Kjær", "Ød",   "Bø",   "Aa",   "Eng",  "Hed",   "Ljung", "Wik"};
const std::array kFamilyEndings = {"",     "berg", "gren",  "qvist", "ström", "lund", "man",  "sson",
                                   "sen",  "gaard", "ell",  "ander", "bäck",  "dal",  "vik",  "egaard"};
const std::array kGivenNames = {"Anna",  "Erik",  "Lars",  "Karin", "Søren", "Åsa",  "Björn", "Märta", "Ingrid",
                                "Per",   "Ola",   "Kari",  "Nils",  "Eva",   "Mette", "Jens",  "Sven",  "Astrid",
                                "Bo",    "Ulla",  "Åke",   "Ida",   "Leif",  "Sigrid", "Knut", "Birgitta", "Ib",
                                "Hanne", "Jonas", "Maja",  "Emil",  "Freja", "Elsa",  "Oskar", "Linnea", "Tove"};

struct GeneratedPatient {
    QString name;
    QString codeNumber;
    QDate birthDate;
};

// The same patients on every run: names, birth dates from 1925 to 2024 and code numbers made
// of the birth date and a serial of that day.
class PatientGenerator {
public:
    GeneratedPatient Next()
    {
        GeneratedPatient patient;
        patient.birthDate = QDate(1925, 1, 1).addDays(Pick(kBirthDays));
        const int serial = ++m_serialOfDay[patient.birthDate.toJulianDay()];
        patient.codeNumber = patient.birthDate.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-')
            + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
        patient.name = FamilyName() + QStringLiteral(", ") + GivenNames();
        return patient;
    }

private:
    static constexpr int kBirthDays = 36524; // 1925 to 2024

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    template <size_t N> QString PickFrom(const std::array<const char*, N>& names)
    {
        return QString::fromUtf8(names[size_t(Pick(int(N)))]);
    }

    QString FamilyName()
    {
        if (Pick(3) == 0)
            return PickFrom(kCommonFamilyNames);
        return PickFrom(kFamilyStems) + PickFrom(kFamilyEndings);
    }

    QString GivenNames()
    {
        const QString first = PickFrom(kGivenNames);
        return Pick(4) == 0 ? first + QLatin1Char(' ') + PickFrom(kGivenNames) : first;
    }

    std::mt19937 m_random{20261221};
    QHash<qint64, int> m_serialOfDay;
};

QString InsertStatement()
{
    QStringList rows;
    for (int i = 0; i < kRowsPerInsert; ++i)
        rows.append(QStringLiteral("(?, ?, 'C', ?, ?, ?, ?)"));
    return QStringLiteral("INSERT INTO patients (name, code_number, code_number_type, birth_date, family_key, given_key, "
                          "created) VALUES ")
        + rows.join(QStringLiteral(", "));
}

// Fills the patients table, kRowsPerInsert rows a statement, kRowsPerTransaction a transaction;
// returns every tenth code number for the searches.
QStringList GeneratePatients(Database& database)
{
    PatientGenerator generator;
    QStringList sampleCodeNumbers;
    const QDateTime created(QDate(2026, 12, 1), QTime(8, 0));
    for (int done = 0; done < kPatients; done += kRowsPerTransaction) {
        Transaction transaction(database);
        {
            SqlQuery insert(database, InsertStatement());
            for (int statement = 0; statement < kRowsPerTransaction / kRowsPerInsert; ++statement) {
                for (int row = 0; row < kRowsPerInsert; ++row) {
                    const GeneratedPatient patient = generator.Next();
                    const PatientNameKey key = NameKeyOf(patient.name);
                    const int first = row * kParametersPerRow;
                    insert.Bind(first, patient.name)
                        .Bind(first + 1, patient.codeNumber)
                        .Bind(first + 2, patient.birthDate)
                        .Bind(first + 3, key.family)
                        .Bind(first + 4, key.given)
                        .Bind(first + 5, created);
                    if (row % 10 == 0)
                        sampleCodeNumbers.append(patient.codeNumber);
                }
                insert.Exec();
            }
        }
        transaction.Commit();
    }
    return sampleCodeNumbers;
}

QString PostgresUrl()
{
    return qEnvironmentVariable("QOR_BENCH_PG_URL");
}

// The searched database: a migrated one with the generated patients, made on first use.
class SearchedDatabase {
public:
    virtual ~SearchedDatabase() = default;
    Database& Db() { return *m_database; }
    const QStringList& CodeNumbers() const { return m_codeNumbers; }

protected:
    void Fill(std::unique_ptr<Database> database)
    {
        m_database = std::move(database);
        RunMigrations(*m_database, CoreMigrations() + TermMigrations() + PatientMigrations());
        const auto started = std::chrono::steady_clock::now();
        m_codeNumbers = GeneratePatients(*m_database);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        QTextStream(stderr) << m_database->DisplayUrl() << ": " << kPatients << " patients generated in "
                            << QString::number(seconds, 'f', 1) << " s\n";
    }

    std::unique_ptr<Database> m_database;
    QStringList m_codeNumbers;
};

class SqliteSearchedDatabase final : public SearchedDatabase {
public:
    SqliteSearchedDatabase()
    {
        Fill(std::make_unique<Database>(QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("patients.db"))));
    }

private:
    QTemporaryDir m_folder;
};

class PostgresSearchedDatabase final : public SearchedDatabase {
public:
    PostgresSearchedDatabase()
        : m_admin(PostgresUrl()),
          m_schema(QStringLiteral("qor_patient_bench_%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
    {
        SqlQuery(m_admin, QStringLiteral("CREATE SCHEMA %1").arg(m_schema)).Exec();
        // Commits are durable before VACUUM runs (a throwaway test server may commit
        // asynchronously), so that it can mark every page all-visible.
        const QLatin1Char separator(PostgresUrl().contains(QLatin1Char('?')) ? '&' : '?');
        Fill(std::make_unique<Database>(PostgresUrl() + separator + QStringLiteral("options=-csearch_path%3D") + m_schema
                                        + QStringLiteral("%20-csynchronous_commit%3Don")));
        // As autovacuum leaves a settled table: statistics and a visibility map for index-only scans.
        SqlQuery(Db(), QStringLiteral("VACUUM ANALYZE patients")).Exec();
    }

    ~PostgresSearchedDatabase() override
    {
        m_database.reset();
        try {
            SqlQuery(m_admin, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema)).Exec();
        } catch (const std::exception& error) {
            QTextStream(stderr) << "The bench schema " << m_schema << " was not dropped: " << error.what() << '\n';
        }
    }

private:
    Database m_admin;
    QString m_schema;
};

enum class Backend { SQLite, PostgreSQL };

// The searched databases, each made on its first use and gone with this object.
class SearchedDatabases {
public:
    SearchedDatabase& Get(Backend backend)
    {
        std::unique_ptr<SearchedDatabase>& searched = backend == Backend::SQLite ? m_sqlite : m_postgres;
        if (!searched && backend == Backend::SQLite)
            searched = std::make_unique<SqliteSearchedDatabase>();
        else if (!searched)
            searched = std::make_unique<PostgresSearchedDatabase>();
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
    int iterations;
    Search search;
};

QDate BirthDateOf(int iteration)
{
    return QDate(1940, 1, 1).addDays(iteration * 37 % 30000);
}

Search ByName(const QString& name, int maxHits = kDefaultSearchHits)
{
    return [name, maxHits](SearchedDatabase& searched, int) { return PatientsByName(searched.Db(), name, {}, maxHits); };
}

const std::vector<NamedSearch>& Searches()
{
    static const std::vector<NamedSearch> searches = {
        {"CodeNumber", 2000,
         [](SearchedDatabase& searched, int iteration) {
             const QStringList& codes = searched.CodeNumbers();
             return PatientsByCodeNumber(searched.Db(), codes[(iteration * 7919) % codes.size()]);
         }},
        {"BirthDate", 2000,
         [](SearchedDatabase& searched, int iteration) {
             return PatientsByBirthDate(searched.Db(), BirthDateOf(iteration));
         }},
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

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const size_t rank = size_t(std::ceil(fraction * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void RunSearch(benchmark::State& state, SearchedDatabase& searched, const Search& search)
{
    std::vector<double> microseconds;
    qint64 rows = 0;
    qint64 matches = 0;
    int iteration = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const QCborArray result = search(searched, iteration++);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
        const std::unique_ptr<DataSet> found = FacadeValue::ToDataSet(result.at(0));
        rows += found->RecordCount();
        if (!found->IsEmpty())
            matches += found->FieldByName(QStringLiteral("TotalNumberOfPatients")).AsInteger();
    }
    const auto runs = double(microseconds.size());
    state.counters["p50_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
    state.counters["rows"] = double(rows) / runs;
    state.counters["matches"] = double(matches) / runs;
}

void RegisterSearches(SearchedDatabases& databases, Backend backend, const char* backendName)
{
    for (const NamedSearch& named : Searches()) {
        const std::string name = std::string("PatientSearch/") + backendName + "/" + named.name;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&databases, backend, &named](benchmark::State& state) {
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
    SearchedDatabases databases;
    RegisterSearches(databases, Backend::SQLite, "SQLite");
    if (!PostgresUrl().isEmpty())
        RegisterSearches(databases, Backend::PostgreSQL, "PostgreSQL");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
