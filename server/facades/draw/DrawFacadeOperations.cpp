/*
 * Binds the drawing and template operations to the functions of Drawings and DrawCatalogs that
 * carry them out. Handlers whose parameters already fit are registered directly, and the others go
 * through small lambdas that drop the call context or dereference the data sets.
 */
#include "DrawFacadeOperations.h"

#include "Dispatcher.h"
#include "DrawCatalogs.h"
#include "DrawFacade.h"
#include "Drawings.h"

namespace qor {

void RegisterDrawFacade(Dispatcher& dispatcher)
{
    using namespace DrawFacade;
    // Drawings::New takes no arguments, so the lambda accepts the call context and leaves it
    // unused.
    dispatcher.Register(NewDrawing, [](CallContext&) { return Drawings::New(); });
    dispatcher.Register(GetDrawing, Drawings::Get);
    dispatcher.Register(GetDrawingVersion, Drawings::GetVersion);
    dispatcher.Register(GetDrawingList, Drawings::List);
    // Save works on the data sets themselves, not on the FacadeDataSet handles, so each is
    // dereferenced here.
    dispatcher.Register(SaveDrawing, [](CallContext& context, const FacadeDataSet& drawing, const FacadeDataSet& images,
                                        const FacadeDataSet& items) {
        return Drawings::Save(context, *drawing, *images, *items);
    });
    dispatcher.Register(SignDrawing, Drawings::Sign);
    dispatcher.Register(GetImageList, DrawCatalogs::ImageList);
    dispatcher.Register(GetSymbols, DrawCatalogs::Symbols);
    dispatcher.Register(GetImage, DrawCatalogs::Image);
    dispatcher.Register(GetTemplateList, DrawCatalogs::TemplateList);
    dispatcher.Register(GetTemplate, DrawCatalogs::Template);
    dispatcher.Register(NewTemplate, [](CallContext&) { return DrawCatalogs::NewTemplate(); });
    dispatcher.Register(DeleteTemplate, DrawCatalogs::DeleteTemplate);
    dispatcher.Register(SaveTemplate, [](CallContext& context, const FacadeDataSet& templateRow,
                                         const FacadeDataSet& images, const FacadeDataSet& items) {
        return DrawCatalogs::SaveTemplate(context, *templateRow, *images, *items);
    });
    dispatcher.Register(GetDrawingPreview, Drawings::Preview);
    dispatcher.Register(GetSymbol, DrawCatalogs::Symbol);
    // Shares its handler with GetDrawing, so a change to Drawings::Get shows in both operations.
    dispatcher.Register(GetDrawingDetails, Drawings::Get);
    dispatcher.Register(UpdateTemplate, DrawCatalogs::UpdateTemplate);
}

} // namespace qor
