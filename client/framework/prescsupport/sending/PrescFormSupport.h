#pragma once

#include "FormPrescPrint.h"
#include "FormPrescSend.h"

namespace qor {

class TRegItem;

// The form printers kept under the settings item; none chosen without an item.
TPrescPrinters SavedPrescPrinters(TRegItem* item);
// Keeps the printers under the settings item; nothing without one.
void SavePrescPrinters(TRegItem* item, const TPrescPrinters& printers);

// The send dialog's defaults from the prescription module's settings item (none without one);
// the receiver chosen in the dialog becomes the item's default.
TPrescSendDefaults PrescSendDefaults(TRegItem* prescriptionSettings);

// What an editor prints its forms with: the printers kept under localSettings.
struct TPrescFormsPrint {
    const PrinterCatalog& printers;
    TRegItem* localSettings;
    TPrescFormPrinter printForm;
    int moduleId;
    DataSet& items;
    DataSet& info;
    bool showSettings;
};
// The print dialog's result for the forms (TZVFormPrescPrint::Execute).
bool PrintPrescForms(QWidget* owner, const TPrescFormsPrint& print);

} // namespace qor
