#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the presctemplates area raises.
std::span<const FacadeErrorText> PrescTemplatesErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {365, "You may not change this template list"},        {366, "You have no access to this template list"},
        {367, "The template list or template does not exist"}, {368, "The template group is not a group of this template list"},
        {369, "A template list or template needs a name"},
    };
    return kTexts;
}

} // namespace qor
