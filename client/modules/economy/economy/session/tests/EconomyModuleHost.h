#pragma once

#include "Economy_Data.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrame.h"
#include "ZVParty.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace qor::test {

// The economy module of a user's party, as a container holds it: the commands it runs are kept,
// and the frames it makes for a command are initialized as the container does.
class EconomyModuleHost {
protected:
    // The module on a party of the frame data.
    void StartModule(IFrameDataServices& frameData)
    {
        m_party.SetFrameData(&frameData);
        m_party.SetContainer(&m_container);
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }
    void StopModule()
    {
        delete m_frame.data();
        m_module.reset();
    }

    // The module's frame for the command, initialized (with the user item read first, when
    // given); null when the module made none of that class.
    template <typename Frame>
    Frame* OpenFrame(const TZVOpenModuleCommand& command, TRegItem* userItem = nullptr)
    {
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(&m_owner, made, command);
        auto* frame = qobject_cast<Frame*>(made);
        m_frame = frame;
        if (!frame)
            return nullptr;
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        if (userItem)
            frame->LoadUserSettings(*userItem);
        frame->InitializeFrame();
        return frame;
    }

    TZVBusDispatcher m_bus;
    TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
    QWidget m_owner;
    QPointer<QWidget> m_frame;
    QStringList m_executed;
    int m_closed = 0;
};

} // namespace qor::test
