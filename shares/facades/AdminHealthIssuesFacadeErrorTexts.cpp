#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminHealthIssuesFacade.h.
std::span<const FacadeErrorText> AdminHealthIssuesFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {812, "The health-issue register does not exist"},
        {813, "The health issue does not exist in the register"},
        {814, "The name must have 1 to 50 characters"},
        {815, "The term does not exist"},
        // The console's health-issue registers.
        {2010, "Item is in use and can not be deleted"},
        {2011, "The health-issue register holds health issues and can not be deleted"},
        {2012, "A health issue belongs to an existing register and stays in it"},
        // The registers and symbols a casebook type is offered.
        {2310, "The casebook type is offered this health issues-register already"},
    };
    return kTexts;
}

} // namespace qor
