/*
 * Maps the occasion-template server codes to their English messages and returns them as a span
 * over a static table.
 */
#include "FacadeErrorTexts.h"
#include "OccasionTemplateFacade.h"

namespace qor {

// The texts of the server codes declared in OccasionTemplateFacade.h.
std::span<const FacadeErrorText> OccasionTemplateFacadeErrorTexts()
{
    // Codes 740 and 950 to 952 are not contiguous, so rows are matched by their code, not by
    // position.
    static constexpr FacadeErrorText kTexts[] = {
        // Occasion templates.
        {OccasionTemplateFacade::kJournalTypesOfAnotherUserCode, "The casebook types of another user"},
        {OccasionTemplateFacade::kTemplateNotFoundCode, "The occasion template does not exist"},
        {OccasionTemplateFacade::kOneTemplateAtATimeCode, "An occasion template is saved one at a time"},
        {OccasionTemplateFacade::kTemplateActivityWithoutOccasionCode,
         "A template activity belongs to no occasion of the template"},
    };
    return kTexts;
}

} // namespace qor
