// The cost of a facade call: in process and over loopback HTTP, small and with a 10,000-row
// dataset, against a bare HTTP exchange with the same listener.
#include "AdminTermFacade.h"
#include "FacadeProxy.h"
#include "DataSet.h"
#include "Database.h"
#include "FacadeConnections.h"
#include "FrameSetFacade.h"
#include "HttpListener.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace qor;

// Links the entries stored by AddTermList to the list BM_TermList10k asks for.
constexpr int kTermListId = 9001;
constexpr int kTermListRows = 10000;
const QString kPassword = QStringLiteral("bench-pw");

// Stores 10,000 terms and an entry for each in the long list, all in one transaction so that there
// is a single commit.
void AddTermList(Database& database)
{
    Transaction transaction(database);
    {
        // Gone before the commit: a statement still open keeps SQLite from committing.
        SqlQuery term(database, QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"));
        SqlQuery entry(database, QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                                "VALUES (:list, :term, :order)"));
        for (int i = 0; i < kTermListRows; ++i) {
            // The key of the new term comes back from the insert and goes straight into the list
            // entry.
            const QVariant termId = term.Bind(QStringLiteral("name"), QStringLiteral("Term %1").arg(i)).ExecScalar();
            entry.Bind(QStringLiteral("list"), kTermListId)
                .Bind(QStringLiteral("term"), termId)
                .Bind(QStringLiteral("order"), i)
                .Exec();
        }
    }
    transaction.Commit();
}

// The server with the demo data and a long term list on a temporary SQLite file, reached as
// "embedded" in process and by the listener's name over HTTP; one session of a demo user.
class BenchServer {
public:
    BenchServer()
    {
        auto database = std::make_shared<Database>(QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("bench.db")));
        // Tables first, then the demo data, then the long list; the endpoint is made only when the
        // database is complete.
        RunMigrations(*database, ServerMigrations());
        InitServerDemo(*database, DemoOptions{kPassword});
        AddTermList(*database);
        m_endpoint = MakeServerEndpoint(database);
        SetEmbeddedEndpointFactory([endpoint = m_endpoint](const QString&) { return endpoint; });
        HttpListenerOptions options;
        // Port 0 lets the system pick a free port, so the bench does not clash with a server
        // already running. The port in use is asked from the listener afterwards.
        options.address = QStringLiteral("127.0.0.1:0");
        // The listener serves the same endpoint as the in-process factory, so the two ways of
        // calling differ in transport and not in data.
        m_listener = std::make_unique<HttpListener>(m_endpoint, options);
        m_login = FacadeProxy::Call({.serverName = QStringLiteral("embedded")}, SessionFacade::Login, QStringLiteral("anna"),
                                    kPassword, QStringLiteral("QorClient"), ServerVersion().section(QLatin1Char('.'), 0, 1),
                                    std::nullopt);
    }

    // The name alone decides the transport of a call; the ticket of the one login is used for
    // both.
    QString ServerName(bool overHttp) const { return overHttp ? m_listener->Name() : QStringLiteral("embedded"); }
    int Port() const { return m_listener->Port(); }
    const LoginResult& Login() const { return m_login; }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<ServerEndpoint> m_endpoint;
    std::unique_ptr<HttpListener> m_listener;
    LoginResult m_login;
};

// Built on first use and shared by the benches of this file, so the migrations and the term list
// are paid for once.
BenchServer& Server()
{
    static BenchServer server;
    return server;
}

