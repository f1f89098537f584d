/*
 * Connects the operations of the Danish prescription facade to the code that carries them out,
 * giving each one the kind of caller it admits. Prescriptions and prescription forms are two sorts
 * of data rows with their own tables and engines. Operations that get a bare DataRowID of either
 * sort first find out which table holds it, and check read access on the way. The handlers are
 * thin: rules for medications, forms and settings lie in the functions they forward to, some of
 * which also serve the PrescSV module.
 */
#include "PrescDkFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "Medications.h"
#include "PrescDkForms.h"
#include "PrescDkSettings.h"
#include "PrescSVFacadeOperations.h"
#include "PrescDkRows.h"
#include "PrescriptionRows.h"
#include "PrescriptionSettingsLookups.h"

#include <memory>

namespace qor {

namespace {

using namespace PrescDkFacade;

// Whether the row is a prescription row (else a form) the caller may read; 250 for neither.
bool IsPrescriptionRow(CallContext& context, int dataRowId)
{
    // The id alone does not tell what sort of row it is, so the name of the table holding it is
    // compared with the tables of the two modules.
    const QString moduleTable = PrescriptionRows::ModuleTableOf(context.Db(), dataRowId);
    for (const DataRowTable* table : {&PrescriptionDkTable(), &PrescriptionDkFormTable()}) {
        if (table->Module().table != moduleTable)
            continue;
        // Checked before the answer is given, so a caller who may not read the row does not learn
        // its sort either.
        RequireReadable(context, *table->Newest(context.Db(), dataRowId));
        return table == &PrescriptionDkTable();
    }
    // Reached for an id that belongs to some other module as well as for one that does not exist;
    // the caller cannot tell the two apart.
    throw DataRowNotFound();
}

// Besides choosing the engine, this brings the read check and the error of IsPrescriptionRow with
// it.
const DataRowEngine& EngineOf(CallContext& context, int dataRowId)
{
    return IsPrescriptionRow(context, dataRowId) ? PrescriptionDkEngine() : PrescriptionDkFormEngine();
}

void RegisterPrescriptionRows(Dispatcher& dispatcher)
{
    // The handlers below capture this engine by reference, so it has to live as long as the
    // dispatcher can call them.
    const DataRowEngine& rows = PrescriptionDkEngine();
    dispatcher.Register(GetNewPrescription, FacadeCaller::AnyUser, [&rows](CallContext&) { return rows.NewRecordset(); });
    dispatcher.Register(GetPrescription, FacadeCaller::UnitData,
                        [&rows](CallContext& context, int dataRowId) { return rows.GetDataRow(context, dataRowId); });
    dispatcher.Register(GetPrescriptionVersion, FacadeCaller::UnitData,
                        [&rows](CallContext& context, int dataRowId, int version) {
                            return rows.GetDataRowVersion(context, dataRowId, version);
                        });
    dispatcher.Register(GetPrescriptions, FacadeCaller::UnitData,
                        [&rows](CallContext& context, int patientId, int journalTypeId) {
                            return rows.GetDataRows(context, patientId, journalTypeId);
                        });
    dispatcher.Register(GetCurrentDrugs, FacadeCaller::UnitData, [](CallContext& context, int patientId, int journalTypeId) {
        // Now() is evaluated at each call, not at registration, so what counts as current follows
        // the date on a server that runs for days.
        return Medications::Current(DanishPrescriptionRows(), context, patientId, journalTypeId, Now().date());
    });
    // The saving rules are those of Medications; DanishPrescriptionRows() tells them which rows to
    // work on. The handlers for cancelling, dose changes and current drugs share this pattern.
    dispatcher.Register(SavePrescription, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& prescription) {
        return Medications::Save(DanishPrescriptionRows(), context, *prescription);
    });
    // The care provider the client names is not stored: the session's user ended the prescription.
    dispatcher.Register(CancelPrescription, FacadeCaller::UnitData,
                        [](CallContext& context, int dataRowId, int version, int /*careLiable*/, const QDateTime& canceledDate,
                           const QString& comment) {
                            Medications::Discontinue(DanishPrescriptionRows(), context, dataRowId, version, canceledDate,
                                                     comment);
                        });
    // Takes two rows: the prescription with the new dose, and the id of the one it follows.
    dispatcher.Register(SaveDoseChange, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& prescription, int oldDataRowId) {
                            return Medications::SaveDoseChange(DanishPrescriptionRows(), context, *prescription, oldDataRowId);
                        });
    dispatcher.Register(GetDoseChanges, FacadeCaller::UnitData,
                        [](CallContext& context, int patientId, int journalTypeId, int dataRowId) {
                            return Medications::DoseHistory(DanishPrescriptionRows(), PrescriptionDkTable().FieldDefs(), context,
                                                            patientId, journalTypeId, dataRowId);
                        });
}

