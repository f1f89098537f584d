#include "FacadeErrorTexts.h"
#include "AdminHealthIssuesFacade.h"

namespace qor {

// The texts of the server codes declared in AdminHealthIssuesFacade.h.
std::span<const FacadeErrorText> AdminHealthIssuesFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminHealthIssuesFacade::kRegisterUnknownCode, "The health-issue register does not exist"},
        {AdminHealthIssuesFacade::kRegisterItemUnknownCode, "The health issue does not exist in the register"},
        {AdminHealthIssuesFacade::kNameInvalidCode, "The name must have 1 to 50 characters"},
        {AdminHealthIssuesFacade::kTermUnknownCode, "The term does not exist"},
        // The console's health-issue registers.
        {AdminHealthIssuesFacade::kIssueInUseCode, "Item is in use and can not be deleted"},
        {AdminHealthIssuesFacade::kRegisterNotEmptyCode, "The health-issue register holds health issues and can not be deleted"},
        {AdminHealthIssuesFacade::kIssuePlaceInvalidCode, "A health issue belongs to an existing register and stays in it"},
        // The registers and symbols a casebook type is offered.
        {AdminHealthIssuesFacade::kHealthIssuesListBoundCode, "The casebook type is offered this health issues-register already"},
    };
    return kTexts;
}

} // namespace qor
