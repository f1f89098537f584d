/*
 * Connects an edition's operations to the shared code that carries them out, so that an edition
 * only supplies its operation descriptors, engine, tables and rules. Each Register function is
 * called at set-up and stores handlers in the dispatcher; a later call passes through the handler
 * to the engine, Medications, DrugLineForms or PrescriptionLookups. The handlers keep references
 * to what they were given, which therefore has to outlive them. ReadableTableOf and SentVersionsOf
 * serve calls on a row whose table is not known beforehand.
 */
#include "PrescriptionOperations.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowEngine.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "PrescriptionLookups.h"
#include "PrescriptionRows.h"

namespace qor {

void RegisterDataRowReads(Dispatcher& dispatcher, const DataRowEngine& engine, const DataRowReadOperations& operations)
{
    // Open to any user since the handler takes no row id and ignores the context; the operations
    // below name a row or a casebook and ask for UnitData.
    dispatcher.Register(operations.newRow, FacadeCaller::AnyUser, [&engine](CallContext&) { return engine.NewRecordset(); });
    dispatcher.Register(operations.get, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int dataRowId) { return engine.GetDataRow(context, dataRowId); });
    dispatcher.Register(operations.getVersion, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int dataRowId, int version) {
                            return engine.GetDataRowVersion(context, dataRowId, version);
                        });
    dispatcher.Register(operations.ofCasebook, FacadeCaller::UnitData,
                        [&engine](CallContext& context, int patientId, int journalTypeId) {
                            return engine.GetDataRows(context, patientId, journalTypeId);
                        });
}

// The handlers copy rows, so the struct itself may be a temporary. The copy still holds
// references, so the table, engine and rules must live as long as the dispatcher.
void RegisterMedicationChanges(Dispatcher& dispatcher, const MedicationRows& rows, const MedicationChangeOperations& operations)
{
    dispatcher.Register(operations.save, FacadeCaller::UnitData, [rows](CallContext& context, const FacadeDataSet& medication) {
        return Medications::Save(rows, context, *medication);
    });
    // The unnamed argument has to stay in the parameter list because the operation's signature
    // includes it.
    dispatcher.Register(operations.discontinue, FacadeCaller::UnitData,
                        [rows](CallContext& context, int dataRowId, int version, int /*careLiable*/,
                               const QDateTime& canceledDate, const QString& comment) {
                            Medications::Discontinue(rows, context, dataRowId, version, canceledDate, comment);
                        });
    dispatcher.Register(operations.saveDoseChange, FacadeCaller::UnitData,
                        [rows](CallContext& context, const FacadeDataSet& medication, int oldDataRowId) {
                            return Medications::SaveDoseChange(rows, context, *medication, oldDataRowId);
                        });
}

void RegisterDrugLineForm(Dispatcher& dispatcher, const DrugLineForm& form, const DrugLineFormOperations& operations)
{
    dispatcher.Register(operations.newForm, FacadeCaller::AnyUser, [&form](CallContext&) { return DrugLineForms::New(form); });
    dispatcher.Register(operations.get, FacadeCaller::UnitData,
                        [&form](CallContext& context, int dataRowId) { return DrugLineForms::Get(form, context, dataRowId); });
    dispatcher.Register(operations.getVersion, FacadeCaller::UnitData, [&form](CallContext& context, int dataRowId, int version) {
        return DrugLineForms::GetVersion(form, context, dataRowId, version);
    });
    // The three sets arrive in the order head, drugs, packages. Drugs and packages have the same
    // type here, so the compiler would not notice if they were swapped.
    dispatcher.Register(operations.save, FacadeCaller::UnitData,
                        [&form](CallContext& context, const FacadeDataSet& head, const FacadeDataSet& drugs,
                                const FacadeDataSet& packages) {
                            return DrugLineForms::Save(form, context, *head, *drugs, *packages);
                        });
}

void RegisterLookups(Dispatcher& dispatcher, const LookupOperations& operations)
{
    // The functions are registered directly, as their parameters after the context are those of
    // the operations. The list of receivers concerns no patient and is open to any user.
    dispatcher.Register(operations.receivers, FacadeCaller::AnyUser, PrescriptionLookups::MessageReceivers);
    dispatcher.Register(operations.warnings, FacadeCaller::UnitData, PrescriptionLookups::PatientWarnings);
    dispatcher.Register(operations.attentions, FacadeCaller::UnitData, PrescriptionLookups::PatientAttentions);
}

const DataRowTable& ReadableTableOf(CallContext& context, int dataRowId, const QList<const DataRowTable*>& tables)
{
    // The row's table is looked up once and compared with each candidate, so a row of a module
    // outside the list ends in DataRowNotFound.
    const QString moduleTable = PrescriptionRows::ModuleTableOf(context.Db(), dataRowId);
    for (const DataRowTable* table : tables) {
        if (table->Module().table != moduleTable)
            continue;
        // The rights are judged on the newest version, even when the caller goes on to read older
        // ones.
        RequireReadable(context, *table->Newest(context.Db(), dataRowId));
        return *table;
    }
    throw DataRowNotFound();
}

FacadeDataSet SentVersionsOf(CallContext& context, int dataRowId, const QList<const DataRowTable*>& tables,
                             const FacadeCoClass& coClass)
{
    // Called for its refusals alone and the table is dropped. SentVersions checks no rights
    // itself, so without this line it would answer for a row the caller may not read.
    ReadableTableOf(context, dataRowId, tables);
    return PrescriptionRows::SentVersions(context.Db(), QString::fromLatin1(coClass.name), dataRowId);
}

} // namespace qor
