#pragma once

#include "PatientAttributesXML.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

namespace qor {

// The patient group of the page "Div": a sample patient attributes document made from its fields
// and options, tried on the patient picker, the new-patient registration and the patient update.
class TMSGTestPatientGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TMSGTestPatientGroup(QWidget* owner = nullptr);

    QCheckBox& Option(const QString& caption) const;

    // The name, birth date and code number of the fields with sample personal data; deceased
    // today, relatives and codes as ticked.
    PatientAttributes::TXMLPatientAttributes SampleDocument() const;

    // "Open Get Patient with xml": the picker as ticked; tells "Selected" or "Not.. Selected".
    void GetPatient();
    void RegisterNew();
    // Patient 1 from the sample document.
    void UpdatePatient();

private:
    QLineEdit* m_edtCodeNumber;
    QLineEdit* m_edtBirthDate;
    QLineEdit* m_edtName;
    QList<QCheckBox*> m_options;
};

} // namespace qor
