// The cash register view's new lines in private care: the claim a line makes under the unit's
// agreement.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcClientFacade.h"

#include <QCheckBox>

namespace qor {

using namespace EcClientFacade::Fields;

void TfrmeconomyOverView::SetLineAgreement(TTrArticle& line, const DataSet& article, int ecContractId)
{
    const Field* level = article.FindField(kCompLevel);
    if (!SwePrivate() || !level || level->IsNull())
        return;
    line.Preliminary = m_prelClaim->isChecked();
    line.EditedArticleClaim = m_session->ClaimMode;
    // The line of a claim being edited makes a new version of that claim.
    if (m_session->ClaimMode)
        line.TrArticleClaimID = m_claim.TrArticleClaimID;
    if (ecContractId <= 0)
        return;
    if (!m_agreements || !m_agreements->Locate(kEcContractID, ecContractId)) {
        Dialogs().ShowMessage({tr("New claim basis"), tr("Referenced agreement is not active"), MsgDlgType::mtError, mbOK});
        return;
    }
    line.EcContractID = ecContractId;
    line.ReimbursementLevel = m_agreements->FieldByName(kCurrentReimbLevel).AsInteger();
    const auto flag = [&article](const QString& name) {
        const Field* field = article.FindField(name);
        return field && field->AsBoolean();
    };
    line.Ackumulate = flag(kAckumulate);
    line.NetCompensation = flag(kNetCompensation);
}

void TfrmeconomyOverView::ShowPreliminaryClaim(bool asDefault)
{
    const bool shown = SwePrivate() && !m_session->ClaimMode;
    m_prelClaim->setVisible(shown);
    m_prelClaim->setChecked(shown && asDefault);
}

} // namespace qor
