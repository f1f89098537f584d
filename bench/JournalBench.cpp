// Opening a casebook of 700 casebook notes in the chronological records view on the embedded
// default server (the server library in process with the demo data, on a SQLite file and, with
// QOR_BENCH_PG_URL or QOR_TEST_PG_URL set, on a PostgreSQL schema of its own), in process and
// over loopback HTTP: the journal fetched, its entries handed to the view, the view painted and
// idle (the entries on screen laid out, nothing left to do). First opening: the cache empty and the casebook never opened, so
// every note is read and rendered and the renderings go to the cache; cached opening: the rows read from the cache.
#include "CaseBookMemoFacade.h"
#include "RequestCountingEndpoint.h"
#include "CaseBookNote.h"
#include "BenchEnd.h"
#include "DocumentStackView.h"
#include "BookMemo_Data.h"
#include "Database.h"
#include "DataSet.h"
#include "EmbeddedSession.h"
#include "FacadeChannel.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "HttpListener.h"
#include "JournalFacade.h"
#include "Journal_Data.h"
#include "SqlQuery.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "frmJournalOverView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kNotes = 700;

// The session as the party sees it, on the server of that name.
class BenchSession final : public IFrameDataServices {
public:
    BenchSession(const TZVFrameData& frameData, QString serverName) : m_frameData(frameData), m_serverName(std::move(serverName))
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

// The time of the first paint of the view's text.
class FirstPaint final : public QObject {
public:
    FirstPaint(TDocumentStackView& view, const QElapsedTimer& clock) : m_view(view), m_clock(clock)
    {
        m_view.viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (ms == 0 && event->type() == QEvent::Paint && m_view.EntryCount() > 0)
            ms = double(m_clock.nsecsElapsed()) / 1e6;
        return false;
    }

    double ms = 0;

private:
    TDocumentStackView& m_view;
    const QElapsedTimer& m_clock;
};

// Keyword texts of the size of a visit's note.
const char* const kTexts[] = {
    "Came for the yearly check-up. Feels well, sleeps well, no new complaints since the last visit.",
    "Blood pressure 128/82 sitting, 124/80 after five minutes. Pulse 68, regular. Weight 78 kg, stable.",
    "Heart sounds clean, no murmurs. Lungs clear on both sides. Abdomen soft, not tender, no masses felt.",
    "Continues the current medication unchanged; reminded of taking it in the morning with food.",
    "Laboratory tests ordered: blood count, creatinine, lipids, HbA1c. Results to be reviewed by phone.",
    "New visit in twelve months, or earlier if the blood pressure at home rises above 140/90.",
};

// The demo's server with one patient's casebook of kNotes casebook notes, one a day, each of a
// title and six keywords of the casebook's catalogue with a few sentences of text; anna's session.
class BenchJournal {
public:
    explicit BenchJournal(std::unique_ptr<bench::EmbeddedSession> session) : m_session(std::move(session))
    {
        m_patientId = SqlQuery(Db(), QStringLiteral("SELECT MIN(patient_id) FROM patients")).ExecScalar().toInt();
        m_journalTypeId = SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"))
                              .ExecScalar()
                              .toInt();
        m_counting = std::make_shared<test::RequestCountingEndpoint>(m_session->Endpoint());
        SetEmbeddedEndpointFactory([endpoint = m_counting](const QString&) { return endpoint; });
        HttpListenerOptions options;
        options.address = QStringLiteral("127.0.0.1:0");
        m_listener = std::make_unique<HttpListener>(std::shared_ptr<FacadeEndpoint>(m_counting), options);
        m_overHttp = std::make_unique<BenchSession>(m_session->FrameData(), m_listener->Name());
        m_party.Patient().SetID(m_patientId);
        m_party.SetJournalTypeID(m_journalTypeId);
        AddNotes();
    }

    struct Opening {
        int calls = 0;
        // From the start of the opening to the journal's first entries on screen.
        double firstPaintMs = 0;
        // From the start of the opening to the view idle: the benchmark's time.
        double openedMs = 0;
        // The entries laid out when the opening ended.
        int laidOutEntries = 0;
        // After the opening: from Ctrl+End to the last entry laid out and painted, and the
        // facade calls on the way (the notes a first opening has not rendered yet).
        double toEndMs = 0;
        int toEndCalls = 0;
    };

