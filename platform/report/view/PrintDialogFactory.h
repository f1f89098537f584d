#pragma once

#include "InstalledService.h"

class QWidget;

namespace qor {

struct PrintJob;

// The print dialog a report shows before it prints; the client installs its own at start-up.
class PrintDialogFactory {
public:
    virtual ~PrintDialogFactory() = default;
    // Lets the user edit the job; true when it is to be printed.
    virtual bool Execute(PrintJob& job, QWidget* parent) = 0;
};

// The installed factory; nullptr when none is.
inline PrintDialogFactory* InstalledPrintDialog()
{
    return InstalledService<PrintDialogFactory>::Get();
}
// Installs a factory for the process and returns the one it replaces. The caller keeps ownership.
inline PrintDialogFactory* InstallPrintDialog(PrintDialogFactory* factory)
{
    return InstalledService<PrintDialogFactory>::Install(factory);
}

} // namespace qor
