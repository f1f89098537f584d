#pragma once

namespace qor {

class Dispatcher;

// An economy module's cash registers with their closed sessions and cash events since a day.
void RegisterEconomySessionHistoryOperations(Dispatcher& dispatcher);

} // namespace qor
