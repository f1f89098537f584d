/*
 * Holds one table and one engine for prescriptions and for form heads, built on first use and then
 * shared, so callers may compare tables by address.
 */
#include "PrescDkRows.h"

#include "DataRowTable.h"

namespace qor {

const DataRowTable& PrescriptionDkTable()
{
    static const DataRowTable table(PrescDkFacade::PrescriptionDkModule());
    return table;
}

const DataRowEngine& PrescriptionDkEngine()
{
    static const DataRowEngine engine(PrescDkFacade::PrescriptionDkModule());
    return engine;
}

MedicationRows DanishPrescriptionRows()
{
    // Joins the Danish table and engine with the Swedish rules, so a change to those rules reaches
    // Danish prescriptions too.
    return {PrescriptionDkTable(), PrescriptionDkEngine(), SwedishMedicationRules()};
}

const DataRowTable& PrescriptionDkFormTable()
{
    static const DataRowTable table(PrescDkFacade::PrescriptionDkFormModule());
    return table;
}

const DataRowEngine& PrescriptionDkFormEngine()
{
    static const DataRowEngine engine(PrescDkFacade::PrescriptionDkFormModule());
    return engine;
}

} // namespace qor
