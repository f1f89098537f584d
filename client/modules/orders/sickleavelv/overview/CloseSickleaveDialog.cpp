/*
 * Asks how a certificate is to be closed and whether to print it, and turns the choice into a work
 * status number. It changes no certificate itself: the caller reads WorkStatus and PrintChosen
 * after the dialog was accepted.
 */
#include "CloseSickleaveDialog.h"

#include "CertificateDialogButtons.h"
#include "ControlHelpers.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {
// These numbers are written to the certificate's work status as they are, so they must keep to
// that field's codes.
constexpr int kGoToWork = 1;
constexpr int kDisabilityContinues = 2;
} // namespace

TFormCloseSickleave::TFormCloseSickleave(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormCloseSickleave")),
      m_radioDisabilityContinues(
          Named(new QRadioButton(tr("Disability continues"), this), QStringLiteral("RadioDisabilityContinues"))),
      m_radioGotowork(Named(new QRadioButton(tr("Go to work"), this), QStringLiteral("RadioGotowork"))),
      m_checkPrint(Named(new QCheckBox(tr("Print"), this), QStringLiteral("CheckPrint")))
{
    setWindowTitle(tr("Close sickleave"));
    // With one button checked from the start, WorkStatus has a choice behind it even if the user
    // just presses OK.
    m_radioGotowork->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_radioDisabilityContinues);
    layout->addWidget(m_radioGotowork);
    layout->addWidget(m_checkPrint);
    AddOkCancel(*this, *layout);
}

int TFormCloseSickleave::WorkStatus() const
{
    return m_radioDisabilityContinues->isChecked() ? kDisabilityContinues : kGoToWork;
}

bool TFormCloseSickleave::PrintChosen() const
{
    return m_checkPrint->isChecked();
}

} // namespace qor