    // A casebook container freshly opened: its modules and the journal's view, rendered, painted
    // and idle; then Ctrl+End, timed on its own.
    Opening Open(bool overHttp)
    {
        QElapsedTimer clock;
        clock.start();
        const int before = m_counting->calls;
        m_party.SetFrameData(overHttp ? static_cast<IFrameDataServices*>(m_overHttp.get()) : &m_session->FrameData());
        TZVBookMemoData notes(nullptr);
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
        TDocumentStackView& shown = *view.JournalView();
        FirstPaint firstPaint(shown, clock);
        view.Render();
        // What the rendering left to the event loop (the view grows as the gauge hides).
        QCoreApplication::processEvents();
        QPixmap shot = view.grab();
        benchmark::DoNotOptimize(shot);
        const double openedNs = double(clock.nsecsElapsed());
        const int calls = m_counting->calls - before;
        // The opening ends with the view idle: the entries on screen laid out and nothing left
        // for the event loop to lay out.
        if (shown.EntryCount() < kNotes || !shown.ScreenComplete())
            throw std::runtime_error("not every entry is in the view, or the screen is not laid out");
        const int laidOut = LaidOutEntries(shown);
        QCoreApplication::processEvents();
        if (LaidOutEntries(shown) != laidOut)
            throw std::runtime_error("the view laid out more after the opening");
        QElapsedTimer toEnd;
        toEnd.start();
        QKeyEvent controlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(&shown, &controlEnd);
        shot = view.grab();
        benchmark::DoNotOptimize(shot);
        if (!shown.IsLaidOut(shown.EntryCount() - 1))
            throw std::runtime_error("the end of the journal is not laid out");
        const double toEndMs = double(toEnd.nsecsElapsed()) / 1e6;
        m_party.SetContainer(nullptr);
        return {calls, firstPaint.ms, openedNs / 1e6, laidOut, toEndMs, m_counting->calls - before - calls};
    }

    // The journal's read alone, as the client's journal makes it (the call and its reply
    // decoded), then the casebook closed again; the number of rows read.
    int Fetch(bool overHttp)
    {
        const FacadeSession session{overHttp ? m_overHttp->ServerName() : m_session->FrameData().ServerName(),
                                    m_session->FrameData().Ticket(), m_session->FrameData().UnitID()};
        const std::unique_ptr<DataSet> rows = FacadeProxy::Call(session, JournalFacade::GetJournal, m_patientId, m_journalTypeId);
        FacadeProxy::Call(session, JournalFacade::CloseJournal, m_patientId, m_journalTypeId);
        return rows->RecordCount();
    }

    // As if the user had never opened the casebook: no rendering kept, no opening recorded.
    void Forget()
    {
        SqlQuery(Db(), QStringLiteral("DELETE FROM journal_data_cache")).Exec();
        SqlQuery(Db(), QStringLiteral("DELETE FROM journal_access_log")).Exec();
    }

private:
    Database& Db() const { return m_session->Db(); }

    static int LaidOutEntries(const TDocumentStackView& view)
    {
        int count = 0;
        for (int entry = 0; entry < view.EntryCount(); ++entry)
            count += view.IsLaidOut(entry);
        return count;
    }

    void AddNotes()
    {
        const FacadeSession session = m_session->Session();
        std::unique_ptr<DataSet> catalogue = FacadeProxy::Call(session, CaseBookMemoFacade::GetJournalTypeKeywords,
                                                               m_journalTypeId);
        if (catalogue->IsEmpty())
            catalogue = FacadeProxy::Call(session, CaseBookMemoFacade::GetAvailableKeywords);
        QList<std::pair<int, QString>> keywords;
        for (catalogue->First(); !catalogue->Eof() && keywords.size() < int(std::size(kTexts)); catalogue->Next())
            keywords.append({catalogue->FieldByName(QStringLiteral("TermID")).AsInteger(),
                             catalogue->FieldByName(QStringLiteral("TermName")).AsString()});
        if (keywords.isEmpty())
            throw std::runtime_error("the casebook offers no keywords");
        const QDateTime first(QDate(2020, 1, 1), QTime(9, 0));
        for (int day = 0; day < kNotes; ++day) {
            TCaseBookNote note;
            note.LoadNew(session);
            note.Rows().Append();
            note.SetTitle(QStringLiteral("Visit %1").arg(day + 1));
            note.SetPatientID(m_patientId);
            note.SetJournalTypeID(m_journalTypeId);
            note.SetUnitID(m_session->FrameData().UnitID());
            note.SetDataDate(first.addDays(day));
            note.Rows().Post();
            DataSet& rows = note.Keywords().Rows();
            for (int index = 0; index < int(std::size(kTexts)); ++index) {
                const auto& [termId, termName] = keywords[index % keywords.size()];
                rows.Append();
                rows.FieldByName(QStringLiteral("CBMKeyID")).SetAsInteger(index + 1);
                rows.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(index + 1);
                rows.FieldByName(QStringLiteral("TermID")).SetAsInteger(termId);
                rows.FieldByName(QStringLiteral("TermName")).SetAsString(termName);
                rows.FieldByName(QStringLiteral("Text")).SetAsString(QString::fromUtf8(kTexts[index]));
                rows.Post();
            }
            note.Save(session);
        }
    }

