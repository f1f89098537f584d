#pragma once

#include "DataRowEngine.h"
#include "SickListFacade.h"

namespace qor {

class CallContext;
class Dispatcher;

// The certificate rows on the data row engine (sicklist_rows), whose seven operations and
// outgoing-message operations the server registers with the other data row modules: reading
// needs read access to the row's journal type, saving write access, signing sign access, and the
// signer is the session's user.
const DataRowEngine& SickListEngine();

namespace SickLists {

// The messages sent for a certificate the caller may read (15 otherwise, 250 for no
// certificate), oldest first.
FacadeDataSet SentMessages(CallContext& context, int dataRowId);

} // namespace SickLists

// GetReceiverAddresses and GetSentMessages of SickListFacade.h.
void RegisterSickListFacade(Dispatcher& dispatcher);

} // namespace qor