// Argument 0: in process; 1: over loopback HTTP.
void BM_SmallCall(benchmark::State& state)
{
    const bool overHttp = state.range(0) != 0;
    // Fetched ahead of the loop, so that building the server on the first call is not timed.
    const LoginResult& login = Server().Login();
    const FacadeSession session{Server().ServerName(overHttp), login.Ticket};
    for (auto _ : state)
        benchmark::DoNotOptimize(FacadeProxy::Call(session, FrameSetFacade::GetJournalTypes, login.UnitID));
}
BENCHMARK(BM_SmallCall)->ArgName("http")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TermList10k(benchmark::State& state)
{
    const bool overHttp = state.range(0) != 0;
    const FacadeSession session{Server().ServerName(overHttp), Server().Login().Ticket};
    for (auto _ : state) {
        const std::unique_ptr<DataSet> list = FacadeProxy::Call(session, AdminTermFacade::GetTermList, kTermListId);
        // An incomplete list would be quicker to fetch and give a flattering time, so it is
        // reported as an error.
        if (list->RecordCount() != kTermListRows)
            state.SkipWithError("the term list is not complete");
    }
    // Adds a rate in rows per second: 20 iterations count as 200,000 items.
    state.SetItemsProcessed(state.iterations() * kTermListRows);
}
BENCHMARK(BM_TermList10k)->ArgName("http")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// GET / (404) over a kept-alive connection, connecting again when the listener has closed it
// (it serves a few requests per connection): the listener's floor.
class BareHttpConnection {
public:
    explicit BareHttpConnection(int port) : m_port(port) { Connect(); }
    ~BareHttpConnection() { ::close(m_socket); }
    BareHttpConnection(const BareHttpConnection&) = delete;
    BareHttpConnection& operator=(const BareHttpConnection&) = delete;

    // The status line of the reply to one request; the reply is read whole.
    std::string Get()
    {
        // An empty reply means that the connection was closed before answering, which is expected
        // on a kept-alive one. The request is then sent once more on a new connection; if that
        // stays empty too, it is an error.
        std::string reply = Exchange();
        if (reply.empty()) {
            Connect();
            reply = Exchange();
        }
        if (reply.empty())
            throw std::runtime_error("the listener closed a new connection");
        // Cuts at the first line break, leaving for example "HTTP/1.1 404 Not Found".
        return reply.substr(0, reply.find("\r\n"));
    }

private:
    void Connect()
    {
        // Also used to connect again, so the old descriptor is closed first and does not leak.
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(m_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Turns off Nagle's algorithm, which could hold back small packets and add a delay that is
        // not the listener's.
        const int noDelay = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to the listener");
    }

    // The whole reply; empty when the connection was closed before it.
    std::string Exchange()
    {
        static const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the process. A failed or short send counts as a closed connection, and
        // Get connects again.
        if (::send(m_socket, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
            return {};
        std::string reply;
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        // Reads until the headers have ended and the body is there; the 4 is the blank line's
        // "\r\n\r\n". With headers ending at 120 and a length of 9 it stops at 133 bytes. Reading
        // the reply whole keeps leftovers out of the next one.
        while (headerEnd == std::string::npos || reply.size() < headerEnd + 4 + length) {
            char buffer[4096];
            const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
            // Zero is a close by the other side and a negative value an error. Before the first
            // byte Get may try again; in the middle of a reply it may not.
            if (got <= 0) {
                if (reply.empty())
                    return {};
                throw std::runtime_error("the listener closed the connection during a reply");
            }
            reply.append(buffer, std::size_t(got));
            // Searches all that has arrived and not just the new piece, so an end of headers split
            // over two reads is found.
            if (headerEnd == std::string::npos && (headerEnd = reply.find("\r\n\r\n")) != std::string::npos)
                length = ContentLength(reply.substr(0, headerEnd));
        }
        return reply;
    }

    // Header names are case-insensitive, hence the lower case. The 15 is the length of
    // "content-length:"; stoul skips the space after it and stops at the line end. Without the
    // header the length is 0 and the reply ends with its headers.
    static std::size_t ContentLength(const std::string& headers)
    {
        const qsizetype at = QByteArray::fromStdString(headers).toLower().indexOf("content-length:");
        return at < 0 ? 0 : std::stoul(headers.substr(std::size_t(at) + 15));
    }

    int m_port;
    // Negative means no socket yet, so the first Connect has nothing to close.
    int m_socket = -1;
};

void BM_BareHttpRequest(benchmark::State& state)
{
    // Opened outside the loop, so the first connect is not timed. Later reconnects happen inside
    // Get and are part of the average.
    BareHttpConnection connection(Server().Port());
    for (auto _ : state) {
        if (connection.Get().find(" 404 ") == std::string::npos)
            state.SkipWithError("the listener did not answer 404");
    }
}
// In microseconds like BM_SmallCall, so the two can be compared directly.
BENCHMARK(BM_BareHttpRequest)->Unit(benchmark::kMicrosecond);

} // namespace
