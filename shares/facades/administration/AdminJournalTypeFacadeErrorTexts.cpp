/*
 * Pairs the casebook type facade's server codes with their message texts.
 */
#include "FacadeErrorTexts.h"
#include "AdminJournalTypeFacade.h"

namespace qor {

// The texts of the server codes declared in AdminJournalTypeFacade.h.
std::span<const FacadeErrorText> AdminJournalTypeFacadeErrorTexts()
{
    // Static, because the returned span only points into this array. The 50 in the name text is
    // typed out and must follow kNameSize by hand.
    static constexpr FacadeErrorText kTexts[] = {
        {AdminJournalTypeFacade::kJournalTypeInUseCode, "Casebook type is in use and can not be deleted."},
        {AdminJournalTypeFacade::kJournalTypeUnknownCode, "The casebook type does not exist"},
        {AdminJournalTypeFacade::kNameInvalidCode,
         "A casebook type needs a name of at most 50 characters that no other casebook type has"},
        {AdminJournalTypeFacade::kModuleUnknownCode, "The module does not exist"},
    };
    return kTexts;
}

} // namespace qor
