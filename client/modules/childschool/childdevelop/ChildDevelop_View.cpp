/*
 * Ties the general data row view frame to the child development module, its caption and its help
 * page.
 */
#include "ChildDevelop_View.h"

#include "HelpService.h"

namespace qor {

TfrmChildDevelopView::TfrmChildDevelopView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miChildDevelop, tr("View Child development"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
