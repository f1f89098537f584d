#pragma once

#include "FacadeOp.h"

namespace qor {

class TThisEcSession;
class TTrMain;
class TZVParty;

// Pays the stored receipt back whole in the session's cash register and open session: a card
// payment by card or in cash as "Refund" chooses (nothing when it closes without a choice), any
// other in cash. Whether the refund was stored.
bool RefundPayment(TThisEcSession& session, const TTrMain& receipt, const TZVParty* party);

// Cancels the stored receipt in its own cash register, in that register's open session (the
// user told first when the session is at another register); in the receipt's own session unless
// allowInClosedSession. The session itself is left as it is. Whether the cancellation was stored;
// agreementLevels, when given, gets the agreement levels the server answers.
bool CancelPayment(const TThisEcSession& session, const TTrMain& receipt, const TZVParty* party, bool allowInClosedSession,
                   FacadeDataSet* agreementLevels = nullptr);

} // namespace qor
