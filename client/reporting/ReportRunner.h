#pragma once

#include "ReportRunnerFunction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qor {

class DataSet;
class TZVParty;

// The runner's answer when there is one; else the report is printed, directly or through the
// print dialog.
bool RunReport(const TReportRunner& runner, TZVReportManager& report, bool directPrint);

// Prints the set from its first record as the party's report reportName, a card or a list: the
// card answers the print's result (direct as asked, the chosen printout kept for the next direct
// prints), the list answers true whatever the dialog did (never direct).
bool PrintCardOrList(const TReportRunner& runner, TZVParty* party, const QString& reportName, bool card, DataSet& print,
                     const QString& dataSetName, bool directPrint);

// Prints one card per id, the first through the print dialog and the others directly; stops at
// the first card printCard did not print (its dialog was cancelled).
void PrintCards(const QList<int>& ids, const std::function<bool(int id, bool directPrint)>& printCard);

// A module's card and list printouts of its journal rows: the report item names, the name of the
// main dataset and the module's own fields printed after the journal row fields.
struct TJournalRowPrintouts {
    QString cardReport;
    QString listReport;
    QString dataSetName;
    QStringList fields;
};

// Prints the rows from the first for the party under reportName, one record per row of the
// journal-row fields and the module's fields: the card answers the print's result (direct as
// asked, the chosen printout kept for the next direct prints), the list answers true whatever
// the dialog did (never direct); any other name prints nothing and answers true. Names are
// compared without regard to case.
bool PrintJournalRows(const TReportRunner& runner, TZVParty* party, const TJournalRowPrintouts& printouts,
                      const QString& reportName, DataSet& rows, bool directPrint);

} // namespace qor
