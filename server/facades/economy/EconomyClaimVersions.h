#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The earlier versions of claims and the line of each claim's newest version.
Migration EconomyClaimVersionMigration();
// SaveTrArticleWithClaim: a new version of an existing claim.
void RegisterEconomyClaimVersionOperations(Dispatcher& dispatcher);

// The versions of every claim, newest included, as rows (tr_article_claim_id, version,
// tr_article_id, reimbursement_level, preliminary, ackumulate, net_compensation, confirmed_by,
// confirmed) for a FROM clause.
extern const QString kEveryClaimVersion;

} // namespace qor
