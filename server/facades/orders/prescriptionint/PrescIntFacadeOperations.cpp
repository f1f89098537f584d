/*
 * Binds the operations of the international prescription facade to the code that answers them. Row
 * operations go to the shared data row engine and the medication rules, register searches to
 * DrugRegisters, and templates to a store over this module's two tables. Operations on
 * prescription rows and patient diagnoses registered here directly ask for FacadeCaller::UnitData,
 * while register lookups and template deletion accept AnyUser. The handlers outlive the
 * registering functions, so what they refer to has static lifetime.
 */
#include "PrescIntFacadeOperations.h"

#include "CallContext.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "DrugRegisters.h"
#include "PatientDiagnoses.h"
#include "PrescFacade.h"
#include "PrescIntRows.h"
#include "PrescIntSchema.h"
#include "PrescTemplateStore.h"
#include "PrescriptionOperations.h"
#include "PrescriptionRows.h"
#include "PrescriptionSettingsLookups.h"

#include <memory>

namespace qor {

namespace {

using namespace PrescFacade;

void RegisterPrescriptionRows(Dispatcher& dispatcher)
{
    // The engine is a function-local static, which is why the lambdas below may keep a reference
    // to it after this function returns.
    const DataRowEngine& rows = PrescIntEngine();
    RegisterDataRowReads(dispatcher, rows, {GetNewPrescription, GetPrescription, GetPrescriptionVersion, GetPrescriptions});
    dispatcher.Register(GetLatestPrescriptions, FacadeCaller::UnitData, PrescIntRows::Latest);
    RegisterMedicationChanges(dispatcher, PrescIntMedicationRows(), {SavePrescription, CancelPrescription, SaveDoseChange});
    dispatcher.Register(SignPrescription, FacadeCaller::UnitData, [&rows](CallContext& context, int dataRowId, int version) {
        rows.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetRowMessages, FacadeCaller::UnitData, [&rows](CallContext& context, int dataRowId) {
        // The row itself is dropped: the read is made for its checks, and an exception here ends
        // the call before the sent versions are looked up.
        rows.GetDataRow(context, dataRowId);
        return PrescriptionRows::SentVersions(context.Db(), QString::fromLatin1(kCoClass.name), dataRowId);
    });
    DataRowMsgOut(std::make_shared<const DataRowTable>(PrescriptionModule())).Register(dispatcher);
}

void RegisterRegisters(Dispatcher& dispatcher)
{
    dispatcher.Register(GetRegisters, FacadeCaller::AnyUser, DrugRegisters::Registers);
    dispatcher.Register(GetRegisterItem, FacadeCaller::AnyUser, DrugRegisters::Item);
    dispatcher.Register(FindRegisterItems, FacadeCaller::AnyUser, DrugRegisters::FindByName);
    dispatcher.Register(FindRegisterItemsByAtc, FacadeCaller::AnyUser, DrugRegisters::FindByAtc);
    dispatcher.Register(FindTemplateRegisterItem, FacadeCaller::AnyUser, DrugRegisters::FindExactly);
    dispatcher.Register(GetForms, FacadeCaller::AnyUser, DrugRegisters::Forms);
    dispatcher.Register(GetDosageCodes, FacadeCaller::AnyUser, PrescriptionSettings::DosageCodes);
}

void RegisterTemplates(Dispatcher& dispatcher)
{
    // Static because the handlers registered here run long after this function has returned; it
    // also lets the lambda below use the store without capturing it.
    static const TemplateStore store(PrescIntTemplateListsTable(), PrescIntTemplateItemsTable());
    RegisterTemplateStore(dispatcher, store, kTemplateStore);
    dispatcher.Register(DeleteTemplateItem, FacadeCaller::AnyUser,
                        [](CallContext& context, int itemId) { store.RemoveTemplateItem(context, itemId); });
}

void RegisterCasebook(Dispatcher& dispatcher)
{
    RegisterLookups(dispatcher, {GetReceivers, GetWarnings, GetAttentionSignals});
    dispatcher.Register(GetPatientDiagnoses, FacadeCaller::UnitData, PatientDiagnoses::OfCasebook);
}

} // namespace

void RegisterPrescIntFacade(Dispatcher& dispatcher)
{
    RegisterPrescriptionRows(dispatcher);
    RegisterRegisters(dispatcher);
    RegisterTemplates(dispatcher);
    RegisterCasebook(dispatcher);
}

} // namespace qor
