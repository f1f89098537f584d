#include "FacadeErrorTexts.h"
#include "AdminCodeNumbertypeFacade.h"

namespace qor {

// The texts of the server codes declared in AdminCodeNumbertypeFacade.h.
std::span<const FacadeErrorText> AdminCodeNumbertypeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kCodeNumberTypeNotFoundCode, "The code number type does not exist"},
        {kCodeNumberTypeRowsFixedCode, "Code number types are added and removed by the register import only"},
        {kCodeNumberTypeNameInvalidCode, "A code number type's name has 1 to 10 characters"},
        {kCodeNumberTypeDefinitionInvalidCode, "A code number type's definition is no CodeNumber element"},
    };
    return kTexts;
}

} // namespace qor
