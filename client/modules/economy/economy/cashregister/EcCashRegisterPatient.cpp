// The cash register view's patient: picking, loading and clearing it, its information, its fee
// categories and its previous registrations.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DefinedMacroCommands.h"
#include "EcClientFacade.h"
#include "EcEditPatientRebate.h"
#include "EcPatientPanel.h"
#include "FacadeProxy.h"
#include "PatientFinder.h"

namespace qor {

// Keeps the session's patient, the receipt being made and the patient panel in step. PickPatient
// returns false when the finder gives no result and true otherwise, even for an empty choice,
// which shows no patient. Loading and clearing both change the session first, then the receipt,
// and refresh the display last. In claim mode the receipt's patient is left alone.
bool TfrmeconomyOverView::PickPatient()
{
    PatientFinderOptions options;
    options.offerNewPatient = true;
    const std::optional<TDynIntegerArray> chosen = RequirePatientFinder().ChoosePatientsWith(options);
    if (!chosen)
        return false;
    if (!chosen->isEmpty())
        ShowPatient(chosen->first());
    return true;
}

void TfrmeconomyOverView::LoadSessionPatient(int patientId)
{
    m_session->LoadPatient(patientId, m_moduleSettings->ChildStatusUnderAge(), m_moduleSettings->ElderlyStatusOverAge(),
                           m_moduleSettings->PatientCodesRequired(), m_moduleSettings->AgeLimitByYearOfBirth());
    // No patient ID after the load means it was not accepted into the session, so the information
    // is opened with the ID passed in, and neither agreement nor receipt is touched.
    if (m_session->Patient.PatientID <= 0) {
        // The patient lacks what the module requires; its information is opened to complete it.
        ShowSessionPatient();
        ViewPatientInfo(patientId);
        return;
    }
    if (!m_session->ClaimMode) {
        ApplyCompanyAgreement(m_session->Company.AddressID);
        // A receipt started before the patient was chosen gets its patient here.
        if (m_newReceipt)
            m_newReceipt->PatientID = m_session->Patient.PatientID;
    }
    ShowSessionPatient();
}

void TfrmeconomyOverView::ClearSessionPatient()
{
    // The counterpart of LoadSessionPatient: a receipt under way keeps its lines but loses its
    // patient.
    m_session->ClearPatient();
    if (!m_session->ClaimMode) {
        if (m_newReceipt)
            m_newReceipt->PatientID = 0;
        m_patientPanel->setCurrentIndex(TEcPatientPanel::pgPatient);
    }
    ShowSessionPatient();
    ClearAutomaticStatusFilter();
}

void TfrmeconomyOverView::ViewPatientInfo(int patientId)
{
    if (patientId <= 0)
        return;
    TZVViewPatientInfoMacroCommand command;
    command.SetPatientID(patientId);
    ExecuteCommand(this, command.GetCommandText());
}

void TfrmeconomyOverView::EditPatientRebates()
{
    const int patientId = m_session->Patient.PatientID;
    if (patientId <= 0)
        return;
    const FacadeSession facade = m_session->Facade();
    const FacadeDataSet rebates = FacadeProxy::Call(facade, EcClientFacade::GetPatientEcItems, patientId,
                                                    int(m_session->EcModuleID));
    if (rebates->IsEmpty())
        return;
    // The fetched rows count as unchanged from here on, so what the dialog alters stands out as
    // the change.
    rebates->AcceptChanges();
    TFormEditPatientRebate dialog(*rebates, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FacadeProxy::Call(facade, EcClientFacade::SavePatientEcItems, *rebates);
    // The session still holds the patient as it was before the save; loading it again brings in
    // the new rebates.
    LoadSessionPatient(patientId);
}

void TfrmeconomyOverView::OpenPreviousRegistration()
{
    const TPreviousRegistration* registration = m_patientPanel->CurrentRegistration();
    if (!registration)
        return;
    // An address ID below 1 means no company stands behind the registration, so it is viewed as a
    // payment.
    if (registration->AddressID < 1)
        m_patientPanel->ViewPayment();
    else
        OpenCompanyInvoice(registration->TrMainID, registration->AddressID);
}

} // namespace qor
