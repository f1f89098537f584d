#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in CasePlanFacade.h.
std::span<const FacadeErrorText> CasePlanFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Cases and occasion templates.
        {940, "The case does not exist"},
        {941, "The case has been changed since it was read"},
        {942, "A case is saved one at a time"},
        {943, "The patient of the case does not exist"},
        {944, "The case type is not of the case types' list"},
        {945, "A status is Active, Pending, Ended or Deviation"},
        {946, "An activity belongs to no occasion of the case"},
        {947, "A care provider of the case is not a user"},
        {948, "The case belongs to another unit"},
        {949, "The occasions and activities are numbered 0, 1, 2 ... in their order"},
    };
    return kTexts;
}

} // namespace qor
