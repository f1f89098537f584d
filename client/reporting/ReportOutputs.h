#pragma once

#include "InstalledService.h"

class QWidget;

namespace qor {

class PageList;
struct PrintJob;

// Sends a report's pages to the printer a print job names. The client installs the system's
// printers at start-up; tests install their own.
class PrinterOutput {
public:
    virtual ~PrinterOutput() = default;
    // Throws ReportError when the printer cannot be used.
    virtual void Print(const PageList& pages, const PrintJob& job) = 0;
};

// The installed output; nullptr when none is.
inline PrinterOutput* InstalledPrinterOutput()
{
    return InstalledService<PrinterOutput>::Get();
}
// Installs an output for the process and returns the one it replaces. The caller keeps ownership.
inline PrinterOutput* InstallPrinterOutput(PrinterOutput* output)
{
    return InstalledService<PrinterOutput>::Install(output);
}

} // namespace qor
