#pragma once

#include "AdminTermFacadeOperations.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "ClinicalServer.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "RecordedReport.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "SickLeaveLvServer.h"
#include "SickLeaveLv_Data.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "WarningServer.h"

namespace qor::test {

// The certificate server with the frameset and term co-classes the client asks at start, the
// diagnosis tables, the patient tables (employers, relatives) and the report area with its demo
// layouts.
class SickLeaveLvCasebookWorld : public SickLeaveLvWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return SickLeaveLvWorld::Migrations() + TermMigrations() + ClinicalTables() + PatientMigrations() + FrameSetMigrations() +
               ReportMigrations() + ClassAdminMigrations() + WarningTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SickLeaveLvWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
        RegisterWarnings(dispatcher);
    }
};

// Anna in the patient's "Primary care" casebook with the sick-leave module, the patient and the
// report demo layouts stored; what the module prints can be recorded instead.
class SickLeaveLvCasebookTest : public TModuleCasebookTest<SickLeaveLvCasebookWorld, TZVSickLeaveLvData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        AddTestPatient(Db(), {.id = kPatient, .name = QStringLiteral("Ozola, Ilze"), .created = QDate(2026, 1, 5).startOfDay()});
        OpenCasebook(kPatient, m_primary);
        AddReportDemoData(Db());
    }

    // Reports the module runs from now on are recorded in m_printed instead of printed.
    void RecordReports()
    {
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return true;
        });
    }

    QList<TRecordedReport> m_printed;
};

} // namespace qor::test
