#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminJournalTypeKeywordFacade.h.
std::span<const FacadeErrorText> AdminJournalTypeKeywordFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1306, "The term is no active keyword"},
        {1307, "The casebook type offers the keyword already"},
    };
    return kTexts;
}

} // namespace qor
