#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminSILFacade.h.
std::span<const FacadeErrorText> AdminSILFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1829, "A drug-database server address must be an https address"},
        {1830, "Unknown drug-database type"},
    };
    return kTexts;
}

} // namespace qor
