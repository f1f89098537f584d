#pragma once

#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "DocumentCasebookFixture.h"
#include "GetPatientFacadeOperations.h"
#include "ReportDemoData.h"
#include "WarningServer.h"

namespace qor::test {

// A document test on a database with the demo printouts and what their patient pipelines read.
template <class CasebookTest>
class WithDemoPrintouts : public CasebookTest {
protected:
    QList<Migration> Migrations() const override { return CasebookTest::Migrations() + WarningTables() + ClassAdminMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        CasebookTest::RegisterFacades(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterWarnings(dispatcher);
        RegisterClassAdminFacade(dispatcher);
    }
    void SetUp() override
    {
        CasebookTest::SetUp();
        if (this->IsSkipped())
            return;
        AddReportDemoData(this->Db());
    }
};

} // namespace qor::test
