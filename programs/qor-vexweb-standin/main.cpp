// The stand-in of the Danish drug web service with its demo catalogue, on loopback only, for the
// demo and manual tests.

#include "VexStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>
#include <csignal>
#include <cstdio>

namespace {

// A signal handler is given only the signal number, so StopOnSignal reaches the server through
// this pointer.
qor::vex::VexStandInServer* g_server = nullptr;

void StopOnSignal(int)
{
    g_server->Stop();
}

// The port of "127.x.x.x:port" or "localhost:port"; 0 for anything else.
int LoopbackPort(const QString& listen, QString& host)
{
    const QUrl url(QStringLiteral("http://") + listen);
    host = url.host();
    const bool loopback = host == QStringLiteral("localhost") || QHostAddress(host).isLoopback();
    return loopback && url.port() > 0 ? url.port() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qor-vexweb-standin"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves a made-up Danish drug catalogue as the drug web service."));
    parser.addHelpOption();
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Loopback host:port (default 127.0.0.1:2000)."),
                                    QStringLiteral("host:port"), QStringLiteral("127.0.0.1:2000"));
    parser.addOption(listen);
    parser.process(application);

    QString host;
    const int port = LoopbackPort(parser.value(listen), host);
    if (port == 0) {
        std::fprintf(stderr, "The stand-in listens on loopback only: give --listen 127.0.0.1:PORT.\n");
        return 2;
    }
    try {
        qor::vex::VexStandInServer server(qor::vex::VexCatalogue::Demo(), host, port);
        // Set before the handlers are installed, because StopOnSignal uses the pointer without a
        // check.
        g_server = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        std::printf("%s\n", qPrintable(server.EndpointUrl()));
        // A piped stdout is buffered in blocks, and Wait() blocks next: without the flush a
        // program reading the URL would not see it while the server runs.
        std::fflush(stdout);
        server.Wait();
        g_server = nullptr;
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
