#include "EconomyDk_Data.h"
#include "EconomyDk_Invoices_MyWork.h"

namespace qor {

bool RegisterEconomyDkInvoiceFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::MyWorkInvoices, [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
            return new economydk::TfrmEconomyDkMyWorkInvoices(module, owner);
        });
    return true;
}

} // namespace qor
