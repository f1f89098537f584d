/*
 * Builds a code edit beside a diagnosis picker and copies a chosen line into both. The host fills
 * the picker through FillDiagnoses; when the user picks an entry, ChooseLine looks it up in the
 * picker's lines, remembers its code and name and shows them.
 */
#include "CertificateDiagnosisFrame.h"

#include "ZVDiagnosPicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qor {

TFrameCertificateDiagnosis::TFrameCertificateDiagnosis(QWidget* owner)
    : QFrame(owner), m_codeLabel(new QLabel(tr("Diagnosiscode"), this)), m_code(new QLineEdit(this)),
      m_diagnosisLabel(new QLabel(tr("Diagnosis"), this)), m_diagnosis(new TZVDiagnosPicker(this))
{
    setObjectName(QStringLiteral("FrameDiagnosis"));
    m_codeLabel->setObjectName(QStringLiteral("LabelCode"));
    m_code->setObjectName(QStringLiteral("EditDiagnosisCode"));
    m_diagnosisLabel->setObjectName(QStringLiteral("LabelText"));
    m_diagnosis->setObjectName(QStringLiteral("ComboDiagnosis"));
    m_codeLabel->setBuddy(m_code);
    m_diagnosisLabel->setBuddy(m_diagnosis);
    m_code->setFixedWidth(kCodeWidth);
    m_diagnosis->setMinimumWidth(kDiagnosisWidth);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(1);
    layout->addWidget(m_codeLabel, 0, 0);
    layout->addWidget(m_diagnosisLabel, 0, 1);
    layout->addWidget(m_code, 1, 0);
    layout->addWidget(m_diagnosis, 1, 1);
    // Extra width goes to the diagnosis, as the code edit has a fixed width.
    layout->setColumnStretch(1, 1);
    resize(kDefaultSize);

    // Entering the frame puts the cursor in the code edit.
    setFocusProxy(m_code);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so moving the
    // list from code does not overwrite the texts.
    connect(m_diagnosis, &QComboBox::activated, this, &TFrameCertificateDiagnosis::ChooseLine);
}

void TFrameCertificateDiagnosis::FillDiagnoses(const PatientDiagnosisSets& contact, const PatientDiagnosisSets& chronic)
{
    m_diagnosis->FillList(contact, chronic);
}

bool TFrameCertificateDiagnosis::NoDateInCombo() const
{
    return m_diagnosis->NoDateColumn();
}

void TFrameCertificateDiagnosis::SetNoDateInCombo(bool noDate)
{
    m_diagnosis->SetNoDateColumn(noDate);
}

// The item index is also the index into Lines, headings and prompt included. An index outside the
// list, such as -1, leaves the selection and both texts as they were.
void TFrameCertificateDiagnosis::ChooseLine(int index)
{
    const QList<TPatDiaRec>& lines = m_diagnosis->Lines();
    if (index < 0 || index >= lines.size())
        return;
    const TPatDiaRec& line = lines.at(index);
    // Both members are set before either control, so a host handler for the code edit's change
    // already gets the new code and name, although the picker still shows its old text.
    m_selectedCode = line.Code;
    m_selectedName = line.Name;
    m_code->setText(m_selectedCode);
    m_diagnosis->SetText(m_selectedName);
}

} // namespace qor
