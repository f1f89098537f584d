/*
 * Registers the function that makes the article editor when the Danish economy module is asked for
 * its EditArticle frame, and fills the editor from the command's parameters.
 */
#include "EconomyDk_Article_Edit.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"

namespace qor {

bool RegisterEconomyDkArticleFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::EditArticle,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            const TZVParamList& params = command.ParamCommand().ParamList();
            auto* editor = new economydk::TfrmEconomyDkEditArticle(module, owner);
            // toInt gives 0 for text that is no number, so the editor then gets article number 0.
            editor->SetArticleNr(params.GetParam(QStringLiteral("ArticleNr")).toInt());
            editor->SetInconvenienceCode(params.GetParam(QStringLiteral("InconvenienceCode")));
            editor->SetSpecialityType(params.GetParam(QStringLiteral("SpecialityType")));
            editor->SetSpecialityNr(params.GetParam(QStringLiteral("SpecialityNr")));
            return editor;
        });
    return true;
}

} // namespace qor
