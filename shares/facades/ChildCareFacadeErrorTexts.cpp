#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in ChildCareFacade.h.
std::span<const FacadeErrorText> ChildCareFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {151, "Start/end date overlapps a previous child care center registration"},
        {152, "Start date can not be later then end date"},
        {170, "Sequence ID missing."},
        // Child care.
        {850, "A child care record is saved one at a time"},
        {851, "The patient does not exist"},
        {852, "The child care record does not exist"},
        {853, "The address does not exist"},
        {1846, "The unit does not exist"},
    };
    return kTexts;
}

} // namespace qor