    std::unique_ptr<bench::EmbeddedSession> m_session;
    std::shared_ptr<test::RequestCountingEndpoint> m_counting;
    std::unique_ptr<HttpListener> m_listener;
    std::unique_ptr<BenchSession> m_overHttp;
    int m_patientId = 0;
    int m_journalTypeId = 0;
    TZVParty m_party;
};

enum class Backend { SQLite, PostgreSQL };

std::unique_ptr<BenchJournal> journals[2];

// One server per backend, made at its first bench and gone at the end of the run.
BenchJournal& Journal(Backend backend)
{
    std::unique_ptr<BenchJournal>& journal = journals[int(backend)];
    if (!journal) {
        journals[1 - int(backend)].reset(); // one embedded server registered at a time
        bench::AtEnd([] {
            for (std::unique_ptr<BenchJournal>& made : journals)
                made.reset();
        });
        journal = std::make_unique<BenchJournal>(
            backend == Backend::SQLite
                ? std::make_unique<bench::EmbeddedSession>(QStringLiteral("anna"))
                : std::make_unique<bench::EmbeddedSession>(QStringLiteral("anna"), bench::MakePostgresBenchDatabase(
                                                                                       QStringLiteral("qor_journal_bench"))));
    }
    return *journal;
}

// The calls of one opening and the openings' mean times and laid-out entries; the opening until
// the view is idle is the iteration's time.
class OpeningTotals {
public:
    void Add(benchmark::State& state, const BenchJournal::Opening& opening)
    {
        state.SetIterationTime(opening.openedMs / 1e3);
        m_last = opening;
        m_firstPaintMs += opening.firstPaintMs;
        m_laidOutEntries += opening.laidOutEntries;
        m_toEndMs += opening.toEndMs;
    }
    void SetCounters(benchmark::State& state) const
    {
        const double iterations = double(state.iterations());
        state.counters["calls"] = m_last.calls;
        state.counters["first_paint_ms"] = m_firstPaintMs / iterations;
        state.counters["laid_out_entries"] = m_laidOutEntries / iterations;
        state.counters["to_end_ms"] = m_toEndMs / iterations;
        state.counters["to_end_calls"] = m_last.toEndCalls;
    }

private:
    BenchJournal::Opening m_last;
    double m_firstPaintMs = 0;
    double m_laidOutEntries = 0;
    double m_toEndMs = 0;
};

void BM_OpenCasebookFirstTime(benchmark::State& state, Backend backend, bool overHttp)
{
    BenchJournal& journal = Journal(backend);
    OpeningTotals totals;
    for (auto _ : state) {
        state.PauseTiming();
        journal.Forget();
        state.ResumeTiming();
        totals.Add(state, journal.Open(overHttp));
    }
    totals.SetCounters(state);
}

void BM_OpenCasebookCached(benchmark::State& state, Backend backend, bool overHttp)
{
    BenchJournal& journal = Journal(backend);
    journal.Open(overHttp);
    OpeningTotals totals;
    for (auto _ : state)
        totals.Add(state, journal.Open(overHttp));
    totals.SetCounters(state);
}

void BM_FetchJournalCached(benchmark::State& state, Backend backend, bool overHttp)
{
    BenchJournal& journal = Journal(backend);
    journal.Open(overHttp);
    for (auto _ : state) {
        if (journal.Fetch(overHttp) < kNotes)
            throw std::runtime_error("the journal came back short");
    }
}

void Register(Backend backend, const char* name)
{
    for (const bool overHttp : {false, true}) {
        const std::string suffix = std::string(name) + (overHttp ? "/http" : "/embedded");
        benchmark::RegisterBenchmark(("BM_OpenCasebookFirstTime/" + suffix).c_str(), BM_OpenCasebookFirstTime, backend, overHttp)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_OpenCasebookCached/" + suffix).c_str(), BM_OpenCasebookCached, backend, overHttp)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_FetchJournalCached/" + suffix).c_str(), BM_FetchJournalCached, backend, overHttp)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(30);
    }
}

// Registered before main runs the benchmarks; PostgreSQL only with a URL.
const bool kRegistered = [] {
    Register(Backend::SQLite, "SQLite");
    if (!bench::PostgresBenchUrl().isEmpty())
        Register(Backend::PostgreSQL, "PostgreSQL");
    return true;
}();

} // namespace
