/*
 * Registers with the Danish economy module how to build its four referral frames, keyed by
 * TEconomyDkFrame. Three makers just construct the frame and leave the command unused, while the
 * preview maker also renders the referral before it returns the widget.
 */
#include "DataRowPreViewRich.h"
#include "EDkReferralPreview.h"
#include "EconomyDk_Data.h"
#include "EDkPreviewImages.h"
#include "EconomyDk_Referral_Edit.h"
#include "EconomyDk_Referral_View.h"
#include "EconomyDk_Referrals_MyWork.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"

#include <memory>

namespace qor {

bool RegisterEconomyDkReferralFrames()
{
    using Frames = TZVEconomyDkData::TFrameMakers;
    Frames::Set(TEconomyDkFrame::MyWorkReferrals,
                [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                    return new economydk::TfrmEconomyDkMyWorkReferrals(module, owner);
                });
    Frames::Set(TEconomyDkFrame::EditReferral,
                [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                    return new economydk::TfrmEconomyDkEditReferral(module, owner);
                });
    Frames::Set(TEconomyDkFrame::ViewReferral,
                [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                    return new economydk::TfrmEconomyDkViewReferral(module, owner);
                });
    Frames::Set(TEconomyDkFrame::ReferralPreview,
                [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
                    // The unique_ptr owns the preview while it is being rendered, so an exception
                    // from the rendering frees the widget instead of leaving it behind under the
                    // owner.
                    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
                    // The command's row id is passed on as text to name the referral to render.
                    // The patient is looked up through the session's frame data, and only when the
                    // rendering calls the function.
                    economydk::RenderReferralPreview(
                        module.GetEconomyDk(), [](int patientId) { return SessionFrameData().GetPatientPerson(patientId); },
                        economydk::EconomyDkImages(), *preview, QString::number(command.ParamCommand().DataRowID()),
                        economydk::TReferralPreviewKind::Compact);
                    // Ownership passes to the Qt owner given at construction, and the caller gets
                    // a plain pointer.
                    return preview.release();
                });
    return true;
}

} // namespace qor
