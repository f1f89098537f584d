#include "ServerAssembly.h"

#include "AbsenceDemoData.h"
#include "AbsenceFacadeOperations.h"
#include "AbsenceSchema.h"
#include "AddressDemoData.h"
#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "AdminCBTemplateOperations.h"
#include "AdminJournalBindingOperations.h"
#include "AdminMeasureOperations.h"
#include "AdminDrugDosageOperations.h"
#include "AdminReportOperations.h"
#include "AdminPrescListOperations.h"
#include "AdminAidProvRegOperations.h"
#include "AdminVaccineOperations.h"
#include "AdminMeasurementTemplateOperations.h"
#include "AdminPrescOperations.h"
#include "AdminSILOperations.h"
#include "AdminStatusCheckOperations.h"
#include "AdminTimeSerieOperations.h"
#include "AdminDocGroupOperations.h"
#include "AdminCodeNumberOperations.h"
#include "AdminErrorLogOperations.h"
#include "AdminEventOperations.h"
#include "AdminAtcCodeOperations.h"
#include "AdminExtModuleOperations.h"
#include "AdminZipCodeOperations.h"
#include "AdminSymbolListOperations.h"
#include "AdminDrawOperations.h"
#include "AdminDiaListOperations.h"
#include "AdminInPatientOperations.h"
#include "AdminJournalAccessLogOperations.h"
#include "AdminReportPluginOperations.h"
#include "AdminSessionLogOperations.h"
#include "AdminSettingsOperations.h"
#include "AdminShareOperations.h"
#include "AdminSignOperations.h"
#include "AdminTmDemoData.h"
#include "AdminTmOperations.h"
#include "AdminTmSchema.h"
#include "AdminTermFacadeOperations.h"
#include "AdminTermOperations.h"
#include "AppFolders.h"
#include "AtcCodeDemoData.h"
#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"
#include "CardReadDemoData.h"
#include "CardReadFacadeOperations.h"
#include "CardReadSchema.h"
#include "CaseBookMemoDemoData.h"
#include "CaseBookMemoFacadeOperations.h"
#include "CaseBookMemoSchema.h"
#include "CaseBookNotes.h"
#include "ClassAdminDemoData.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "ExternalPrintoutDemoData.h"
#include "ExternalPrintoutFacadeOperations.h"
#include "ExternalPrintoutSchema.h"
#include "PupilImportDemoData.h"
#include "CommunicationDemoData.h"
#include "CommunicationSchema.h"
#include "CommunicationFacadeOperations.h"
#include "CoreSchema.h"
#include "AttestationFacadeOperations.h"
#include "DataRowEngine.h"
#include "DraftFacadeOperations.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "Database.h"
#include "DemoData.h"
#include "DemoNoteDemoData.h"
#include "DemoNoteModuleId.h"
#include "DemoNoteModule.h"
#include "DictationDemoData.h"
#include "DictationSchema.h"
#include "Dictations.h"
#include "DocumentClinicalValues.h"
#include "DocumentDemoData.h"
#include "DocumentFacadeOperations.h"
#include "DocumentSchema.h"
#include "Documents.h"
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
#include "CasebookTransfer.h"
#include "JournalExportOperations.h"
#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
#include "Medications.h"
#include "PatientAttributesContainerFacadeOperations.h"
#include "PatientDemoData.h"
#include "PatientSchema.h"
#include "AdminLabOperations.h"
#include "LabDemoData.h"
#include "LabFacadeOperations.h"
#include "SecretSeal.h"
#include "SickListDemoData.h"
#include "SickLists.h"
#include "LabRows.h"
#include "LabSchema.h"
#include "ReportPluginDemoData.h"
#include "ReportPluginFacadeOperations.h"
#include "ReportPluginSchema.h"
#include "SummationExportDemoData.h"
#include "YellowNoteDemoData.h"
#include "YellowNotes.h"
#include "AdminPasswordPolicyStore.h"
#include "AdminUserLoginMarks.h"
#include "AdminUserStore.h"
#include "ToDoDemoData.h"
#include "ToDoStore.h"
#include "PlannerDemoData.h"
#include "PlannerFacadeOperations.h"
#include "PlannerSchema.h"
#include "PrescIntDemoData.h"
#include "PrescIntFacadeOperations.h"
#include "PrescIntRows.h"
#include "PrescIntSchema.h"
#include "PrescTemplatesDemoData.h"
#include "PrescTemplatesFacadeOperations.h"
#include "PrescTemplatesSchema.h"
#include "PrescDkDemoData.h"
#include "PrescDkFacadeOperations.h"
#include "PrescDkRows.h"
#include "PrescDkSchema.h"
#include "PrescSVFacadeOperations.h"
#include "PrescriptionDemoData.h"
#include "PrescriptionSchema.h"
#include "Prescriptions.h"
#include "AdminRadiologyOperations.h"
#include "RadiologyDemoData.h"
#include "RadiologyFacadeOperations.h"
#include "RadiologySchema.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "SessionFacadeOperations.h"
#include "SettingsFacadeOperations.h"
#include "SmsDemoData.h"
#include "SmsFacadeOperations.h"
#include "SmsSchema.h"
#include "SqlQuery.h"
#include "StatusCheckDemoData.h"
#include "StatusCheckRows.h"
#include "TermSchema.h"
#include "TimeSerieDemoData.h"
#include "TimeSerieFacadeOperations.h"
#include "TimeSerieSchema.h"
#include "TmCancelReasons.h"
#include "TmWaitList.h"
#include "UserList.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseFacadeOperations.h"
#include "DiagnoseRows.h"
#include "WarningDemoData.h"
#include "WarningFacadeOperations.h"
#include "WarningEngines.h"
#include "VaccinationDemoData.h"
#include "MeasurementDemoData.h"
#include "MeasurementFacadeOperations.h"
#include "MeasurementRows.h"
#include "VaccinationSchema.h"
#include "Vaccinations.h"
#include "WebBrowserDemoData.h"
#include "OccasionTemplates.h"
#include "CasePlanStore.h"
#include "InPatientStore.h"
#include "AdminAccessLevelStore.h"
#include "AdminJournalTypeStore.h"
#include "AdminUnitStore.h"
#include "EconomyStore.h"
#include "InventoryAdminOperations.h"
#include "EDkStore.h"
#include "AccidentDemoData.h"
#include "AccidentRows.h"
#include "SickLeaveLvDemoData.h"
#include "TalonLvDemoData.h"
#include "TalonsLv.h"
#include "SickLeavesLv.h"
#include "AttentionDemoData.h"
#include "AttentionFacadeOperations.h"
#include "AttentionEngines.h"
#include "MeasureDemoData.h"
#include "MeasureRows.h"
#include "WebLinks.h"
#include "CpsPortal.h"
#include "CpsSettings.h"
#include "ContactDemoData.h"
#include "ContactRows.h"
#include "Summaries.h"
#include "SymbolDemoData.h"
#include "Symbols.h"
#include "GrowthDemoData.h"
#include "GrowthRows.h"
#include "Heredities.h"
#include "MedicalAdviceRows.h"
#include "AidProvArea.h"
#include "HealthIssueDemoData.h"
#include "HealthIssueFacadeOperations.h"
#include "HealthIssueEngines.h"
#include "HealthIssueSchema.h"
#include "Nutritions.h"
#include "ChildDevelopDemoData.h"
#include "ChildDevelopments.h"
#include "ChildCareDemoData.h"
#include "ChildCareFacadeOperations.h"
#include "ChildCareSchema.h"
#include "GroupDemoData.h"
#include "GroupFacadeOperations.h"
#include "GroupSchema.h"
#include "Audiometries.h"
#include "Optometries.h"
#include "Oftamologies.h"
#include "DrawDemoData.h"
#include "DrawFacadeOperations.h"
#include "DrawRows.h"
#include "MailDemoData.h"
#include "MailStore.h"

