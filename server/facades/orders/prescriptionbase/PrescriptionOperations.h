#pragma once

#include "DataSetTypes.h"
#include "DrugLineForms.h"
#include "FacadeOp.h"
#include "MedicationRowRules.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qor {

class CallContext;
class DataRowEngine;
class DataRowTable;
class Dispatcher;

// An edition's operations that read the rows of a data row engine: a new row, a row, a version
// of a row and the rows of a casebook.
struct DataRowReadOperations {
    const FacadeOp<FacadeDataSet()>& newRow;
    const FacadeOp<FacadeDataSet(int dataRowId)>& get;
    const FacadeOp<FacadeDataSet(int dataRowId, int version)>& getVersion;
    const FacadeOp<FacadeDataSet(int patientId, int journalTypeId)>& ofCasebook;
};
void RegisterDataRowReads(Dispatcher& dispatcher, const DataRowEngine& engine, const DataRowReadOperations& operations);

// An edition's operations that change medication rows: a save, discontinuing and a dose change.
struct MedicationChangeOperations {
    const FacadeOp<int(FacadeDelta medication)>& save;
    const FacadeOp<void(int dataRowId, int version, int careLiableUserId, QDateTime canceledDate, QString comment)>& discontinue;
    const FacadeOp<int(FacadeDelta medication, int oldDataRowId)>& saveDoseChange;
};
// The care provider the client names on discontinuing is not stored: the session's user ended
// the row.
void RegisterMedicationChanges(Dispatcher& dispatcher, const MedicationRows& rows, const MedicationChangeOperations& operations);

// An edition's operations on a form with drug lines: a new form, a form, a version of a form and
// a save.
struct DrugLineFormOperations {
    const FacadeOp<DrugLineForms::Recordsets()>& newForm;
    const FacadeOp<DrugLineForms::Recordsets(int dataRowId)>& get;
    const FacadeOp<DrugLineForms::Recordsets(int dataRowId, int version)>& getVersion;
    const FacadeOp<int(FacadeDelta head, FacadeRows drugs, FacadeRows packages)>& save;
};
// The form lives as long as the dispatcher.
void RegisterDrugLineForm(Dispatcher& dispatcher, const DrugLineForm& form, const DrugLineFormOperations& operations);

// An edition's operations of the look-ups every edition answers alike (PrescriptionLookups.h).
struct LookupOperations {
    const FacadeOp<FacadeDataSet(QString messageType)>& receivers;
    const FacadeOp<FacadeDataSet(int patientId, int journalTypeId)>& warnings;
    const FacadeOp<FacadeDataSet(int patientId, int journalTypeId)>& attentions;
};
void RegisterLookups(Dispatcher& dispatcher, const LookupOperations& operations);

// The one of the tables the row belongs to, its newest version readable by the caller; 250 for a
// row of none of them.
const DataRowTable& ReadableTableOf(CallContext& context, int dataRowId, const QList<const DataRowTable*>& tables);
// The versions of a row of the tables (read as ReadableTableOf) sent as messages of the
// co-class, oldest first.
FacadeDataSet SentVersionsOf(CallContext& context, int dataRowId, const QList<const DataRowTable*>& tables,
                             const FacadeCoClass& coClass);

} // namespace qor
