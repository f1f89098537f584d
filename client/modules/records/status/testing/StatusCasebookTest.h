#pragma once

#include "DataSetField.h"
#include "FrameSetClientWorld.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "PatientSchema.h"
#include "StatusCheckServer.h"
#include "Status_Data.h"
#include "ZVReportManager.h"

#include <QMap>

namespace qor::test {

// The status-check server with the frameset and term co-classes the client asks at start.
class StatusCasebookWorld : public TFrameSetClientWorld<StatusCheckWorld> {
protected:
    QList<Migration> ClientTables() const override { return PatientMigrations(); }
};

// A report the status module ran: its name, whether directly, its main dataset's name and rows,
// each row its fields' texts by field name.
struct TStatusReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QList<QMap<QString, QString>> rows;
};

// Anna in the "Primary care" casebook of the world's patient with the status module on it; the
// reports it runs are kept and answered with m_printAnswer.
class StatusCasebookTest : public TModuleCasebookTest<StatusCasebookWorld, TZVStatusData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TStatusReport printed{report.ReportName, directPrint, report.MainDataSet().name, {}};
            if (DataSet* rows = report.MainDataSet().data)
                for (rows->First(); !rows->Eof(); rows->Next()) {
                    QMap<QString, QString> row;
                    for (const Field* field : rows->Fields())
                        row.insert(field->FieldName(), field->AsString());
                    printed.rows << row;
                }
            m_printed << printed;
            return m_printAnswer;
        });
    }

    // A frame of the module initialized for the command's view state, data row and parameters.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TViewState viewState, int dataRowId = -1,
                                     const QList<std::pair<QString, QString>>& params = {})
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miStatus);
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(dataRowId);
        for (const auto& [name, value] : params)
            command.ParamList().AddParam(name, value);
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    QList<TStatusReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
