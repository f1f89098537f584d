#pragma once

#include "ReportOutputs.h"

#include <QString>
#include <functional>

class QPrinter;

namespace qor {

// Prints on QPrinter through PrinterDevice, with the job's page request, copies and collation.
class SystemPrinterOutput final : public PrinterOutput {
public:
    // Sets a printer up for the job's printer name.
    using PrinterSetup = std::function<void(QPrinter& printer, const QString& printerName)>;

    // The print system's printers: OpenSystemPrinter.
    SystemPrinterOutput();
    explicit SystemPrinterOutput(PrinterSetup setup) : m_setup(std::move(setup)) {}

    void Print(const PageList& pages, const PrintJob& job) override;

private:
    PrinterSetup m_setup;
};

// Makes the system's printers the reports' printer output while it lives; the program holds one
// from start to end. The output it replaced is installed again after it.
class PrinterOutputRegistration {
public:
    PrinterOutputRegistration();
    ~PrinterOutputRegistration();
    PrinterOutputRegistration(const PrinterOutputRegistration&) = delete;
    PrinterOutputRegistration& operator=(const PrinterOutputRegistration&) = delete;

private:
    SystemPrinterOutput m_output;
    PrinterOutput* m_previous;
};

// Selects the installed printer of that name, the default printer for "" and "Default".
// Throws ReportError(OutputFailed) when there is no such printer.
void OpenSystemPrinter(QPrinter& printer, const QString& printerName);

} // namespace qor
