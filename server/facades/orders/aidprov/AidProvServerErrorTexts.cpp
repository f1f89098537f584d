#include "FacadeErrorTexts.h"
#include "AidProvSets.h"

namespace qor {

// The texts of the server codes the aidprov area raises.
std::span<const FacadeErrorText> AidProvServerErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Aid and provision sets.
        {kAidSetRowsCode, "An aid set is saved one at a time"},
        {kAidNoArticleCode, "No article found"},
        {kAidArticleNameCode, "Name missing"},
        {kAidSortOrderCode, "Every article of a set needs a sort order of its own"},
        {kAidRegTypeCode, "A set is an aid (A) or provision (P) set"},
        {kAidRegisterCode, "Article-register not present anymore."},
        {kAidKindChangedCode, "The register kind of a stored set can not be changed"},
    };
    return kTexts;
}

} // namespace qor
