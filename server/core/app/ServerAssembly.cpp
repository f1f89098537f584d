#include "ServerAssembly.h"

#include "AddressDemoData.h"
#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "AdminTermFacadeOperations.h"
#include "AppFolders.h"
#include "CaseBookMemoDemoData.h"
#include "CaseBookMemoFacadeOperations.h"
#include "CaseBookMemoSchema.h"
#include "CaseBookNotes.h"
#include "ClassAdminDemoData.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "Database.h"
#include "DemoData.h"
#include "DemoNoteDemoData.h"
#include "DemoNoteModule.h"
#include "EditPatientFacadeOperations.h"
#include "Error.h"
#include "FoundationDemoData.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "IncidentFacadeOperations.h"
#include "IntSrvDemoData.h"
#include "IntSrvFacadeOperations.h"
#include "JournalAccessLogDemoData.h"
#include "JournalAccessLogOperations.h"
#include "JournalAccessLogSchema.h"
#include "JournalExportOperations.h"
#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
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
    QList<Migration> migrations = DataRowHeadMigrations() + OutboxMigrations();
    for (const DataRowEngine& engine : DataRowEngines())
        migrations += engine.TableMigrations();
    return migrations;
}

void RegisterDataRowFacades(Dispatcher& dispatcher)
{
    for (const DataRowEngine& engine : DataRowEngines())
        engine.Register(dispatcher);
}

void RegisterJournalFacadeOnJournalModules(Dispatcher& dispatcher)
{
    RegisterJournalFacade(dispatcher, ServerJournalModules());
}

void RegisterPatientFacades(Dispatcher& dispatcher)
{
    RegisterGetPatientFacade(dispatcher);
    RegisterEditPatientFacade(dispatcher);
}

// Every area of the server, one line each, in the order their schemas build on each other; the
// demo data is added in the same order. The foundation demo data (patients, terms, zip codes,
// the frame's settings) is what every area's demo data builds on, so it comes with the core.
QList<ServerArea> ServerAreas(ProcessAccountLogin processAccountLogin)
{
    const auto registerSession = [processAccountLogin](Dispatcher& dispatcher) {
        RegisterSessionFacade(dispatcher, processAccountLogin);
    };
    return {
        {.migrations = CoreMigrations, .registerFacades = registerSession, .addDemoData = AddFoundationDemoData},
        {.migrations = TermMigrations, .registerFacades = RegisterAdminTermFacade},
        {.migrations = PatientMigrations, .registerFacades = RegisterPatientFacades, .addDemoData = AddPatientDemoData},
        {.registerFacades = RegisterPatientAttributesContainerFacade},
        {.migrations = FrameSetMigrations, .registerFacades = RegisterFrameSetFacade},
        {.migrations = SettingsMigrations, .registerFacades = RegisterSettingsFacade},
        {.migrations = IncidentMigrations, .registerFacades = RegisterIncidentFacade},
        {.migrations = DataRowMigrations, .registerFacades = RegisterDataRowFacades, .addDemoData = AddDemoNoteDemoData},
        {.migrations = JournalMigrations, .registerFacades = RegisterJournalFacadeOnJournalModules},
        {.migrations = ReportMigrations, .registerFacades = RegisterReportFacade, .addDemoData = AddReportDemoData},
        {.migrations = JournalAccessLogMigrations, .registerFacades = RegisterJournalAccessLogFacade,
         .addDemoData = AddJournalAccessLogDemoData},
        {.migrations = ClassAdminMigrations, .registerFacades = RegisterClassAdminFacade, .addDemoData = AddClassAdminDemoData},
        {.migrations = IntSrvMigrations, .registerFacades = RegisterIntSrvFacade, .addDemoData = AddIntSrvDemoData},
        {.migrations = CaseBookMemoMigrations, .registerFacades = RegisterCaseBookMemoFacade,
         .addDemoData = AddCaseBookMemoDemoData},
        {.migrations = AddressMigrations, .registerFacades = RegisterAddressFacade, .addDemoData = AddAddressDemoData},
        {.registerFacades = RegisterJournalExportFacade},
    };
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
    QList<DataRowModule> modules;
    for (const DataRowEngine& engine : DataRowEngines())
        modules.append(engine.Module());
    return modules;
}

QList<DataRowModule> ServerJournalModules()
{
    return ServerDataRowModules() << CaseBookNoteEngine().Module();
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
