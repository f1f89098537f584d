#include "FacadeErrorTexts.h"
#include "AdminSILFacade.h"

namespace qor {

// The texts of the server codes declared in AdminSILFacade.h.
std::span<const FacadeErrorText> AdminSILFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminSILFacade::kServerUrlNotUsableCode, "A drug-database server address must be an https address"},
        {AdminSILFacade::kUnknownDrugDatabaseTypeCode, "Unknown drug-database type"},
    };
    return kTexts;
}

} // namespace qor
