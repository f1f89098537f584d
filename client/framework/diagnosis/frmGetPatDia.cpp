/*
 * Wraps the diagnosis frame in a dialog whose OK button accepts it; the choice stays in the frame
 * for the caller to read.
 */
#include "frmGetPatDia.h"

#include "DialogButtons.h"
#include "frDiagnosis.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormGetPatDia::TFormGetPatDia(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormGetPatDia")), m_frame(new TFrameDiagnosis(this))
{
    setWindowTitle(QStringLiteral("Patients diagnosis"));
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(420, 110);
}

void TFormGetPatDia::SetDiagnosisData(const DataSet* contactDiagnoses, const DataSet* contactCodes, const DataSet* chronicCodes,
                                      const DataSet* chronicDiagnoses)
{
    // Turns the picker's date column off, so in the drop-down codes start at 2 pixels and names at
    // 50.
    m_frame->SetShowDates(false);
    m_frame->SetData(contactDiagnoses, contactCodes, chronicCodes, chronicDiagnoses);
}

} // namespace qor
