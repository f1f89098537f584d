#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QComboBox;
class QLineEdit;

namespace qor {

// "Patient settings": the patient's standing note ("Information:") and default receiving
// pharmacy ("Default receiver:", the receivers of "QorPrescriptionDk" by name after an empty
// first entry). "OK" stores them as the patient's one information record and closes with OK;
// facade errors pass and keep the dialog open.
class TZVPrescDkPatientInfo : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVPrescDkPatientInfo(FacadeSession session, int patientId, QWidget* owner = nullptr);

    // Fills the receivers and shows the stored record. Facade errors pass.
    void Load();

private:
    void Save();

    FacadeSession m_session;
    int m_patientId;
    QLineEdit* m_edtInfo;
    QComboBox* m_cmbReciver;
};

} // namespace qor
