#pragma once

#include "ZVStoredPosForm.h"

namespace qor {

class DataSet;
class TFrameDiagnosis;

// "Patients diagnosis": the diagnosis frame with OK, Cancel and Help. Callers hand it the
// patient's contact and chronic diagnoses and, on OK, read the chosen code and name from the
// frame.
class TFormGetPatDia : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormGetPatDia(QWidget* owner = nullptr);

    // The frame shows no dates.
    void SetDiagnosisData(const DataSet* contactDiagnoses, const DataSet* contactCodes, const DataSet* chronicCodes,
                          const DataSet* chronicDiagnoses);
    TFrameDiagnosis* Frame() const { return m_frame; }

private:
    TFrameDiagnosis* m_frame;
};

} // namespace qor
