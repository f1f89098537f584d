#pragma once

namespace qor {

class Dispatcher;

// The articles, article items and item types of a session's or a module period's receipts
// (shares/facades/economy/EcItemStatisticsFacade.h).
void RegisterEconomyItemStatisticsOperations(Dispatcher& dispatcher);

} // namespace qor
