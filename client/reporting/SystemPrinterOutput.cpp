/*
 * Opens a QPrinter for a print job, points it at the named printer and lets PrinterDevice print
 * the pages. The setup step is a function that the creator can replace, and the registration
 * object puts this output in place for the process.
 */
#include "SystemPrinterOutput.h"

#include "PrintJob.h"
#include "PrinterDevice.h"
#include "ReportError.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qor {

SystemPrinterOutput::SystemPrinterOutput() : m_setup(OpenSystemPrinter) {}

void SystemPrinterOutput::Print(const PageList& pages, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    m_setup(printer, job.printerName);
    PrinterDevice(printer).Print(pages, PrintOptions{job.pages, job.copies, job.collate});
}

// m_output is declared before m_previous, so it is fully built before its address is installed.
PrinterOutputRegistration::PrinterOutputRegistration() : m_previous(InstallPrinterOutput(&m_output)) {}

PrinterOutputRegistration::~PrinterOutputRegistration()
{
    InstallPrinterOutput(m_previous);
}

void OpenSystemPrinter(QPrinter& printer, const QString& printerName)
{
    const bool useDefault = printerName.isEmpty() || printerName == QLatin1String("Default");
    const QPrinterInfo info = useDefault ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    // A null info covers both an unknown name and a system without a default printer.
    if (info.isNull()) {
        throw ReportError(ReportFault::OutputFailed,
                          useDefault ? QStringLiteral("There is no default printer.")
                                     : QStringLiteral("The printer \"%1\" is not installed.").arg(printerName));
    }
    printer.setPrinterName(info.printerName());
}

} // namespace qor
