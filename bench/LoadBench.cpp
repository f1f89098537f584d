// The whole server under load over real sockets: many clients, each on one kept-alive
// connection making one call every 100 ms (GetPatient.FindByCodeNumber, GetPatient.SearchPatientList
// of 50 rows on a common family-name prefix, new patients registered through
// EditPatient.SavePatientData, casebooks opened and closed as the client's journal does), over
// generated patients on SQLite or PostgreSQL, beside any number of idle connections. Prints
// p50/p95/p99 per operation, calls per second, errors and how the logins went. See
// bench/README.md.
#include "BenchDatabases.h"
#include "DataSet.h"
#include "Database.h"
#include "DemoNoteModule.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"
#include "HttpListener.h"
#include "JournalFacade.h"
#include "ServerAssembly.h"
#include "ServerFacadeService.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SqlQuery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <barrier>
#include <mutex>
#include <optional>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace qor;
using Clock = std::chrono::steady_clock;

const QString kPassword = QStringLiteral("bench-pw");
const QString kSearchedName = QStringLiteral("Andersson");
constexpr int kSearchRows = 50;
// Every hundredth generated patient has a casebook of this many notes.
constexpr int kCasebookEvery = 100;
constexpr int kCasebookEntries = 20;

struct LoadOptions {
    bool postgres = false;
    // One run after the other on the same server and database, each of this many clients.
    QList<int> clients{100};
    int idleConnections = 0;
    int seconds = 20;
    int patients = 100'000;
    int workers = 0;      // 0: the server's default
    int writeWorkers = 0; // 0: the server's default
    int clientCpus = 0;   // 0: clients and server share every CPU
    std::chrono::milliseconds interval{100};
};

// The CPUs the clients run on and those left to the server, when the clients get CPUs of their
// own: the last ones of the process's allowed set.
struct CpuSplit {
    cpu_set_t server;
    cpu_set_t clients;
    QString description;
};

std::optional<CpuSplit> SplitCpus(int clientCpus)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (clientCpus <= 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return std::nullopt;
    QList<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed))
            cpus.append(cpu);
    }
    if (clientCpus >= cpus.size())
        return std::nullopt;
    CpuSplit split;
    CPU_ZERO(&split.server);
    CPU_ZERO(&split.clients);
    const qsizetype firstClientCpu = cpus.size() - clientCpus;
    for (qsizetype i = 0; i < cpus.size(); ++i)
        CPU_SET(cpus[i], i < firstClientCpu ? &split.server : &split.clients);
    split.description = QStringLiteral("clients on CPUs %1-%2, the server's threads on %3-%4")
                            .arg(cpus[firstClientCpu])
                            .arg(cpus.last())
                            .arg(cpus.first())
                            .arg(cpus[firstClientCpu - 1]);
    return split;
}

void RunThisThreadOn(const cpu_set_t& cpus)
{
    pthread_setaffinity_np(pthread_self(), sizeof cpus, &cpus);
}

// kOpenCasebook is Journal.GetJournal, with Journal.GetModuleList before it at a client's first
// opening (timed together), as the client makes them to open a casebook; kCloseCasebook follows
// it in the same turn.
enum Operation { kFindByCodeNumber, kSearchPatientList, kSavePatientData, kOpenCasebook, kCloseCasebook, kOperations };
const std::array<const char*, kOperations> kOperationNames = {"GetPatient.FindByCodeNumber", "GetPatient.SearchPatientList",
                                                              "EditPatient.SavePatientData",
                                                              "Journal open (rows, the module list once)",
                                                              "Journal.CloseJournal"};

// Of every seven turns three look up a code number, two search by name, one saves and one opens
// and closes a casebook.
Operation OperationOf(int call)
{
    static constexpr std::array<Operation, 7> kMix = {kFindByCodeNumber, kSearchPatientList, kFindByCodeNumber, kSavePatientData,
                                                      kFindByCodeNumber, kSearchPatientList, kOpenCasebook};
    return kMix[size_t(call) % kMix.size()];
}

// One operation on a channel of its own, encoded and decoded by its descriptor.
template <typename R, typename... A>
R CallOn(HttpFacadeChannel& channel, const QString& ticket, const FacadeOp<R(A...)>& operation,
         const std::type_identity_t<A>&... values)
{
    return FacadeResults<R>::Decode(
        channel.Call(operation.CoClass(), operation.Name(), operation.EncodeArguments(ticket, values...)));
}

