#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The companies with pending articles or receipts of an economy module (shares/facades/economy/EcCompanyFacade.h).
void RegisterEconomyCompanyOperations(Dispatcher& dispatcher);

// A company's invoices and pending articles, and the removal of pending articles from its list.
void RegisterEconomyCompanyInvoiceOperations(Dispatcher& dispatcher);
// The removal marks of pending company articles (ec_deleted_pending_articles).
Migration EconomyDeletedPendingArticleMigration();

} // namespace qor
