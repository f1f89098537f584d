// Parsing and binding a record list of about 1 MB: a root with 3,000 records of ten
// child elements each, two attributes per record, non-ASCII names.

#include "XmlBinding.h"
#include "XmlDocument.h"

#include <QDate>
#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

using qor::XmlBindingNode;
using qor::XmlChildList;
using qor::XmlDocument;
using qor::XmlNode;

constexpr int kRecords = 3000;
constexpr const char* kNamespace = "urn:qor:records";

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

QString Pick(Numbers& numbers, const QStringList& choices)
{
    return choices[int(numbers.Next(quint32(choices.size())))];
}

void AddRecord(XmlNode record, int index, Numbers& numbers)
{
    static const QStringList families = {"Åkerlund", "Jørgensen", "Bērziņš", "Ozoliņa", "Šķēle", "Nyström", "Kalniņš"};
    static const QStringList givens = {"Åsa", "Søren", "Jānis", "Līga", "Ģirts", "Märta", "Ærling"};
    static const QStringList cities = {"Rīga", "Malmö", "Århus", "Jūrmala", "Göteborg", "Ķekava"};
    record.SetAttribute("id", QString::number(index));
    record.SetAttribute("status", numbers.Next(4) == 0 ? "closed" : "active");
    record.AppendElement("Id").SetText(QString::number(100000 + index));
    record.AppendElement("FamilyName").SetText(Pick(numbers, families));
    record.AppendElement("GivenName").SetText(Pick(numbers, givens));
    record.AppendElement("BirthDate").SetText(QDate(1930, 1, 1).addDays(numbers.Next(30000)).toString(Qt::ISODate));
    record.AppendElement("Updated").SetText(QStringLiteral("2024-%1-%2T%3:%4:05.250")
                                                .arg(1 + numbers.Next(12), 2, 10, QLatin1Char('0'))
                                                .arg(1 + numbers.Next(28), 2, 10, QLatin1Char('0'))
                                                .arg(numbers.Next(24), 2, 10, QLatin1Char('0'))
                                                .arg(numbers.Next(60), 2, 10, QLatin1Char('0')));
    record.AppendElement("Weight").SetText(QString::number(40 + numbers.Next(800) / 10.0));
    record.AppendElement("Height").SetText(QString::number(140 + numbers.Next(60)));
    record.AppendElement("Active").SetText(numbers.Next(3) == 0 ? "false" : "true");
    record.AppendElement("City").SetText(Pick(numbers, cities));
    record.AppendElement("Note").SetText(QStringLiteral("Kontroll om %1 veckor, ring före besöket.").arg(numbers.Next(12)));
}

const QByteArray& RecordList()
{
    static const QByteArray bytes = [] {
        Numbers numbers;
        XmlDocument doc = XmlDocument::Create("Records", kNamespace);
        for (int i = 0; i < kRecords; ++i)
            AddRecord(doc.Root().AppendElement("Record"), i, numbers);
        return doc.ToBytes();
    }();
    return bytes;
}

class RecordBinding : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    int Id() { return ChildInt("Id"); }
    QString FamilyName() { return ChildText("FamilyName"); }
    QString GivenName() { return ChildText("GivenName"); }
    QDate BirthDate() { return ChildDate("BirthDate"); }
    QDateTime Updated() { return ChildDateTime("Updated"); }
    double Weight() { return ChildDouble("Weight"); }
    int Height() { return ChildInt("Height"); }
    bool Active() { return ChildBool("Active"); }
    QString City() { return ChildText("City"); }
    QString Note() { return ChildText("Note"); }
};

// Reads every typed value of every record; the sum keeps the reads from being dropped.
qint64 ReadAll(XmlDocument& doc)
{
    XmlBindingNode root(doc.Root());
    XmlChildList records = root.ChildList("Record");
    qint64 sum = 0;
    for (int i = 0; i < records.Count(); ++i) {
        RecordBinding record(records.Item(i));
        sum += record.Id() + record.Height() + qint64(record.Weight()) + (record.Active() ? 1 : 0);
        sum += record.FamilyName().size() + record.GivenName().size() + record.City().size() + record.Note().size();
        sum += record.BirthDate().day() + record.Updated().time().minute();
        sum += record.Attribute("status").size();
    }
    return sum;
}

void BM_ParseRecordList(benchmark::State& state)
{
    const QByteArray& bytes = RecordList();
    for (auto _ : state) {
        XmlDocument doc = XmlDocument::Parse(bytes);
        benchmark::DoNotOptimize(doc.Root());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ParseRecordList)->Unit(benchmark::kMillisecond);

void BM_ParseAndBindRecordList(benchmark::State& state)
{
    const QByteArray& bytes = RecordList();
    for (auto _ : state) {
        XmlDocument doc = XmlDocument::Parse(bytes);
        benchmark::DoNotOptimize(ReadAll(doc));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ParseAndBindRecordList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
