/*
 * Runs two real server processes over one PostgreSQL database behind a real nginx and checks what
 * a client sees through them. The tests cover sessions and stale edits across servers, one server
 * killed under load, an idle connection closed by nginx, and a database restart. A test starts the
 * servers first, since nginx needs their ports, then talks either through nginx or straight to one
 * server when it matters which one answers. Locals are destroyed in reverse order, so nginx stops
 * before the servers behind it.
 */
#include "DataSet.h"
#include "Database.h"
#include "FacadeErrors.h"
#include "FacadeTestCertificate.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"
#include "LoopbackPorts.h"
#include "Migrations.h"
#include "PostgresTests.h"
#include "PrivatePostgres.h"
#include "QtPrinters.h"
#include "RunningServer.h"
#include "ServerAssembly.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <latch>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qor {
namespace {

using test::RunningServer;

// Given to the demo data as its password and used again for every login here.
const QString kPassword = QStringLiteral("pw-demo");

// How nginx meets the workstations.
struct NginxFrontOptions {
    int keepAliveSeconds = 75;                          // keepalive_timeout
    // Borrowed: nginx is given the paths of its files, so the certificate must outlive nginx's
    // start.
    const test::TestCertificate* certificate = nullptr; // HTTPS with it; plain HTTP without
};

// nginx on loopback in front of the servers, with the configuration docs/deployment.md gives
// (paths and ports of its own).
class NginxFront {
public:
    // Writes the configuration into a temporary folder, starts nginx and returns when the main
    // port accepts connections or nginx has exited. Running() tells the two apart.
    explicit NginxFront(const QList<int>& serverPorts, NginxFrontOptions options = {})
        : m_port(test::FreeLoopbackPort()), m_plainPort(test::FreeLoopbackPort()), m_secure(options.certificate != nullptr)
    {
        const QString tls = m_secure ? QStringLiteral(" ssl;\n        ssl_certificate %1;\n        ssl_certificate_key %2")
                                           .arg(options.certificate->PemFile(), options.certificate->KeyPemFile())
                                     : QString();
        QString upstream;
        // With max_fails=1 a single failed attempt takes a server out of rotation for 30 seconds,
        // so after a kill the calls go to the other one.
        for (const int port : serverPorts)
            upstream += QStringLiteral("        server 127.0.0.1:%1 max_fails=1 fail_timeout=30s;\n").arg(port);
        const QString folder = m_dir.path();
        // The first arg() call fills %1 and %2, and each later one the lowest marker left, so the
        // calls must follow the marker numbers and not the places in the text, where %5 and %6
        // stand before %4. "daemon off" keeps nginx the direct child that m_process watches and
        // stops. Keeping upstream connections open needs HTTP/1.1 and the emptied Connection
        // header. Since proxy_next_upstream lacks non_idempotent, nginx does not pass a POST
        // already sent to one server on to the next, which could run a save twice.
        const QString config = QStringLiteral("daemon off;\n"
                                              "worker_processes 1;\n"
                                              "pid %1/nginx.pid;\n"
                                              "error_log %1/error.log;\n"
                                              "events { worker_connections 1024; }\n"
                                              "http {\n"
                                              "    access_log off;\n"
                                              "    client_body_temp_path %1/body;\n"
                                              "    proxy_temp_path %1/proxy;\n"
                                              "    fastcgi_temp_path %1/fastcgi;\n"
                                              "    uwsgi_temp_path %1/uwsgi;\n"
                                              "    scgi_temp_path %1/scgi;\n"
                                              "    upstream qor_servers {\n"
                                              "%2"
                                              "        keepalive 32;\n"
                                              "    }\n"
                                              "    server {\n"
                                              "        listen 127.0.0.1:%3%5;\n"
                                              "        listen 127.0.0.1:%6;\n"
                                              "        keepalive_timeout %4s;\n"
                                              "        client_max_body_size 256m;\n"
                                              "        location = /facade {\n"
                                              "            proxy_pass http://qor_servers;\n"
                                              "            proxy_http_version 1.1;\n"
                                              "            proxy_set_header Connection \"\";\n"
                                              "            proxy_request_buffering off;\n"
                                              "            proxy_buffering off;\n"
                                              "            proxy_read_timeout 120s;\n"
                                              "            proxy_next_upstream error timeout;\n"
                                              "        }\n"
                                              "    }\n"
                                              "}\n")
                                   .arg(folder, upstream)
                                   .arg(m_port)
                                   .arg(options.keepAliveSeconds)
                                   .arg(tls)
                                   .arg(m_plainPort);
        QFile file(m_dir.filePath("nginx.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
            throw Exception("The nginx configuration cannot be written");
        // Flushes the text to disk before nginx reads it.
        file.close();
        // The -e option gives nginx its log path before it has read the configuration, so early
        // errors also land in the folder.
        m_process.start(QStringLiteral("/usr/sbin/nginx"),
                        {"-p", folder, "-c", file.fileName(), "-e", m_dir.filePath("error.log")});
        m_process.waitForStarted(test::kServerWaitMs);
        // A started process need not be listening yet, so the port is tried until it accepts. The
        // state check ends the loop when nginx exits, for example on a configuration error.
        while (m_process.state() == QProcess::Running && !test::AcceptsLoopbackConnections(m_port))
            std::this_thread::yield();
    }
    ~NginxFront()
    {
        // SIGTERM lets the nginx master stop its worker process too; SIGKILL reaches only the
        // master, so it is kept for when the wait runs out.
        m_process.terminate();
        if (!m_process.waitForFinished(test::kServerWaitMs))
            m_process.kill();
    }
    NginxFront(const NginxFront&) = delete;
    NginxFront& operator=(const NginxFront&) = delete;

    bool Running() const { return m_process.state() == QProcess::Running; }
    HttpServerAddress Address() const { return {"127.0.0.1", quint16(m_port), m_secure}; }
    // A plain HTTP port of the same server, with the same keep-alive.
    int PlainPort() const { return m_plainPort; }

private:
    // Declared before m_process and so destroyed after it: the folder outlasts the process that
    // uses its files.
    QTemporaryDir m_dir;
    int m_port;
    int m_plainPort;
    bool m_secure;
    QProcess m_process;
};

// Builds the argument for saving a new patient from the reply to GetPatientData with id 0, which
// supplies the columns. Each call decodes a data set of its own and only reads the reply, so the
// client threads of the load test can share one reply.
QCborValue NewPatient(const QCborArray& emptyPatient, const QString& codeNumber)
{
    const std::unique_ptr<DataSet> patient = ArgDataSet(emptyPatient, 0);
    patient->Append();
    patient->FieldByName("Name").SetAsString("Lastgren, Klient");
    patient->FieldByName("CodeNumberType").SetAsString("C");
    patient->FieldByName("CodeNumber").SetAsString(codeNumber);
    patient->FieldByName("Sex").SetAsString("F");
    patient->Post();
    return FacadeValue::FromDataSet(*patient, MarshalOptions::ModifiedOnly);
}

// Reads the patient through the given channel and returns the edit without saving it. The edit
// rests on the row as it was at this moment, so a save made by someone else in between turns it
// stale.
QCborValue ChangedName(HttpFacadeChannel& channel, const QString& ticket, int patientId, const QString& name)
{
    const std::unique_ptr<DataSet> patient = ArgDataSet(channel.Call("EditPatient", "GetPatientData", {ticket, patientId}), 0);
    patient->Edit();
    patient->FieldByName("Name").SetAsString(name);
    patient->Post();
    return FacadeValue::FromDataSet(*patient, MarshalOptions::ModifiedOnly);
}

class ServersBehindNginxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const auto reason = test::UnavailableReason(test::TestBackend::PostgreSQL))
            QOR_SKIP_WITHOUT_POSTGRES(*reason);
        m_database = std::make_unique<test::TestDatabase>(test::TestBackend::PostgreSQL, ServerMigrations());
        InitServerDemo(*m_database->Get(), DemoOptions{kPassword});
    }

