/*
 * Shows a diagnosis frame in a dialog with OK, Cancel and Help. The dialog keeps no diagnosis data
 * of its own and passes the recordsets on to the frame, while the base form gets the name
 * "FormGetPatDia".
 */
#include "frmGetPatDia.h"

#include "frDiagnosis.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormGetPatDia::TFormGetPatDia(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormGetPatDia")), m_frame(new TFrameDiagnosis(this))
{
    setWindowTitle(QStringLiteral("Patients diagnosis"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    // Makes Enter press OK.
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole)->setObjectName(QStringLiteral("btnHelp"));
    // The box turns button roles into signals: OK and Cancel close the dialog, while Help only
    // calls ShowHelp and leaves it open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TZVStoredPosForm::ShowHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    // The stretch takes up extra height, so the buttons stay at the bottom when the dialog is
    // enlarged.
    layout->addStretch();
    layout->addWidget(buttons);
    resize(420, 110);
}

void TFormGetPatDia::SetDiagnosisData(const DataSet* contactDiagnoses, const DataSet* contactCodes,
                                      const DataSet* chronicCodes, const DataSet* chronicDiagnoses)
{
    // Dates are switched off before the frame is given its data.
    m_frame->SetShowDates(false);
    m_frame->SetData(contactDiagnoses, contactCodes, chronicCodes, chronicDiagnoses);
}

} // namespace qor
