/*
 * Binds the operations of the Danish prescription facade to their handlers. Prescriptions and
 * forms lie in separate tables with an engine each; an operation that gets only a data row id
 * first finds out which kind it is, in a lookup that also checks the caller's right to read, and
 * then picks the engine. Much of the work goes to shared registrars, which receive the Danish
 * tables, rules and operation names.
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
#include "PrescriptionOperations.h"

#include <memory>

namespace qor {

namespace {

using namespace PrescDkFacade;

// Holds the addresses of the shared static tables, not copies; IsPrescriptionRow depends on that.
const QList<const DataRowTable*>& PrescDkTables()
{
    static const QList<const DataRowTable*> tables = {&PrescriptionDkTable(), &PrescriptionDkFormTable()};
    return tables;
}

// Whether the row is a prescription row (else a form) the caller may read; 250 for neither.
bool IsPrescriptionRow(CallContext& context, int dataRowId)
{
    // Compares addresses, not names, so the list must hold the very object PrescriptionDkTable
    // answers.
    return &ReadableTableOf(context, dataRowId, PrescDkTables()) == &PrescriptionDkTable();
}

// A row the caller may not read is refused in the lookup, before an engine is chosen.
const DataRowEngine& EngineOf(CallContext& context, int dataRowId)
{
    return IsPrescriptionRow(context, dataRowId) ? PrescriptionDkEngine() : PrescriptionDkFormEngine();
}

void RegisterPrescriptionRows(Dispatcher& dispatcher)
{
    RegisterDataRowReads(dispatcher, PrescriptionDkEngine(),
                         {GetNewPrescription, GetPrescription, GetPrescriptionVersion, GetPrescriptions});
    // The date is taken when the call runs, not at registration, so "current" follows the day on a
    // server that stays up.
    dispatcher.Register(GetCurrentDrugs, FacadeCaller::UnitData, [](CallContext& context, int patientId, int journalTypeId) {
        return Medications::Current(DanishPrescriptionRows(), context, patientId, journalTypeId, Now().date());
    });
    RegisterMedicationChanges(dispatcher, DanishPrescriptionRows(), {SavePrescription, CancelPrescription, SaveDoseChange});
    dispatcher.Register(GetDoseChanges, FacadeCaller::UnitData,
                        [](CallContext& context, int patientId, int journalTypeId, int dataRowId) {
                            return Medications::DoseHistory(DanishPrescriptionRows(), PrescriptionDkTable().FieldDefs(), context,
                                                            patientId, journalTypeId, dataRowId);
                        });
}

void RegisterForms(Dispatcher& dispatcher)
{
    RegisterDrugLineForm(dispatcher, PrescDkForms::Form(),
                         {GetNewPrescriptionForm, GetPrescriptionForm, GetPrescriptionFormVersion, SavePrescriptionForm});
    dispatcher.Register(GetPrescriptionForms, FacadeCaller::UnitData, PrescDkForms::Lines);
    dispatcher.Register(GetFormsOfPrescription, FacadeCaller::UnitData, PrescDkForms::OfPrescription);
    // The id may be that of a prescription or a form, hence both tables.
    dispatcher.Register(GetRowMessages, FacadeCaller::UnitData, [](CallContext& context, int dataRowId) {
        return SentVersionsOf(context, dataRowId, PrescDkTables(), kCoClass);
    });
    // The DataRowMsgOut is a temporary that ends with this statement, and it gets a shared table
    // of its own. Only the form module is passed, so prescription rows get no outgoing-message
    // operations here.
    DataRowMsgOut(std::make_shared<const DataRowTable>(PrescriptionDkFormModule())).Register(dispatcher);
}

} // namespace

void RegisterPrescDkFacade(Dispatcher& dispatcher)
{
    // The two kinds of row have separate engines, so each must be added; one call does not cover
    // the other.
    AddPrescSVSignedEngine(PrescriptionDkEngine());
    AddPrescSVSignedEngine(PrescriptionDkFormEngine());
    RegisterPrescriptionRows(dispatcher);
    RegisterForms(dispatcher);
    dispatcher.Register(IsPrescription, FacadeCaller::UnitData, IsPrescriptionRow);
    // The client sends no kind of row, so EngineOf settles it from the id before the version is
    // signed.
    dispatcher.Register(SignDataRow, FacadeCaller::UnitData, [](CallContext& context, int dataRowId, int version) {
        EngineOf(context, dataRowId).SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetPatientInfo, FacadeCaller::UnitData, PrescDkSettings::PatientInfo);
    dispatcher.Register(SavePatientInfo, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& info) {
        PrescDkSettings::SavePatientInfo(context, *info);
    });
    dispatcher.Register(GetPrescriptionSettings, FacadeCaller::AnyUser, PrescDkSettings::Prescribers);
    dispatcher.Register(GetDrugServerSettings, FacadeCaller::AnyUser, PrescDkSettings::DrugSources);
    RegisterLookups(dispatcher, {GetReceivers, GetWarnings, GetAttentionSignals});
}

} // namespace qor
