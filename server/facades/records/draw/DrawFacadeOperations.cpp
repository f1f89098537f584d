/*
 * Binds the drawing operations to the functions that carry them out, each with the kind of caller
 * it is open to. Drawings handles the drawings themselves, DrawCatalogs the images, symbols and
 * templates. Most handlers are registered directly; a lambda stands in where the function's
 * parameters differ from what the operation delivers.
 */
#include "DrawFacadeOperations.h"

#include "Dispatcher.h"
#include "DrawCatalogs.h"
#include "DrawFacade.h"
#include "Drawings.h"

namespace qor {

// The bare operation names come from DrawFacade. Handlers stay qualified, because names such as
// NewTemplate and DeleteTemplate exist on both sides.
void RegisterDrawFacade(Dispatcher& dispatcher)
{
    using namespace DrawFacade;
    // New needs nothing from the call, so the lambda drops the context.
    dispatcher.Register(NewDrawing, FacadeCaller::AnyUser, [](CallContext&) { return Drawings::New(); });
    dispatcher.Register(GetDrawing, FacadeCaller::UnitData, Drawings::Get);
    dispatcher.Register(GetDrawingVersion, FacadeCaller::UnitData, Drawings::GetVersion);
    dispatcher.Register(GetDrawingList, FacadeCaller::UnitData, Drawings::List);
    // The data sets arrive as handles while Save takes the sets themselves. The lambda
    // dereferences all three, so none may be null here.
    dispatcher.Register(SaveDrawing, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& drawing, const FacadeDataSet& images,
                           const FacadeDataSet& items) { return Drawings::Save(context, *drawing, *images, *items); });
    dispatcher.Register(SignDrawing, FacadeCaller::UnitData, Drawings::Sign);
    dispatcher.Register(GetImageList, FacadeCaller::UnitData, DrawCatalogs::ImageList);
    dispatcher.Register(GetSymbols, FacadeCaller::AnyUser, DrawCatalogs::Symbols);
    dispatcher.Register(GetImage, FacadeCaller::AnyUser, DrawCatalogs::Image);
    dispatcher.Register(GetTemplateList, FacadeCaller::UnitData, DrawCatalogs::TemplateList);
    dispatcher.Register(GetTemplate, FacadeCaller::UnitData, DrawCatalogs::Template);
    dispatcher.Register(NewTemplate, FacadeCaller::AnyUser, [](CallContext&) { return DrawCatalogs::NewTemplate(); });
    dispatcher.Register(DeleteTemplate, FacadeCaller::UnitData, DrawCatalogs::DeleteTemplate);
    dispatcher.Register(SaveTemplate, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& templateRow, const FacadeDataSet& images,
                           const FacadeDataSet& items) {
                            return DrawCatalogs::SaveTemplate(context, *templateRow, *images, *items);
                        });
    dispatcher.Register(GetDrawingPreview, FacadeCaller::UnitData, Drawings::Preview);
    dispatcher.Register(GetSymbol, FacadeCaller::AnyUser, DrawCatalogs::Symbol);
    // Answers exactly as GetDrawing does, through the same function; a change to Drawings::Get
    // changes both operations.
    dispatcher.Register(GetDrawingDetails, FacadeCaller::UnitData, Drawings::Get);
    dispatcher.Register(UpdateTemplate, FacadeCaller::UnitData, DrawCatalogs::UpdateTemplate);
}

} // namespace qor
