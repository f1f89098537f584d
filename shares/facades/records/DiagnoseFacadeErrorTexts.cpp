/*
 * Pairs each diagnosis server code with its English text and hands the table out as a read-only
 * view.
 */
#include "FacadeErrorTexts.h"
#include "DiagnoseFacade.h"

namespace qor {

// The texts of the server codes declared in DiagnoseFacade.h.
std::span<const FacadeErrorText> DiagnoseFacadeErrorTexts()
{
    // Static storage is required: the returned span only points at the array, and would dangle if
    // the array were local to the call.
    static constexpr FacadeErrorText kTexts[] = {
        {DiagnoseFacade::kDiagnoseDiscontinuedCode, "Diagnosis is discontinued already"},
        {DiagnoseFacade::kCareProviderNotInUnitCode, "The care provider is not a member of the unit"},
        {DiagnoseFacade::kChronicYearInvalidCode, "Year must be between 1800 and the current year"},
        {DiagnoseFacade::kDiagnoseNameEmptyCode, "Diagnosis name must not be empty"},
        {DiagnoseFacade::kComplementMissingCode, "The diagnosis must be complemented with another diagnosis"},
        {DiagnoseFacade::kRegisterItemUnknownCode, "The diagnosis names no register item"},
    };
    return kTexts;
}

} // namespace qor
