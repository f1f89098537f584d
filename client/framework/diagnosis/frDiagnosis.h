#pragma once

#include "PatientDiagnosisLines.h"

#include <QFrame>

class QLineEdit;

namespace qor {

class DataSet;
class TZVDiagnosPicker;

// The diagnosis frame: a read-only code edit beside the drop-down list of the patient's
// diagnoses; choosing a diagnosis or code line shows its code in the edit and its name in the
// list.
class TFrameDiagnosis : public QFrame {
    Q_OBJECT

public:
    explicit TFrameDiagnosis(QWidget* owner = nullptr);

    // Fills the list as the diagnosis picker does (the sets are read, not kept).
    void SetData(const DataSet* contactDiagnoses, const DataSet* contactCodes, const DataSet* chronicCodes,
                 const DataSet* chronicDiagnoses);
    void SetShowDates(bool showDates);

    // The chosen diagnosis or code line's code and name; empty for a prompt or heading.
    QString Code() const;
    QString Name() const;

    QLineEdit* CodeEdit() const { return m_code; }
    TZVDiagnosPicker* List() const { return m_list; }

private:
    void ShowChoice();
    const TPatDiaRec* ChosenDiagnosis() const;

    QLineEdit* m_code;
    TZVDiagnosPicker* m_list;
};

} // namespace qor
