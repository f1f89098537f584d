/*
 * Puts the measure picker into a dialog and lets the picker's own two buttons accept or reject it.
 */
#include "frmGroupMeasure.h"

#include "frZVMeasure.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 6006;

} // namespace

TZVGroupMeasure::TZVGroupMeasure(const FacadeSession& session, int journalTypeId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVGroupMeasure")), m_measure(new TfrMeasure(session, journalTypeId, this))
{
    setWindowTitle(tr("Procedure"));
    SetHelpContext(kHelpContext);
    setFixedWidth(395);
    setMinimumHeight(430);
    (new QVBoxLayout(this))->addWidget(m_measure);
    // Nothing here calls SetPreset or Initialise, so whoever opens the dialog does so through
    // Measure(), with the presets first.
    connect(&m_measure->OkButton(), &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_measure->CancelButton(), &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace qor
