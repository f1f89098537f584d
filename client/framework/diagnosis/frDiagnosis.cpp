/*
 * Couples the picker to a read-only code field: whenever the picker's index changes, the field is
 * rewritten from the chosen line. Code, name and field all go through one filter that treats a
 * prompt or heading as no choice.
 */
#include "frDiagnosis.h"

#include "ZVDiagnosPicker.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace qor {

TFrameDiagnosis::TFrameDiagnosis(QWidget* owner) : QFrame(owner), m_code(new QLineEdit(this)), m_list(new TZVDiagnosPicker(this))
{
    setObjectName(QStringLiteral("FrameDiagnosis"));
    m_code->setObjectName(QStringLiteral("edtCode"));
    m_code->setReadOnly(true);
    m_code->setMaximumWidth(90);
    m_list->setObjectName(QStringLiteral("cbDiagnosis"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_code);
    layout->addWidget(m_list, 1);
    connect(m_list, &QComboBox::currentIndexChanged, this, &TFrameDiagnosis::ShowChoice);
}

void TFrameDiagnosis::SetData(const DataSet* contactDiagnoses, const DataSet* contactCodes, const DataSet* chronicCodes,
                              const DataSet* chronicDiagnoses)
{
    // The arguments arrive with the chronic codes before the chronic diagnoses; here each group is
    // paired as diagnoses, then codes.
    m_list->FillList({contactDiagnoses, contactCodes}, {chronicDiagnoses, chronicCodes});
}

void TFrameDiagnosis::SetShowDates(bool showDates)
{
    m_list->SetNoDateColumn(!showDates);
}

const TPatDiaRec* TFrameDiagnosis::ChosenDiagnosis() const
{
    const TPatDiaRec* line = m_list->ChosenLine();
    return line && !line->IsCaptionLine() ? line : nullptr;
}

QString TFrameDiagnosis::Code() const
{
    const TPatDiaRec* line = ChosenDiagnosis();
    return line ? line->Code : QString();
}

QString TFrameDiagnosis::Name() const
{
    const TPatDiaRec* line = ChosenDiagnosis();
    return line ? line->Name : QString();
}

void TFrameDiagnosis::ShowChoice()
{
    // Choosing a heading, or clearing the choice, empties the field, so no earlier code lingers.
    m_code->setText(Code());
}

} // namespace qor
