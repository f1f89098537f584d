#pragma once

#include "PatientCardDialogs.h"

namespace qor {

// The patient card's dialogs for the parts of the client outside the card: the modal editor
// (TfrmPatSetContainer_EditModal) registers a new patient from a document, or updates a patient
// with the values the user takes over from a document in the installed PatientUpdateDialog
// (qor::Exception without one).
class TContainerPatientCardDialogs final : public PatientCardDialogs {
public:
    std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document) override;
    std::optional<int> UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document, int patientId) override;
};

// Makes TContainerPatientCardDialogs the installed patient card dialogs while it lives; the
// dialogs it replaced are installed again after it.
class PatientCardDialogsRegistration {
public:
    PatientCardDialogsRegistration();
    ~PatientCardDialogsRegistration();
    PatientCardDialogsRegistration(const PatientCardDialogsRegistration&) = delete;
    PatientCardDialogsRegistration& operator=(const PatientCardDialogsRegistration&) = delete;

private:
    TContainerPatientCardDialogs m_dialogs;
    PatientCardDialogs* m_previous;
};

} // namespace qor
