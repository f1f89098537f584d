/*
 * Connects the operations of the prescription, watch list and aid provision facades to the code
 * that carries them out, by registering a handler for each with the dispatcher. Most handlers only
 * adapt arguments and pass the call on. Operations that take just a row id first look up which
 * module table holds the row, and that choice decides the engine or the refusal. Signing also
 * consults a process-wide list of engines that other code can extend. That list is read when a row
 * is signed, so an engine may be added before or after the handlers are registered.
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
#include "PrescriptionRows.h"
#include "PrescriptionSettings.h"
#include "PrescriptionWatch.h"
#include "Prescriptions.h"
#include "SessionFacadeOperations.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qor {

namespace {

using namespace PrescSVFacade;

// The newest version of a row of one of the tables, readable by the caller; 250 for a row of
// none of them.
const DataRowTable& ReadableTableOf(CallContext& context, int dataRowId, const QList<const DataRowTable*>& tables)
{
    // The module table name is looked up once and compared with the candidates. A row that exists
    // but belongs to a table outside the list ends in the same not-found error as an unknown id.
    const QString moduleTable = PrescriptionRows::ModuleTableOf(context.Db(), dataRowId);
    for (const DataRowTable* table : tables) {
        if (table->Module().table != moduleTable)
            continue;
        // The rights check runs before the table is answered, so callers learn the kind of a row
        // only if they may read it.
        RequireReadable(context, *table->Newest(context.Db(), dataRowId));
        return *table;
    }
    throw DataRowNotFound();
}

// Holds the addresses of the shared table objects, not copies, which is what lets IsMedicationRow
// recognise the medication table by address.
const QList<const DataRowTable*>& PrescSVTables()
{
    static const QList<const DataRowTable*> tables = {&MedicationTable(), &PrescriptionTable()};
    return tables;
}

// Answers false only for a readable prescription row. A row of neither table raises not found, and
// one the caller may not read is refused, so false never stands for an unknown id.
bool IsMedicationRow(CallContext& context, int dataRowId)
{
    return &ReadableTableOf(context, dataRowId, PrescSVTables()) == &MedicationTable();
}

// The list holds plain pointers and owns nothing, so an added engine must live as long as rows can
// be signed. It is created on first use, which lets other code add engines at any time during
// start-up.
std::vector<const DataRowEngine*>& OtherSignedEngines()
{
    static std::vector<const DataRowEngine*> engines;
    return engines;
}

// Picks the engine by the row's module table. The added engines are tried first, because
// IsMedicationRow knows just the two tables of this facade and would raise not found for their
// rows.
void SignPrescSVRow(CallContext& context, int dataRowId, int version)
{
    const QString moduleTable = PrescriptionRows::ModuleTableOf(context.Db(), dataRowId);
    for (const DataRowEngine* engine : OtherSignedEngines())
        if (engine->Module().table == moduleTable) {
            engine->SignDataRow(context, dataRowId, version);
            // Ends the call once the matching engine has signed, so the row is not looked up again
            // below.
            return;
        }
    // IsMedicationRow throws for a row of neither table, so the else branch is reached by
    // prescription rows alone.
    if (IsMedicationRow(context, dataRowId))
        MedicationEngine().SignDataRow(context, dataRowId, version);
    else
        PrescriptionEngine().SignDataRow(context, dataRowId, version);
}

FacadeDataSet SentVersionsOf(CallContext& context, int dataRowId, const QList<const DataRowTable*>& tables,
                             const FacadeCoClass& coClass)
{
    // Called for its checks; the table it answers is not needed. It throws for a row outside the
    // given tables or one the caller may not read, before any sent version is looked up.
    ReadableTableOf(context, dataRowId, tables);
    // The class name is passed along with the row id, so each facade asks for sent versions under
    // its own name.
    return PrescriptionRows::SentVersions(context.Db(), QString::fromLatin1(coClass.name), dataRowId);
}

void RegisterMedications(Dispatcher& dispatcher)
{
    // The handlers outlive this function. Capturing the engine by reference works because it is a
    // static object and not a local one.
    const DataRowEngine& medications = MedicationEngine();
    dispatcher.Register(NewMedication, [&medications](CallContext&) { return medications.NewRecordset(); });
    dispatcher.Register(GetMedication, [&medications](CallContext& context, int dataRowId) {
        return medications.GetDataRow(context, dataRowId);
    });
    dispatcher.Register(GetMedicationVersion, [&medications](CallContext& context, int dataRowId, int version) {
        return medications.GetDataRowVersion(context, dataRowId, version);
    });
    dispatcher.Register(GetMedications, [&medications](CallContext& context, int patientId, int journalTypeId) {
        return medications.GetDataRows(context, patientId, journalTypeId);
    });
    // Today is taken from the server's clock at each call, so the list follows the change of day
    // without a new registration.
    dispatcher.Register(GetCurrentDrugs, [](CallContext& context, int patientId, int journalTypeId) {
        return Medications::Current(SwedishMedicationRows(), context, patientId, journalTypeId, Now().date());
    });
    // The data set arrives as a handle and is unwrapped here, since the medication operations take
    // a plain DataSet reference.
    dispatcher.Register(SaveMedication, [](CallContext& context, const FacadeDataSet& medication) {
        return Medications::Save(SwedishMedicationRows(), context, *medication);
    });
    // The care provider the client names is not stored: the session's user ended the medication.
    dispatcher.Register(DiscontinueMedication, [](CallContext& context, int dataRowId, int version, int /*careLiable*/,
                                                  const QDateTime& canceledDate, const QString& comment) {
        Medications::Discontinue(SwedishMedicationRows(), context, dataRowId, version, canceledDate, comment);
    });
    dispatcher.Register(SaveDoseChange, [](CallContext& context, const FacadeDataSet& medication, int oldDataRowId) {
        return Medications::SaveDoseChange(SwedishMedicationRows(), context, *medication, oldDataRowId);
    });
    // The fields of the answer are chosen here; each must exist in the medication table's layout,
    // where DoseHistory looks it up by name.
    dispatcher.Register(GetDoseHistory, [](CallContext& context, int patientId, int journalTypeId, int dataRowId) {
        return Medications::DoseHistory(SwedishMedicationRows(), DoseHistoryFields(), context, patientId,
                                        journalTypeId, dataRowId);
    });
}

