#pragma once

#include "AdminTermFacadeOperations.h"
#include "ContactRows.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "MeasureRows.h"
#include "FrameSetFacadeOperations.h"
#include "GetPatientFacadeOperations.h"
#include "GroupServer.h"
#include "Groups_Data.h"
#include "ModuleCasebookTest.h"
#include "RecordedReport.h"
#include "UserList.h"
#include "ZVFrame.h"

#include <QCoreApplication>
#include <QDateTime>

namespace qor::test {

// The day the group appointments are planned on, and a time of it or of another day.
inline const QDate kDay(2026, 3, 2);

inline QDateTime At(int hour, int minute = 0, const QDate& day = kDay)
{
    return QDateTime(day, QTime(hour, minute));
}

// The group world with what the client reads besides the group co-class: names of patients,
// users and terms, and the user list of the user picker.
class GroupClientWorld : public GroupWorld {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        GroupWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterUserListFacade(dispatcher);
        ContactEngine().Register(dispatcher);
        MeasureEngine().Register(dispatcher);
    }
};

// The groups module on Anna's "Primary care" casebook of Märta; the reports printed and the
// frames closed are recorded.
class GroupsClientTest : public TModuleCasebookTest<GroupClientWorld, TZVGroupsData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        QCoreApplication::processEvents();
        OpenCasebook(m_patients[0], m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return true;
        });
    }

    // The frame the module makes for the command with its one parameter, bound and initialized;
    // null when it makes none.
    // The widget the module makes for the command with its one parameter, not initialized.
    std::unique_ptr<QWidget> Made(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& param)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miGroups));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        if (!param.isEmpty())
            command.ParamCommand().ParamList().AddParam(param, QStringLiteral("True"));
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(nullptr, made, command);
        return std::unique_ptr<QWidget>(made);
    }

    // The frame for the command, bound and initialized; null when the module makes none.
    template <typename Frame>
    std::unique_ptr<Frame> OpenCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& param)
    {
        std::unique_ptr<QWidget> made = Made(kind, viewState, dataRowId, param);
        std::unique_ptr<Frame> frame(qobject_cast<Frame*>(made.get()));
        if (!frame)
            return frame;
        made.release();
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }

    QList<TRecordedReport> m_printed;
    int m_closed = 0;
};

} // namespace qor::test
