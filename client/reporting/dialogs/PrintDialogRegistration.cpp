/*
 * Runs the modal print dialog for a job and keeps its factory installed for the lifetime of the
 * registration; Execute is true only when the dialog was accepted.
 */
#include "PrintDialogRegistration.h"

#include "PrinterCatalog.h"
#include "ZVppPrintDialog.h"

namespace qor {

bool TZVppPrintDialogFactory::Execute(PrintJob& job, QWidget* parent)
{
    TZVppPrintDialog dialog(job, m_printers, parent);
    return dialog.exec() == QDialog::Accepted;
}

// m_printers is initialised before m_factory, which keeps a reference to the catalog.
PrintDialogRegistration::PrintDialogRegistration()
    : m_printers(std::make_unique<SystemPrinterCatalog>()), m_factory(*m_printers), m_previous(InstallPrintDialog(&m_factory))
{
}

PrintDialogRegistration::~PrintDialogRegistration()
{
    // Runs before the members are destroyed, so the installed pointer never outlives m_factory.
    InstallPrintDialog(m_previous);
}

} // namespace qor
