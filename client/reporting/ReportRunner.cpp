#include "ReportRunner.h"

#include "DataSet.h"
#include "DataSetHelpers.h"
#include "JournalRowFields.h"
#include "ZVReportManager.h"

namespace qor {

bool RunReport(const TReportRunner& runner, TZVReportManager& report, bool directPrint)
{
    if (runner)
        return runner(report, directPrint);
    report.SetDirectPrint(directPrint);
    return report.SelectAndPrint();
}

void PrintCards(const QList<int>& ids, const std::function<bool(int id, bool directPrint)>& printCard)
{
    bool first = true;
    for (const int id : ids) {
        if (!printCard(id, !first))
            return;
        first = false;
    }
}

bool PrintJournalRows(const TReportRunner& runner, TZVParty* party, const TJournalRowPrintouts& printouts,
                      const QString& reportName, DataSet& rows, bool directPrint)
{
    const bool list = reportName == printouts.listReport;
    if (!list && reportName != printouts.cardReport)
        return true;
    DataSet print;
    AddJournalRowFields(print);
    CopyFieldDefs(print, rows, printouts.fields);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, printouts.fields);
        FillJournalRowFields(print, rows);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = party;
    report.ReportName = reportName;
    report.AddMainDataSet(print, printouts.dataSetName);
    if (list) {
        RunReport(runner, report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(runner, report, directPrint);
}

} // namespace qor
