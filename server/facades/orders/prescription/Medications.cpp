/*
 * Builds the medication table, its engine and its rules once each, on first use, and hands out
 * references to those same objects, so other code can compare a table by its address.
 * SwedishMedicationRows passes the three on together.
 */
#include "Medications.h"

#include "DataRowTable.h"

namespace qor {

using namespace PrescSVFacade;

const DataRowTable& MedicationTable()
{
    // The static is set up on the first call, and C++ lets that happen once even when two threads
    // arrive together.
    static const DataRowTable table(MedicationModule());
    return table;
}

const DataRowEngine& MedicationEngine()
{
    static const DataRowEngine engine(MedicationModule());
    return engine;
}

const MedicationRules& SwedishMedicationRules()
{
    static const MedicationRules rules{
        .notAMedication = {kNotAMedicationCode, QStringLiteral("The data row is no medication")},
        .ended = {kMedicationEndedCode, QStringLiteral("The medication was discontinued or its dosage changed")},
        .rowsCode = kPrescriptionRowsCode,
        .doseChangeNotNew = QStringLiteral("One row is saved at a time"),
        .otherCasebook = {kMedicationOfOtherPatientCode, QStringLiteral("The medication belongs to another casebook")},
        .chained = true};
    return rules;
}

MedicationRows SwedishMedicationRows()
{
    return {MedicationTable(), MedicationEngine(), SwedishMedicationRules()};
}

} // namespace qor
