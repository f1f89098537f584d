/*
 * Copies the rows into a temporary dataset, one posted record per row, and runs a report manager
 * on it, through the runner when one is given. The manager only refers to the temporary set, so
 * the set must stay alive until the run returns.
 */
#include "JournalRowPrintout.h"

#include "DataSet.h"
#include "DataSetHelpers.h"
#include "JournalRowFields.h"
#include "ZVReportManager.h"

namespace qor {

bool PrintJournalRows(const TZVParty* party, const TReportRunner& runner, const TJournalRowPrintout& printout,
                      DataSet& rows, bool card, bool directPrint)
{
    DataSet print;
    AddJournalRowFields(print);
    CopyFieldDefs(print, rows, printout.fields);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, printout.fields);
        FillJournalRowFields(print, rows);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = party;
    report.ReportName = printout.reportName;
    report.AddMainDataSet(print, printout.dataSetName);
    if (!card) {
        RunReport(runner, report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(runner, report, directPrint);
}

} // namespace qor
