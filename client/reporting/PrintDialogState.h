#pragma once

#include <QString>

class QWidget;

namespace qor {

// What the print dialog, the report object and the report manager share for the whole process.
struct PrintDialogState {
    // The printer chosen last; preselected by the print dialog and used by direct prints.
    QString lastPrinterName;
    // Set by the dialog's OK when it closes to print all pages or the current page.
    bool printedFlag = false;
    // Cleared when a print dialog is created; set by its Design button.
    bool designRequested = false;
    // Cleared by each new report manager; set when a print dialog closes without OK.
    bool printCancelled = false;
    // The dialog shows its Design button.
    bool designAllowed = false;
    // The dialog hides its Preview button.
    bool hidePreview = false;
    // A module frame the dialog shows in its options panel; not owned.
    QWidget* optionsFrame = nullptr;
};

// The process's print dialog state (GUI thread only).
PrintDialogState& ProcessPrintDialogState();

} // namespace qor