// The generated patients with a casebook, and the journal type it is in.
struct Casebooks {
    int journalTypeId = 0;
    QList<int> patientIds;
};

struct Samples {
    std::array<std::vector<double>, kOperations> milliseconds;
    std::array<int, kOperations> errors{};
    std::vector<double> loginMilliseconds;
    int refusedLogins = 0;
    // From the start of the run to its end, or to the end of its last client's last turn when
    // that is later: the calls queued, and every turn is made, late or not.
    double runSeconds = 0;

    void Add(const Samples& other)
    {
        for (int op = 0; op < kOperations; ++op) {
            milliseconds[op].insert(milliseconds[op].end(), other.milliseconds[op].begin(), other.milliseconds[op].end());
            errors[op] += other.errors[op];
        }
        loginMilliseconds.insert(loginMilliseconds.end(), other.loginMilliseconds.begin(), other.loginMilliseconds.end());
        refusedLogins += other.refusedLogins;
    }
};

double MillisecondsSince(Clock::time_point started)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// One workstation: logs in, then calls on its own connection at its pace until the end.
class LoadClient {
public:
    LoadClient(int number, const HttpServerAddress& server, const QStringList& codeNumbers, const Casebooks& casebooks)
        : m_number(number), m_channel(server), m_codeNumbers(codeNumbers), m_casebooks(casebooks)
    {
    }

    bool LogIn(Samples& samples)
    {
        const auto started = Clock::now();
        try {
            const QCborArray login = m_channel.Call(QStringLiteral("SessionFacade"), QStringLiteral("Login"),
                                                    {QStringLiteral("anna"), kPassword, QStringLiteral("QorClient"),
                                                     ServerVersion().section(QLatin1Char('.'), 0, 1)});
            m_ticket = login.at(0).toString();
            m_newPatient = m_channel.Call(QStringLiteral("EditPatient"), QStringLiteral("GetPatientData"), {m_ticket, 0});
        } catch (const EOleException& error) {
            QTextStream(stderr) << "client " << m_number << ": login refused: " << error.Message() << '\n';
            ++samples.refusedLogins;
            return false;
        }
        samples.loginMilliseconds.push_back(MillisecondsSince(started));
        return true;
    }

    void Run(Clock::time_point start, Clock::time_point end, std::chrono::milliseconds interval, Samples& samples)
    {
        // The clients' calls are spread over the interval.
        Clock::time_point next = start + interval * m_number / 97 % interval;
        for (int call = m_number; next < end; ++call, next += interval) {
            std::this_thread::sleep_until(next);
            const Operation operation = OperationOf(call);
            Timed(operation, call, samples);
            if (operation == kOpenCasebook)
                Timed(kCloseCasebook, call, samples);
        }
    }

private:
    void Timed(Operation operation, int call, Samples& samples)
    {
        const auto started = Clock::now();
        try {
            Make(operation, call);
            samples.milliseconds[operation].push_back(MillisecondsSince(started));
        } catch (const EOleException& error) {
            if (samples.errors[operation]++ == 0)
                QTextStream(stderr) << kOperationNames[operation] << ": " << error.Message() << '\n';
        }
    }

    void Make(Operation operation, int call)
    {
        switch (operation) {
        case kFindByCodeNumber:
            m_channel.Call(QStringLiteral("GetPatient"), QStringLiteral("FindByCodeNumber"),
                           {m_ticket, m_codeNumbers[(call * 7919) % m_codeNumbers.size()]});
            return;
        case kSearchPatientList:
            m_channel.Call(QStringLiteral("GetPatient"), QStringLiteral("SearchPatientList"),
                           {m_ticket, kSearchedName, QCborValue(QCborValue::Null), kSearchRows});
            return;
        case kSavePatientData:
            m_channel.Call(QStringLiteral("EditPatient"), QStringLiteral("SavePatientData"), {m_ticket, NewPatientDelta(call)});
            return;
        case kOpenCasebook:
            OpenCasebook(CasebookPatient(call));
            return;
        case kCloseCasebook:
            CallOn(m_channel, m_ticket, JournalFacade::CloseJournal, CasebookPatient(call), m_casebooks.journalTypeId);
            return;
        case kOperations:
            break;
        }
    }

