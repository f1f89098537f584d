#pragma once

#include <QString>

namespace qor {

class Dispatcher;

// The fields of EcSessionHistoryFacade::ClosedSessionFields for the sessions s of the cash
// registers r, up to the FROM clause; joins and conditions follow.
QString ClosedSessionSelect();
// Their order: by register name and start.
extern const QString kClosedSessionOrder;

// An economy module's cash registers with their closed sessions and cash events since a day.
void RegisterEconomySessionHistoryOperations(Dispatcher& dispatcher);

} // namespace qor
