#pragma once

#include "ReportManagerDialogs.h"

namespace qor::test {

// The report manager's printout list while it lives: the user prints the first printout.
class FirstPrintoutList final : public ReportManagerDialogs {
public:
    FirstPrintoutList() : m_previous(InstallReportManagerDialogs(this)) {}
    ~FirstPrintoutList() override { InstallReportManagerDialogs(m_previous); }
    FirstPrintoutList(const FirstPrintoutList&) = delete;
    FirstPrintoutList& operator=(const FirstPrintoutList&) = delete;

    PrintoutListResult ShowPrintoutList(const QList<PrintoutEntry>& entries, bool, const PrintCallback& print) override
    {
        print(entries.first().reportDefId, entries.first().name);
        return PrintoutListResult::Printed;
    }
    void ShowAdministration(const AdministrationRequest&) override {}

private:
    ReportManagerDialogs* m_previous;
};

} // namespace qor::test
