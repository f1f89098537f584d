/*
 * Each print builds a fresh report manager, hands it the party, the report item and the datasets,
 * and returns what its selection and printing returned.
 */
#include "PrescFormReports.h"

#include "ZVReportManager.h"

namespace qor {

TPrescFormPrinter ReportManagerFormPrinter(const TZVParty* party)
{
    // The party is captured as a pointer, so it must outlive the returned printer.
    return [party](const TPrescFormPrintJob& job) {
        TZVReportManager manager;
        manager.Party = party;
        manager.ReportName = job.reportItem;
        manager.SetPrinterName(job.printerName);
        manager.AddMainDataSet(job.items, QStringLiteral("Prescription"));
        manager.AddXDataset(job.info, QStringLiteral("PrescriptionSet"));
        return manager.SelectAndPrint();
    };
}

bool PrintPrescReminder(const TZVParty* party, const QString& reportName, DataSet& items)
{
    TZVReportManager manager;
    manager.Party = party;
    manager.ReportName = reportName;
    manager.AddMainDataSet(items, reportName);
    return manager.SelectAndPrint();
}

} // namespace qor
