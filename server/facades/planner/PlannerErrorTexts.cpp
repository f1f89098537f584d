#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the planner area raises.
std::span<const FacadeErrorText> PlannerErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {101, "TmItem not found"},
        {102, "TmItem version not found"},
        {103, "TmItem is not available"},
        {116, "User does not have access to TmItem"},
        // The planner's bookings, waiting lists and templates.
        {340, "The unit has no planner"},
        {341, "The user or resource does not belong to the unit"},
        {342, "The appointment ends before it starts"},
        {343, "Reservation not found"},
        {344, "Waiting-list entry not found"},
        {345, "Template period not found"},
        {346, "Invalid identifier"},
        {347, "Waiting list not found"},
        // The user pickers.
        {445, "Only the user's own units can be listed"},
        // Waiting-list entries.
        {454, "The priority of a waiting-list entry is H, N or L"},
        {455, "Book before has to be larger then call/reserve from."},
    };
    return kTexts;
}

} // namespace qor
