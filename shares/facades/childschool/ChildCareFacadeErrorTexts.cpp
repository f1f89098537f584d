/*
 * Maps the numeric refusal codes of the child care co-class to English message texts, held in one
 * constant table that callers receive as a span.
 */
#include "FacadeErrorTexts.h"
#include "ChildCareFacade.h"

namespace qor {

// The texts of the server codes declared in ChildCareFacade.h.
std::span<const FacadeErrorText> ChildCareFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {ChildCareFacade::kOverlappingRegistrationCode, "Start/end date overlapps a previous child care center registration"},
        {ChildCareFacade::kStartAfterEndCode, "Start date can not be later then end date"},
        {170, "Sequence ID missing."},
        // Child care.
        {ChildCareFacade::kOneRecordCode, "A child care record is saved one at a time"},
        {ChildCareFacade::kPatientMissingCode, "The patient does not exist"},
        {ChildCareFacade::kRecordMissingCode, "The child care record does not exist"},
        {ChildCareFacade::kAddressMissingCode, "The address does not exist"},
        {ChildCareFacade::kUnitMissingCode, "The unit does not exist"},
    };
    // The span only views the array, which is valid after the return because the table is static.
    return kTexts;
}

} // namespace qor
