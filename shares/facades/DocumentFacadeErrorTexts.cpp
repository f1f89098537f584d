#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in DocumentFacade.h.
std::span<const FacadeErrorText> DocumentFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {80, "Cannot delete document ,\nthere are linked documents."},
        {310, "Document not found"},
        {311, "The document cannot be linked there"},
        {312, "The attachment kind is not accepted"},
        {313, "The attachment is too large"},
    };
    return kTexts;
}

} // namespace qor
