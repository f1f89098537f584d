#pragma once

#include "ZVGetPatientBaseFrame.h"

namespace qor {

// Updates an existing patient from an outside document through the patient card's update
// dialog and editor.
class TUpdatePatient {
public:
    void SetPatientAttributes(const OptionalPatientAttributes& document) { m_patientAttributes = document; }
    // The patient to update; after a successful Execute the stored patient's id.
    int PatientID = 0;
    // False when cancelled, or when the patient card is not available (the user is told).
    bool Execute();

private:
    OptionalPatientAttributes m_patientAttributes;
};

// Registers a new patient from an outside document through the patient card's editor.
class TRegNewPatient {
public:
    void SetPatientAttributes(const OptionalPatientAttributes& document) { m_patientAttributes = document; }
    // After a successful Execute the new patient's id.
    int PatientID = 0;
    // False when cancelled, or when the patient card is not available (the user is told).
    bool Execute();

private:
    OptionalPatientAttributes m_patientAttributes;
};

} // namespace qor
