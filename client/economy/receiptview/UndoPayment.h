#pragma once

namespace qor {

class TThisEcSession;
class TTrMain;
class TZVParty;

// Pays the stored receipt back whole in the session's cash register and open session: a card
// payment by card or in cash as "Refund" chooses (nothing when it closes without a choice), any
// other in cash. Whether the refund was stored.
bool RefundPayment(TThisEcSession& session, const TTrMain& receipt, const TZVParty* party);

// Cancels the stored receipt in its own cash register, which the session is moved to for it (and
// back afterwards) after telling the user; in the receipt's own session unless
// allowInClosedSession. With keepSession the session afterwards is the one it held before (a view
// of that session), else its cash register's open session. Whether the cancellation was stored.
bool CancelPayment(TThisEcSession& session, const TTrMain& receipt, const TZVParty* party, bool allowInClosedSession,
                   bool keepSession = false);

} // namespace qor
