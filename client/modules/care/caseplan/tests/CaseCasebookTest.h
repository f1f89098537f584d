#pragma once

#include "CasePlanWorld.h"
#include "CasebookClock.h"
#include "Case_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetClientWorld.h"
#include "GetPatientFacadeOperations.h"
#include "HealthIssueEngines.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "RecordedReport.h"
#include "SqlQuery.h"
#include "UserList.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qor::test {

// The case server with Anna at Norrby on the client side, in Märta's "Primary care" casebook
// unless a test changes the container: the session's frame data, the party, the case module on it,
// the commands it ran, the reports it printed, scripted dialogs and a bus of the test's own.
class CaseCasebookTest : protected CasebookClock,
                         public TOwnBusModuleCasebookTest<TFrameSetClientWorld<CasePlanWorld>, TZVCaseData> {
protected:
    CaseCasebookTest() : CasebookClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0))) {}

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TFrameSetClientWorld::RegisterFacades(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        HealthIssueEngine().Register(dispatcher);
        RegisterUserListFacade(dispatcher);
    }

    void SetUp() override
    {
        TOwnBusModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
            .Bind(QStringLiteral("id"), m_annaDataId)
            .Exec();
        OpenCasebook(m_marta, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
    }

    // The frame made as the container makes it for the command, bound to the party and module.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TViewState viewState, const QList<std::pair<QString, QString>>& params = {})
    {
        auto frame = std::make_unique<Frame>(nullptr, m_bus);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        for (const auto& [name, value] : params)
            command.ParamList().AddParam(name, value);
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    CasePlanFacade::CaseRecordsets Stored(const QString& caseGuid)
    {
        return FacadeProxy::Call(Anna(), CasePlanFacade::GetCase, caseGuid);
    }

    // Shown 1000 pixels wide, the list's visible columns fill its width, the comment column
    // taking what the others leave.
    static void ExpectTheCommentTakesTheFreeWidth(QWidget& frame, const TZVTreeList& list, int commentColumn)
    {
        frame.resize(1000, 500);
        frame.show();
        QCoreApplication::sendPostedEvents();
        const int viewport = list.GetGrid().viewport()->width();
        ASSERT_GT(viewport, 800);
        int visibleColumns = 0;
        for (int column = 0; column < list.GetColCount(); ++column)
            if (list.GetColumn(column)->GetVisible())
                visibleColumns += list.GetColumn(column)->GetWidth();
        EXPECT_GT(list.GetColumn(commentColumn)->GetWidth(), 100);
        EXPECT_EQ(visibleColumns, viewport);
    }

    QList<TRecordedReport> m_printed;
    QList<bool> m_printAnswers;
};

} // namespace qor::test
