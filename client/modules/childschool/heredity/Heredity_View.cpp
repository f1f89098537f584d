/*
 * Gives the base view frame the heredity module, its title and help context.
 */
#include "Heredity_View.h"

#include "HelpService.h"

namespace qor {

TfrmHeredityView::TfrmHeredityView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miHeredity, tr("View heredity"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
