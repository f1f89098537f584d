// The store's costs: a durable commit, writing a delta, reading a result into a dataset.
#include "Database.h"
#include "DeltaApply.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

const QList<FieldDef> kFields = {
    {"id", FieldType::LargeInt},      {"name", FieldType::String, 40}, {"born", FieldType::DateTime},
    {"balance", FieldType::Currency}, {"note", FieldType::Memo},
};

const TableSpec kTable{"patients",
                       {"id"},
                       {{"id", FieldType::LargeInt},
                        {"name", FieldType::String},
                        {"born", FieldType::DateTime},
                        {"balance", FieldType::Currency},
                        {"note", FieldType::Memo}},
                       "id"};

// A file database with an empty patients table, in a folder that goes with it.
class BenchDatabase {
public:
    BenchDatabase() : m_database(QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("bench.db")))
    {
        SqlQuery(m_database, "CREATE TABLE patients (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(40), "
                             "born BIGINT, balance BIGINT, note TEXT)")
            .Exec();
    }

    Database& Db() { return m_database; }

private:
    QTemporaryDir m_folder;
    Database m_database;
};

std::unique_ptr<DataSet> NewPatients(int count)
{
    auto patients = std::make_unique<DataSet>();
    for (const FieldDef& def : kFields)
        patients->AddFieldDef(def);
    for (int i = 0; i < count; ++i) {
        patients->Append();
        patients->FieldByName("name").SetValue(QStringLiteral("Patient %1").arg(i));
        patients->FieldByName("born").SetValue(QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28));
        patients->FieldByName("balance").SetAsCurrencyRaw(i * 125);
        patients->FieldByName("note").SetValue(QStringLiteral("note ").repeated(20));
        patients->Post();
    }
    return patients;
}

void BM_CommitOneRow(benchmark::State& state)
{
    BenchDatabase bench;
    SqlQuery insert(bench.Db(), "INSERT INTO patients (name) VALUES (:name)");
    for (auto _ : state) {
        Transaction transaction(bench.Db());
        insert.Bind("name", "x").Exec();
        transaction.Commit();
    }
}
BENCHMARK(BM_CommitOneRow)->Unit(benchmark::kMicrosecond);

void BM_ApplyDeltaOfNewRows(benchmark::State& state)
{
    BenchDatabase bench;
    const auto patients = NewPatients(int(state.range(0)));
    for (auto _ : state) {
        Transaction transaction(bench.Db());
        benchmark::DoNotOptimize(ApplyDelta(bench.Db(), kTable, *patients));
        transaction.Commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ApplyDeltaOfNewRows)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_QueryToDataSet(benchmark::State& state)
{
    BenchDatabase bench;
    {
        Transaction transaction(bench.Db());
        ApplyDelta(bench.Db(), kTable, *NewPatients(int(state.range(0))));
        transaction.Commit();
    }
    for (auto _ : state) {
        SqlQuery query(bench.Db(), "SELECT id, name, born, balance, note FROM patients");
        query.Exec();
        benchmark::DoNotOptimize(QueryToDataSet(query, kFields));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueryToDataSet)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
