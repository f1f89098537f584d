#pragma once

#include "DrugLineForms.h"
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

// The forms whose drug lines are the drug records (at most 99) and whose package lines are the
// package lines; a drug record's PrescDataRowID names a prescription row. Refused: more than 99
// drug records (510), a package line whose SortOrder names no drug record (511), a drug record
// without a name or with a SortOrder another has (512), a PrescDataRowID that is no prescription
// row of the form's casebook (513), not one head (385).
const DrugLineForm& Form();

// The drug records of the newest version of each form of the casebook the caller sees, newest
// first and by SortOrder, with their package lines.
PrescDkFacade::FormLines Lines(CallContext& context, int patientId, int journalTypeId);
// The same, only the drug records whose prescription row has the OriginDataRowID.
FacadeDataSet OfPrescription(CallContext& context, int patientId, int journalTypeId, int originDataRowId);

} // namespace PrescDkForms

} // namespace qor
