/*
 * Pairs each drawing server code with a fixed English text and hands the pairs out as a read-only
 * view. The codes come from DrawFacade.h, so a renamed constant stops the build here.
 */
#include "FacadeErrorTexts.h"
#include "DrawFacade.h"

namespace qor {

// The texts of the server codes declared in DrawFacade.h.
std::span<const FacadeErrorText> DrawFacadeErrorTexts()
{
    // Static storage keeps the array alive after the return; the span only points at it, and an
    // ordinary local array would leave the caller with a dangling view.
    static constexpr FacadeErrorText kTexts[] = {
        // Drawings.
        {DrawFacade::kDrawingRowsCode, "A drawing is saved as one drawing row"},
        {DrawFacade::kNameMissingCode, "Drawing name missing"},
        {DrawFacade::kUnknownImageCode, "A drawing image is an image of the catalogue, once per drawing"},
        {DrawFacade::kItemRefusedCode, "A drawing item needs its document and an image of its drawing"},
        {DrawFacade::kUnknownTemplateCode, "The drawing template does not exist"},
        {DrawFacade::kUnknownSymbolCode, "The drawing symbol does not exist"},
        {DrawFacade::kTemplateRowsCode, "A drawing template is saved as one template row"},
    };
    return kTexts;
}

} // namespace qor
