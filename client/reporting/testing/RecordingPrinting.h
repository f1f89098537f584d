#pragma once

#include "PageList.h"
#include "PrintDialogFactory.h"
#include "PrintDialogState.h"
#include "PrintJob.h"
#include "ReportOutputs.h"

#include <vector>

namespace qor::test {

// A print dialog that answers OK or Cancel and records whether its Preview button was hidden.
class AnsweringPrintDialog final : public PrintDialogFactory {
public:
    bool answerOk = true;
    int shown = 0;
    std::vector<bool> previewHidden;

    bool Execute(PrintJob& job, QWidget*) override
    {
        ++shown;
        previewHidden.push_back(ProcessPrintDialogState().hidePreview);
        job.deviceType = DeviceType::Printer;
        return answerOk;
    }
};

// A printer that keeps every page list it is sent and the printer each job named.
class RecordingPrinter final : public PrinterOutput {
public:
    std::vector<PageList> printed;
    std::vector<QString> printerNames;
    void Print(const PageList& pages, const PrintJob& job) override
    {
        printed.push_back(pages);
        printerNames.push_back(job.printerName);
    }
};

// Installs both for a test's life and puts back what was installed before.
class RecordingPrinting {
public:
    RecordingPrinting() : m_previousDialog(InstallPrintDialog(&dialog)), m_previousPrinter(InstallPrinterOutput(&printer)) {}
    ~RecordingPrinting()
    {
        InstallPrinterOutput(m_previousPrinter);
        InstallPrintDialog(m_previousDialog);
    }
    RecordingPrinting(const RecordingPrinting&) = delete;
    RecordingPrinting& operator=(const RecordingPrinting&) = delete;

    AnsweringPrintDialog dialog;
    RecordingPrinter printer;

private:
    PrintDialogFactory* m_previousDialog;
    PrinterOutput* m_previousPrinter;
};

} // namespace qor::test
