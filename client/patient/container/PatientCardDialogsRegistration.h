#pragma once

#include "PatientCardDialogs.h"

namespace qor {

// "Updating a patient from the person register is not available yet."
extern const char kUpdateFromRegisterUnavailable[];

// The patient card's dialogs for the parts of the client outside the card: the modal editor
// (TfrmPatSetContainer_EditModal) registers a new patient from a document.
class TContainerPatientCardDialogs final : public PatientCardDialogs {
public:
    std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document) override;
    // The update dialog does not exist yet: tells the user so and answers none.
    std::optional<int> UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document, int patientId) override;
};

// Makes TContainerPatientCardDialogs the installed patient card dialogs while it lives; the
// program holds one from start to end. The dialogs it replaced are installed again after it.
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
