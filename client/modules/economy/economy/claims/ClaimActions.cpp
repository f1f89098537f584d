/*
 * Passes two changes to a claim on to the server through the facade proxy: confirming it, which
 * the user must first agree to, and setting its line's diagnosis.
 */
#include "ClaimActions.h"

#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

namespace qor {

bool ConfirmClaim(const FacadeSession& session, int trArticleClaimId)
{
    // Any answer but Yes, closing the box included, leaves the claim untouched.
    if (MessageDlgWithCaption(QCoreApplication::translate("ClaimActions", "Confirm claims"),
                              QCoreApplication::translate("ClaimActions", "Do you want to confirm selected claim(s)"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
        return false;
    FacadeProxy::Call(session, EcClientFacade::ConfirmTrArticleClaim, trArticleClaimId);
    return true;
}

// Asks nothing; true follows once the call has returned.
bool SetArticleDiagnosis(const FacadeSession& session, int trArticleId, const QString& diagnoseCode, const QString& diagnoseName)
{
    FacadeProxy::Call(session, EcClientFacade::SaveTrArticleDiagnosis, trArticleId, diagnoseCode, diagnoseName);
    return true;
}

} // namespace qor
