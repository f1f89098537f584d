/*
 * Registers four makers that build a frame of this module from an open command: the editor, the
 * my-work list, the view and a bare preview. The editor and view makers pass the article key on
 * and leave loading to the frame's InitializeFrame, while the preview maker renders at once.
 */
#include "DataRowPreViewRich.h"
#include "EDkArticlePreview.h"
#include "EDkPreviewImages.h"
#include "EconomyDk_Article_Edit.h"
#include "EconomyDk_Article_View.h"
#include "EconomyDk_Articles_MyWork.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"

#include <memory>

namespace qor {

bool RegisterEconomyDkArticleFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::EditArticle,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            const economydk::ArticleKey key = economydk::ArticleKeyOfParams(command.ParamCommand().ParamList());
            // The four setters just store the key. LoadArticle reads it when InitializeFrame runs,
            // so it has to be set before that; for a new article the speciality part serves as the
            // preselection.
            auto* editor = new economydk::TfrmEconomyDkEditArticle(module, owner);
            editor->SetArticleNr(key.articleNr);
            editor->SetInconvenienceCode(key.inconvenienceCode);
            editor->SetSpecialityType(key.specialityType);
            editor->SetSpecialityNr(key.specialityNr);
            return editor;
        });
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::MyWorkArticles,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkMyWorkArticles(module, owner);
                                        });
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::ViewArticle,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            auto* view = new economydk::TfrmEconomyDkViewArticle(module, owner);
            // This key remains in use when the view's own parameters turn out not to be a complete
            // article key.
            view->SetArticleKey(economydk::ArticleKeyOfParams(command.ParamCommand().ParamList()));
            return view;
        });
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::ArticlePreview,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // Held by a unique_ptr while rendering, so an exception there deletes the half-filled
            // preview instead of leaving it with the owner. Release then hands the bare pointer to
            // the caller.
            auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
            economydk::RenderArticlePreview(module.GetEconomyDk(), economydk::EconomyDkImages(), *preview,
                                            economydk::ArticleKeyText(
                                                economydk::ArticleKeyOfParams(command.ParamCommand().ParamList())),
                                            economydk::TArticlePreviewKind::Compact);
            return preview.release();
        });
    return true;
}

} // namespace qor
