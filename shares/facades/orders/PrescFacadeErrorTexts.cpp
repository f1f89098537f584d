/*
 * Pairs the server codes of the PrescFacade prescription operations with short English texts and
 * hands the table out as a read-only view.
 */
#include "FacadeErrorTexts.h"
#include "PrescFacade.h"

namespace qor {

// The texts of the server codes declared in PrescFacade.h.
std::span<const FacadeErrorText> PrescFacadeErrorTexts()
{
    // Static storage keeps the array alive after the return; an automatic array would leave the
    // returned span dangling.
    static constexpr FacadeErrorText kTexts[] = {
        // International prescriptions.
        {PrescFacade::kNotAPrescriptionCode, "The data row is no prescription"},
        {PrescFacade::kPrescriptionEndedCode, "The prescription was discontinued or its dosage changed"},
        {PrescFacade::kPrescriptionRowsCode, "One row is saved at a time"},
        {PrescFacade::kOtherCasebookCode, "The prescription belongs to another casebook"},
        {PrescFacade::kUnknownRegisterCode, "The drug register does not exist"},
        {535, "User not found"},
        {PrescFacade::kNegativeRowCountCode, "The row count is negative"},
    };
    return kTexts;
}

} // namespace qor
