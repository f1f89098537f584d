/*
 * Hands the status module two factories, one for the mini panel and one for the dialog that picks
 * its casebook type and template.
 */
#include "StatusMiniFrames.h"

#include "StatusFrames.h"
#include "Status_Data.h"
#include "Status_DynamicMini.h"
#include "Status_MiniDiaFrm.h"

namespace qor {

bool RegisterStatusMiniFrames()
{
    StatusMiniMaker::Set([](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmStatusMini1(owner, bus); });
    SetStatusMiniDialog([](TZVStatusData& module, QWidget* parent) -> std::optional<TStatusMiniChoice> {
        // The dialog needs a party, so without one the caller gets the same empty result as after
        // Cancel.
        if (!module.Party())
            return std::nullopt;
        TfrmStatusCheck_MiniDia dialog(*module.Party(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return TStatusMiniChoice{dialog.TemplateID(), dialog.TemplateName(), dialog.JournalTypeID()};
    });
    return true;
}

} // namespace qor