    // Belongs to the fixture and so outlives the servers, which are locals of the test body.
    std::unique_ptr<test::TestDatabase> m_database;
};

TEST_F(ServersBehindNginxTest, ShareSessionsAndTheOptimisticCheck)
{
    RunningServer first(m_database->Url());
    RunningServer second(m_database->Url());
    ASSERT_TRUE(first.Listening() && second.Listening());
    NginxFront nginx({first.Address().port, second.Address().port});
    ASSERT_TRUE(nginx.Running());

    // The two direct channels fix which server answers; through nginx either may.
    HttpFacadeChannel viaFirst(first.Address());
    HttpFacadeChannel viaSecond(second.Address());
    HttpFacadeChannel viaNginx(nginx.Address());
    // The ticket comes from the first server and is used next on the second, which must know the
    // session although it did not open it.
    const QString ticket = first.LogIn("anna", kPassword);
    const QCborArray emptyPatient = viaSecond.Call("EditPatient", "GetPatientData", {ticket, 0});
    // Round robin, nginx's default, spreads four calls over the two servers, so the ticket has to
    // hold on both.
    for (int i = 0; i < 4; ++i)
        EXPECT_NO_THROW(viaNginx.Call("GetPatient", "FindByCodeNumber", {ticket, "19700101-0001"})) << "call " << i;
    const int patientId = int(
        viaNginx.Call("EditPatient", "SavePatientData", {ticket, NewPatient(emptyPatient, "SHARED-1")}).at(0).toInteger());
    ASSERT_GT(patientId, 0);

    // The order matters: this edit is read before the second server saves. Both edits start from
    // "Lastgren, Klient"; "Andra" is stored first, so "Först" no longer matches the stored row and
    // must be refused with kConcurrencyViolation.
    const QCborValue staleOnFirst = ChangedName(viaFirst, ticket, patientId, "Lastgren, Först");
    viaSecond.Call("EditPatient", "SavePatientData", {ticket, ChangedName(viaSecond, ticket, patientId, "Lastgren, Andra")});
    try {
        viaFirst.Call("EditPatient", "SavePatientData", {ticket, staleOnFirst});
        FAIL() << "a stale row was saved on the other server";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kConcurrencyViolation);
    }
    // The refused save must leave no trace: the name is still the one saved through the second
    // server.
    EXPECT_EQ(ArgDataSet(viaNginx.Call("EditPatient", "GetPatientData", {ticket, patientId}), 0)->FieldByName("Name").AsString(),
              "Lastgren, Andra");

    viaNginx.Call("SessionFacade", "Logout", {ticket});
    try {
        viaSecond.Call("GetPatient", "FindByCodeNumber", {ticket, "19700101-0001"});
        FAIL() << "a session ended on one server is open on the other";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 13);
    }
}

