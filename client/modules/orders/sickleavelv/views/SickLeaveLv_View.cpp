/*
 * Shows one certificate through the shared row view: the certificate's data module adds the
 * preview rows, and registration sets the class as the module's View frame.
 */
#include "SickLeaveLv_View.h"

#include "HelpService.h"
#include "SickLeaveLvFrames.h"
#include "SickLeaveLv_Data.h"

namespace qor {

TfrmSickLeaveLvView::TfrmSickLeaveLvView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miSickLeaveLv, tr("View SickLeave (LV)"), bus)
{
    SetHelpContext(this, kHelpContext);
}

void TfrmSickLeaveLvView::AddViewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    // Without a data module of this type the cast gives null and the preview gets no rows.
    if (auto* module = qobject_cast<TZVSickLeaveLvData*>(DataModule()))
        module->AddFullPreviewRows(preview, row);
}

bool RegisterSickLeaveLvView()
{
    SickLeaveLvFrameMakers::SetClass<TfrmSickLeaveLvView>(TSickLeaveLvFrame::View);
    return true;
}

} // namespace qor
