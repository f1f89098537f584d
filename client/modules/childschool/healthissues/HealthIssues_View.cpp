/*
 * Gives the general view frame its module, title and help page for health issues.
 */
#include "HealthIssues_View.h"

#include "HelpService.h"

namespace qor {

TfrmHealthIssuesView::TfrmHealthIssuesView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miHealthIssue, tr("View Health issue"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
