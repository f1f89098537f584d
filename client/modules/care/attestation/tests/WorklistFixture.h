#pragma once

#include "DemoNoteModule.h"
#include "FrameDataServerFixture.h"
#include "OpenModuleCommand.h"
#include "ScriptedDialogs.h"
#include "TestDataModule.h"
#include "TestPartyContainer.h"
#include "ZVParty.h"

#include <QLabel>
#include <QStringList>

#include <memory>

namespace qor::test {

// A user's "My work" party on the embedded demo server whose container holds the demo note
// module (as a double with a preview frame per row, "NotePreview" showing the row id), so that
// the demo notes are the entries of an available module and the other modules' entries are not.
class WorklistTest : public FrameDataServerTest {
protected:
    void StartAs(const QString& user)
    {
        StartSessionAs(user);
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_container.modules = {&m_notes};
        m_notes.SetCaption(QStringLiteral("Demo notes"));
        m_notes.SetParty(&m_party);
        m_notes.Frames().AddFrame(TModuleCommand::mcPreView,
                                  [](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
                                      auto* preview = new QLabel(QString::number(command.ParamCommand().DataRowID()), owner);
                                      preview->setObjectName(QStringLiteral("NotePreview"));
                                      return preview;
                                  });
    }

    // Opens the frame on the party as the container binds it.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TZVdaModule& module, TModuleID moduleId)
    {
        module.SetParty(&m_party);
        module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(&module);
        frame->SetModuleId(moduleId);
        frame->InitializeFrame();
        return frame;
    }

    TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    TTestDataModule m_notes{nullptr, IntToModuleID(kDemoNoteModuleID), kContextCasebook};
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
