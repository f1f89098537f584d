#pragma once

#include "ReportManagerDialogs.h"

namespace qor {

// The report manager's dialogs: TZVReportDialog for the list, TZVReportAdminDialog over the
// party's report facade for the administration.
class TZVReportManagerDialogs final : public ReportManagerDialogs {
public:
    PrintoutListResult ShowPrintoutList(const QList<PrintoutEntry>& entries, bool designVisible,
                                        const PrintCallback& print) override;
    // Throws Exception when the party has no session.
    void ShowAdministration(const AdministrationRequest& request) override;
};

// Makes TZVReportManagerDialogs the report manager's dialogs while it lives; the program holds one
// from start to end. The dialogs it replaced are installed again after it.
class ReportManagerDialogsRegistration {
public:
    ReportManagerDialogsRegistration();
    ~ReportManagerDialogsRegistration();
    ReportManagerDialogsRegistration(const ReportManagerDialogsRegistration&) = delete;
    ReportManagerDialogsRegistration& operator=(const ReportManagerDialogsRegistration&) = delete;

private:
    TZVReportManagerDialogs m_dialogs;
    ReportManagerDialogs* m_previous;
};

} // namespace qor
