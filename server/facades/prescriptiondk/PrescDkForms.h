#pragma once

#include "LayoutRows.h"
#include "PrescDkFacade.h"

namespace qor {

class CallContext;
class DataSet;
class Database;
class NoteChildTable;

// The Danish prescription forms: the head on the data row engine with the drug records
// (prescdk_drugs) and package lines (prescdk_packages) of each version.
namespace PrescDkForms {

const NoteChildTable& DrugTable();
const NoteChildTable& PackageTable();

PrescDkFacade::FormRecordsets New();
// Empty recordsets for a row that is no form.
PrescDkFacade::FormRecordsets Get(CallContext& context, int dataRowId);
PrescDkFacade::FormRecordsets GetVersion(CallContext& context, int dataRowId, int version);
// One transaction. The head (one row, 385 otherwise) is saved as SaveRecordset saves it; the drug
// records and package lines become those of the version the save made (a deleted form keeps
// those of its last version). Refused: more than 99 drug records (510), a package line whose
// SortOrder names no drug record (511), a drug record without a name or with a SortOrder another
// has (512), a PrescDataRowID that is no prescription row of the form's casebook (513). Answers
// the DataRowID.
int Save(CallContext& context, const DataSet& head, DataSet& drugs, DataSet& packages);
// The drug records of the newest version of each form of the casebook the caller sees, newest
// first and by SortOrder, with their package lines.
PrescDkFacade::FormLines Lines(CallContext& context, int patientId, int journalTypeId);
// The same, only the drug records whose prescription row has the OriginDataRowID.
FacadeDataSet OfPrescription(CallContext& context, int patientId, int journalTypeId, int originDataRowId);

} // namespace PrescDkForms

} // namespace qor
