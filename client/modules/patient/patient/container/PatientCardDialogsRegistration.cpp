/*
 * Opens the modal patient editor for registering or updating a patient, and keeps these dialogs
 * installed for as long as a registration object lives.
 */
#include "PatientCardDialogsRegistration.h"

#include "DialogService.h"
#include "Error.h"
#include "frmPatSetContainer_EditModal.h"

#include <QApplication>

namespace qor {

std::optional<int> TContainerPatientCardDialogs::RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document)
{
    TfrmPatSetContainer_EditModal dialog(document, QApplication::activeWindow());
    // 0 marks a patient without an ID; the real one is read from the dialog after OK.
    dialog.SetPatientID(0);
    if (dialog.exec() != mrOk)
        return std::nullopt;
    return dialog.GetPatientID();
}

std::optional<int> TContainerPatientCardDialogs::UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document,
                                                               int patientId)
{
    PatientUpdateDialog* update = InstalledPatientUpdateDialog();
    // Throws instead of returning nullopt, which callers get when the user cancels either step.
    if (!update)
        throw Exception(QStringLiteral("The patient update dialog is not available"));
    const std::optional<PatientAttributes::TXMLPatientAttributes> stored = update->TakeOverValues(document, patientId);
    if (!stored)
        return std::nullopt;
    TfrmPatSetContainer_EditModal editor(*stored, QApplication::activeWindow());
    editor.SetPatientID(patientId);
    if (editor.exec() != mrOk)
        return std::nullopt;
    return patientId;
}

PatientCardDialogsRegistration::PatientCardDialogsRegistration() : m_previous(InstallPatientCardDialogs(&m_dialogs)) {}

// Puts back what was installed before, so nested registrations must be destroyed in reverse order
// of creation.
PatientCardDialogsRegistration::~PatientCardDialogsRegistration()
{
    InstallPatientCardDialogs(m_previous);
}

} // namespace qor
