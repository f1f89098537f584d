#pragma once

#include "ClassAdminServer.h"
#include "ClassAdmin_Data.h"
#include "ManualClock.h"
#include "ModuleCasebookTest.h"
#include "RecordedReport.h"

namespace qor::test {

// The class administration module on Alva's "Primary care" casebook in the class administration
// world, on 2025-10-06, with the reports it printed.
class ClassAdminModuleTest : public TModuleCasebookTest<ClassAdminWorld, TZVClassAdminData> {
protected:
    int CasebookPatientId() const override { return m_alva; }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return true;
        });
    }

    ManualClock m_clock{QDateTime(QDate(2025, 10, 6), QTime(10, 0))};
    QList<TRecordedReport> m_printed;
};

} // namespace qor::test
