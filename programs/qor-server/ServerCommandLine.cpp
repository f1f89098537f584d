#include "ServerCommandLine.h"

#include "DatabaseUrl.h"
#include "StoreError.h"
#include "ServerVersion.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QRegularExpression>
#include <QCoreApplication>

namespace qor {

namespace {

constexpr int kDefaultSessionTimeoutMinutes = 12 * 60;
const auto kDefaultRequestDeadline = std::chrono::duration_cast<std::chrono::seconds>(HttpListenerOptions().requestDeadline);
const auto kDefaultIdleTimeout = std::chrono::duration_cast<std::chrono::seconds>(HttpListenerOptions().idleTimeout);
const int kDefaultMaxConnections = HttpListenerOptions().maxConnections;
const int kDefaultMaxConnectionsPerAddress = HttpListenerOptions().maxConnectionsPerAddress;

const QString kDescription = QStringLiteral(
    "The application server: every facade call of the clients, over HTTP or HTTPS (POST /facade).\n"
    "\n"
    "Database URLs:\n"
    "  sqlite:/path/file.db                        a SQLite file (relative paths from the working folder)\n"
    "  postgresql://user:password@host:port/name   PostgreSQL; several servers may share one database\n"
    "Leave the PostgreSQL password out of the URL, where every user of the machine sees it in the\n"
    "process list: libpq reads it from PGPASSFILE (a file of mode 0600, ~/.pgpass by default) or\n"
    "PGPASSWORD.\n"
    "\n"
    "Plain HTTP is served on loopback only (for a TLS proxy on the same machine); any other\n"
    "address needs --tls-cert and --tls-key, or --allow-plain-http.\n"
    "\n"
    "The database is migrated at every start. SIGTERM or SIGINT stops the server cleanly: it takes\n"
    "no new requests, finishes the running ones and closes the database.\n"
    "\n"
    "Exit codes:\n"
    "  0  done, or stopped by SIGTERM/SIGINT\n"
    "  1  the database, a migration, the listener or TLS failed\n"
    "  2  invalid command line");

struct Options {
    QCommandLineOption db{QStringLiteral("db"), QStringLiteral("The database (required)."), QStringLiteral("URL")};
    QCommandLineOption listen{QStringLiteral("listen"),
                              QStringLiteral("Address to listen on (default 127.0.0.1:7400); port 0 takes a free port."),
                              QStringLiteral("host:port"), QStringLiteral("127.0.0.1:7400")};
    QCommandLineOption tlsCert{QStringLiteral("tls-cert"), QStringLiteral("PEM certificate: serve HTTPS (with --tls-key)."),
                               QStringLiteral("FILE")};
    QCommandLineOption tlsKey{QStringLiteral("tls-key"), QStringLiteral("PEM private key of the certificate."),
                              QStringLiteral("FILE")};
    QCommandLineOption allowPlainHttp{
        QStringLiteral("allow-plain-http"),
        QStringLiteral("Serve plain HTTP on an address other than loopback (behind a TLS proxy on a trusted network).")};
    QCommandLineOption sessionTimeout{QStringLiteral("session-timeout"),
                                      QStringLiteral("Minutes a session may stay unused before it expires (default 720)."),
                                      QStringLiteral("MINUTES"), QString::number(kDefaultSessionTimeoutMinutes)};
    QCommandLineOption workers{QStringLiteral("workers"),
                               QStringLiteral(
                                   "Reading calls served at once, each on a database connection of its own (default two "
                                   "a core, at least 8, within PostgreSQL's max_connections)."),
                               QStringLiteral("N")};
    QCommandLineOption writeWorkers{
        QStringLiteral("write-workers"),
        QStringLiteral("Writing calls served at once (default 1 on SQLite, which writes one at a time, else up to "
                       "--workers, within PostgreSQL's max_connections)."),
        QStringLiteral("N")};
    QCommandLineOption loginWorkers{QStringLiteral("login-workers"),
                                    QStringLiteral("Logins and password changes hashed at once, beside the calls (default 2)."),
                                    QStringLiteral("N"), QString::number(ServerWorkerOptions().loginWorkers)};
    QCommandLineOption requestDeadline{
        QStringLiteral("request-deadline"),
        QStringLiteral("Seconds a request, headers and body, may take to arrive, and a reply to be written (default 60)."),
        QStringLiteral("SECONDS"), QString::number(kDefaultRequestDeadline.count())};
    QCommandLineOption idleTimeout{QStringLiteral("idle-timeout"),
                                   QStringLiteral("Seconds a kept-alive connection may wait for its next request (default 75)."),
                                   QStringLiteral("SECONDS"), QString::number(kDefaultIdleTimeout.count())};
    QCommandLineOption maxConnections{
        QStringLiteral("max-connections"),
        QStringLiteral("Connections open at once (default %1); at the limit the one idle the longest is closed for a new "
                       "one, or the new one is closed when none is idle.")
            .arg(kDefaultMaxConnections),
        QStringLiteral("N"), QString::number(kDefaultMaxConnections)};
    QCommandLineOption maxConnectionsPerAddress{
        QStringLiteral("max-connections-per-address"),
        QStringLiteral("The same for the connections of one client address (default %1, 0 for none); loopback, a proxy "
                       "on this machine, is exempt. Behind a proxy on another machine set it above the proxy's "
                       "connections to the server, or to 0.")
            .arg(kDefaultMaxConnectionsPerAddress),
        QStringLiteral("N"), QString::number(kDefaultMaxConnectionsPerAddress)};
    QCommandLineOption secretKeyFile{
        QStringLiteral("secret-key-file"),
        QStringLiteral("The key of the secrets the server keeps sealed in the database, made on first use (default "
                       "secrets.key beside a SQLite file, else in the data folder); servers on one database share it."),
        QStringLiteral("FILE")};
    QCommandLineOption migrate{QStringLiteral("migrate"), QStringLiteral("Migrate the database and exit.")};
    QCommandLineOption initDemo{QStringLiteral("init-demo"),
                                QStringLiteral("Migrate, add the demo units, users and journal types that are missing, and "
                                               "exit. New users' passwords are printed once.")};
    QCommandLineOption demoPassword{QStringLiteral("demo-password"),
                                    QStringLiteral("Password of the demo users --init-demo creates; random ones otherwise."),
                                    QStringLiteral("TEXT")};
    QCommandLineOption receiveMessage{
        QStringLiteral("receive-message"),
        QStringLiteral("Migrate, put the message document of the file into the inbox of the unit of --to-eid, as the "
                       "transport would, print its id and exit."),
        QStringLiteral("FILE")};
    QCommandLineOption toEid{QStringLiteral("to-eid"), QStringLiteral("The EID of the unit a received message is for."),
                             QStringLiteral("EID")};
    QCommandLineOption setSetting{
        QStringLiteral("set-setting"),
        QStringLiteral("Migrate, write the server setting NAME (letters and digits) with VALUE (\\n between lines) and exit; "
                       "for instance DrugDatabaseURLs=http://127.0.0.1:8080/axis/services/SilDB2."),
        QStringLiteral("NAME=VALUE")};
};

// NAME=VALUE of --set-setting; the name starts with a letter and has letters and digits only.
std::pair<QString, QString> SettingAssignment(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const QString settingName = text.left(equals);
    if (equals < 0 || !name.match(settingName).hasMatch())
        throw UsageError(
            QStringLiteral("--set-setting needs NAME=VALUE with a name of letters and digits, not \"%1\"").arg(text));
    return {settingName, text.mid(equals + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"))};
}

bool IsLoopbackHost(const QString& host)
{
    return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

// What the command asks that is unsafe but allowed. A database URL that does not parse is
// reported when the database opens.
QStringList WarningsOf(const ServerCommand& command)
{
    QStringList warnings;
    DatabaseUrl database;
    try {
        database = ParseDatabaseUrl(command.databaseUrl);
    } catch (const StoreError&) {
        return warnings;
    }
    if (!database.password.isEmpty())
        warnings.append(QStringLiteral("the database password in --db is visible to every user of this machine in the "
                                       "process list; leave it out and give it in PGPASSFILE or PGPASSWORD"));
    return warnings;
}

int NumberOfOption(const QString& text, const QString& option, int least)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < least)
        throw UsageError(QStringLiteral("--%1 needs a number of at least %2, not \"%3\"").arg(option).arg(least).arg(text));
    return number;
}

ServerTask TaskOf(const QCommandLineParser& parser, const Options& options)
{
    if (parser.isSet(options.migrate) && parser.isSet(options.initDemo))
        throw UsageError(QStringLiteral("--migrate and --init-demo exclude each other"));
    if (parser.isSet(options.demoPassword) && !parser.isSet(options.initDemo))
        throw UsageError(QStringLiteral("--demo-password belongs to --init-demo"));
    const int tasks = int(parser.isSet(options.migrate)) + int(parser.isSet(options.initDemo)) +
                      int(parser.isSet(options.receiveMessage)) + int(parser.isSet(options.setSetting));
    if (tasks > 1)
        throw UsageError(QStringLiteral("--migrate, --init-demo, --receive-message and --set-setting exclude each other"));
    if (parser.isSet(options.receiveMessage) != parser.isSet(options.toEid))
        throw UsageError(QStringLiteral("--receive-message and --to-eid go together"));
    if (parser.isSet(options.receiveMessage))
        return ServerTask::ReceiveMessage;
    if (parser.isSet(options.setSetting))
        return ServerTask::SetSetting;
    if (parser.isSet(options.migrate))
        return ServerTask::Migrate;
    return parser.isSet(options.initDemo) ? ServerTask::InitDemo : ServerTask::Serve;
}

} // namespace

ServerCommand ParseServerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    const Options options;
    parser.addOptions({options.db,
                       options.listen,
                       options.tlsCert,
                       options.tlsKey,
                       options.sessionTimeout,
                       options.allowPlainHttp,
                       options.workers,
                       options.writeWorkers,
                       options.loginWorkers,
                       options.requestDeadline,
                       options.idleTimeout,
                       options.maxConnections,
                       options.maxConnectionsPerAddress,
                       options.secretKeyFile,
                       options.migrate,
                       options.initDemo,
                       options.demoPassword,
                       options.receiveMessage,
                       options.toEid,
                       options.setSetting});
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(kExitSuccess);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QStringLiteral("Unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(options.db))
        throw UsageError(QStringLiteral("--db is required"));
    const std::optional<ListenAddress> listen = ParseListenAddress(parser.value(options.listen));
    if (!listen)
        throw UsageError(QStringLiteral("--listen needs host:port, not \"%1\"").arg(parser.value(options.listen)));
    if (parser.isSet(options.tlsCert) != parser.isSet(options.tlsKey))
        throw UsageError(QStringLiteral("--tls-cert and --tls-key go together"));
    if (!parser.isSet(options.tlsCert) && !parser.isSet(options.allowPlainHttp) && !IsLoopbackHost(listen->host))
        throw UsageError(QStringLiteral("--listen %1 is not a loopback address: serve HTTPS there (--tls-cert, --tls-key) "
                                        "or give --allow-plain-http")
                             .arg(parser.value(options.listen)));

    ServerCommand command;
    command.task = TaskOf(parser, options);
    command.databaseUrl = parser.value(options.db);
    command.secretKeyFile = parser.value(options.secretKeyFile);
    command.demoPassword = parser.value(options.demoPassword);
    command.messageFile = parser.value(options.receiveMessage);
    command.toEid = parser.value(options.toEid);
    if (command.task == ServerTask::SetSetting)
        std::tie(command.settingName, command.settingValue) = SettingAssignment(parser.value(options.setSetting));
    command.listener.address = parser.value(options.listen);
    command.listener.certificateFile = parser.value(options.tlsCert);
    command.listener.keyFile = parser.value(options.tlsKey);
    const auto number = [&](const QCommandLineOption& option, int least = 1) {
        return NumberOfOption(parser.value(option), option.names().constFirst(), least);
    };
    command.server.sessionIdleTimeout = std::chrono::minutes(number(options.sessionTimeout));
    if (parser.isSet(options.workers))
        command.workers.databaseWorkers = number(options.workers);
    command.workers.loginWorkers = number(options.loginWorkers);
    if (parser.isSet(options.writeWorkers))
        command.workers.writeWorkers = number(options.writeWorkers);
    command.listener.requestDeadline = std::chrono::seconds(number(options.requestDeadline));
    command.listener.idleTimeout = std::chrono::seconds(number(options.idleTimeout));
    command.listener.maxConnections = number(options.maxConnections);
    command.listener.maxConnectionsPerAddress = number(options.maxConnectionsPerAddress, 0);
    command.warnings = WarningsOf(command);
    return command;
}

} // namespace qor
