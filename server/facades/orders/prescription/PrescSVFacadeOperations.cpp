/*
 * Binds the operations of the co-classes PrescSV, PrescSVWatch and AidProv to the functions that
 * answer them. Registration runs once through RegisterPrescriptionFacades; after that the
 * dispatcher calls the handlers, most of which live in other modules, while small lambdas add the
 * arguments that a caller does not send. Rows of several kinds share one id space here, so signing
 * and the medication test first find out which table a row belongs to. Engines from other areas
 * join the signing through a list kept in this file.
 */
#include "PrescSVFacadeOperations.h"

#include "AidProvisions.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "Medications.h"
#include "PrescSVWatchFacade.h"
#include "PrescriptionOperations.h"
#include "PrescriptionRows.h"
#include "PrescriptionSettingsLookups.h"
#include "PrescriptionWatch.h"
#include "Prescriptions.h"
#include "SessionFacadeOperations.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qor {

namespace {

using namespace PrescSVFacade;

// The tables whose rows PrescSV answers for. Pointers are enough, since both tables are
// function-level statics that stay at one address.
const QList<const DataRowTable*>& PrescSVTables()
{
    static const QList<const DataRowTable*> tables = {&MedicationTable(), &PrescriptionTable()};
    return tables;
}

bool IsMedicationRow(CallContext& context, int dataRowId)
{
    // Compares addresses, not contents: MedicationTable() returns the same object that the list
    // points to. A second table built from the same module would not compare equal.
    return &ReadableTableOf(context, dataRowId, PrescSVTables()) == &MedicationTable();
}

// Holds pointers without owning them, so an added engine must live as long as the dispatcher may
// call SignPrescSVRow. As a static inside a function the list exists as soon as the first area
// adds to it. Additions belong to registration, before calls walk the list.
std::vector<const DataRowEngine*>& OtherSignedEngines()
{
    static std::vector<const DataRowEngine*> engines;
    return engines;
}

// Tries the added engines first, matching the row's table name against each engine's module, and
// falls back to the module's own two engines. The order matters: PrescSVTables() does not hold the
// added tables, so IsMedicationRow could not place such a row.
void SignPrescSVRow(CallContext& context, int dataRowId, int version)
{
    const QString moduleTable = PrescriptionRows::ModuleTableOf(context.Db(), dataRowId);
    for (const DataRowEngine* engine : OtherSignedEngines())
        if (engine->Module().table == moduleTable) {
            engine->SignDataRow(context, dataRowId, version);
            // One engine signs a row; without the return the row would go on to the medication or
            // prescription engine as well.
            return;
        }
    if (IsMedicationRow(context, dataRowId))
        MedicationEngine().SignDataRow(context, dataRowId, version);
    else
        PrescriptionEngine().SignDataRow(context, dataRowId, version);
}

void RegisterMedications(Dispatcher& dispatcher)
{
    RegisterDataRowReads(dispatcher, MedicationEngine(), {NewMedication, GetMedication, GetMedicationVersion, GetMedications});
    // The date is read inside the lambda, so the current drugs follow the day of the call and not
    // the day the server started.
    dispatcher.Register(GetCurrentDrugs, FacadeCaller::UnitData, [](CallContext& context, int patientId, int journalTypeId) {
        return Medications::Current(SwedishMedicationRows(), context, patientId, journalTypeId, Now().date());
    });
    RegisterMedicationChanges(dispatcher, SwedishMedicationRows(), {SaveMedication, DiscontinueMedication, SaveDoseChange});
    dispatcher.Register(GetDoseHistory, FacadeCaller::UnitData,
                        [](CallContext& context, int patientId, int journalTypeId, int dataRowId) {
                            return Medications::DoseHistory(SwedishMedicationRows(), DoseHistoryFields(), context, patientId,
                                                            journalTypeId, dataRowId);
                        });
}

void RegisterPrescriptions(Dispatcher& dispatcher)
{
    RegisterDrugLineForm(dispatcher, PrescriptionForm(),
                         {NewPrescription, GetPrescription, GetPrescriptionVersion, SavePrescription});
    dispatcher.Register(GetPrescriptionLines, FacadeCaller::UnitData, Prescriptions::Lines);
    dispatcher.Register(GetPrescriptionsOfMedication, FacadeCaller::UnitData, Prescriptions::OfMedication);
    // Takes a table object of its own, apart from PrescriptionTable(). The DataRowMsgOut is a
    // temporary that ends with this statement, which is why the table comes under shared
    // ownership.
    DataRowMsgOut(std::make_shared<const DataRowTable>(PrescriptionModule())).Register(dispatcher);
}

void RegisterPrescSV(Dispatcher& dispatcher)
{
    RegisterMedications(dispatcher);
    RegisterPrescriptions(dispatcher);
    dispatcher.Register(GetServerList, FacadeCaller::AnyUser, PrescriptionSettings::ServerList);
    // Signing goes through SignPrescSVRow, not straight to an engine, because the caller sends a
    // row id without saying what kind of row it is.
    dispatcher.Register(SignDataRow, FacadeCaller::UnitData, SignPrescSVRow);
    dispatcher.Register(IsMedication, FacadeCaller::UnitData, IsMedicationRow);
    RegisterLookups(dispatcher, {GetMessageReceivers, GetPatientWarnings, GetPatientAttentions});
    dispatcher.Register(GetDosageCodes, FacadeCaller::AnyUser, PrescriptionSettings::DosageCodes);
    dispatcher.Register(PrescSVFacade::GetPatientSettings, FacadeCaller::UnitData, PrescriptionSettings::PatientSettings);
    // The dispatcher delivers the data set behind a pointer type, while the handler takes the
    // DataSet itself.
    dispatcher.Register(SavePatientSettings, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& settings) {
        PrescriptionSettings::SavePatientSettings(context, *settings);
    });
    dispatcher.Register(PrescSVFacade::GetPrescriberSettings, FacadeCaller::AnyUser, PrescriptionSettings::PrescriberSettings);
    dispatcher.Register(CheckUserPassword, FacadeCaller::AnyUser,
                        [](CallContext& context, const QString& userName, const QString& password) {
                            return ConfirmSessionUserPassword(context, QStringLiteral("CheckUserPassword"), userName, password);
                        });
    // Looks the row up among the medication and prescription tables and passes the co-class name
    // along; AidProv does the same with its own table and name.
    dispatcher.Register(PrescSVFacade::GetSentVersions, FacadeCaller::UnitData, [](CallContext& context, int dataRowId) {
        return SentVersionsOf(context, dataRowId, PrescSVTables(), PrescSVFacade::kCoClass);
    });
}

