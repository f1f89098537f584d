/*
 * Pairs server error codes with the English text to show for each, and hands the pairs out as a
 * read-only span. Most codes come from TalonLvFacade's constants, so renumbering one there carries
 * over here, while 186 is written out as a number and has to be changed by hand.
 */
#include "FacadeErrorTexts.h"
#include "TalonLvFacade.h"

namespace qor {

// The texts of the server codes declared in TalonLvFacade.h.
std::span<const FacadeErrorText> TalonLvFacadeErrorTexts()
{
    // Static storage is required, because the returned span only points at this array and would
    // dangle if the array ended with the call.
    static constexpr FacadeErrorText kTexts[] = {
        {TalonLvFacade::kNumberNotStatedCode, "Number not stated."},
        {TalonLvFacade::kDiagnoseRequiredCode, "Diagnose required."},
        {186, "Wrong number of main diagnosis."},
        {TalonLvFacade::kDeleteByOwnerOnlyCode, "Talon can only be deleted by owner."},
        // Latvian outpatient talons.
        {TalonLvFacade::kTalonRowCountCode, "A talon is saved as exactly one talon row"},
        {TalonLvFacade::kTalonNotFoundCode, "The talon does not exist"},
        {TalonLvFacade::kTalonKeepsPlaceCode, "A talon keeps its patient, casebook and unit"},
        {TalonLvFacade::kTalonPatientNotFoundCode, "The talon's patient does not exist"},
        {TalonLvFacade::kPatientInfoRowCountCode, "The patient's talon attributes are saved one row at a time"},
        {TalonLvFacade::kReportCodeSystemRowCountCode, "The talon report code systems are saved as one row"},
        {TalonLvFacade::kTalonListRefusedCode, "The talon list cannot be read"},
        {TalonLvFacade::kReportServiceRefusedCode, "The health agency's service did not take the talon report"},
    };
    return kTexts;
}

} // namespace qor
