#include "ServerAssembly.h"

#include "AdminTermFacadeOperations.h"
#include "AppFolders.h"
#include "ClassAdminDemoData.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowTable.h"
#include "Database.h"
#include "DemoData.h"
#include "DemoNoteModule.h"
#include "EditPatientFacadeOperations.h"
#include "Error.h"
#include "FoundationDemoData.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "IncidentFacadeOperations.h"
#include "PatientAttributesContainerFacadeOperations.h"
#include "PatientDemoData.h"
#include "PatientSchema.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "SessionFacadeOperations.h"
#include "SettingsFacadeOperations.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor {

namespace {

// The clinical modules whose versioned journal entries the data row engine keeps, one line each.
const QList<DataRowEngine>& DataRowEngines()
{
    static const QList<DataRowEngine> engines = {
        DataRowEngine(DemoNoteModule()),
    };
    return engines;
}

QList<Migration> DataRowMigrations()
{
    QList<Migration> migrations = DataRowHeadMigrations();
    for (const DataRowEngine& engine : DataRowEngines())
        migrations += engine.TableMigrations();
    return migrations;
}

Dispatcher DispatcherOf(ProcessAccountLogin processAccountLogin)
{
    Dispatcher dispatcher;
    RegisterSessionFacade(dispatcher, processAccountLogin);
    RegisterFrameSetFacade(dispatcher);
    RegisterGetPatientFacade(dispatcher);
    RegisterEditPatientFacade(dispatcher);
    RegisterPatientAttributesContainerFacade(dispatcher);
    RegisterAdminTermFacade(dispatcher);
    RegisterSettingsFacade(dispatcher);
    RegisterIncidentFacade(dispatcher);
    RegisterReportFacade(dispatcher);
    RegisterClassAdminFacade(dispatcher);
    for (const DataRowEngine& engine : DataRowEngines())
        engine.Register(dispatcher);
    return dispatcher;
}

bool HasUsers(Database& database)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM users")).ExecScalar().toLongLong() > 0;
}

} // namespace

QList<DataRowModule> ServerDataRowModules()
{
    QList<DataRowModule> modules;
    for (const DataRowEngine& engine : DataRowEngines())
        modules.append(engine.Module());
    return modules;
}

QList<Migration> ServerMigrations()
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations()
        + SettingsMigrations() + IncidentMigrations() + DataRowMigrations() + ReportMigrations() + ClassAdminMigrations();
}

Dispatcher ServerDispatcher()
{
    return DispatcherOf(ProcessAccountLogin::Refused);
}

DemoResult InitServerDemo(Database& database, const DemoOptions& options)
{
    DemoResult result = InitDemo(database, options);
    AddFoundationDemoData(database);
    AddReportDemoData(database);
    AddPatientDemoData(database);
    AddClassAdminDemoData(database);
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

std::shared_ptr<FacadeEndpoint> OpenEmbeddedServer(const QString& databasePath, const QString& demoPassword,
                                                  bool* demoCreated)
{
    if (demoPassword.isEmpty())
        throw Exception(QStringLiteral("The embedded server needs a password for its demo users"));
    const QString path = databasePath.isEmpty() ? DefaultEmbeddedDatabasePath() : databasePath;
    auto database = std::make_shared<Database>(QStringLiteral("sqlite:") + path);
    RunMigrations(*database, ServerMigrations());
    const bool createDemo = !HasUsers(*database);
    if (createDemo)
        InitServerDemo(*database, DemoOptions{demoPassword});
    if (demoCreated)
        *demoCreated = createDemo;
    return std::make_shared<ServerEndpoint>(std::move(database), DispatcherOf(ProcessAccountLogin::Trusted));
}

} // namespace qor
