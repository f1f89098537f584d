/*
 * Prints a module's dataset as a card or a list. PrintJournalRows picks the kind by report name,
 * copies the rows into a print set and passes it to PrintCardOrList, which sets up a report
 * manager; RunReport then uses the caller's runner or the manager itself. PrintCards repeats a
 * caller's card print for several ids.
 */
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

bool PrintCardOrList(const TReportRunner& runner, TZVParty* party, const QString& reportName, bool card, DataSet& print,
                     const QString& dataSetName, bool directPrint)
{
    print.First();
    TZVReportManager report;
    report.Party = party;
    // Keeping the last definition lets a later direct card find the printout chosen for the first
    // one.
    report.SetKeepLastReport(card);
    report.ReportName = reportName;
    report.AddMainDataSet(print, dataSetName);
    const bool printed = RunReport(runner, report, card && directPrint);
    return card ? printed : true;
}

void PrintCards(const QList<int>& ids, const std::function<bool(int id, bool directPrint)>& printCard)
{
    bool first = true;
    for (const int id : ids) {
        // For the ids 5, 8 and 9 the calls are (5, false), (8, true) and (9, true).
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
}

bool SameReport(const QString& name, const QString& reportName)
{
    // An empty module name matches nothing, not even an empty request, so a module can leave out
    // its card or its list.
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
    return PrintCardOrList(runner, party, reportName, card, print, printouts.dataSetName, directPrint);
}

} // namespace qor