// The operations are written with their namespace because names such as GetPrescriptionLines and
// SignDataRow exist in PrescSVFacade too, which is open in this file. Signing from the watch list
// has its own handler and does not see the engines added through AddPrescSVSignedEngine.
void RegisterPrescSVWatch(Dispatcher& dispatcher)
{
    namespace watch = PrescSVWatchFacade;
    dispatcher.Register(watch::GetWatchList, FacadeCaller::UnitData, PrescriptionWatch::WatchList);
    dispatcher.Register(watch::GetPharmacyCounts, FacadeCaller::UnitData, PrescriptionWatch::PharmacyCounts);
    dispatcher.Register(watch::GetPrescriptionLines, FacadeCaller::UnitData, PrescriptionWatch::PrescriptionLines);
    dispatcher.Register(watch::GetAidLines, FacadeCaller::UnitData, PrescriptionWatch::AidFormLines);
    dispatcher.Register(watch::SetPrescriptionHandled, FacadeCaller::UnitData, PrescriptionWatch::SetPrescriptionHandled);
    dispatcher.Register(watch::SetAidHandled, FacadeCaller::UnitData, PrescriptionWatch::SetAidHandled);
    dispatcher.Register(watch::SignDataRow, FacadeCaller::UnitData, PrescriptionWatch::SignDataRow);
}

void RegisterAidProv(Dispatcher& dispatcher)
{
    namespace aid = AidProvFacade;
    dispatcher.Register(aid::GetAidProvision, FacadeCaller::UnitData, AidProvisions::Get);
    // Patient and prescriber settings are answered by the same functions as in PrescSV, so a
    // change to either reaches both co-classes.
    dispatcher.Register(aid::GetPatientSettings, FacadeCaller::UnitData, PrescriptionSettings::PatientSettings);
    dispatcher.Register(aid::GetPrescriberSettings, FacadeCaller::AnyUser, PrescriptionSettings::PrescriberSettings);
    dispatcher.Register(aid::GetSentVersions, FacadeCaller::UnitData, [](CallContext& context, int dataRowId) {
        static const QList<const DataRowTable*> tables = {&AidProvisionTable()};
        return SentVersionsOf(context, dataRowId, tables, aid::kCoClass);
    });
    DataRowMsgOut(std::make_shared<const DataRowTable>(aid::AidProvisionModule())).Register(dispatcher);
}

} // namespace

// Engines are told apart by address: adding the same object twice changes nothing, while two
// objects for one table would both be listed and the first would sign.
void AddPrescSVSignedEngine(const DataRowEngine& engine)
{
    std::vector<const DataRowEngine*>& engines = OtherSignedEngines();
    if (std::find(engines.begin(), engines.end(), &engine) == engines.end())
        engines.push_back(&engine);
}

void RegisterPrescriptionFacades(Dispatcher& dispatcher)
{
    RegisterPrescSV(dispatcher);
    RegisterPrescSVWatch(dispatcher);
    RegisterAidProv(dispatcher);
}

} // namespace qor
