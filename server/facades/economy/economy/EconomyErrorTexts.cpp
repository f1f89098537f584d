#include "FacadeErrorTexts.h"
#include "EconomyStore.h"

namespace qor {

// The texts of the server codes the economy area raises.
std::span<const FacadeErrorText> EconomyErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {EconomyReports::kUnrecordedSelectionCode, "The receipts do not record states to select by"},
        {EconomyReports::kNoSessionCode, "A session report needs its cash register session"},
        {EconomyReports::kNoPeriodCode, "A period report needs its from and to dates"},
        // Economy report definitions.
        {EconomyReportDefinitions::kReportKindCode, "A report definition is either a report or a list"},
        {EconomyReportDefinitions::kOtherUsersCashRegistersCode, "The cash registers of another user are not listed"},
    };
    return kTexts;
}

} // namespace qor
