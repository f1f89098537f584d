// Opening a casebook of 700 journal entries in the chronological records view on the embedded
// default server (the server library in process on a SQLite file with the demo data), and on the
// same server over loopback HTTP: the journal fetched, every entry written and the view painted.
// First opening: each row rendered by its module and sent to the cache; later opening: the rows
// read from the cache.
#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "Database.h"
#include "SqlQuery.h"
#include "DemoNoteModule.h"
#include "DemoNote_Data.h"
#include "EmbeddedSession.h"
#include "HttpListener.h"
#include "Journal_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "frmJournalOverView.h"

#include <QPixmap>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kEntries = 700;

// The session as the party sees it, on the server of that name.
class BenchSession final : public IFrameDataServices {
public:
    BenchSession(const TZVFrameData& frameData, QString serverName)
        : m_frameData(frameData), m_serverName(std::move(serverName))
    {
    }
    TZVPerson LoginUser() const override { return m_frameData.LoginUser(); }
    QString ServerName() const override { return m_serverName; }
    QString Ticket() const override { return m_frameData.Ticket(); }
    int UnitID() const override { return m_frameData.UnitID(); }
    QString UnitName() override { return QString(); }
    QString GetCaseBookName(int) override { return QString(); }

private:
    const TZVFrameData& m_frameData;
    QString m_serverName;
};

class BenchCasebook final : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    QList<TZVdaModule*> modules;
};

// The embedded default with one patient's casebook of kEntries notes, one a day, and anna's
// session in the frame data.
class BenchJournal {
public:
    BenchJournal()
    {
        m_patientId = SqlQuery(m_session.Db(), QStringLiteral("SELECT MIN(patient_id) FROM patients")).ExecScalar().toInt();
        m_journalTypeId = SqlQuery(m_session.Db(), QStringLiteral("SELECT journal_type_id FROM journal_types "
                                                                  "WHERE name = 'Primary care'"))
                              .ExecScalar()
                              .toInt();
        HttpListenerOptions options;
        options.address = QStringLiteral("127.0.0.1:0");
        m_listener = std::make_unique<HttpListener>(m_session.Endpoint(), options);
        m_overHttp = std::make_unique<BenchSession>(m_session.FrameData(), m_listener->Name());
        m_party.Patient().SetID(m_patientId);
        m_party.SetJournalTypeID(m_journalTypeId);
        AddNotes();
    }

    // A casebook container freshly opened: its modules and the journal's view, rendered.
    void Open(bool paint, bool overHttp = false)
    {
        m_party.SetFrameData(overHttp ? static_cast<IFrameDataServices*>(m_overHttp.get()) : &m_session.FrameData());
        TZVDemoNoteData notes(nullptr);
        TZVJournalData journal(nullptr);
        BenchCasebook container;
        container.modules = {&notes, &journal};
        m_party.SetContainer(&container);
        notes.SetParty(&m_party);
        journal.SetParty(&m_party);
        journal.StartMessages();
        journal.Load(false);
        TfrmJournalOverView view;
        view.resize(1200, 800);
        view.SetRows(journal.Rows());
        view.show();
        view.Render();
        if (paint) {
            QPixmap shot = view.grab();
            benchmark::DoNotOptimize(shot);
        }
        if (view.JournalView()->document()->blockCount() < kEntries)
            throw std::runtime_error("not every entry is written");
        m_party.SetContainer(nullptr);
    }

    void ClearCache() { SqlQuery(m_session.Db(), QStringLiteral("DELETE FROM journal_data_cache")).Exec(); }

private:
    void AddNotes()
    {
        const std::unique_ptr<IDRFacade> facade = CreateDRFacade(DemoNoteModule(), QStringLiteral("embedded"));
        std::unique_ptr<DataSet> rs = facade->NewRecordset(m_session.FrameData().Ticket());
        const QDateTime first(QDate(2020, 1, 1), QTime(9, 0));
        for (int day = 0; day < kEntries; ++day) {
            rs->Append();
            rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patientId);
            rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalTypeId);
            rs->FieldByName(QStringLiteral("Note")).SetAsString(
                QStringLiteral("Visit %1: blood pressure 128/82, weight stable, no complaints.").arg(day));
            rs->FieldByName(QStringLiteral("Value")).SetAsInteger(day);
            rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(first.addDays(day));
            rs->Post();
        }
        facade->SaveRecordset(m_session.FrameData().Ticket(), *rs);
    }

    bench::EmbeddedSession m_session{QStringLiteral("anna")};
    std::unique_ptr<HttpListener> m_listener;
    std::unique_ptr<BenchSession> m_overHttp;
    int m_patientId = 0;
    int m_journalTypeId = 0;
    TZVParty m_party;
};

BenchJournal& Journal()
{
    static BenchJournal journal;
    return journal;
}

void BM_OpenJournalFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Journal().ClearCache();
        state.ResumeTiming();
        Journal().Open(true);
    }
}
BENCHMARK(BM_OpenJournalFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenJournal(benchmark::State& state)
{
    Journal().Open(false);
    for (auto _ : state)
        Journal().Open(true);
}
BENCHMARK(BM_OpenJournal)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenJournalOverHttp(benchmark::State& state)
{
    Journal().Open(false);
    for (auto _ : state)
        Journal().Open(true, true);
}
BENCHMARK(BM_OpenJournalOverHttp)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
