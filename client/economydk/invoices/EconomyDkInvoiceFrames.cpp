/*
 * Registers the maker of the invoice list, which opens either on a batch of new invoices held by
 * the module or as the ordinary list.
 */
#include "EconomyDk_Data.h"
#include "EconomyDk_Invoices_MyWork.h"
#include "OpenModuleCommand.h"

namespace qor {

bool RegisterEconomyDkInvoiceFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::MyWorkInvoices,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            const QString batch = command.ParamCommand().ParamList().GetParam(QStringLiteral("NewInvoiceBatch"));
            // Any text but an empty one and "0" asks for the batch. TakeInvoiceBatch is called
            // only then, so opening the ordinary list leaves the module's batch alone.
            const bool newBatch = !batch.isEmpty() && batch != QStringLiteral("0");
            return new economydk::TfrmEconomyDkMyWorkInvoices(module, owner,
                                                              newBatch ? module.TakeInvoiceBatch() : nullptr);
        });
    return true;
}

} // namespace qor
