// The cash register view's diagnosis of a new line.
#include "EcCashRegisterView.h"

#include "EcSelectDiagnose.h"
#include "EconomySettings.h"
#include "ZVFrameData.h"

#include <QLineEdit>

namespace qor {

TShortListDiagnosis TfrmeconomyOverView::SelectLineDiagnosis()
{
    TFormEcSelectDiagnose dialog(this);
    dialog.SetShortList(m_diagnoseList);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Entries saved or removed in the dialog stay the user's, whether or not it was confirmed.
    if (dialog.ShortListText() != m_diagnoseList) {
        m_diagnoseList = dialog.ShortListText();
        if (TZVFrameData* frameData = FrameData(); frameData && frameData->Settings())
            TZVEconomySettings(*frameData->Settings(), m_session->EcModuleID).SetDiagnoseList(m_diagnoseList);
    }
    if (!chosen)
        return {};
    return {dialog.CodeEdit().text().trimmed(), dialog.TextEdit().text().trimmed()};
}

TShortListDiagnosis TfrmeconomyOverView::LineDiagnosis()
{
    if (m_paymentDiagnosis)
        return *m_paymentDiagnosis;
    const TShortListDiagnosis diagnosis = SelectLineDiagnosis();
    if (m_moduleSettings->AddDiagnosisToArticle() == 2 && !diagnosis.Code.isEmpty())
        m_paymentDiagnosis = diagnosis;
    return diagnosis;
}

} // namespace qor
