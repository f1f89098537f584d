#include "ReportRunner.h"

#include "JournalRowPrintout.h"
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
    return PrintJournalRows(party, runner, {reportName, printouts.dataSetName, printouts.fields}, rows, !list,
                            directPrint);
}

} // namespace qor
