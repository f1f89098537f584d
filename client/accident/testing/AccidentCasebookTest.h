#pragma once

#include "AccidentServer.h"
#include "Accident_Data.h"
#include "AdminTermFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "RecordedReport.h"

namespace qor::test {

// The accident server with the frameset and term co-classes the client asks at start.
class AccidentCasebookWorld : public AccidentWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return AccidentWorld::Migrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        AccidentWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }
};

// Anna in the "Primary care" casebook of the world's patient with the accident module on it; the
// reports it runs are kept and answered with m_printAnswer.
class AccidentCasebookTest : public ModuleCasebookTest<AccidentCasebookWorld, TZVAccidentData> {
protected:
    void SetUp() override
    {
        ModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
    }

    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
