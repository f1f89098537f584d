#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminJournalTypeFacade.h.
std::span<const FacadeErrorText> AdminJournalTypeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {206, "Casebook type is in use and can not be deleted."},
        {1035, "The casebook type does not exist"},
        {1036, "A casebook type needs a name of at most 50 characters that no other casebook type has"},
        {1037, "The module does not exist"},
    };
    return kTexts;
}

} // namespace qor
