#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in ClassAdminFacade.h.
std::span<const FacadeErrorText> ClassAdminFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Class administration.
        {870, "Class already exists this schoolyear and school."},
        {871, "School class contains pupils, delete operation will be aborted."},
        {872, "The end date must not be earlier than the start date."},
        {873, "School year contains classes, delete operation will be aborted."},
        {874, "The address is not a school"},
        {875, "The school year does not exist"},
        {876, "The school class does not exist"},
        {877, "The person is not registered at the school"},
        {878, "The name must have 1 to 50 characters"},
        {879, "The pupil already has a mentor period with that mentor and start date"},
        {880, "The pupil does not exist"},
        {881, "The activity type does not exist"},
        {882, "The note or activity does not exist"},
        {883, "The person is already a contact person of the class"},
        {884, "Hours must not be negative and minutes must lie between 0 and 59"},
        // A unit's schools.
        {2060, "The unit does not exist"},
        {2061, "The unit keeps classes at this school and can not be removed from it"},
    };
    return kTexts;
}

} // namespace qor
