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

namespace {

// One record per row from the first: the journal-row fields, then the module's fields.
void FillPrintRows(DataSet& print, DataSet& rows, const QStringList& fields)
{
    AddJournalRowFields(print);
    CopyFieldDefs(print, rows, fields);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, fields);
        FillJournalRowFields(print, rows);
        print.Post();
    }
    print.First();
}

bool SameReport(const QString& name, const QString& reportName)
{
    return !reportName.isEmpty() && name.compare(reportName, Qt::CaseInsensitive) == 0;
}

} // namespace

bool PrintJournalRows(const TReportRunner& runner, TZVParty* party, const TJournalRowPrintouts& printouts,
                      const QString& reportName, DataSet& rows, bool directPrint)
{
    const bool card = SameReport(reportName, printouts.cardReport);
    if (!card && !SameReport(reportName, printouts.listReport))
        return true;
    DataSet print;
    FillPrintRows(print, rows, printouts.fields);
    TZVReportManager report;
    report.Party = party;
    report.ReportName = reportName;
    report.AddMainDataSet(print, printouts.dataSetName);
    if (!card) {
        RunReport(runner, report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(runner, report, directPrint);
}

} // namespace qor
