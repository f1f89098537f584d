#pragma once

#include "BusMessages.h"
#include "FrameSetClientWorld.h"
#include "HelpService.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "RecordedReport.h"
#include "TermSchema.h"
#include "ZVFrame.h"

#include <QCoreApplication>

#include <memory>

namespace qor::test {

// A module on a casebook of its server in-process (TModuleCasebookTest): Anna at Norrby in the
// "Primary care" casebook of the world's patient (World::kPatient), the reports the module
// printed (answered with m_printAnswer) and the frames closed. World is a
// CasebookWorld fixture, to which the terms, patients and frame set (names of users and casebook
// types) are added; Module a data module with SetReportRunner.
template <class World, class Module>
class CasebookModuleTest : public TModuleCasebookTest<TFrameSetClientWorld<World>, Module> {
protected:
    QList<Migration> ClientTables() const override { return TermMigrations() + PatientMigrations(); }

    void SetUp() override
    {
        World::SetUp();
        if (this->IsSkipped())
            return;
        QCoreApplication::processEvents(); // what earlier tests posted is not this test's
        this->OpenCasebook(World::kPatient, this->m_primary);
        this->m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
    }

    // The frame of the module for the view state and row, initialized; closing it is counted in
    // m_closed.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&this->m_party);
        frame->SetDataModule(this->m_module.get());
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // The frame the module makes for a command of that kind: its class name (empty for none) and
    // help context.
    struct TMadeFrame {
        QString className;
        int helpContext = 0;
    };
    TMadeFrame FrameFor(TModuleCommand kind)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(Module::kModuleID));
        command.SetCommand(kind);
        QWidget owner;
        QWidget* frame = nullptr;
        this->m_module->CreateFrame(&owner, frame, command);
        if (!frame)
            return {};
        return {QString::fromLatin1(frame->metaObject()->className()), HelpContextOf(frame)};
    }

    // The numbers of the data-row messages posted so far, in order.
    QList<uint> PostedDataRowMessages()
    {
        QCoreApplication::processEvents();
        QList<uint> messages;
        for (const auto& [message, value] : this->m_posted)
            if (message == WM_DATAROW_CHANGED || message == WM_DATAROW_ADDED || message == WM_DATAROW_DELETED ||
                message == WM_DATAROW_SIGNED)
                messages << message;
        return messages;
    }

    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
    int m_closed = 0;
};

} // namespace qor::test
