/*
 * Passes the growth module, its title and its help context to the shared row view.
 */
#include "Growth_View.h"

#include "HelpService.h"

namespace qor {

TfrmGrowthView::TfrmGrowthView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miGrowth, tr("View growth"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
