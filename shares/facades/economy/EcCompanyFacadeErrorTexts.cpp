#include "FacadeErrorTexts.h"
#include "EcCompanyFacade.h"

namespace qor {

// The texts of the server codes declared in EcCompanyFacade.h.
std::span<const FacadeErrorText> EcCompanyFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The pending articles of a company invoice.
        {EcCompanyFacade::kNotPendingInvoiceArticleCode, "The article is not a pending company invoice article"},
        {EcCompanyFacade::kPendingArticleAlreadyDeletedCode, "The pending article is already deleted"},
    };
    return kTexts;
}

} // namespace qor
