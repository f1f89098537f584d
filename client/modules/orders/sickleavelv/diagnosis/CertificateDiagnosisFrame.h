#pragma once

#include "PatientDiagnosisLines.h"

#include <QFrame>

class QLabel;
class QLineEdit;

namespace qor {

class TZVDiagnosPicker;

// A diagnosis of a certificate: the code edit and, beside it, the diagnosis text with the
// patient's contact and chronic diagnoses to choose from. Both controls stay open to the host,
// which reads and writes their texts and attaches its own change handlers. Choosing a line
// shows its code and name; choosing the prompt or a heading empties both.
class TFrameCertificateDiagnosis : public QFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{363, 39};
    static constexpr int kCodeWidth = 70;
    static constexpr int kDiagnosisWidth = 268;

    explicit TFrameCertificateDiagnosis(QWidget* owner = nullptr);

    // The prompt, then the chronic and the contact diagnoses with their further codes, in
    // place of what the list held (the sets are read, not kept).
    void FillDiagnoses(const PatientDiagnosisSets& contact, const PatientDiagnosisSets& chronic);

    bool NoDateInCombo() const;
    void SetNoDateInCombo(bool noDate);

    // The code and name of the line last chosen; empty until one is, and after the prompt or a
    // heading.
    QString GetSelectedCode() const { return m_selectedCode; }
    QString GetSelectedName() const { return m_selectedName; }

    QLineEdit* EditDiagnosisCode() const { return m_code; }
    TZVDiagnosPicker* ComboDiagnosis() const { return m_diagnosis; }

private:
    void ChooseLine(int index);

    QLabel* m_codeLabel;
    QLineEdit* m_code;
    QLabel* m_diagnosisLabel;
    TZVDiagnosPicker* m_diagnosis;
    QString m_selectedCode;
    QString m_selectedName;
};

} // namespace qor
