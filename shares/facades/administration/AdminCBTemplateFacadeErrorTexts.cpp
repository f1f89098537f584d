#include "FacadeErrorTexts.h"
#include "AdminCBTemplateFacade.h"

namespace qor {

// The texts of the server codes declared in AdminCBTemplateFacade.h.
std::span<const FacadeErrorText> AdminCBTemplateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminCBTemplateFacade::kTemplateUnknownCode, "The note template does not exist"},
        {AdminCBTemplateFacade::kTemplateInvalidCode, "The note template needs a name of at most 100 characters"},
        {AdminCBTemplateFacade::kTemplateEntryInvalidCode,
         "An entry of the note template repeats its number, names no earlier parent or no keyword"},
    };
    return kTexts;
}

} // namespace qor
