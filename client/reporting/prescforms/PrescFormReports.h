#pragma once

#include "FormPrescPrint.h"

#include <QString>

namespace qor {

class DataSet;
class TZVParty;

// Prints through the report manager for the party: the items as "Prescription", the information
// row as "PrescriptionSet".
TPrescFormPrinter ReportManagerFormPrinter(const TZVParty* party);

// The reminder of the items through the report manager for the party, with the report item of
// that name; false when not printed.
bool PrintPrescReminder(const TZVParty* party, const QString& reportName, DataSet& items);

} // namespace qor