    int CasebookPatient(int call) const { return m_casebooks.patientIds[(call * 7919) % m_casebooks.patientIds.size()]; }

    void OpenCasebook(int patientId)
    {
        if (m_modules == 0)
            m_modules = CallOn(m_channel, m_ticket, JournalFacade::GetModuleList, m_casebooks.journalTypeId)->RecordCount();
        const FacadeDataSet rows = CallOn(m_channel, m_ticket, JournalFacade::GetJournal, patientId, m_casebooks.journalTypeId);
        if (m_modules == 0 || rows->RecordCount() < kCasebookEntries)
            throw EOleException(kUnexpectedServerError,
                                QStringLiteral("The casebook of patient %1 came back short").arg(patientId));
    }

    // A patient of this client's own, with a code number nobody else has.
    QCborValue NewPatientDelta(int call)
    {
        const std::unique_ptr<DataSet> patient = ArgDataSet(m_newPatient, 0, FacadeItem::Result);
        patient->Append();
        patient->FieldByName(QStringLiteral("Name")).SetValue(QStringLiteral("Lastgren, Klient %1").arg(m_number));
        patient->FieldByName(QStringLiteral("CodeNumberType")).SetValue(QStringLiteral("C"));
        patient->FieldByName(QStringLiteral("CodeNumber")).SetValue(QStringLiteral("LOAD-%1-%2").arg(m_number).arg(call));
        patient->FieldByName(QStringLiteral("BirthDate")).SetValue(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
        patient->FieldByName(QStringLiteral("Sex")).SetValue(QStringLiteral("F"));
        patient->Post();
        return FacadeValue::FromDataSet(*patient, MarshalOptions::ModifiedOnly);
    }

    int m_number;
    HttpFacadeChannel m_channel;
    const QStringList& m_codeNumbers;
    const Casebooks& m_casebooks;
    QString m_ticket;
    QCborArray m_newPatient;
    int m_modules = 0; // the module list's size, asked once a session as the client does
};

// Connections that are opened and then say nothing.
class IdleConnections {
public:
    IdleConnections(int port, int count)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                throw std::runtime_error("cannot open an idle connection");
            m_sockets.push_back(socket);
        }
    }
    ~IdleConnections()
    {
        for (const int socket : m_sockets)
            ::close(socket);
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    // How many the server has closed meanwhile.
    int Closed() const
    {
        int closed = 0;
        for (const int socket : m_sockets) {
            char byte = 0;
            if (::recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0)
                ++closed;
        }
        return closed;
    }

private:
    std::vector<int> m_sockets;
};

