/*
 * Wraps the patient page in a dialog with OK, Cancel and Help. The constructor loads the patient
 * directly, without the page's activation, and takes the window title from the page.
 */
#include "EconomyDk_PatientData.h"

#include "DialogButtons.h"
#include "EconomyDk_PatientAttributes.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

TfrmEconomyDkPatientData::TfrmEconomyDkPatientData(TZVEconomyDkData& module, int patientId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDkPatientData")), m_page(new TfrmEconomyDkPatientAttributes(module, this))
{
    m_page->setObjectName(QStringLiteral("framePatientAttrib"));
    SetHelpContext(kHelpContext);
    m_page->LoadPatientData(patientId);
    setWindowTitle(m_page->GetPageCaption(0));
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &TfrmEconomyDkPatientData::btnOKClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(buttons.box);
}

void TfrmEconomyDkPatientData::btnOKClick()
{
    // On a refusal the page has already shown the fault and focused its control, so there is
    // nothing more to do than stay open.
    if (m_page->StorePatientData())
        accept();
}

} // namespace qor::economydk
