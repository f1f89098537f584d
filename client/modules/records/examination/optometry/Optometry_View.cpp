/*
 * Fixes the module id, caption and help context; the base frame does the rest.
 */
#include "Optometry_View.h"

#include "HelpService.h"

namespace qor {

TfrmOptometryView::TfrmOptometryView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miOptometry, tr("View Optometry"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
