// qor-server: the application server program. See --help.

#include "Database.h"
#include "DemoData.h"
#include "HttpListener.h"
#include "InMessageReceiver.h"
#include "SecretSeal.h"
#include "ServerAssembly.h"
#include "ServerCommandLine.h"
#include "ServerFacadeService.h"
#include "ServerSettings.h"
#include "ServerVersion.h"
#include "ShutdownSignals.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <csignal>
#include <sys/resource.h>

namespace qor {
namespace {

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

void PrintDemoResult(const DemoResult& result, bool passwordsGenerated)
{
    for (const DemoAccount& account : result.createdAccounts) {
        if (passwordsGenerated)
            Out() << "Demo user " << account.loginName << " password " << account.password << '\n';
        else
            Out() << "Demo user " << account.loginName << " created\n";
    }
    Out() << "Demo data: " << result.createdRows << " rows added" << Qt::endl;
}

// Every connection takes a descriptor: the server may use as many as the system lets it.
void RaiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        Err() << "qor-server: warning: the limit of open files stays at its soft limit" << Qt::endl;
}

int Serve(QCoreApplication& app, std::shared_ptr<Database> database, const ServerCommand& command)
{
    ShutdownSignals shutdown;
    RaiseDescriptorLimit();
    HttpListener listener(std::make_shared<ServerFacadeService>(MakeServerEndpoint(std::move(database), command.server),
                                                                command.workers),
                          command.listener);
    QObject::connect(&shutdown, &ShutdownSignals::requested, &app, &QCoreApplication::quit);
    Out() << "Listening on " << listener.Name() << Qt::endl;
    app.exec();
    listener.Stop();
    Out() << "Stopped" << Qt::endl;
    return kExitSuccess;
}

// The transport's step: the file's message into the inbox of the unit with the EID.
int ReceiveMessage(Database& database, const ServerCommand& command)
{
    QFile file(command.messageFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read %1: %2").arg(command.messageFile, file.errorString()));
    if (file.size() > kMaxInMessageBytes)
        throw Exception(QStringLiteral("%1 is larger than a received message may be").arg(command.messageFile));
    // Read and checked before the transaction, so that no parse holds up the writers.
    const ReceivedMessage message = ReadReceivedMessage(file.readAll());
    Transaction transaction(database);
    const int msgInId = FileReceivedMessage(database, command.toEid, message);
    transaction.Commit();
    Out() << "Received message " << msgInId << Qt::endl;
    return kExitSuccess;
}

int SetSetting(Database& database, const ServerCommand& command)
{
    SetServerSetting(database, command.settingName, command.settingValue);
    Out() << "Server setting " << command.settingName << " written" << Qt::endl;
    return kExitSuccess;
}

int Run(QCoreApplication& app, const ServerCommand& command)
{
    auto database = std::make_shared<Database>(command.databaseUrl);
    SetSecretKeyFile(command.secretKeyFile.isEmpty() ? SecretKeyFileBeside(command.databaseUrl) : command.secretKeyFile);
    if (command.task == ServerTask::Serve)
        database->CheckpointInBackground();
    const int applied = RunMigrations(*database, ServerMigrations());
    switch (command.task) {
    case ServerTask::Migrate:
        Out() << "Database " << database->DisplayUrl() << " is up to date: " << applied << " migrations applied" << Qt::endl;
        return kExitSuccess;
    case ServerTask::InitDemo:
        PrintDemoResult(InitServerDemo(*database, DemoOptions{command.demoPassword}), command.demoPassword.isEmpty());
        return kExitSuccess;
    case ServerTask::ReceiveMessage:
        return ReceiveMessage(*database, command);
    case ServerTask::SetSetting:
        return SetSetting(*database, command);
    case ServerTask::Serve:
        break;
    }
    return Serve(app, std::move(database), command);
}

} // namespace
} // namespace qor

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qor-server"));
    QCoreApplication::setApplicationVersion(qor::ServerVersion());
    // A client that goes away during a TLS write must not end the server.
    std::signal(SIGPIPE, SIG_IGN);

    qor::ServerCommand command;
    try {
        command = qor::ParseServerCommandLine(QCoreApplication::arguments());
    } catch (const qor::UsageError& error) {
        qor::Err() << "qor-server: " << error.Message() << "\nTry qor-server --help." << Qt::endl;
        return qor::kExitUsage;
    }
    for (const QString& warning : command.warnings)
        qor::Err() << "qor-server: warning: " << warning << Qt::endl;
    try {
        return qor::Run(app, command);
    } catch (const std::exception& error) {
        qor::Err() << "qor-server: " << QString::fromUtf8(error.what()) << Qt::endl;
        return qor::kExitFailure;
    }
}
