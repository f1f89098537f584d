#include "FacadeErrorTexts.h"
#include "AdminJournalTypeKeywordFacade.h"

namespace qor {

// The texts of the server codes declared in AdminJournalTypeKeywordFacade.h.
std::span<const FacadeErrorText> AdminJournalTypeKeywordFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminJournalTypeKeywordFacade::kKeywordUnknownCode, "The term is no active keyword"},
        {AdminJournalTypeKeywordFacade::kKeywordBoundCode, "The casebook type offers the keyword already"},
    };
    return kTexts;
}

} // namespace qor
