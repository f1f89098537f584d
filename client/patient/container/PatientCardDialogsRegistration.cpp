#include "PatientCardDialogsRegistration.h"

#include "MessageDialogs.h"
#include "frmPatSetContainer_EditModal.h"

#include <QApplication>

namespace qor {

const char kUpdateFromRegisterUnavailable[] = "Updating a patient from the person register is not available yet.";

std::optional<int> TContainerPatientCardDialogs::RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document)
{
    TfrmPatSetContainer_EditModal dialog(document, QApplication::activeWindow());
    dialog.SetPatientID(0);
    if (dialog.exec() != mrOk)
        return std::nullopt;
    return dialog.GetPatientID();
}

std::optional<int> TContainerPatientCardDialogs::UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document,
                                                               int patientId)
{
    ShowMessageDlg(QString::fromUtf8(kUpdateFromRegisterUnavailable), MsgDlgType::mtInformation, mbOK);
    return std::nullopt;
}

PatientCardDialogsRegistration::PatientCardDialogsRegistration() : m_previous(InstallPatientCardDialogs(&m_dialogs)) {}

PatientCardDialogsRegistration::~PatientCardDialogsRegistration()
{
    InstallPatientCardDialogs(m_previous);
}

} // namespace qor
