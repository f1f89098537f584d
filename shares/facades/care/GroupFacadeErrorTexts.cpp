/*
 * Pairs server codes of the group operations with English messages and hands the table out as a
 * read-only span.
 */
#include "FacadeErrorTexts.h"
#include "GroupFacade.h"

namespace qor {

// The texts of the server codes declared in GroupFacade.h.
std::span<const FacadeErrorText> GroupFacadeErrorTexts()
{
    // The span only points at the rows, so the table needs static storage; an automatic array
    // would be gone once the function returns.
    static constexpr FacadeErrorText kTexts[] = {
        // Groups and group appointments.
        {GroupFacade::kGroupMissingCode, "The group does not exist"},
        {GroupFacade::kAppointmentMissingCode, "The group appointment does not exist"},
        {GroupFacade::kNoParticipantCode, "At least one User/Res. must participate !"},
        {GroupFacade::kGroupNameMissingCode, "Group name can not be empty"},
        {GroupFacade::kStopBeforeStartCode, "An appointment can not end before it starts"},
        {GroupFacade::kPatientNotBookedCode, "The patient is not booked on the group appointment"},
        {GroupFacade::kBadOccasionsCode, "The occasions of the busy-time query can not be read"},
        {GroupFacade::kOneGroupRowCode, "A group is saved one at a time"},
    };
    // The span takes its length from the array, so a new row needs no count changed.
    return kTexts;
}

} // namespace qor
