/*
 * Connects the operations of the international prescription facade with the code that answers
 * them. Reading and signing rows goes straight to the data row engine, while saving, discontinuing
 * and changing a dose go through PrescIntRows, which also looks after the server's marks.
 * Registers, settings, templates and diagnoses are answered by their own modules. The handlers run
 * after registration has returned, so the engine and the template store they refer to are objects
 * with static lifetime.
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
#include "PrescriptionRows.h"
#include "PrescriptionSettings.h"

#include <memory>

namespace qor {

namespace {

using namespace PrescFacade;

void RegisterPrescriptionRows(Dispatcher& dispatcher)
{
    // The reference is to a static inside PrescIntEngine, so the lambdas may capture it and use it
    // after this function has returned.
    const DataRowEngine& rows = PrescIntEngine();
    dispatcher.Register(GetNewPrescription, [&rows](CallContext&) { return rows.NewRecordset(); });
    dispatcher.Register(GetPrescription,
                        [&rows](CallContext& context, int dataRowId) { return rows.GetDataRow(context, dataRowId); });
    dispatcher.Register(GetPrescriptionVersion, [&rows](CallContext& context, int dataRowId, int version) {
        return rows.GetDataRowVersion(context, dataRowId, version);
    });
    dispatcher.Register(GetPrescriptions, [&rows](CallContext& context, int patientId, int journalTypeId) {
        return rows.GetDataRows(context, patientId, journalTypeId);
    });
    dispatcher.Register(GetLatestPrescriptions, PrescIntRows::Latest);
    dispatcher.Register(SavePrescription, [](CallContext& context, const FacadeDataSet& prescription) {
        return PrescIntRows::Save(context, *prescription);
    });
    dispatcher.Register(SignPrescription, [&rows](CallContext& context, int dataRowId, int version) {
        rows.SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(CancelPrescription, PrescIntRows::Cancel);
    dispatcher.Register(SaveDoseChange, [](CallContext& context, const FacadeDataSet& prescription, int oldDataRowId) {
        return PrescIntRows::SaveDoseChange(context, *prescription, oldDataRowId);
    });
    dispatcher.Register(GetRowMessages, [&rows](CallContext& context, int dataRowId) {
        // The row is read for the engine's rights check and the result dropped. SentVersions gets
        // just the database, the class name and the id, so it has no session to check rights
        // against.
        rows.GetDataRow(context, dataRowId);
        return PrescriptionRows::SentVersions(context.Db(), QString::fromLatin1(kCoClass.name), dataRowId);
    });
    // The DataRowMsgOut object is a temporary that ends with this statement. The table is passed
    // in a shared_ptr, so it lives as long as a copy of that pointer is held.
    DataRowMsgOut(std::make_shared<const DataRowTable>(PrescriptionModule())).Register(dispatcher);
}

// The functions are registered directly, without a lambda between, so a changed parameter list
// there has to fit the operation's own.
void RegisterRegisters(Dispatcher& dispatcher)
{
    dispatcher.Register(GetRegisters, DrugRegisters::Registers);
    dispatcher.Register(GetRegisterItem, DrugRegisters::Item);
    dispatcher.Register(FindRegisterItems, DrugRegisters::FindByName);
    dispatcher.Register(FindRegisterItemsByAtc, DrugRegisters::FindByAtc);
    dispatcher.Register(FindTemplateRegisterItem, DrugRegisters::FindExactly);
    dispatcher.Register(GetForms, DrugRegisters::Forms);
    dispatcher.Register(GetDosageCodes, PrescriptionSettings::DosageCodes);
}

void RegisterTemplates(Dispatcher& dispatcher)
{
    // Static because handlers use the store long after this function returns; for the same reason
    // the lambda below can name it without capturing it.
    static const TemplateStore store(PrescIntTemplateListsTable(), PrescIntTemplateItemsTable());
    RegisterTemplateStore(dispatcher, store, kTemplateStore);
    dispatcher.Register(DeleteTemplateItem,
                        [](CallContext& context, int itemId) { store.RemoveTemplateItem(context, itemId); });
}

void RegisterCasebook(Dispatcher& dispatcher)
{
    dispatcher.Register(GetReceivers, PrescriptionSettings::MessageReceivers);
    // No check is needed around OfCasebook: it tests the kind, the row count and the journal type
    // right itself.
    dispatcher.Register(GetPatientDiagnoses, PatientDiagnoses::OfCasebook);
    dispatcher.Register(GetWarnings, PrescriptionSettings::PatientWarnings);
    dispatcher.Register(GetAttentionSignals, PrescriptionSettings::PatientAttentions);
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