void RegisterPrescriptions(Dispatcher& dispatcher)
{
    dispatcher.Register(NewPrescription, [](CallContext&) { return Prescriptions::New(); });
    dispatcher.Register(GetPrescription, Prescriptions::Get);
    dispatcher.Register(GetPrescriptionVersion, Prescriptions::GetVersion);
    // Three data sets arrive in one call and are handed on together, so that Prescriptions::Save
    // handles the prescription with its drugs and articles as one operation.
    dispatcher.Register(SavePrescription, [](CallContext& context, const FacadeDataSet& prescription,
                                             const FacadeDataSet& drugs, const FacadeDataSet& articles) {
        return Prescriptions::Save(context, *prescription, *drugs, *articles);
    });
    dispatcher.Register(GetPrescriptionLines, Prescriptions::Lines);
    dispatcher.Register(GetPrescriptionsOfMedication, Prescriptions::OfMedication);
    // Uses a table object of its own, separate from the one PrescriptionTable() answers. Code that
    // compares table addresses must not expect the two to be equal.
    DataRowMsgOut(std::make_shared<const DataRowTable>(PrescriptionModule())).Register(dispatcher);
}

// Registers the medication and prescription handlers together with those that span both kinds of
// row, such as signing and sent versions.
void RegisterPrescSV(Dispatcher& dispatcher)
{
    RegisterMedications(dispatcher);
    RegisterPrescriptions(dispatcher);
    dispatcher.Register(GetServerList, PrescriptionSettings::ServerList);
    dispatcher.Register(SignDataRow, SignPrescSVRow);
    dispatcher.Register(IsMedication, IsMedicationRow);
    dispatcher.Register(GetPatientWarnings, PrescriptionSettings::PatientWarnings);
    dispatcher.Register(GetPatientAttentions, PrescriptionSettings::PatientAttentions);
    dispatcher.Register(GetDosageCodes, PrescriptionSettings::DosageCodes);
    dispatcher.Register(GetMessageReceivers, PrescriptionSettings::MessageReceivers);
    // The facade is spelled out because AidProvFacade has an operation of the same name;
    // RegisterAidProv connects that one to the same function.
    dispatcher.Register(PrescSVFacade::GetPatientSettings, PrescriptionSettings::PatientSettings);
    dispatcher.Register(SavePatientSettings, [](CallContext& context, const FacadeDataSet& settings) {
        PrescriptionSettings::SavePatientSettings(context, *settings);
    });
    dispatcher.Register(PrescSVFacade::GetPrescriberSettings, PrescriptionSettings::PrescriberSettings);
    dispatcher.Register(CheckUserPassword, [](CallContext& context, const QString& userName, const QString& password) {
        return ConfirmSessionUserPassword(context, QStringLiteral("CheckUserPassword"), userName, password);
    });
    // Accepts medication and prescription rows alike, while the aid provision counterpart accepts
    // only its own rows.
    dispatcher.Register(PrescSVFacade::GetSentVersions, [](CallContext& context, int dataRowId) {
        return SentVersionsOf(context, dataRowId, PrescSVTables(), PrescSVFacade::kCoClass);
    });
}

