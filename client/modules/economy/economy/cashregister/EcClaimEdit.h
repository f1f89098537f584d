#pragma once

#include <QDate>
#include <QString>

namespace qor {

class TZVParamList;

// The claim the cash register view changes in claim edit mode, as its command names it; amounts
// in ten-thousandths.
struct TEditedClaim {
    int EcContractID = 0;
    int TrArticleClaimID = 0;
    int EcUnitID = 0;
    int OwnedByID = 0; // the responsible care provider's user data id, 0 for none
    int EcArticleID = 0;
    QString EcArticleName;
    QString EcArticleCode;
    QDate VisitDate; // invalid when the command gives none
    qint64 Fee = 0;
    qint64 ClaimedComp = 0;
    bool Saved = false; // a new version of it was saved
};

// The claim of a claim edit command: "EcContractID", "TrArticleClaimID", "EcUnitID",
// "OwnedByID", "EcArticleID", "EcArticleName", "EcArticleCode", "VisitDate" (the numeric date
// form), "Fee" and "ClaimedComp" (decimal texts); a missing or
// malformed value stays 0, empty or invalid.
TEditedClaim ReadEditedClaim(const TZVParamList& params);

// What the claim edit checks say of an article about to be added: the refusals' messages in
// order, none when it may be added. compLevelKnown: the article's reimbursement level is
// decided; unitContractId: the agreement of the chosen unit (0 none).
QStringList ClaimEditRefusals(const TEditedClaim& claim, bool compLevelKnown, int unitContractId);
// "Patient fee can not bee changed ..." when the article's fee is not the claim's; empty otherwise.
QString ClaimFeeRefusal(const TEditedClaim& claim, qint64 fee);

// The caption of the messages of claim edit mode.
QString EditOfClaimCaption();

} // namespace qor
