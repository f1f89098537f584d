/*
 * Sets up the sick-leave (LV) view frame with its module id, caption and help context, and
 * registers the class as the View maker; registration returns true unconditionally.
 */
#include "SickLeaveLv_View.h"

#include "HelpService.h"
#include "SickLeaveLvFrames.h"

namespace qor {

TfrmSickLeaveLvView::TfrmSickLeaveLvView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miSickLeaveLv, tr("View SickLeave (LV)"), bus)
{
    SetHelpContext(this, kHelpContext);
}

bool RegisterSickLeaveLvView()
{
    SickLeaveLvFrameMakers::SetClass<TfrmSickLeaveLvView>(TSickLeaveLvFrame::View);
    return true;
}

} // namespace qor
