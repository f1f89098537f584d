#pragma once

#include "EcCashRegisterView.h"
#include "Economy_Data.h"
#include "EconomyCashRegisters.h"
#include "MacroCommand.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace qor::test {

// The economy module of a user's party, its cash registers loaded and the commands it runs kept,
// and the cash register view it makes for such a command.
class CashRegisterModuleHost {
protected:
    void StartModule(IFrameDataServices& frameData)
    {
        RegisterEcCashRegisterView();
        m_party.SetFrameData(&frameData);
        m_party.SetContainer(&m_container);
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_module->LoadCashRegisterList();
    }
    void StopModule()
    {
        delete m_view.data();
        m_module.reset();
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::CashRegister, {});
        EconomyCashRegisters() = {};
    }

    // The view the module makes for the command it ran first, initialized as the container does
    // (with the user item read first, when given); none when it made none.
    TfrmeconomyOverView* OpenRunCommand(TRegItem* userItem = nullptr)
    {
        if (m_executed.isEmpty())
            return nullptr;
        TZVMacroCommand macro;
        macro.Parse(m_executed.takeFirst());
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, macro.Module());
        m_view = qobject_cast<TfrmeconomyOverView*>(frame);
        if (!m_view)
            return nullptr;
        m_view->SetOnClose([this](TZVFrame&) { ++m_closed; });
        if (userItem)
            m_view->LoadUserSettings(*userItem);
        m_view->InitializeFrame();
        return m_view;
    }

    TZVBusDispatcher m_bus;
    TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
    QWidget m_owner;
    QPointer<TfrmeconomyOverView> m_view;
    QStringList m_executed;
    int m_closed = 0;
};

} // namespace qor::test
