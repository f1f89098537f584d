#pragma once

#include "PatientAttributesXML.h"
#include "ZVBusDispatcher.h"
#include "ZVStoredPosForm.h"

class QPushButton;

namespace qor {

class TfrmPatientPropertyTab;

// "New registration of patient. Do you want to close without saving?"
extern const char kCloseNewRegistrationQuestion[];
// "Updating of patient data. Do you want to close without saving?"
extern const char kCloseUpdateQuestion[];

// The modal patient card that registers a new patient (patient id 0) or updates one from a
// patient attributes document. Prepare (run by exec) resolves a new patient's family doctor named
// in the document (AddFamilyDoctorIds) and builds the card on the document. OK, enabled while a
// page is modified, saves and closes with mrOk; a failed save keeps the dialog open. Cancel and
// Escape ask before dropping changes and close with mrCancel.
class TfrmPatSetContainer_EditModal : public TZVStoredPosForm {
    Q_OBJECT

public:
    TfrmPatSetContainer_EditModal(PatientAttributes::TXMLPatientAttributes document, QWidget* owner = nullptr,
                                  TZVBusDispatcher& bus = ApplicationBus());

    // Before Prepare.
    void SetPatientDocument(PatientAttributes::TXMLPatientAttributes document) { m_document = std::move(document); }
    void SetPatientID(int patientId) { m_patientId = patientId; }
    // The card's patient: the new patient's id after a registration, 0 before.
    int GetPatientID() const;

    TfrmPatientPropertyTab& PropertyTab() const { return *m_host; }

    // Builds the card once; facade errors pass out. exec() runs it first.
    void Prepare();
    int exec() override;
    // Cancel, Escape and closing the window: asks before dropping changes.
    void reject() override;

private:
    void UpdateOkButton();
    void SaveAndClose();
    void CancelEditing();
    void ShowPageHelp();

    PatientAttributes::TXMLPatientAttributes m_document;
    int m_patientId = 0;
    bool m_built = false;
    TfrmPatientPropertyTab* m_host;
    QPushButton* m_btnOk;
};

} // namespace qor
