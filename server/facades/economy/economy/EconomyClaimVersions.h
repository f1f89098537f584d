#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The earlier versions of claims and the line of each claim's newest version.
Migration EconomyClaimVersionMigration();
// The claim basis each earlier version of a claim went into.
Migration EconomyClaimVersionBasisMigration();
// SaveTrArticleWithClaim: a new version of an existing claim.
void RegisterEconomyClaimVersionOperations(Dispatcher& dispatcher);

// The versions of every claim, newest included, as rows (tr_article_claim_id, version,
// tr_article_id, reimbursement_level, preliminary, ackumulate, net_compensation, confirmed_by,
// confirmed) for a FROM clause.
extern const QString kEveryClaimVersion;

// Every version of every claim that went into a claim basis, as tr_article_claims rows (the
// version's line as current_tr_article_id) for a FROM clause.
extern const QString kClaimVersionsInBases;

} // namespace qor
