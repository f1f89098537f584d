#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the aidprov area raises.
std::span<const FacadeErrorText> AidProvServerErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Aid and provision sets.
        {960, "An aid set is saved one at a time"},
        {961, "No article found"},
        {962, "Name missing"},
        {963, "Every article of a set needs a sort order of its own"},
        {964, "A set is an aid (A) or provision (P) set"},
        {965, "Article-register not present anymore."},
        {966, "The register kind of a stored set can not be changed"},
    };
    return kTexts;
}

} // namespace qor
