#pragma once

#include "AccidentServer.h"
#include "Accident_Data.h"
#include "FrameSetClientWorld.h"
#include "ModuleCasebookTest.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "RecordedReport.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace qor::test {

// The afternoon the tests' accidents happen on.
inline const QDateTime kMay1(QDate(2026, 5, 1), QTime(14, 0));

// The accident server with the frameset and term co-classes the client asks at start.
class AccidentCasebookWorld : public TFrameSetClientWorld<AccidentWorld> {
protected:
    QList<Migration> ClientTables() const override { return PatientMigrations(); }
};

// Anna in the "Primary care" casebook of the world's patient with the accident module on it; the
// reports it runs are kept and answered with m_printAnswer.
class AccidentCasebookTest : public TModuleCasebookTest<AccidentCasebookWorld, TZVAccidentData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
    }

    // The frame the module makes for the command, initialized; null (a failure) when it makes none
    // of that class.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowId = -1)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miAccident));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(nullptr, made, command);
        std::unique_ptr<Frame> frame(qobject_cast<Frame*>(made));
        EXPECT_NE(frame, nullptr) << "command kind " << int(kind);
        if (frame)
            frame->InitializeFrame();
        return frame;
    }

    // The "message:lParam" of the bus messages of those numbers posted since the last call; forgets
    // every message posted so far.
    QStringList Posted(std::initializer_list<uint> messages)
    {
        QCoreApplication::sendPostedEvents();
        QStringList posted;
        for (const auto& [message, lParam] : std::exchange(m_posted, {}))
            if (std::find(messages.begin(), messages.end(), message) != messages.end())
                posted << QStringLiteral("%1:%2").arg(message).arg(lParam);
        return posted;
    }

    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
