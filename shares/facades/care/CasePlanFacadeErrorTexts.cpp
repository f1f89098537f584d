/*
 * Supplies the message for each case plan error code, 940 to 949, as a read-only view over a fixed
 * table that pairs code with text. The function does no lookup itself; matching a code to its text
 * is left to the caller.
 */
#include "FacadeErrorTexts.h"
#include "CasePlanFacade.h"

namespace qor {

// The texts of the server codes declared in CasePlanFacade.h.
std::span<const FacadeErrorText> CasePlanFacadeErrorTexts()
{
    // The table must be static: the returned span only points at it, and an automatic array would
    // be gone once the function returns.
    static constexpr FacadeErrorText kTexts[] = {
        // Cases and occasion templates.
        {CasePlanFacade::kCaseNotFoundCode, "The case does not exist"},
        {CasePlanFacade::kStaleCaseVersionCode, "The case has been changed since it was read"},
        {CasePlanFacade::kOneCaseAtATimeCode, "A case is saved one at a time"},
        {CasePlanFacade::kCasePatientNotFoundCode, "The patient of the case does not exist"},
        {CasePlanFacade::kCaseTypeNotListedCode, "The case type is not of the case types' list"},
        {CasePlanFacade::kCaseStatusCode, "A status is Active, Pending, Ended or Deviation"},
        {CasePlanFacade::kActivityWithoutOccasionCode, "An activity belongs to no occasion of the case"},
        {CasePlanFacade::kCareProviderNotFoundCode, "A care provider of the case is not a user"},
        {CasePlanFacade::kCaseOfAnotherUnitCode, "The case belongs to another unit"},
        {CasePlanFacade::kCaseSortOrderCode, "The occasions and activities are numbered 0, 1, 2 ... in their order"},
    };
    // The span takes its length from the array, so an added row needs no count changed.
    return kTexts;
}

} // namespace qor