// Functions whose parameters already fit are registered as they are. Lambdas stand where something
// must be adapted: New takes no context, and Save wants the data sets themselves instead of their
// FacadeDataSet handles.
void RegisterForms(Dispatcher& dispatcher)
{
    dispatcher.Register(GetNewPrescriptionForm, FacadeCaller::AnyUser, [](CallContext&) { return PrescDkForms::New(); });
    dispatcher.Register(GetPrescriptionForm, FacadeCaller::UnitData, PrescDkForms::Get);
    dispatcher.Register(GetPrescriptionFormVersion, FacadeCaller::UnitData, PrescDkForms::GetVersion);
    dispatcher.Register(SavePrescriptionForm, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& head, const FacadeDataSet& drugs,
                           const FacadeDataSet& packages) { return PrescDkForms::Save(context, *head, *drugs, *packages); });
    dispatcher.Register(GetPrescriptionForms, FacadeCaller::UnitData, PrescDkForms::Lines);
    dispatcher.Register(GetFormsOfPrescription, FacadeCaller::UnitData, PrescDkForms::OfPrescription);
    dispatcher.Register(GetRowMessages, FacadeCaller::UnitData, [](CallContext& context, int dataRowId) {
        // Called for its checks alone; the result is dropped because sent versions are looked up
        // in the same way for prescriptions and forms. Without this call the ids of unreadable
        // rows would be answered too.
        IsPrescriptionRow(context, dataRowId);
        return PrescriptionRows::SentVersions(context.Db(), QString::fromLatin1(kCoClass.name), dataRowId);
    });
    // Outgoing messages are registered here for forms and not for prescription rows. The
    // DataRowMsgOut object itself is a temporary that ends with this statement, while the table is
    // handed over in a shared pointer.
    DataRowMsgOut(std::make_shared<const DataRowTable>(PrescriptionDkFormModule())).Register(dispatcher);
}

} // namespace

void RegisterPrescDkFacade(Dispatcher& dispatcher)
{
    AddPrescSVSignedEngine(PrescriptionDkEngine());
    AddPrescSVSignedEngine(PrescriptionDkFormEngine());
    RegisterPrescriptionRows(dispatcher);
    RegisterForms(dispatcher);
    // True for a prescription and false for a form; an id that is neither gives an error, not
    // false.
    dispatcher.Register(IsPrescription, FacadeCaller::UnitData, IsPrescriptionRow);
    // One operation signs both sorts of row, so the engine is picked anew for the id of each call.
    dispatcher.Register(SignDataRow, FacadeCaller::UnitData, [](CallContext& context, int dataRowId, int version) {
        EngineOf(context, dataRowId).SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetPatientInfo, FacadeCaller::UnitData, PrescDkSettings::PatientInfo);
    dispatcher.Register(SavePatientInfo, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& info) {
        PrescDkSettings::SavePatientInfo(context, *info);
    });
    dispatcher.Register(GetPrescriptionSettings, FacadeCaller::AnyUser, PrescDkSettings::Prescribers);
    // Receivers, warnings and attention signals come from the same PrescriptionSettings functions
    // that hold the general look-ups, so a change there reaches this facade as well.
    dispatcher.Register(GetReceivers, FacadeCaller::AnyUser, PrescriptionSettings::MessageReceivers);
    dispatcher.Register(GetDrugServerSettings, FacadeCaller::AnyUser, PrescDkSettings::DrugSources);
    dispatcher.Register(GetWarnings, FacadeCaller::UnitData, PrescriptionSettings::PatientWarnings);
    dispatcher.Register(GetAttentionSignals, FacadeCaller::UnitData, PrescriptionSettings::PatientAttentions);
}

} // namespace qor
