/*
 * Pairs each server code of the document operations with the English text that explains it, and
 * hands the table out as a read-only view.
 */
#include "FacadeErrorTexts.h"
#include "DocumentFacade.h"

namespace qor {

// The texts of the server codes declared in DocumentFacade.h.
std::span<const FacadeErrorText> DocumentFacadeErrorTexts()
{
    // Static storage is required: the returned span does not own the entries and would dangle with
    // a local array.
    static constexpr FacadeErrorText kTexts[] = {
        {DocumentFacade::kLinkedDocumentsExistCode, "Cannot delete document ,\nthere are linked documents."},
        {DocumentFacade::kDocumentNotFoundCode, "Document not found"},
        {DocumentFacade::kDocumentLinkRefusedCode, "The document cannot be linked there"},
        {DocumentFacade::kAttachmentKindRefusedCode, "The attachment kind is not accepted"},
        {DocumentFacade::kAttachmentTooLargeCode, "The attachment is too large"},
    };
    return kTexts;
}

} // namespace qor
