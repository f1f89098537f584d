#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminCBTemplateFacade.h.
std::span<const FacadeErrorText> AdminCBTemplateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1303, "The note template does not exist"},
        {1304, "The note template needs a name of at most 100 characters"},
        {1305, "An entry of the note template repeats its number, names no earlier parent or no keyword"},
    };
    return kTexts;
}

} // namespace qor
