#pragma once

#include "AdminTermFacadeOperations.h"
#include "AttentionServer.h"
#include "Attention_Data.h"
#include "DataSetField.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "ZVReportManager.h"

namespace qor::test {

// A report the attention module ran: its name, whether directly, and the Category and Text of
// each row of its main dataset, in their order.
struct TAttentionReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QStringList rows;
};

// The attention server with the frameset and term co-classes the client asks at start.
class AttentionCasebookWorld : public AttentionWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return AttentionWorld::Migrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        AttentionWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }
};

// The attention server itself with Anna at Norrby in the "Primary care" casebook of patient 4711
// on the client side, the attention module on it and the reports it ran.
class AttentionCasebookTest : public ModuleCasebookTest<AttentionCasebookWorld, TZVAttentionData> {
protected:
    void SetUp() override
    {
        ModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TAttentionReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}};
            if (DataSet* rows = report.MainDataSet().data)
                for (rows->First(); !rows->Eof(); rows->Next())
                    printed.rows << rows->FieldByName(QStringLiteral("Category")).AsString() + u'|' +
                                        rows->FieldByName(QStringLiteral("Text")).AsString();
            m_printed << printed;
            return m_printAnswer;
        });
    }

    QList<TAttentionReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
