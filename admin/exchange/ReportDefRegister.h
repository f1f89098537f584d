#pragma once

#include "QorData.h"

namespace qor {

class DataSet;
class TFormRegImport;

// The current row of a printout definition (ReportName, Name, Template) into the element.
void WriteReportDef(TXMLRegReportDef element, const DataSet& row);

// A printout definition as a register file carries it.
struct TReportDefImport {
    QString reportName;
    QString name;
    QByteArray templateBytes;
};

// The printout definition of the report item and name on the server, updated in place or added,
// made active with the template; its id.
int ImportReportDef(const QString& server, const QString& session, const TReportDefImport& definition);
// The same for the element, on the dialog's server.
int ImportReportDef(const TFormRegImport& form, TXMLRegReportDef element);

} // namespace qor
