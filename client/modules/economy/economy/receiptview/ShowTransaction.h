#pragma once

#include "EcModuleSettingsXML.h"

#include <QString>
#include <functional>

namespace qor {

class IFrameDataServices;
class TTrMain;
class TZVParty;

// What the receipt dialog offers beyond showing: refunding or cancelling the receipt (true when
// done) and opening a line's claim. An unset hook hides its button.
struct TReceiptHooks {
    std::function<bool(const TTrMain& receipt)> onRefund;
    std::function<bool(const TTrMain& receipt)> onCancel;
    std::function<void(int trArticleClaimId)> onViewClaim;
};

// Shows a stored transaction: a cancellation in "View cancellation", a receipt or refund in
// "Previous registration". Nothing for a TrMainID below 1.
void ShowTransaction(IFrameDataServices& frameData, int trMainId, const TZVParty* party, const QString& cashRegName,
                     IXMLEcModuleCommonSettings settings, const TReceiptHooks& hooks = {});

} // namespace qor
