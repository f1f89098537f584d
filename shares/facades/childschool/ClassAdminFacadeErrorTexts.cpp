/*
 * Pairs numeric server codes with English messages and hands the pairs out as a read-only span.
 * The table lives inside the function, so repeated calls return a view of the same array and
 * nothing is built or copied per call. Codes are taken from the facade's named constants, so a
 * renumbered constant keeps its text.
 */
#include "FacadeErrorTexts.h"
#include "ClassAdminFacade.h"

namespace qor {

// The texts of the server codes declared in ClassAdminFacade.h.
std::span<const FacadeErrorText> ClassAdminFacadeErrorTexts()
{
    // Static storage keeps the array alive after the return; a plain local would leave the span
    // pointing at a dead object. As constexpr, the table accepts only compile-time codes and
    // texts.
    static constexpr FacadeErrorText kTexts[] = {
        // Class administration.
        {ClassAdminFacade::kClassExistsCode, "Class already exists this schoolyear and school."},
        {ClassAdminFacade::kClassInUseCode, "School class contains pupils, delete operation will be aborted."},
        {ClassAdminFacade::kPeriodEndsBeforeStartCode, "The end date must not be earlier than the start date."},
        {ClassAdminFacade::kSchoolYearInUseCode, "School year contains classes, delete operation will be aborted."},
        {ClassAdminFacade::kNoSuchSchoolCode, "The address is not a school"},
        {ClassAdminFacade::kNoSuchSchoolYearCode, "The school year does not exist"},
        {ClassAdminFacade::kNoSuchClassCode, "The school class does not exist"},
        {ClassAdminFacade::kNoSuchPersonCode, "The person is not registered at the school"},
        {ClassAdminFacade::kNameMissingCode, "The name must have 1 to 50 characters"},
        {ClassAdminFacade::kMentorPeriodExistsCode, "The pupil already has a mentor period with that mentor and start date"},
        {ClassAdminFacade::kNoSuchPupilCode, "The pupil does not exist"},
        {ClassAdminFacade::kNoSuchActivityTypeCode, "The activity type does not exist"},
        {ClassAdminFacade::kNoSuchNoteCode, "The note or activity does not exist"},
        {ClassAdminFacade::kContactExistsCode, "The person is already a contact person of the class"},
        {ClassAdminFacade::kTimeOutOfRangeCode, "Hours must not be negative and minutes must lie between 0 and 59"},
        // A unit's schools.
        {ClassAdminFacade::kNoSuchUnitCode, "The unit does not exist"},
        {ClassAdminFacade::kUnitKeepsClassesCode, "The unit keeps classes at this school and can not be removed from it"},
    };
    // The span takes its length from the array type, so an added entry needs no count updated.
    return kTexts;
}

} // namespace qor
