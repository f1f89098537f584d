#include "FacadeErrorTexts.h"
#include "AdminSettingFacades.h"

namespace qor {

// The texts of the server codes declared in AdminSettingFacades.h.
std::span<const FacadeErrorText> AdminSettingFacadesErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kSettingNotOfFacadeCode, "The setting is not kept by this facade"},
        {kTierFixedAtStartCode, "This server is configured when it starts; its tiers cannot be changed from the console"},
    };
    return kTexts;
}

} // namespace qor
