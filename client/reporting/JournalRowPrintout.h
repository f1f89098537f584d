#pragma once

#include "ReportRunner.h"

#include <QString>
#include <QStringList>

namespace qor {

class DataSet;
class TZVParty;

// How a module prints its journal rows: the report item, the name of the main dataset, the
// module's own fields after the journal-row fields.
struct TJournalRowPrintout {
    QString reportName;
    QString dataSetName;
    QStringList fields;
};

// Prints the rows from the first: one record per row of the journal-row fields and the module's
// fields. As a card it keeps the definition chosen last and answers whether it was printed; as
// a list it answers true whatever the print dialog did.
bool PrintJournalRows(const TZVParty* party, const TReportRunner& runner, const TJournalRowPrintout& printout,
                      DataSet& rows, bool card, bool directPrint);

} // namespace qor
