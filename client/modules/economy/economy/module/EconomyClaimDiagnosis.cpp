/*
 * Reads a patient's diagnoses from a module message and lets the user attach one of them to a
 * claim. The list from PatientDiagnoses can be given to OfferClaimDiagnosis, which shows it in a
 * dialog and saves the choice through the facade.
 */
#include "EconomyClaimDiagnosis.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClaimDiagnoseAndConfirm.h"
#include "EcClaimDiagnosisFacade.h"
#include "FacadeProxy.h"
#include "ModuleMessage.h"
#include "XmlDocument.h"
#include "XmlError.h"

#include <QCheckBox>
#include <QComboBox>

namespace qor {

using namespace EcClaimDiagnosisFacade;

QList<TMessageDiagnosis> PatientDiagnoses(const QString& messageText, int patientId)
{
    QList<TMessageDiagnosis> diagnoses;
    try {
        ModuleMessage::TXMLQorModuleMessage message = ModuleMessage::GetQorModuleMessage(XmlDocument::ParseText(messageText));
        // A message about another patient gives no diagnoses, so they cannot be offered for this
        // one's claims.
        if (message.Header().Patient().ID() != patientId)
            return {};
        const ModuleMessage::TXMLDiagnoseList list = message.Module().Diagnose();
        for (int i = 0; i < list.Count(); ++i) {
            ModuleMessage::TXMLDiagnose diagnose = list.Item(i);
            diagnoses.append({diagnose.Code(), diagnose.Name()});
        }
    } catch (const XmlError&) {
        // Diagnoses read before the error are dropped too; the result is the full list or nothing.
        return {};
    }
    return diagnoses;
}

void OfferClaimDiagnosis(const FacadeSession& session, int patientId, const QList<TMessageDiagnosis>& diagnoses)
{
    if (diagnoses.isEmpty())
        return;
    TFormClaimDiagnoseAndConfirm form;
    // Added in list order, because the chosen row's index is used below to look up the diagnosis
    // in the same list.
    for (const TMessageDiagnosis& diagnosis : diagnoses)
        form.AddDiagnosis(diagnosis.Code + QLatin1Char(' ') + diagnosis.Name);
    FacadeDataSet claims = FacadeProxy::Call(session, GetClaimsForDiagnosis, patientId);
    if (claims->IsEmpty())
        return;
    form.SetClaims(std::move(claims));
    if (form.exec() != QDialog::Accepted)
        return;
    const int chosen = form.Diagnoses->currentIndex();
    // The index is -1 when nothing is selected; with two diagnoses 0 and 1 pass.
    if (chosen < 0 || chosen >= diagnoses.size() || form.Claims().IsEmpty())
        return;
    const TMessageDiagnosis& diagnosis = diagnoses.at(chosen);
    // The id comes from the record the claims data set stands on when the dialog closes.
    FacadeProxy::Call(session, SaveClaimDiagnosis, form.Claims().FieldByName(QStringLiteral("TrArticleClaimID")).AsInteger(),
                      diagnosis.Code, diagnosis.Name, form.CheckBoxConfirmed->isChecked());
}

} // namespace qor
