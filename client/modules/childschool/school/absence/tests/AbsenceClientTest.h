#pragma once

#include "AbsenceServer.h"
#include "Absence_Data.h"
#include "CasebookClientTest.h"
#include "ClassAdminFacadeOperations.h"
#include "EditPatientFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "OpenModuleCommand.h"
#include "AdminTermFacadeOperations.h"

#include <QWidget>

namespace qor::test {

// The absence server with the class administration and patient co-classes the module reads.
class AbsenceClientWorld : public AbsenceWorld {
protected:
    QList<Migration> Migrations() const override { return AbsenceWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        AbsenceWorld::RegisterFacades(dispatcher);
        RegisterClassAdminFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterEditPatientFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }
};

// Anna in Björn's "School health" casebook with the absence module on it; its reports recorded
// and answered with m_printAnswer.
class AbsenceClientTest : public TModuleCasebookTest<AbsenceClientWorld, TZVAbsenceData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(m_bjorn, m_school);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordedReport(report, directPrint);
            return m_printAnswer;
        });
    }

    void InMyWork() { m_container.kind = ContainerType::ctUser; }

    // The frame the module makes for the command, initialized; null (a failure) when it is not a Frame.
    template <typename Frame>
    Frame* OpenCommand(TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowId = -1,
                       const QString& paramLine = {})
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miAbsence));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        if (!paramLine.isEmpty())
            command.ParamCommand().ParamList().AddLine(paramLine);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(&m_owner, made, command);
        auto* frame = qobject_cast<Frame*>(made);
        EXPECT_NE(frame, nullptr) << "command kind " << int(kind);
        if (frame)
            frame->InitializeFrame();
        return frame;
    }

    QList<TPrintedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
