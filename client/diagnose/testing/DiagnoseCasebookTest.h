#pragma once

#include "AdminTermFacadeOperations.h"
#include "DiagnoseServer.h"
#include "Diagnose_Data.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "ZVReportManager.h"

namespace qor::test {

// A report the diagnosis module ran: its name, whether directly, its main dataset's name and
// the Name and Sort of each of its rows as the report reads them, and whether it had an
// options frame.
struct TDiagnoseReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QStringList rows;
    bool hasOptions = false;
};

// The diagnosis server with its demo registers and Anna at Norrby in the "Primary care"
// casebook of patient 4711 on the client side, with the diagnosis module on it.
class DiagnoseCasebookTest : public TModuleCasebookTest<DiagnoseWorld, TZVDiagnoseData> {
protected:
    int CasebookPatientId() const override { return kPatient; }

    QList<Migration> Migrations() const override
    {
        return DiagnoseWorld::Migrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        DiagnoseWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TDiagnoseReport printed{report.ReportName, directPrint, report.MainDataSet().name, {},
                                    report.OptionsFrame() != nullptr};
            if (DataSet* rows = report.MainDataSet().data)
                for (rows->First(); !rows->Eof(); rows->Next())
                    printed.rows << rows->FieldByName(QStringLiteral("Name")).AsString() + u':' +
                                        rows->FieldByName(QStringLiteral("Sort")).AsString();
            m_printed << printed;
            return m_printAnswer;
        });
    }

    QList<TDiagnoseReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
