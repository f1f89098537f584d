/*
 * Turns the text parameters of a command into the claim under edit and answers whether an article
 * may be added to it. The functions keep no state and show nothing: the checks hand back
 * translated messages, and an empty result means no objection. ReadEditedClaim leaves Saved false,
 * so the check on it starts to refuse once other code has set the flag.
 */
#include "EcClaimEdit.h"

#include "DateUtils.h"
#include "EconomyFunctions.h"
#include "ParamList.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("TfrmeconomyOverView", text);
}

int IntegerParam(const TZVParamList& params, const QString& name)
{
    bool ok = false;
    const int value = params.GetParam(name).toInt(&ok);
    return ok ? value : 0;
}

qint64 AmountParam(const TZVParamList& params, const QString& name)
{
    // Text that can't be parsed becomes 0, so the caller can't tell it from a real zero amount.
    return ParseEcAmount(params.GetParam(name)).value_or(0);
}

// The numeric date form; a value out of the dates' range gives no date.
QDate DateParam(const TZVParamList& params, const QString& name)
{
    bool ok = false;
    const double value = params.GetParam(name).toDouble(&ok);
    // The range is checked before the conversion. Midnight of 9999-12-31 is the last value let
    // through, so a later time on that day gives no date.
    if (!ok || value < kEmptyDate || value > DateTimeToOleDate(QDateTime(QDate(9999, 12, 31), QTime(0, 0))))
        return QDate();
    return OleDateToDateTime(value).date();
}

} // namespace

TEditedClaim ReadEditedClaim(const TZVParamList& params)
{
    TEditedClaim claim;
    claim.EcContractID = IntegerParam(params, QStringLiteral("EcContractID"));
    claim.TrArticleClaimID = IntegerParam(params, QStringLiteral("TrArticleClaimID"));
    claim.EcUnitID = IntegerParam(params, QStringLiteral("EcUnitID"));
    claim.OwnedByID = IntegerParam(params, QStringLiteral("OwnedByID"));
    claim.EcArticleID = IntegerParam(params, QStringLiteral("EcArticleID"));
    claim.EcArticleName = params.GetParam(QStringLiteral("EcArticleName"));
    claim.EcArticleCode = params.GetParam(QStringLiteral("EcArticleCode"));
    claim.VisitDate = DateParam(params, QStringLiteral("VisitDate"));
    claim.Fee = AmountParam(params, QStringLiteral("Fee"));
    claim.ClaimedComp = AmountParam(params, QStringLiteral("ClaimedComp"));
    return claim;
}

QStringList ClaimEditRefusals(const TEditedClaim& claim, bool compLevelKnown, int unitContractId)
{
    // The checks are independent, so one call can return up to three messages.
    QStringList refusals;
    if (claim.Saved)
        refusals << Text("You can only make one claim modification at the time");
    if (!compLevelKnown)
        refusals << Text("Selected articles reimbursement level has not been decided!");
    // An unknown agreement is refused first, so a 0 here doesn't match a claim whose EcContractID
    // is also 0.
    if (unitContractId <= 0 || unitContractId != claim.EcContractID)
        refusals << Text("You can not alter agreement between versions");
    return refusals;
}

QString ClaimFeeRefusal(const TEditedClaim& claim, qint64 fee)
{
    return fee == claim.Fee ? QString()
                            : Text("Patient fee can not bee changed within a claim. Cancel the related payment if you "
                                   "want to change the fee.");
}

QString EditOfClaimCaption()
{
    return Text("Edit of claim");
}

} // namespace qor
