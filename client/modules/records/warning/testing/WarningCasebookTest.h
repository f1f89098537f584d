#pragma once

#include "FrameSetClientWorld.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "WarningServer.h"
#include "Warning_Data.h"
#include "ZVReportManager.h"

namespace qor::test {

// A report the warning module ran: its name, whether directly, and the texts of its main
// dataset's Text field.
struct TWarningReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QStringList texts;
};

// The warning server with the frameset and term co-classes the client asks at start.
class WarningCasebookWorld : public TFrameSetClientWorld<WarningWorld> {
protected:
    QList<Migration> ClientTables() const override { return TermMigrations() + PatientMigrations(); }
};

// The warning server itself with Anna at Norrby in the "Primary care" casebook of patient 4711
// on the client side: the session's frame data, the casebook party, the warning module on it,
// the commands it ran, scripted dialogs and the reports it ran.
class WarningCasebookTest : public TModuleCasebookTest<WarningCasebookWorld, TZVWarningData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TWarningReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}};
            if (DataSet* rows = report.MainDataSet().data)
                for (rows->First(); !rows->Eof(); rows->Next())
                    printed.texts << rows->FieldByName(QStringLiteral("Text")).AsString();
            m_printed << printed;
            return m_printAnswer;
        });
    }

    QList<TWarningReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
