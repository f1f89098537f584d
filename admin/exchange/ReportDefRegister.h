#pragma once

#include "QorData.h"

namespace qor {

class DataSet;
class TFormRegImport;

// The current row of a printout definition (ReportName, Name, Template) into the element.
void WriteReportDef(TXMLRegReportDef element, const DataSet& row);

// The printout definition of the element's report item and name, updated in place or added, made
// active with the element's template; its id.
int ImportReportDef(const TFormRegImport& form, TXMLRegReportDef element);

} // namespace qor
