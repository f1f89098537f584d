/*
 * Pairs planner server codes with the English text for each and hands the table out as a span of
 * constant data. The codes come as named constants from the included headers, so the numbers are
 * not repeated here. Entries sit in groups by the area that raises them.
 */
#include "FacadeErrorTexts.h"
#include "PlannerAccess.h"
#include "TmWaitEntryRows.h"
#include "UserList.h"

namespace qor {

// The texts of the server codes the planner area raises.
std::span<const FacadeErrorText> PlannerErrorTexts()
{
    // Static storage is what lets the function return a span: the span only points at the entries
    // and would dangle over a local array.
    static constexpr FacadeErrorText kTexts[] = {
        {kTmItemNotFoundCode, "TmItem not found"},
        {kTmItemVersionNotFoundCode, "TmItem version not found"},
        {kTmItemNotAvailableCode, "TmItem is not available"},
        {kTmItemAccessDeniedCode, "User does not have access to TmItem"},
        // The planner's bookings, waiting lists and templates.
        {kNoPlannerUnitCode, "The unit has no planner"},
        {kNotOfTheUnitCode, "The user or resource does not belong to the unit"},
        {kEndsBeforeStartCode, "The appointment ends before it starts"},
        {kReservationNotFoundCode, "Reservation not found"},
        {kWaitingEntryNotFoundCode, "Waiting-list entry not found"},
        {kTemplatePeriodNotFoundCode, "Template period not found"},
        {kInvalidIdentifierCode, "Invalid identifier"},
        {kWaitListNotFoundCode, "Waiting list not found"},
        // The user pickers.
        {kOtherUsersUnitsCode, "Only the user's own units can be listed"},
        // Waiting-list entries.
        {kWaitingPriorityInvalidCode, "The priority of a waiting-list entry is H, N or L"},
        {kWaitingBookBeforeTooEarlyCode, "Book before has to be larger then call/reserve from."},
    };
    return kTexts;
}

} // namespace qor
