/*
 * Asks the server what kind of transaction the id belongs to and opens the matching modal dialog:
 * a cancellation is tried first, then a refund, and whatever is neither is taken for a plain
 * receipt.
 */
#include "ShowTransaction.h"

#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "PartyServices.h"
#include "Receipt.h"
#include "Refund.h"
#include "ShowReceipt.h"
#include "ViewCancellation.h"

namespace qor {

void ShowTransaction(IFrameDataServices& frameData, int trMainId, const TZVParty* party, const QString& cashRegName,
                     IXMLEcModuleCommonSettings settings, const TReceiptHooks& hooks)
{
    if (trMainId < 1)
        return;
    const FacadeSession facade = frameData.Facade();
    if (!FacadeProxy::Call(facade, EcClientFacade::GetTrCancellation, trMainId)->IsEmpty()) {
        TFormViewCancellation view(frameData, party);
        if (view.Load(trMainId, cashRegName))
            view.exec();
        return;
    }
    // The object's type tells the dialog what to expect: a TTrRefund when the server has a refund
    // for the id, otherwise a TTrMain. The dialog takes ownership of it.
    std::unique_ptr<TTrMain> receipt;
    if (FacadeProxy::Call(facade, EcClientFacade::GetTrRefund, trMainId)->IsEmpty())
        receipt = std::make_unique<TTrMain>(frameData, party);
    else
        receipt = std::make_unique<TTrRefund>(frameData, party);
    TFormShowReceipt dialog(frameData, std::move(receipt), party);
    dialog.Settings = std::move(settings);
    dialog.Hooks = hooks;
    if (dialog.ShowReceipt(trMainId))
        dialog.exec();
}

} // namespace qor