// Gives every kCasebookEvery-th patient kCasebookEntries demo notes in the primary care
// journal, written by anna through the demo note module's facade, one save per casebook.
Casebooks AddCasebooks(Database& database, const HttpServerAddress& server)
{
    Casebooks casebooks;
    casebooks.journalTypeId = SqlQuery(database,
                                       QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"))
                                  .ExecScalar()
                                  .toInt();
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id"));
    patients.Exec();
    for (int row = 0; patients.Next(); ++row) {
        if (row % kCasebookEvery == 0)
            casebooks.patientIds << patients.Value(0).toInt();
    }
    HttpFacadeChannel channel(server);
    const LoginResult login = CallOn(channel, QString(), SessionFacade::Login, QStringLiteral("anna"), kPassword,
                                     QStringLiteral("QorClient"), ServerVersion().section(QLatin1Char('.'), 0, 1), std::nullopt);
    const DataRowOperations notes(DemoNoteModule().coClass);
    const QDateTime first(QDate(2020, 1, 1), QTime(9, 0));
    for (const int patientId : std::as_const(casebooks.patientIds)) {
        const FacadeDataSet rows = CallOn(channel, login.Ticket, notes.NewRecordset);
        for (int entry = 0; entry < kCasebookEntries; ++entry) {
            rows->Append();
            rows->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            rows->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(casebooks.journalTypeId);
            rows->FieldByName(DemoNoteFields::kNote)
                .SetAsString(QStringLiteral("Visit %1: blood pressure 128/82, weight stable, no complaints.").arg(entry));
            rows->FieldByName(DemoNoteFields::kValue).SetAsInteger(entry);
            rows->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(first.addDays(entry * 30));
            rows->Post();
        }
        CallOn(channel, login.Ticket, notes.SaveRecordset, *rows);
    }
    return casebooks;
}

void PrintReport(const LoadOptions& options, int clients, const ServerWorkerOptions& workers, Samples& samples, int idleClosed,
                 const std::optional<CpuSplit>& cpus)
{
    QTextStream out(stdout);
    out << (options.postgres ? "PostgreSQL" : "SQLite") << ", " << options.patients << " patients, " << clients
        << " clients every " << options.interval.count() << " ms, " << options.idleConnections << " idle connections, "
        << workers.databaseWorkers << " workers, " << workers.writeWorkers << " writing workers, " << options.seconds << " s\n";
    if (cpus)
        out << cpus->description << '\n';
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("operation"), -34)
               .arg(QStringLiteral("calls"), 8)
               .arg(QStringLiteral("errors"), 7)
               .arg(QStringLiteral("p50 ms"), 8)
               .arg(QStringLiteral("p95 ms"), 8)
               .arg(QStringLiteral("p99 ms"), 8);
    qsizetype calls = 0;
    for (int op = 0; op < kOperations; ++op) {
        std::vector<double>& times = samples.milliseconds[op];
        calls += qsizetype(times.size());
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(QString::fromLatin1(kOperationNames[op]), -34)
                   .arg(times.size(), 8)
                   .arg(samples.errors[op], 7)
                   .arg(bench::Percentile(times, 0.50), 8, 'f', 2)
                   .arg(bench::Percentile(times, 0.95), 8, 'f', 2)
                   .arg(bench::Percentile(times, 0.99), 8, 'f', 2);
    }
    out << "calls per second: " << QString::number(double(calls) / options.seconds, 'f', 0) << " asked, "
        << QString::number(double(calls) / samples.runSeconds, 'f', 0) << " made (the turns took "
        << QString::number(samples.runSeconds, 'f', 1) << " s)\n";
    out << "logins: " << samples.loginMilliseconds.size() << " in p50/p99/max "
        << QString::number(bench::Percentile(samples.loginMilliseconds, 0.5), 'f', 0) << '/'
        << QString::number(bench::Percentile(samples.loginMilliseconds, 0.99), 'f', 0) << '/'
        << QString::number(bench::Percentile(samples.loginMilliseconds, 1.0), 'f', 0) << " ms, " << samples.refusedLogins
        << " refused\n";
    out << "idle connections closed by the server: " << idleClosed << '\n';
}

