/*
 * Runs the patient card's modal dialogs for outside callers and installs the object that serves
 * them. Registering opens the editor alone, while updating first runs a refresh dialog and passes
 * the document it stored to the editor, so cancelling either one gives no id.
 */
#include "PatientCardDialogsRegistration.h"

#include "DialogService.h"
#include "RefreshUserData.h"
#include "frmPatSetContainer_EditModal.h"

#include <QApplication>

namespace qor {

std::optional<int> TContainerPatientCardDialogs::RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document)
{
    TfrmPatSetContainer_EditModal dialog(document, QApplication::activeWindow());
    // Id 0 stands for a new patient, so the id to return is read back from the dialog after OK.
    dialog.SetPatientID(0);
    if (dialog.exec() != mrOk)
        return std::nullopt;
    return dialog.GetPatientID();
}

std::optional<int> TContainerPatientCardDialogs::UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document,
                                                               int patientId)
{
    TRefreshUserData update(QApplication::activeWindow());
    update.SetRegisterDocument(document);
    update.SetPatientID(patientId);
    if (update.exec() != mrOk)
        return std::nullopt;
    TfrmPatSetContainer_EditModal editor(update.StoredDocument(), QApplication::activeWindow());
    editor.SetPatientID(patientId);
    if (editor.exec() != mrOk)
        return std::nullopt;
    return patientId;
}

bool RegisterPatientCardDialogs()
{
    // Static, because the installed pointer must outlive this call.
    static TContainerPatientCardDialogs dialogs;
    return InstallPatientCardDialogs(&dialogs) == nullptr;
}

PatientCardDialogsRegistration::PatientCardDialogsRegistration() : m_previous(InstallPatientCardDialogs(&m_dialogs)) {}

PatientCardDialogsRegistration::~PatientCardDialogsRegistration()
{
    InstallPatientCardDialogs(m_previous);
}

} // namespace qor
