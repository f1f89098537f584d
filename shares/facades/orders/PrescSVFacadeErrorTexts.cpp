/*
 * Pairs the server codes of the PrescSV operations, 380 to 389, with short English texts and
 * returns them as a read-only view over one constant table.
 */
#include "FacadeErrorTexts.h"
#include "PrescSVFacade.h"

namespace qor {

// The texts of the server codes declared in PrescSVFacade.h.
std::span<const FacadeErrorText> PrescSVFacadeErrorTexts()
{
    // Must stay static, since the returned span only points into it. The 99 in the first text is
    // typed out, so it has to be changed together with kMaxDrugRows.
    static constexpr FacadeErrorText kTexts[] = {
        // Medications and prescriptions.
        {PrescSVFacade::kTooManyDrugRowsCode, "A prescription holds at most 99 drugs"},
        {PrescSVFacade::kArticleWithoutDrugRowCode, "An article belongs to no drug row"},
        {PrescSVFacade::kNotAMedicationCode, "The data row is no medication"},
        {PrescSVFacade::kNotAPrescriptionCode, "The data row is no prescription"},
        {PrescSVFacade::kMedicationEndedCode, "The medication was discontinued or its dosage changed"},
        {PrescSVFacade::kPrescriptionRowsCode, "One row is saved at a time"},
        {PrescSVFacade::kDrugRowRefusedCode, "A drug row needs a name and a sort order of its own"},
        {PrescSVFacade::kMedicationOfOtherPatientCode, "The medication belongs to another casebook"},
        {PrescSVFacade::kPatientSettingsRowsCode, "Patient settings are saved one row at a time"},
        {389, "User not found"},
    };
    return kTexts;
}

} // namespace qor
