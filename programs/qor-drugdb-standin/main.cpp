// The drug-database stand-in with its demo catalogue, for the demo and manual tests.

#include "SilStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>

namespace {

// A signal handler gets no context argument, so the running server is reached through this
// pointer, set once the server is constructed.
qor::sil::SilStandInServer* g_server = nullptr;

void StopOnSignal(int)
{
    g_server->Stop();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qor-drugdb-standin"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the made-up drug catalogue as the drug-database service."));
    parser.addHelpOption();
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("Loopback address and port to listen at (default 127.0.0.1:8080)."),
                                    QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8080"));
    parser.addOption(listen);
    parser.process(application);

    static const QRegularExpression address(QStringLiteral(R"(^(127\.\d{1,3}\.\d{1,3}\.\d{1,3}|localhost):(\d{1,5})$)"));
    const QRegularExpressionMatch match = address.match(parser.value(listen));
    // Without a match the captured text is empty and toInt() gives 0, so the match itself is
    // tested below. Five digits allow up to 99999, hence the upper limit: 70000 matches the
    // pattern but is refused.
    const int port = match.captured(2).toInt();
    if (!match.hasMatch() || port > 65535) {
        std::fprintf(stderr, "The stand-in listens on loopback only: give --listen 127.0.0.1:PORT.\n");
        return 2;
    }
    try {
        qor::sil::SilStandInServer server(qor::sil::SilCatalogue::Demo(), {}, match.captured(1), port);
        g_server = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        std::printf("%s\n", qPrintable(server.EndpointUrl()));
        // Output to a pipe is buffered, so without the flush a program that started this one would
        // not see the address while the server runs.
        std::fflush(stdout);
        server.Wait();
        g_server = nullptr;
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
