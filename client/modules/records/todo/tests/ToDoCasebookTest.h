#pragma once

#include "CasebookClock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetClientWorld.h"
#include "GetPatientFacadeOperations.h"
#include "ModuleBusRecorder.h"
#include "ModuleCasebookTest.h"
#include "RecordedReport.h"
#include "SqlQuery.h"
#include "ToDoSettings.h"
#include "ToDoWorld.h"
#include "ToDo_Data.h"

namespace qor::test {

// The to-do server with Anna at Norrby on the client side, in Märta's "Primary care" casebook
// unless a test changes the container: the session's frame data, the party, the to-do module on
// it, the commands it ran, the reports it printed, scripted dialogs and a bus of the test's own.
class ToDoCasebookTest : protected CasebookClock, public TOwnBusModuleCasebookTest<TFrameSetClientWorld<ToDoWorld>, TZVToDoData> {
protected:
    ToDoCasebookTest() : CasebookClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0))) {}

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TFrameSetClientWorld::RegisterFacades(dispatcher);
        RegisterGetPatientFacade(dispatcher);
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

    TZVToDoSettings Settings() { return TZVToDoSettings(ToDoSettingsRoot(*m_session.Settings())); }
    int ItemCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM todo_items")).ExecScalar().toInt(); }
    QDateTime Day(int offset) const { return QDateTime(m_clock.Now().date().addDays(offset), QTime(0, 0)); }

    ModuleBusRecorder m_recorder{m_bus, TModuleID::miToDo, ModuleBusRecorder::Notifications::Recorded};
    QList<TRecordedReport> m_printed;
    // What the print dialog answers, card by card; OK once they are used up.
    QList<bool> m_printAnswers;
};

} // namespace qor::test
