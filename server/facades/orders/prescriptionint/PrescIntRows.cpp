/*
 * Supplies the one table description and the one engine that the prescription module's callers
 * share, each built from PrescriptionModule() on first use. The medication rules combine both with
 * this facade's own error codes, and Latest puts a range check in front of the engine's short row
 * list.
 */
#include "PrescIntRows.h"

#include "DataRowTable.h"
#include "FacadeError.h"

namespace qor {

using namespace PrescFacade;

const DataRowTable& PrescIntTable()
{
    static const DataRowTable table(PrescriptionModule());
    return table;
}

const DataRowEngine& PrescIntEngine()
{
    static const DataRowEngine engine(PrescriptionModule());
    return engine;
}

MedicationRows PrescIntMedicationRows()
{
    static const MedicationRules rules{
        .notAMedication = {kNotAPrescriptionCode, QStringLiteral("The data row is no prescription")},
        .ended = {kPrescriptionEndedCode, QStringLiteral("The prescription was discontinued or its dosage changed")},
        .rowsCode = kPrescriptionRowsCode,
        .doseChangeNotNew = QStringLiteral("The dose change is a new row"),
        .otherCasebook = {kOtherCasebookCode, QStringLiteral("The prescription belongs to another casebook")},
        .chained = false};
    return {PrescIntTable(), PrescIntEngine(), rules};
}

namespace PrescIntRows {

FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    // Refused before the engine is asked; zero passes this check and goes on as a row limit.
    if (maxRows < 0)
        throw FacadeError(kNegativeRowCountCode, QStringLiteral("The row count is negative"));
    return PrescIntEngine().GetMiniDataRows(context, patientId, journalTypeId, maxRows);
}

} // namespace PrescIntRows

} // namespace qor
