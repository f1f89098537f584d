/*
 * Gives the read-only row view its audiometry module id, caption and help context.
 */
#include "Audiometric_View.h"

#include "HelpService.h"

namespace qor {

TfrmAudiometricView::TfrmAudiometricView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miAudiometry, tr("View audiometry"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
