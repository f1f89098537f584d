/*
 * Sets up the shared data-row view frame with the symbol module, title and help context.
 */
#include "Symbol_View.h"

#include "HelpService.h"

namespace qor {

TfrmSymbolView::TfrmSymbolView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miSymbol, tr("View Symbol"), bus)
{
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
