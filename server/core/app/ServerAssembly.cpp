#include "ServerAssembly.h"

#include "AdminUserLoginMarks.h"
#include "AppFolders.h"
#include "CoreSchema.h"
#include "Database.h"
#include "DemoData.h"
#include "Error.h"
#include "FoundationDemoData.h"
#include "SecretSeal.h"
#include "ServerAreaList.h"
#include "SessionFacadeOperations.h"
#include "SqlQuery.h"

namespace qor {

namespace {

const ServerModules& Modules()
{
    static const ServerModules modules(ServerAreaDataRowEngines(), ServerAreaCasebookEngines(), ServerAreaJournalEngines());
    return modules;
}

// The core, then every area in the order their schemas build on each other (ServerAreaList.h);
// the demo data is added in the same order. The foundation demo data (patients, terms, zip codes,
// the frame's settings) is what every area's demo data builds on, so it comes with the core.
QList<ServerArea> ServerAreas(ProcessAccountLogin processAccountLogin)
{
    const auto registerSession = [processAccountLogin](Dispatcher& dispatcher) {
        RegisterSessionFacade(dispatcher, processAccountLogin, {RequireLoginMarksMet, RecordPasswordChange});
    };
    return QList<ServerArea>{
               {.migrations = CoreMigrations, .registerFacades = registerSession, .addDemoData = AddFoundationDemoData}} +
           ServerAreaList(Modules());
}

Dispatcher DispatcherOf(ProcessAccountLogin processAccountLogin)
{
    Dispatcher dispatcher;
    for (const ServerArea& area : ServerAreas(processAccountLogin))
        if (area.registerFacades)
            area.registerFacades(dispatcher);
    return dispatcher;
}

bool HasUsers(Database& database)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM users")).ExecScalar().toLongLong() > 0;
}

} // namespace

QList<DataRowModule> ServerDataRowModules()
{
    return Modules().DataRowModules();
}

QList<DataRowEngine> ServerCasebookEngines()
{
    return Modules().casebookEngines;
}

QList<DataRowModule> ServerJournalModules()
{
    return Modules().journalModules;
}

QList<Migration> ServerMigrations()
{
    QList<Migration> migrations;
    for (const ServerArea& area : ServerAreas(ProcessAccountLogin::Refused))
        if (area.migrations)
            migrations += area.migrations();
    return migrations;
}

Dispatcher ServerDispatcher()
{
    return DispatcherOf(ProcessAccountLogin::Refused);
}

DemoResult InitServerDemo(Database& database, const DemoOptions& options)
{
    DemoResult result = InitDemo(database, options);
    for (const ServerArea& area : ServerAreas(ProcessAccountLogin::Refused))
        if (area.addDemoData)
            area.addDemoData(database);
    return result;
}

std::shared_ptr<ServerEndpoint> MakeServerEndpoint(std::shared_ptr<Database> database, ServerOptions options)
{
    return std::make_shared<ServerEndpoint>(std::move(database), ServerDispatcher(), options);
}

QString DefaultEmbeddedDatabasePath()
{
    return GetUserAppDataDir() + QStringLiteral("embedded.db");
}

std::shared_ptr<FacadeEndpoint> OpenEmbeddedServer(const QString& databasePath, const QString& demoPassword, bool* demoCreated)
{
    if (demoPassword.isEmpty())
        throw Exception(QStringLiteral("The embedded server needs a password for its demo users"));
    const QString path = databasePath.isEmpty() ? DefaultEmbeddedDatabasePath() : databasePath;
    const QString url = QStringLiteral("sqlite:") + path;
    SetSecretKeyFile(SecretKeyFileBeside(url));
    auto database = std::make_shared<Database>(url);
    RunMigrations(*database, ServerMigrations());
    const bool createDemo = !HasUsers(*database);
    if (createDemo)
        InitServerDemo(*database, DemoOptions{demoPassword});
    if (demoCreated)
        *demoCreated = createDemo;
    return std::make_shared<ServerEndpoint>(std::move(database), DispatcherOf(ProcessAccountLogin::Trusted));
}

} // namespace qor
