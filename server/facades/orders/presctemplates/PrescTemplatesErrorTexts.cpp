/*
 * Pairs each error code declared in PrescTemplateStore.h with the text for it, so a new code there
 * needs a row here.
 */
#include "FacadeErrorTexts.h"
#include "PrescTemplateStore.h"

namespace qor {

// The texts of the server codes the presctemplates area raises.
std::span<const FacadeErrorText> PrescTemplatesErrorTexts()
{
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr FacadeErrorText kTexts[] = {
        {kTemplateListReadOnlyCode, "You may not change this template list"},
        {kTemplateListNoAccessCode, "You have no access to this template list"},
        {kTemplateNotFoundCode, "The template list or template does not exist"},
        {kTemplateGroupInvalidCode, "The template group is not a group of this template list"},
        {kTemplateNameMissingCode, "A template list or template needs a name"},
    };
    return kTexts;
}

} // namespace qor
