/*
 * Pairs each error code declared in AbsenceFacadeOperations.h with the text for it, in one table
 * the caller reads through a span.
 */
#include "FacadeErrorTexts.h"
#include "AbsenceFacadeOperations.h"

namespace qor {

// The texts of the server codes the absence area raises.
std::span<const FacadeErrorText> AbsenceErrorTexts()
{
    // The returned span owns nothing, so the table has to be static: a plain local array would be
    // gone when the function returns. A new code needs its row here.
    static constexpr FacadeErrorText kTexts[] = {
        {kAbsenceAttendanceMissingCode, "The school attendance does not exist"},
        {kAbsenceDatesReversedCode, "Start date can not be greater then end date"},
        {kAbsenceStartOutsideAttendanceCode, "Start date is not within school attendance"},
        {kAbsenceEndOutsideAttendanceCode, "End date is not within school attendance"},
        {kAbsenceDuplicateStartCode, "Absence already entered with this start date"},
        {kAbsenceImportedCode, "Imported abscense can not be changed"},
        {kAbsenceHoursRangeCode, "The hours are a number from 0 to 999"},
        {kAbsenceTermNotListedCode, "The absence names a term that is not of its list"},
        {kAbsenceMissingCode, "The absence does not exist"},
        {kAbsenceStartMissingCode, "The absence has no start date"},
    };
    return kTexts;
}

} // namespace qor
