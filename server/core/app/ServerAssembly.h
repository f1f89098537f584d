#pragma once

#include "DataRowFacade.h"
#include "DemoData.h"
#include "Migrations.h"
#include "ServerEndpoint.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qor {

class Database;
class DataRowEngine;

// The clinical modules whose journal entries the data row engine keeps and answers on its seven
// operations (DataRowFacade.h).
QList<DataRowModule> ServerDataRowModules();
// The engines a casebook is sent and filed with: those of ServerDataRowModules() and the
// casebook notes'.
QList<DataRowEngine> ServerCasebookEngines();
// Every module whose rows are journal entries in the head table data_rows: those above and those
// behind a facade of their own (the casebook note, CaseBookMemo).
QList<DataRowModule> ServerJournalModules();

// The schema of every area of the server, in the order they build on each other.
QList<Migration> ServerMigrations();

// Every facade operation of a server reached over the network: it refuses the login by the
// process's account.
Dispatcher ServerDispatcher();

// The demo data of every area (DemoData.h); adds nothing on a second run.
DemoResult InitServerDemo(Database& database, const DemoOptions& options);

// The server on a database that is migrated already.
std::shared_ptr<ServerEndpoint> MakeServerEndpoint(std::shared_ptr<Database> database, ServerOptions options = {});

// The SQLite file of the embedded server when the server name gives none: "embedded.db" in the
// user's data folder.
QString DefaultEmbeddedDatabasePath();

// The embedded server of one workstation, in process: opens the SQLite file (created when
// missing; DefaultEmbeddedDatabasePath() for an empty path), migrates it and, while it holds no
// user, fills it with the demo data, every demo user with the password given (demoCreated, when
// given, tells whether it did). Only its caller
// can reach it, so it takes the account running the process as the identity of
// SessionFacade.LoginAsProcessAccount. The factory the
// client programs register (FacadeConnections.h). qor::Exception for an empty password; the
// store's errors when the file cannot be opened or migrated.
std::shared_ptr<FacadeEndpoint> OpenEmbeddedServer(const QString& databasePath, const QString& demoPassword,
                                                   bool* demoCreated = nullptr);

} // namespace qor
