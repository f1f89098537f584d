#pragma once

#include "FrameSetClientWorld.h"
#include "GetPatientFacadeOperations.h"
#include "HealthIssueServer.h"
#include "HealthIssues_Data.h"
#include "ModuleCasebookTest.h"
#include "RecordedReport.h"

namespace qor::test {

// The health issue server with the frameset, term and patient co-classes the client asks.
class HealthIssueCasebookWorld : public TFrameSetClientWorld<HealthIssueWorld> {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TFrameSetClientWorld::RegisterFacades(dispatcher);
        RegisterGetPatientFacade(dispatcher);
    }
};

// Anna in the "Primary care" casebook of the world's patient with the health issues module on
// it; the reports it runs are kept and answered with m_printAnswer.
class HealthIssueCasebookTest : public TModuleCasebookTest<HealthIssueCasebookWorld, TZVHealthIssuesData> {
protected:
    int CasebookPatientId() const override { return kPatient; }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
    }

    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
