#pragma once

#include "PrintDialogFactory.h"

#include <memory>

namespace qor {

class PrinterCatalog;

// Shows TZVppPrintDialog over a printer catalog.
class TZVppPrintDialogFactory final : public PrintDialogFactory {
public:
    explicit TZVppPrintDialogFactory(const PrinterCatalog& printers) : m_printers(printers) {}
    bool Execute(PrintJob& job, QWidget* parent) override;

private:
    const PrinterCatalog& m_printers;
};

// Makes TZVppPrintDialog the reports' print dialog while it lives, over the system's printers;
// the program holds one from start to end. The factory it replaced is installed again after it.
class PrintDialogRegistration {
public:
    PrintDialogRegistration();
    ~PrintDialogRegistration();
    PrintDialogRegistration(const PrintDialogRegistration&) = delete;
    PrintDialogRegistration& operator=(const PrintDialogRegistration&) = delete;

private:
    std::unique_ptr<PrinterCatalog> m_printers;
    TZVppPrintDialogFactory m_factory;
    PrintDialogFactory* m_previous;
};

} // namespace qor
