/*
 * Gives the symbol module its view frame, adding only module id and caption.
 */
#include "Symbol_View.h"

namespace qor {

TfrmSymbolView::TfrmSymbolView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miSymbol, tr("View Symbol"), bus)
{
}

} // namespace qor
