#pragma once

#include <QString>

namespace qor {

struct FacadeSession;

// Asks "Do you want to confirm selected claim(s)" and, on Yes, has the server confirm the claim
// by the logged-in user now; whether it was confirmed.
bool ConfirmClaim(const FacadeSession& session, int trArticleClaimId);
// Sets the diagnosis code of the claimed article line, and its name unless that is empty.
bool SetArticleDiagnosis(const FacadeSession& session, int trArticleId, const QString& diagnoseCode, const QString& diagnoseName);

} // namespace qor