// The code numbers of the saves nginx answered as successful.
class Acknowledged {
public:
    // Called from several client threads at once, hence the lock.
    void Add(const QString& codeNumber)
    {
        const std::lock_guard lock(m_mutex);
        m_codeNumbers << codeNumber;
    }
    // Returns a copy made under the lock, so the caller can walk it without holding the mutex.
    QStringList Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_codeNumbers;
    }

private:
    // Mutable because the const Get() locks it too.
    mutable std::mutex m_mutex;
    QStringList m_codeNumbers;
};

TEST_F(ServersBehindNginxTest, OneServerKilledUnderLoadLosesNoAcknowledgedSave)
{
    constexpr int kClients = 4;
    constexpr int kSavesBeforeKill = 40;
    constexpr int kSavesAfterKill = 40;
    RunningServer first(m_database->Url());
    RunningServer second(m_database->Url());
    ASSERT_TRUE(first.Listening() && second.Listening());
    NginxFront nginx({first.Address().port, second.Address().port});
    ASSERT_TRUE(nginx.Running());
    // Logs in on the server that survives; the clients then use this one ticket on both.
    const QString ticket = second.LogIn("anna", kPassword);
    HttpFacadeChannel setup(nginx.Address());
    const QCborArray emptyPatient = setup.Call("EditPatient", "GetPatientData", {ticket, 0});

    Acknowledged acknowledged;
    std::atomic<int> saves{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] {
            HttpFacadeChannel channel(nginx.Address());
            // The limit is shared by the clients, not one for each. All four can pass the check at
            // 79 saves, so between 80 and 83 may be made. The cap on failures ends the loop if no
            // server takes over.
            for (int save = 0; saves < kSavesBeforeKill + kSavesAfterKill && failures < 1000; ++save) {
                // Client 2's eighth attempt is "LOAD-2-7". The number moves on after a failure
                // too, so no code is sent twice by a client and a stored row belongs to exactly
                // one attempt.
                const QString codeNumber = QStringLiteral("LOAD-%1-%2").arg(client).arg(save);
                try {
                    channel.Call("EditPatient", "SavePatientData", {ticket, NewPatient(emptyPatient, codeNumber)});
                    // Reached only when the call returned without throwing, which is what counts
                    // as acknowledged.
                    acknowledged.Add(codeNumber);
                    ++saves;
                } catch (const EOleException&) {
                    // A failed call promises nothing: its row may or may not be stored, and it is
                    // not checked.
                    ++failures;
                }
            }
        });
    }
    // Waits for 40 saves so that the kill comes while the clients are still saving, with about as
    // many to go.
    while (saves < kSavesBeforeKill)
        std::this_thread::yield();
    ::kill(pid_t(first.Process().processId()), SIGKILL);
    for (std::thread& client : clients)
        client.join();
    ASSERT_TRUE(first.Process().waitForFinished(test::kServerWaitMs));
    EXPECT_LT(failures, 1000) << "the other server did not take over";

    const QStringList codeNumbers = acknowledged.Get();
    ASSERT_GE(codeNumbers.size(), kSavesBeforeKill + kSavesAfterKill);
    Database& database = *m_database->Get();
    for (const QString& codeNumber : codeNumbers) {
        // Exactly one row is expected: 0 means an acknowledged save was lost, 2 that it was
        // carried out twice.
        EXPECT_EQ(SqlQuery(database, "SELECT COUNT(*) FROM patients WHERE code_number = :code")
                      .Bind("code", codeNumber)
                      .ExecScalar()
                      .toInt(),
                  1)
            << codeNumber.toStdString() << " was acknowledged and is not stored";
    }
}

