#pragma once

#include "Error.h"
#include "HttpListener.h"
#include "ServerEndpoint.h"
#include "ServerFacadeService.h"

#include <QString>
#include <QStringList>

namespace qor {

// Exit codes of qor-server.
inline constexpr int kExitSuccess = 0; // done, or stopped by SIGTERM/SIGINT
inline constexpr int kExitFailure = 1; // the database, a migration, the listener or TLS failed
inline constexpr int kExitUsage = 2;   // invalid command line

// ReceiveMessage: the transport hands a message file to the inbox of the unit with the EID.
// SetSetting: a server setting is written.
enum class ServerTask { Serve, Migrate, InitDemo, ReceiveMessage, SetSetting };

struct ServerCommand {
    ServerTask task = ServerTask::Serve;
    QString databaseUrl;
    QString secretKeyFile; // the key of the secrets the server stores sealed; empty: the default
    QString demoPassword;
    QString messageFile;  // ReceiveMessage
    QString toEid;        // ReceiveMessage
    QString settingName;  // SetSetting
    QString settingValue; // SetSetting
    HttpListenerOptions listener;
    ServerOptions server;
    ServerWorkerOptions workers;
    QStringList warnings; // what is unsafe in the command, for stderr
};

// A command line that does not make sense; its text says why.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

// What the command line asks for. Prints --help or --version and exits itself; UsageError for
// anything wrong.
ServerCommand ParseServerCommandLine(const QStringList& arguments);

} // namespace qor
