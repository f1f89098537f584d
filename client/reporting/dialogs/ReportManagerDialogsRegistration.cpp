/*
 * Runs the report manager's two modal dialogs and installs the object that shows them. Each call
 * builds a fresh dialog on the stack, fills it from the arguments and blocks until it closes; only
 * the printout list returns a result.
 */
#include "ReportManagerDialogsRegistration.h"

#include "DialogService.h"
#include "PartyServices.h"
#include "PartySession.h"
#include "ZVParty.h"
#include "ZVReportAdminDialog.h"
#include "ZVReportDialog.h"

namespace qor {

PrintoutListResult TZVReportManagerDialogs::ShowPrintoutList(const QList<PrintoutEntry>& entries, bool designVisible,
                                                             const PrintCallback& print)
{
    TZVReportDialog dialog;
    for (const PrintoutEntry& entry : entries)
        dialog.AddReport(entry.reportDefId, entry.name);
    dialog.SetDesignVisible(designVisible);
    // Capturing print by reference is enough, as the dialog is gone before this function returns.
    dialog.SetPrintCallback([&print](int reportDefId, const QString& name) { print(reportDefId, name); });
    switch (dialog.exec()) {
    case mrOk:
        return PrintoutListResult::Printed;
    case mrYes:
        return PrintoutListResult::Design;
    // Closing the dialog in any way other than mrOk or mrYes counts as cancelled.
    default:
        return PrintoutListResult::Cancelled;
    }
}

void TZVReportManagerDialogs::ShowAdministration(const AdministrationRequest& request)
{
    TZVReportAdminDialog dialog(PartySession(request.party));
    // The mode is set before SetReportName, because that call loads the list and the mode decides
    // which rows are fetched.
    dialog.SetMode(request.mode == AdministrationMode::Forms ? TZVReportAdminDialog::Mode::Forms
                                                             : TZVReportAdminDialog::Mode::Printouts);
    dialog.SetRunCallback(request.run);
    dialog.SetReportName(request.reportItemName);
    dialog.exec();
}

ReportManagerDialogsRegistration::ReportManagerDialogsRegistration() : m_previous(InstallReportManagerDialogs(&m_dialogs)) {}

ReportManagerDialogsRegistration::~ReportManagerDialogsRegistration()
{
    InstallReportManagerDialogs(m_previous);
}

} // namespace qor