// Returns once nginx closed an idle connection of its own that began idling now: every
// connection idle since before is closed too (false if nginx keeps it beyond the wait).
bool NginxClosedIdleConnections(int port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A limit for each receive: 60000 ms becomes 60 seconds, after which recv returns -1 instead
    // of blocking on.
    const timeval wait{test::kServerWaitMs / 1000, 0};
    // HTTP/1.1 without "Connection: close" asks nginx to keep the connection open after the
    // answer, so its keep-alive timer starts. What the answer says does not matter.
    const QByteArray request = "GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The steps stop at the first that fails; closed is then false and nothing is read.
    bool closed = probe >= 0 && ::setsockopt(probe, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) == 0 &&
                  ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  ::send(probe, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
    char buffer[4096];
    ssize_t received = 1;
    // Reads past the answer until nginx closes (0) or the wait runs out or fails (-1). Starting
    // received at 1 lets the first read happen.
    while (closed && received > 0)
        received = ::recv(probe, buffer, sizeof buffer, 0);
    if (probe >= 0)
        ::close(probe);
    return closed && received == 0;
}

// TLS at nginx, as docs/deployment.md sets it up: nginx ends an idle connection with a close alert.
TEST_F(ServersBehindNginxTest, ACallAfterNginxClosedTheIdleConnectionSucceeds)
{
    RunningServer first(m_database->Url());
    RunningServer second(m_database->Url());
    ASSERT_TRUE(first.Listening() && second.Listening());
    const test::TestCertificate certificate;
    // One second keeps the test short; the default of 75 would outlast the probe's 60-second wait.
    NginxFront nginx({first.Address().port, second.Address().port}, {.keepAliveSeconds = 1, .certificate = &certificate});
    ASSERT_TRUE(nginx.Running());

    HttpChannelOptions options;
    // The certificate nginx presents is also given to the client as its CA file.
    options.caFile = certificate.PemFile();
    HttpFacadeChannel channel(nginx.Address(), options);
    const QString ticket = first.LogIn("anna", kPassword);
    channel.Call("GetPatient", "FindByCodeNumber", {ticket, "19700101-0001"});
    // The channel's connection went idle before the probe's, so its timer has run out once the
    // probe's has. The plain port shares the keep-alive setting and spares the probe a TLS
    // handshake.
    ASSERT_TRUE(NginxClosedIdleConnections(nginx.PlainPort()));
    // Must use the same channel as before: a new one would have no closed connection to recover
    // from.
    EXPECT_NO_THROW(channel.Call("GetPatient", "FindByCodeNumber", {ticket, "19700101-0001"}));
}

// Readers through nginx while PostgreSQL restarts: calls begun after the restart all succeed,
// on every server worker's connection, logins too.
TEST(ServersOnARestartedDatabaseTest, CallsBegunAfterARestartUnderLoadSucceed)
{
    const QString binaries = test::PrivatePostgres::FindBinaries();
    if (binaries.isEmpty())
        QOR_SKIP_WITHOUT_POSTGRES("PostgreSQL server binaries (initdb, pg_ctl) not found: the restart is not tested");
    test::PrivatePostgres postgres(binaries);
    {
        Database database(postgres.Url());
        RunMigrations(database, ServerMigrations());
        InitServerDemo(database, DemoOptions{kPassword});
    }
    RunningServer first(postgres.Url());
    RunningServer second(postgres.Url());
    ASSERT_TRUE(first.Listening() && second.Listening());
    NginxFront nginx({first.Address().port, second.Address().port});
    ASSERT_TRUE(nginx.Running());
    const QString ticket = first.LogIn("anna", kPassword);
    // The ticket is not needed; the call makes the second server handle a login before the
    // restart, as the first just did.
    second.LogIn("anna", kPassword);

    constexpr int kClients = 4;
    constexpr int kCallsAfterRestart = 5;
    std::atomic<bool> restarted{false};
    // Holds the restart back until every client has finished one call, whether it succeeded or
    // not.
    std::latch called(kClients);
    // One list for each client, sized beforehand, so the threads write without a lock; they are
    // read after the joins.
    std::vector<QStringList> failuresAfterRestart(kClients);
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] {
            HttpFacadeChannel channel(nginx.Address());
            // Hides the server named first inside this lambda.
            bool first = true;
            for (int after = 0; after < kCallsAfterRestart;) {
                // Read before the call, because the call's start decides. One begun before the
                // flag was set may fail and is not counted, even if the restart ends while it
                // runs.
                const bool afterRestart = restarted;
                try {
                    channel.Call("GetPatient", "FindByCodeNumber", {ticket, "19700101-0001"});
                } catch (const EOleException& error) {
                    if (afterRestart)
                        failuresAfterRestart[size_t(client)].append(error.Message());
                }
                // Stays at 0 until the flag is seen, so a client calls for as long as the restart
                // takes and then five times more, 20 calls in all.
                after += afterRestart ? 1 : 0;
                // True on the first pass only; counting down again would take the latch below
                // zero, which is undefined behaviour.
                if (std::exchange(first, false))
                    called.count_down();
            }
        });
    }
    called.wait();
    postgres.Restart();
    // Set only after Restart() has returned, so a client that sees it starts its call after the
    // restart.
    restarted = true;
    for (std::thread& client : clients)
        client.join();
    for (const QStringList& failures : failuresAfterRestart)
        EXPECT_EQ(failures, QStringList());
    // Logs in directly on each server, so that neither can be covered for by the other through
    // nginx.
    EXPECT_FALSE(first.LogIn("anna", kPassword).isEmpty());
    EXPECT_FALSE(second.LogIn("anna", kPassword).isEmpty());
}

} // namespace
} // namespace qor
