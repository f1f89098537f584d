// Wire form of a typical recordset: 10,000 rows of 20 fields.

#include "DataSet.h"

#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using qor::DataSet;
using qor::FieldType;
using qor::MarshalOptions;

constexpr int kRows = 10000;

// Deterministic pseudo-random numbers, so every run measures the same data.
class Numbers {
public:
    quint32 Next(quint32 bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(m_state >> 33) % bound;
    }

private:
    quint64 m_state = 42;
};

QString Text(Numbers& numbers, int minLength, int maxLength)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz ÆØÅæøå");
    const int length = minLength + int(numbers.Next(quint32(maxLength - minLength + 1)));
    QString text(length, Qt::Uninitialized);
    for (QChar& c : text)
        c = letters[numbers.Next(quint32(letters.size()))];
    return text;
}

QVariant Sometimes(Numbers& numbers, int percent, const QVariant& value)
{
    return int(numbers.Next(100)) < percent ? value : QVariant();
}

void DefineFields(DataSet& dataSet)
{
    dataSet.AddFieldDef({"ID", FieldType::Integer, 0, true});
    dataSet.AddFieldDef({"PatientNo", FieldType::LargeInt});
    dataSet.AddFieldDef({"Name", FieldType::String, 60});
    dataSet.AddFieldDef({"FirstName", FieldType::String, 40});
    dataSet.AddFieldDef({"Street", FieldType::String, 60});
    dataSet.AddFieldDef({"City", FieldType::String, 40});
    dataSet.AddFieldDef({"Code", FieldType::String, 10});
    dataSet.AddFieldDef({"Insurer", FieldType::String, 60});
    dataSet.AddFieldDef({"Born", FieldType::DateTime});
    dataSet.AddFieldDef({"Admitted", FieldType::DateTime});
    dataSet.AddFieldDef({"Weight", FieldType::Float});
    dataSet.AddFieldDef({"Height", FieldType::Float});
    dataSet.AddFieldDef({"Fee", FieldType::Currency});
    dataSet.AddFieldDef({"Active", FieldType::Boolean});
    dataSet.AddFieldDef({"Ward", FieldType::SmallInt});
    dataSet.AddFieldDef({"Room", FieldType::Integer});
    dataSet.AddFieldDef({"Priority", FieldType::Byte});
    dataSet.AddFieldDef({"Discharged", FieldType::DateTime}); // mostly null
    dataSet.AddFieldDef({"Remark", FieldType::Memo});         // mostly null
    dataSet.AddFieldDef({"Reference", FieldType::Guid});
}

void AppendRow(DataSet& dataSet, Numbers& numbers, int id)
{
    const QDateTime admitted(QDate(2020, 1, 1).addDays(numbers.Next(1500)),
                             QTime::fromMSecsSinceStartOfDay(int(numbers.Next(86400000))));
    const QVariant values[] = {
        id,
        qlonglong(1000000000) + id,
        Text(numbers, 10, 60),
        Text(numbers, 10, 40),
        Text(numbers, 20, 60),
        Text(numbers, 10, 40),
        Text(numbers, 10, 10),
        Sometimes(numbers, 70, Text(numbers, 10, 60)),
        QDate(1930, 1, 1).addDays(numbers.Next(30000)),
        admitted,
        40.0 + numbers.Next(800) / 10.0,
        Sometimes(numbers, 60, 140.0 + numbers.Next(600) / 10.0),
        numbers.Next(5000000) / 100.0,
        numbers.Next(2) == 1,
        int(numbers.Next(200)),
        int(numbers.Next(5000)),
        int(numbers.Next(10)),
        Sometimes(numbers, 10, admitted.addDays(numbers.Next(30))),
        Sometimes(numbers, 5, Text(numbers, 50, 400)),
        QVariant::fromValue(QUuid::createUuidV5(QUuid(), QString::number(id))),
    };
    dataSet.Append();
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.FieldByIndex(i).SetValue(values[i]);
    dataSet.Post();
}

// The 10,000 rows as loaded from the server: every row Unchanged.
DataSet& Loaded()
{
    static const std::unique_ptr<DataSet> dataSet = [] {
        auto loaded = std::make_unique<DataSet>();
        DefineFields(*loaded);
        Numbers numbers;
        for (int id = 1; id <= kRows; ++id)
            AppendRow(*loaded, numbers, id);
        loaded->AcceptChanges();
        return loaded;
    }();
    return *dataSet;
}

// The same rows with every 20th one edited: 5% of the rows in the delta.
DataSet& Edited()
{
    static const std::unique_ptr<DataSet> dataSet = [] {
        auto edited = DataSet::FromCbor(Loaded().ToCbor(MarshalOptions::AllRecords));
        for (edited->First(); !edited->Eof(); edited->MoveBy(20)) {
            edited->Edit();
            edited->FieldByName("City").SetValue("Edited city");
            edited->FieldByName("Fee").SetValue(12.5);
            edited->Post();
        }
        return edited;
    }();
    return *dataSet;
}

void BM_EncodeAllRecords(benchmark::State& state)
{
    DataSet& dataSet = Loaded();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray encoded = dataSet.ToCbor(MarshalOptions::AllRecords);
        bytes += encoded.size();
        benchmark::DoNotOptimize(encoded.constData());
    }
    state.SetBytesProcessed(bytes);
    state.counters["rows/s"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EncodeAllRecords)->Unit(benchmark::kMillisecond);

void BM_DecodeAllRecords(benchmark::State& state)
{
    const QByteArray encoded = Loaded().ToCbor(MarshalOptions::AllRecords);
    for (auto _ : state) {
        const auto decoded = DataSet::FromCbor(encoded);
        benchmark::DoNotOptimize(decoded.get());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * encoded.size());
    state.counters["rows/s"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DecodeAllRecords)->Unit(benchmark::kMillisecond);

void BM_EncodeModifiedOnly(benchmark::State& state)
{
    DataSet& dataSet = Edited();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray encoded = dataSet.ToCbor(MarshalOptions::ModifiedOnly);
        bytes += encoded.size();
        benchmark::DoNotOptimize(encoded.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_EncodeModifiedOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
