#include "FacadeErrorTexts.h"
#include "ChildDevelopmentFacade.h"

namespace qor {

// The texts of the server codes declared in ChildDevelopmentFacade.h.
std::span<const FacadeErrorText> ChildDevelopmentFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Child development examinations.
        {ChildDevelopmentFacade::kExamTypeTakenCode, "The patient has an examination of this type already"},
        {ChildDevelopmentFacade::kExamTypeInvalidCode, "The examination type is 1 to 9"},
        {ChildDevelopmentFacade::kDocumentInvalidCode, "The examination is no valid child development document"},
    };
    return kTexts;
}

} // namespace qor