// Some names, such as GetPrescriptionLines and SignDataRow, also exist in PrescSVFacade. The alias
// keeps them apart; without the prefix the wrong facade's operation could be meant.
void RegisterPrescSVWatch(Dispatcher& dispatcher)
{
    namespace watch = PrescSVWatchFacade;
    dispatcher.Register(watch::GetWatchList, PrescriptionWatch::WatchList);
    dispatcher.Register(watch::GetPharmacyCounts, PrescriptionWatch::PharmacyCounts);
    dispatcher.Register(watch::GetPrescriptionLines, PrescriptionWatch::PrescriptionLines);
    dispatcher.Register(watch::GetAidLines, PrescriptionWatch::AidFormLines);
    dispatcher.Register(watch::SetPrescriptionHandled, PrescriptionWatch::SetPrescriptionHandled);
    dispatcher.Register(watch::SetAidHandled, PrescriptionWatch::SetAidHandled);
    // Goes to the watch list's own signing function and not to SignPrescSVRow, so a change to the
    // engine choice there does not reach this operation.
    dispatcher.Register(watch::SignDataRow, PrescriptionWatch::SignDataRow);
}

// Shares the patient and prescriber settings functions with the prescription facade, so a change
// to either function affects both facades.
void RegisterAidProv(Dispatcher& dispatcher)
{
    namespace aid = AidProvFacade;
    dispatcher.Register(aid::GetAidProvision, AidProvisions::Get);
    dispatcher.Register(aid::GetPatientSettings, PrescriptionSettings::PatientSettings);
    dispatcher.Register(aid::GetPrescriberSettings, PrescriptionSettings::PrescriberSettings);
    dispatcher.Register(aid::GetSentVersions, [](CallContext& context, int dataRowId) {
        // Built at the first call and reused afterwards. With this single table, a medication or
        // prescription id is answered as not found here.
        static const QList<const DataRowTable*> tables = {&AidProvisionTable()};
        return SentVersionsOf(context, dataRowId, tables, aid::kCoClass);
    });
    DataRowMsgOut(std::make_shared<const DataRowTable>(aid::AidProvisionModule())).Register(dispatcher);
}

} // namespace

// Adding the same engine object again has no effect. Engines are compared by address, so two
// objects for the same module would both be kept, and SignPrescSVRow would use the one added
// first.
void AddPrescSVSignedEngine(const DataRowEngine& engine)
{
    std::vector<const DataRowEngine*>& engines = OtherSignedEngines();
    if (std::find(engines.begin(), engines.end(), &engine) == engines.end())
        engines.push_back(&engine);
}

// The one entry point for the handlers of all three facades; the dispatcher is passed through to
// each group in turn.
void RegisterPrescriptionFacades(Dispatcher& dispatcher)
{
    RegisterPrescSV(dispatcher);
    RegisterPrescSVWatch(dispatcher);
    RegisterAidProv(dispatcher);
}

} // namespace qor