LoadOptions ParseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Load on the server over loopback HTTP; see bench/README.md."));
    parser.addHelpOption();
    const QCommandLineOption postgres(QStringLiteral("postgres"), QStringLiteral("On PostgreSQL (QOR_BENCH_PG_URL)."));
    const QCommandLineOption clients(QStringLiteral("clients"),
                                     QStringLiteral("Active clients (100); a list (300,1000) makes one run after the other."),
                                     QStringLiteral("N[,N...]"), QStringLiteral("100"));
    const QCommandLineOption idle(QStringLiteral("idle"), QStringLiteral("Idle connections besides (0)."), QStringLiteral("N"),
                                  QStringLiteral("0"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Length of the run (20)."), QStringLiteral("S"),
                                     QStringLiteral("20"));
    const QCommandLineOption patients(QStringLiteral("patients"), QStringLiteral("Generated patients (100000)."),
                                      QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption workers(QStringLiteral("workers"),
                                     QStringLiteral("Database workers of the server (0: its default)."), QStringLiteral("N"),
                                     QStringLiteral("0"));
    const QCommandLineOption writeWorkers(QStringLiteral("write-workers"),
                                          QStringLiteral("Writing workers of the server (0: its default)."), QStringLiteral("N"),
                                          QStringLiteral("0"));
    const QCommandLineOption clientCpus(QStringLiteral("client-cpus"),
                                        QStringLiteral("CPUs of the clients' own, the last of the allowed ones; the "
                                                       "server's threads run on the others (0: all share them)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({postgres, clients, idle, seconds, patients, workers, writeWorkers, clientCpus});
    parser.process(app);
    LoadOptions options;
    options.postgres = parser.isSet(postgres);
    options.clients.clear();
    for (const QString& count : parser.value(clients).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.clients.append(std::max(1, count.toInt()));
    if (options.clients.isEmpty())
        options.clients.append(1);
    options.idleConnections = std::max(0, parser.value(idle).toInt());
    options.seconds = std::max(1, parser.value(seconds).toInt());
    options.patients = std::max(500, parser.value(patients).toInt() / 500 * 500);
    options.workers = std::max(0, parser.value(workers).toInt());
    options.writeWorkers = std::max(0, parser.value(writeWorkers).toInt());
    options.clientCpus = std::max(0, parser.value(clientCpus).toInt());
    return options;
}

// One run: the clients log in, then take their turns for the run's seconds.
Samples RunClients(const LoadOptions& options, int clients, int firstClient, const HttpServerAddress& server,
                   const QStringList& codeNumbers, const Casebooks& casebooks, const std::optional<CpuSplit>& cpus)
{
    std::vector<Samples> samples(static_cast<size_t>(clients));
    // The run starts once every client has logged in: the last login sets the start, before any
    // client goes on.
    Clock::time_point start;
    std::barrier loggedIn(clients + 1, [&start]() noexcept { start = Clock::now() + std::chrono::milliseconds(200); });
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            if (cpus)
                RunThisThreadOn(cpus->clients);
            LoadClient client(firstClient + i, server, codeNumbers, casebooks);
            const bool in = client.LogIn(samples[size_t(i)]);
            loggedIn.arrive_and_wait();
            if (in)
                client.Run(start, start + std::chrono::seconds(options.seconds), options.interval, samples[size_t(i)]);
        });
    }
    loggedIn.arrive_and_wait();
    for (std::thread& thread : threads)
        thread.join();
    Samples all;
    for (const Samples& client : samples)
        all.Add(client);
    const Clock::time_point end = std::max(Clock::now(), start + std::chrono::seconds(options.seconds));
    all.runSeconds = std::chrono::duration<double>(end - start).count();
    return all;
}

int RunLoad(const LoadOptions& options)
{
    // Set before the server starts, so that every thread it makes inherits it.
    const std::optional<CpuSplit> cpus = SplitCpus(options.clientCpus);
    if (cpus)
        RunThisThreadOn(cpus->server);
    const std::unique_ptr<bench::BenchDatabase> bench = options.postgres
                                                            ? bench::MakePostgresBenchDatabase(QStringLiteral("qor_load_bench"))
                                                            : bench::MakeSqliteBenchDatabase(QStringLiteral("load.db"));
    Database& database = *bench->Get();
    database.CheckpointInBackground();
    RunMigrations(database, ServerMigrations());
    InitServerDemo(database, DemoOptions{kPassword});
    const QStringList codeNumbers = bench::GeneratePatients(database, options.patients);
    // A settled database: PostgreSQL with statistics and a visibility map, SQLite with the
    // generated rows moved from the write-ahead log into the file.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        SqlQuery(database, QStringLiteral("VACUUM ANALYZE patients")).Exec();
    else
        SqlQuery(database, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).Exec();

    HttpListenerOptions listening;
    listening.address = QStringLiteral("127.0.0.1:0");
    ServerWorkerOptions workers;
    workers.databaseWorkers = options.workers;
    workers.writeWorkers = options.writeWorkers;
    const auto service = std::make_shared<ServerFacadeService>(MakeServerEndpoint(bench->Get()), workers);
    HttpListener listener(service, listening);
    const HttpServerAddress server = *ParseHttpServerName(listener.Name());
    const Casebooks casebooks = AddCasebooks(database, server);
    const IdleConnections idle(listener.Port(), options.idleConnections);

    int firstClient = 0; // client numbers go on from run to run: each new patient's code number is its own
    for (const int clients : options.clients) {
        Samples all = RunClients(options, clients, firstClient, server, codeNumbers, casebooks, cpus);
        PrintReport(options, clients, service->Workers(), all, idle.Closed(), cpus);
        firstClient += clients;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const LoadOptions options = ParseOptions(app);
    if (options.postgres && bench::PostgresBenchUrl().isEmpty()) {
        QTextStream(stderr) << "--postgres needs QOR_BENCH_PG_URL\n";
        return 2;
    }
    return RunLoad(options);
}
