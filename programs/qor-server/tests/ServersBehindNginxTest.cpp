#include "DataSet.h"
#include "Database.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"
#include "LoopbackPorts.h"
#include "QtPrinters.h"
#include "RunningServer.h"
#include "ServerAssembly.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace qor {
namespace {

using test::RunningServer;

const QString kPassword = QStringLiteral("pw-demo");

// nginx on loopback in front of the servers, with the configuration docs/deployment.md gives
// (paths and ports of its own).
class NginxFront {
public:
    explicit NginxFront(const QList<int>& serverPorts) : m_port(test::FreeLoopbackPort())
    {
        QString upstream;
        for (const int port : serverPorts)
            upstream += QStringLiteral("        server 127.0.0.1:%1 max_fails=1 fail_timeout=30s;\n").arg(port);
        const QString folder = m_dir.path();
        const QString config = QStringLiteral(
            "daemon off;\n"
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
            "        listen 127.0.0.1:%3;\n"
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
            "}\n").arg(folder, upstream).arg(m_port);
        QFile file(m_dir.filePath("nginx.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
            throw Exception("The nginx configuration cannot be written");
        file.close();
        m_process.start(QStringLiteral("/usr/sbin/nginx"), {"-p", folder, "-c", file.fileName(), "-e", m_dir.filePath("error.log")});
        m_process.waitForStarted(test::kServerWaitMs);
        while (m_process.state() == QProcess::Running && !test::AcceptsLoopbackConnections(m_port))
            std::this_thread::yield();
    }
    ~NginxFront()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(test::kServerWaitMs))
            m_process.kill();
    }
    NginxFront(const NginxFront&) = delete;
    NginxFront& operator=(const NginxFront&) = delete;

    bool Running() const { return m_process.state() == QProcess::Running; }
    HttpServerAddress Address() const { return {"127.0.0.1", quint16(m_port), false}; }

private:
    QTemporaryDir m_dir;
    int m_port;
    QProcess m_process;
};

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
            GTEST_SKIP() << *reason;
        m_database = std::make_unique<test::TestDatabase>(test::TestBackend::PostgreSQL, ServerMigrations());
        InitServerDemo(*m_database->Get(), DemoOptions{kPassword});
    }

    std::unique_ptr<test::TestDatabase> m_database;
};

TEST_F(ServersBehindNginxTest, ShareSessionsAndTheOptimisticCheck)
{
    RunningServer first(m_database->Url());
    RunningServer second(m_database->Url());
    ASSERT_TRUE(first.Listening() && second.Listening());
    NginxFront nginx({first.Address().port, second.Address().port});
    ASSERT_TRUE(nginx.Running());

    HttpFacadeChannel viaFirst(first.Address());
    HttpFacadeChannel viaSecond(second.Address());
    HttpFacadeChannel viaNginx(nginx.Address());
    const QString ticket = first.LogIn("anna", kPassword);
    const QCborArray emptyPatient = viaSecond.Call("EditPatient", "GetPatientData", {ticket, 0});
    for (int i = 0; i < 4; ++i)
        EXPECT_NO_THROW(viaNginx.Call("GetPatient", "FindByCodeNumber", {ticket, "19700101-0001"})) << "call " << i;
    const int patientId = int(viaNginx.Call("EditPatient", "SavePatientData", {ticket, NewPatient(emptyPatient, "SHARED-1")})
                                  .at(0)
                                  .toInteger());
    ASSERT_GT(patientId, 0);

    const QCborValue staleOnFirst = ChangedName(viaFirst, ticket, patientId, "Lastgren, Först");
    viaSecond.Call("EditPatient", "SavePatientData", {ticket, ChangedName(viaSecond, ticket, patientId, "Lastgren, Andra")});
    try {
        viaFirst.Call("EditPatient", "SavePatientData", {ticket, staleOnFirst});
        FAIL() << "a stale row was saved on the other server";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kConcurrencyViolation);
    }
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
    void Add(const QString& codeNumber)
    {
        const std::lock_guard lock(m_mutex);
        m_codeNumbers << codeNumber;
    }
    QStringList Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_codeNumbers;
    }

private:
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
            for (int save = 0; saves < kSavesBeforeKill + kSavesAfterKill && failures < 1000; ++save) {
                const QString codeNumber = QStringLiteral("LOAD-%1-%2").arg(client).arg(save);
                try {
                    channel.Call("EditPatient", "SavePatientData", {ticket, NewPatient(emptyPatient, codeNumber)});
                    acknowledged.Add(codeNumber);
                    ++saves;
                } catch (const EOleException&) {
                    ++failures;
                }
            }
        });
    }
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
        EXPECT_EQ(SqlQuery(database, "SELECT COUNT(*) FROM patients WHERE code_number = :code")
                      .Bind("code", codeNumber)
                      .ExecScalar()
                      .toInt(),
                  1)
            << codeNumber.toStdString() << " was acknowledged and is not stored";
    }
}

} // namespace
} // namespace qor
