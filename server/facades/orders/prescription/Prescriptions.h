#pragma once

#include "DataRowEngine.h"
#include "DrugLineForms.h"
#include "LayoutRows.h"
#include "PrescSVFacade.h"

namespace qor {

class CallContext;
class DataRowTable;
class DataSet;
class Database;

// The prescription rows on the data row engine (presc_prescriptions) with the drug rows and
// articles of each version (presc_drug_rows, presc_articles). Rights are the engine's.
const DataRowTable& PrescriptionTable();
const DataRowEngine& PrescriptionEngine();
// The prescriptions as forms whose drug lines are the drug rows (at most 99) and whose package
// lines are the articles; a drug row's PrescDataRowID names a medication row. Refused: more than
// 99 drug rows (380), an article whose SortOrder names no drug row (381), a drug row without a
// name or with a SortOrder another has (386), a PrescDataRowID that is no medication row of the
// prescription's casebook (387), not one prescription row (385). A new row gets a new Tag; a
// changed one keeps its Tag.
const DrugLineForm& PrescriptionForm();

namespace Prescriptions {

// The drug rows of the newest version of each prescription of the casebook the caller sees,
// newest first, with their articles; at most maxRows lines unless maxRows is 0
// (FacadeProtocolError below 0).
PrescSVFacade::PrescriptionLines Lines(CallContext& context, int patientId, int journalTypeId, int maxRows);
// The drug rows of those prescriptions whose medication row has the OriginDataRowID.
FacadeDataSet OfMedication(CallContext& context, int patientId, int journalTypeId, int originDataRowId);
// The drug rows of a stored version, by SortOrder (DrugRowFields without DataRowID and Version).
QList<LayoutValues> DrugRows(Database& database, int dataRowId, int version);

} // namespace Prescriptions

} // namespace qor
