#include "FacadeErrorTexts.h"
#include "NoteRules.h"

namespace qor {

// The texts of the server codes the casebookmemo area raises.
std::span<const FacadeErrorText> CaseBookMemoErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kOnlyPredefinedKeywordsCode, "You can only use predefined keywords in this casebook"},
    };
    return kTexts;
}

} // namespace qor