namespace qor {

namespace {

// The clinical modules whose versioned journal entries the data row engine keeps, one line each.
const QList<DataRowEngine>& DataRowEngines()
{
    static const QList<DataRowEngine> engines = {
        DataRowEngine(DemoNoteModule()),
        DictateEngine(),
        SickListEngine(),
        WarningEngine(),
        VaccinationEngine(),
        ContactEngine(),
        DiagnoseEngine(),
        StatusCheckEngine(),
        AccidentEngine(),
        SickLeaveLvEngine(),
        MeasurementEngine(),
        SymbolEngine(),
        SummaryEngine(),
        AttentionEngine(),
        MeasureEngine(),
        GrowthEngine(),
        HeredityEngine(),
        MedicalAdviceEngine(),
        HealthIssueEngine(),
        NutritionEngine(),
        AudiometryEngine(),
        OptometryEngine(),
        OftamologyEngine(),
        DrawEngine(),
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

void RegisterJournalExportFacadeOnDataRows(Dispatcher& dispatcher)
{
    RegisterJournalExportFacade(dispatcher, ServerCasebookEngines());
}

// The to-send list knows every module whose rows a module sends: documents and lab orders too.
void RegisterCommunicationFacadeOnDataRows(Dispatcher& dispatcher)
{
    RegisterCommunicationFacade(dispatcher, ServerJournalModules());
}

// The attestation and draft worklists list the entries of every data-row module.
void RegisterAttestationFacadeOnDataRows(Dispatcher& dispatcher)
{
    RegisterAttestationFacade(dispatcher, ServerDataRowModules());
}

void RegisterDraftFacadeOnDataRows(Dispatcher& dispatcher)
{
    RegisterDraftFacade(dispatcher, ServerDataRowModules());
}

void RegisterPlannerFacades(Dispatcher& dispatcher)
{
    RegisterTmClientFacade(dispatcher);
    RegisterTmWaitListFacade(dispatcher);
    RegisterTmTemplateAdminFacade(dispatcher);
    RegisterUserListFacade(dispatcher);
}

// Links of to-do items take their module from the journal modules' tables.
void RegisterToDoFacadeOnJournalModules(Dispatcher& dispatcher)
{
    QHash<QString, int> moduleOfTable;
    for (const DataRowModule& module : ServerJournalModules())
        moduleOfTable.insert(module.table, module.moduleId);
    RegisterToDoFacade(dispatcher, [moduleOfTable](const QString& table) { return moduleOfTable.value(table); });
}

// The module of a journal module's table (links of mail and attachments of stays).
int JournalModuleOfTable(const QString& table)
{
    static const QHash<QString, int> moduleOfTable = [] {
        QHash<QString, int> modules;
        for (const DataRowModule& module : ServerJournalModules())
            modules.insert(module.table, module.moduleId);
        return modules;
    }();
    return moduleOfTable.value(table);
}

void RegisterMailFacadeOnJournalModules(Dispatcher& dispatcher)
{
    RegisterMailFacade(dispatcher, JournalModuleOfTable);
}

// Attachments of stays take their module from the journal modules' tables.
void RegisterInPatientFacadeOnJournalModules(Dispatcher& dispatcher)
{
    RegisterInPatientFacade(dispatcher, JournalModuleOfTable);
}

void AddMailDemoDataOnJournalModules(Database& database)
{
    AddMailDemoData(database, JournalModuleOfTable);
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
        RegisterSessionFacade(dispatcher, processAccountLogin, {RequireLoginMarksMet, RecordPasswordChange});
    };
    return {
        {.migrations = CoreMigrations, .registerFacades = registerSession, .addDemoData = AddFoundationDemoData},
        {.registerFacades = RegisterAdminSessionLogFacade, .addDemoData = AddAdminSessionLogDemoData},
        {.registerFacades = RegisterAdminEventFacade, .addDemoData = AddAdminEventDemoData},
        {.migrations = TermMigrations, .registerFacades = RegisterAdminTermFacade},
        {.migrations = PatientMigrations, .registerFacades = RegisterPatientFacades, .addDemoData = AddPatientDemoData},
        {.migrations = AdminZipCodeMigrations, .registerFacades = RegisterAdminZipCodeFacade},
        {.migrations = AdminCodeNumberMigrations, .registerFacades = RegisterAdminCodeNumberFacade},
        {.registerFacades = RegisterPatientAttributesContainerFacade},
        {.migrations = FrameSetMigrations, .registerFacades = RegisterFrameSetFacade},
        {.migrations = SettingsMigrations, .registerFacades = RegisterSettingsFacade},
        {.registerFacades = RegisterAdminSettingsFacades},
        {.migrations = AdminShareMigrations, .registerFacades = RegisterAdminShareFacade, .addDemoData = AddAdminShareDemoData},
        {.migrations = AdminSignMigrations, .registerFacades = RegisterAdminSignFacade, .addDemoData = AddAdminSignDemoData},
        {.migrations = IncidentMigrations, .registerFacades = RegisterIncidentFacade},
        {.migrations = AdminErrorLogMigrations,
         .registerFacades = RegisterAdminErrorLogFacade,
         .addDemoData = AddAdminErrorLogDemoData},
        {.migrations = DataRowMigrations, .registerFacades = RegisterDataRowFacades, .addDemoData = AddDemoNoteDemoData},
        {.migrations = JournalMigrations, .registerFacades = RegisterJournalFacadeOnJournalModules},
        {.migrations = ReportMigrations, .registerFacades = RegisterReportFacade, .addDemoData = AddReportDemoData},
        {.migrations = JournalAccessLogMigrations,
         .registerFacades = RegisterJournalAccessLogFacade,
         .addDemoData = AddJournalAccessLogDemoData},
        {.migrations = AdminJournalAccessLogMigrations,
         .registerFacades = RegisterAdminJournalAccessLogFacade,
         .addDemoData = AddAdminJournalAccessLogDemoData},
        {.migrations = ClassAdminMigrations, .registerFacades = RegisterClassAdminFacade, .addDemoData = AddClassAdminDemoData},
        {.migrations = ExternalPrintoutMigrations,
         .registerFacades = RegisterExternalPrintoutFacade,
         .addDemoData = AddExternalPrintoutDemoData},
        {.migrations = IntSrvMigrations, .registerFacades = RegisterIntSrvFacade, .addDemoData = AddIntSrvDemoData},
        {.migrations = CaseBookMemoMigrations,
         .registerFacades = RegisterCaseBookMemoFacade,
         .addDemoData = AddCaseBookMemoDemoData},
        {.migrations = AddressMigrations, .registerFacades = RegisterAddressFacade, .addDemoData = AddAddressDemoData},
        {.migrations = SchoolMigrations, .addDemoData = AddSchoolDemoData},
        {.addDemoData = AddPupilImportDemoData},
        {.migrations = SmsMigrations, .registerFacades = RegisterSmsFacade, .addDemoData = AddSmsDemoData},
        {.migrations = CardReadMigrations, .registerFacades = RegisterCardReadFacade, .addDemoData = AddCardReadDemoData},
        {.migrations = DocumentMigrations, .registerFacades = RegisterDocumentFacade, .addDemoData = AddDocumentDemoData},
        {.migrations = RadiologyMigrations, .registerFacades = RegisterRadiologyFacade, .addDemoData = AddRadiologyDemoData},
        {.registerFacades = RegisterAdminRadiologyFacade},
        {.migrations = DictationMigrations, .registerFacades = RegisterDictateFacade, .addDemoData = AddDictationDemoData},
        {.migrations = CommunicationMigrations, .registerFacades = RegisterCommunicationFacadeOnDataRows},
        {.migrations = PlannerMigrations, .registerFacades = RegisterPlannerFacades, .addDemoData = AddPlannerDemoData},
        {.migrations = AdminTmMigrations, .registerFacades = RegisterAdminTmFacades, .addDemoData = AddAdminTmDemoData},
        {.migrations = PrescriptionMigrations,
         .registerFacades = RegisterPrescriptionFacades,
         .addDemoData = AddPrescriptionDemoData},
        {.migrations = PlannerCancelMigrations,
         .registerFacades = RegisterTmClientHistoryFacade,
         .addDemoData = AddCancelReasonDemoData},
        {.migrations = CasebookImportMigrations, .registerFacades = RegisterJournalExportFacadeOnDataRows},
        {.migrations = PrescTemplatesMigrations,
         .registerFacades = RegisterPrescSVTemplatesFacade,
         .addDemoData = AddPrescTemplatesDemoData},
        {.migrations = PrescriptionDkMigrations,
         .registerFacades = RegisterPrescDkFacade,
         .addDemoData = AddPrescriptionDkDemoData},
        {.migrations = AdminPrescMigrations, .registerFacades = RegisterAdminPrescFacades, .addDemoData = AddAdminPrescDemoData},
        {.migrations = AtcCodeMigrations, .registerFacades = RegisterAtcCodeFacade, .addDemoData = AddAtcCodeDemoData},
        {.registerFacades = RegisterAdminAtcCodeFacade},
        {.migrations = PrescIntMigrations, .registerFacades = RegisterPrescIntFacade, .addDemoData = AddPrescIntDemoData},
        {.migrations = TimeSerieMigrations, .registerFacades = RegisterTimeSerieFacade, .addDemoData = AddTimeSerieDemoData},
        {.migrations = LabMigrations, .registerFacades = RegisterLabFacade, .addDemoData = AddLabDemoData},
        {.registerFacades = RegisterAdminLabFacade},
        // Received after the laboratories are registered, so their results come from register senders.
        {.addDemoData = AddCommunicationDemoData},
        {.registerFacades = RegisterSickListFacade, .addDemoData = AddSickListDemoData},
        {.migrations = WarningMigrations, .registerFacades = RegisterWarningFacade, .addDemoData = AddWarningDemoData},
        {.migrations = ReportPluginMigrations,
         .registerFacades = RegisterReportPluginFacade,
         .addDemoData = AddReportPluginDemoData},
        {.migrations = AdminReportPluginMigrations, .registerFacades = RegisterAdminReportPluginFacade},
        {.migrations = VaccinationMigrations,
         .registerFacades = RegisterVaccinationFacade,
         .addDemoData = AddVaccinationDemoData},
        {.migrations = WebBrowserMigrations, .registerFacades = RegisterWebBrowserFacade, .addDemoData = AddWebBrowserDemoData},
        {.migrations = AdminExtModuleMigrations, .registerFacades = RegisterAdminExtModuleFacade},
        {.migrations = AdminTermMigrations,
         .registerFacades = RegisterAdminTermAdministration,
         .addDemoData = AddAdminTermDemoData},
        {.registerFacades = RegisterAdminCBTemplateFacade},
        {.registerFacades = RegisterAdminMeasurementTemplateFacade},
        {.registerFacades = RegisterAdminDocGroupFacade},
        {.migrations = AdminDocTypeMigrations, .registerFacades = RegisterAdminDocTypeFacade},
        {.migrations = NoteMigrations, .registerFacades = RegisterNoteFacade, .addDemoData = AddNoteDemoData},
        {.migrations = ToDoMigrations, .registerFacades = RegisterToDoFacadeOnJournalModules, .addDemoData = AddToDoDemoData},
        {.migrations = CpsMigrations, .registerFacades = RegisterCpsFacade},
        {.migrations = AdminSILMigrations, .registerFacades = RegisterAdminSILFacade},
        {.migrations = ContactMigrations, .registerFacades = RegisterContactFacade, .addDemoData = AddContactDemoData},
        {.migrations = DiagnoseMigrations, .registerFacades = RegisterDiagnoseFacade, .addDemoData = AddDiagnoseDemoData},
        {.migrations = AdminDiaListMigrations,
         .registerFacades = RegisterAdminDiaListFacade,
         .addDemoData = AddAdminDiaListDemoData},
        {.migrations = StatusCheckMigrations,
         .registerFacades = RegisterStatusCheckFacade,
         .addDemoData = AddStatusCheckDemoData},
        {.registerFacades = RegisterAdminStatusCheckFacade, .addDemoData = AddAdminStatusCheckDemoData},
        {.registerFacades = RegisterAdminTimeSerieFacade},
        {.migrations = OccasionTemplateMigrations,
         .registerFacades = RegisterOccasionTemplateFacade,
         .addDemoData = AddOccasionTemplateDemoData},
        {.migrations = AccidentMigrations, .registerFacades = RegisterAccidentFacade, .addDemoData = AddAccidentDemoData},
        {.migrations = SickLeaveLvMigrations,
         .registerFacades = RegisterSickLeaveLvFacade,
         .addDemoData = AddSickLeaveLvDemoData},
        {.migrations = TalonLvMigrations, .registerFacades = RegisterTalonLvFacade, .addDemoData = AddTalonLvDemoData},
        {.migrations = MeasurementMigrations,
         .registerFacades = RegisterMeasurementFacade,
         .addDemoData = AddMeasurementDemoData},
        // The documents' reads of the diagnoses and measurements.
        {.registerFacades = RegisterDocumentClinicalFacade},
        {.migrations = SymbolMigrations, .registerFacades = RegisterSymbolFacade, .addDemoData = AddSymbolDemoData},
        {.registerFacades = RegisterAdminSymbolListFacade},
        {.registerFacades = RegisterSummaryFacade, .addDemoData = AddSummaryDemoData},
        {.migrations = AttentionMigrations, .registerFacades = RegisterAttentionFacade, .addDemoData = AddAttentionDemoData},
        {.migrations = MeasureMigrations, .registerFacades = RegisterMeasureFacade, .addDemoData = AddMeasureDemoData},
        {.registerFacades = RegisterAdminJournalBindingFacades, .addDemoData = AddAdminJournalBindingDemoData},
        {.registerFacades = RegisterAdminMeasureFacade},
        {.registerFacades = RegisterAdminDrugDosageFacade},
        {.registerFacades = RegisterAdminReportFacade},
        {.registerFacades = RegisterAdminPrescListFacade},
        {.registerFacades = RegisterAdminAidProvRegFacade},
        {.registerFacades = RegisterAdminVaccineFacade},
        {.migrations = GrowthMigrations, .registerFacades = RegisterGrowthFacade, .addDemoData = AddGrowthDemoData},
        {.addDemoData = AddHeredityDemoData},
        {.migrations = HealthIssueMigrations,
         .registerFacades = RegisterHealthIssueFacades,
         .addDemoData = AddHealthIssueDemoData},
        {.addDemoData = AddNutritionDemoData},
        {.migrations = MedicalAdviceMigrations,
         .registerFacades = RegisterMedicalAdviceFacade,
         .addDemoData = AddMedicalAdviceDemoData},
        {.migrations = ChildDevelopmentMigrations,
         .registerFacades = RegisterChildDevelopmentFacade,
         .addDemoData = AddChildDevelopmentDemoData},
        {.migrations = CasePlanMigrations, .registerFacades = RegisterCasePlanFacade, .addDemoData = AddCasePlanDemoData},
        {.registerFacades = RegisterAttestationFacadeOnDataRows, .addDemoData = AddAttestationDemoData},
        {.registerFacades = RegisterDraftFacadeOnDataRows, .addDemoData = AddDraftDemoData},
        {.migrations = AidProvMigrations, .registerFacades = RegisterAidProvFacade, .addDemoData = AddAidProvDemoData},
        {.migrations = AbsenceMigrations, .registerFacades = RegisterAbsenceFacade, .addDemoData = AddAbsenceDemoData},
        {.migrations = ChildCareMigrations, .registerFacades = RegisterChildCareFacade, .addDemoData = AddChildCareDemoData},
        {.migrations = InPatientMigrations,
         .registerFacades = RegisterInPatientFacadeOnJournalModules,
         .addDemoData = AddInPatientDemoData},
        {.migrations = AdminInPatientMigrations, .registerFacades = RegisterAdminInPatientFacade},
        {.migrations = EconomyMigrations, .registerFacades = RegisterEconomyFacade, .addDemoData = AddEconomyDemoData},
        // The summation export plug-in and the file export of the economy module naming it.
        {.addDemoData = AddSummationExportDemoData},
        {.migrations = InventoryMigrations, .registerFacades = RegisterInventoryAdminFacade, .addDemoData = AddInventoryDemoData},
        {.migrations = EDkMigrations, .registerFacades = RegisterEDkClientFacade, .addDemoData = AddEDkDemoData},
        {.registerFacades = RegisterEDkAdminFacade},
        {.migrations = GroupMigrations, .registerFacades = RegisterGroupFacade, .addDemoData = AddGroupDemoData},
        {.addDemoData = AddAudiometryDemoData},
        {.addDemoData = AddOptometryDemoData},
        {.registerFacades = RegisterOftamologyFacade, .addDemoData = AddOftamologyDemoData},
        {.migrations = DrawMigrations, .registerFacades = RegisterDrawFacade, .addDemoData = AddDrawDemoData},
        {.registerFacades = RegisterAdminDrawFacade},
        {.migrations = MailMigrations,
         .registerFacades = RegisterMailFacadeOnJournalModules,
         .addDemoData = AddMailDemoDataOnJournalModules},
        {.migrations = DemoNoteModuleIdMigrations},
        {.migrations = AdminUserMigrations, .registerFacades = RegisterAdminUserFacade, .addDemoData = AddAdminUserDemoData},
        {.registerFacades = RegisterAdminPasswordPolicyFacade},
        {.migrations = AdminUnitMigrations, .registerFacades = RegisterAdminUnitFacade},
        {.migrations = AdminJournalTypeMigrations, .registerFacades = RegisterAdminJournalTypeFacade},
        {.migrations = AdminAccessLevelMigrations, .registerFacades = RegisterAdminAccessLevelFacades},
        {.migrations = AdminTmAccessMigrations},
        {.migrations = AdminReportPluginAccessMigrations, .addDemoData = AddAdminReportPluginAccessDemoData},
        {.registerFacades = RegisterAdminTmAccessFacade},
        {.addDemoData = AddFurtherEconomyDemoData},
        {.addDemoData = AddFurtherInventoryDemoData},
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

QList<DataRowEngine> ServerCasebookEngines()
{
    return DataRowEngines() + QList<DataRowEngine>{CaseBookNoteEngine()};
}

QList<DataRowModule> ServerJournalModules()
{
    return ServerDataRowModules() << CaseBookNoteEngine().Module() << DocumentEngine().Module() << MedicationEngine().Module()
                                  << PrescriptionEngine().Module() << PrescriptionDkEngine().Module()
                                  << PrescriptionDkFormEngine().Module() << PrescIntEngine().Module() << LabOrderEngine().Module()
                                  << LabResultEngine().Module() << ChildDevelopmentEngine().Module();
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
