/*
 * Pairs the absence area's server codes, 910 to 919, with the texts shown for them.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the absence area raises.
std::span<const FacadeErrorText> AbsenceErrorTexts()
{
    // Static, because the returned span only points at the table and would dangle if the array
    // ended with the call.
    static constexpr FacadeErrorText kTexts[] = {
        {910, "The school attendance does not exist"},
        {911, "Start date can not be greater then end date"},
        {912, "Start date is not within school attendance"},
        {913, "End date is not within school attendance"},
        {914, "Absence already entered with this start date"},
        {915, "Imported abscense can not be changed"},
        {916, "The hours are a number from 0 to 999"},
        {917, "The absence names a term that is not of its list"},
        {918, "The absence does not exist"},
        {919, "The absence has no start date"},
    };
    // The span takes its length from the array, so a new row needs no count changed.
    return kTexts;
}

} // namespace qor
