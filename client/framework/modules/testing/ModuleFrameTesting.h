#pragma once

#include "OpenModuleCommand.h"
#include "ZVBusDispatcher.h"
#include "ZVdaModule.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor::test {

// The frame the module makes for its command of that kind, view state, data row and parameters,
// bound as the container binds it (not initialized); a test failure and null when it makes none
// of that class.
template <typename Frame>
Frame* OpenModuleFrame(TZVdaModule& module, QWidget& owner, TModuleCommand kind, TViewState viewState = TViewState::vsNone,
                       int dataRowId = -1, const QList<std::pair<QString, QString>>& params = {})
{
    TZVOpenModuleCommand command;
    command.Parse(ModuleCommandText(module.ModuleID(), kind, viewState, dataRowId, params));
    QWidget* frame = nullptr;
    module.CreateFrameForCommand(&owner, frame, command);
    auto* typed = qobject_cast<Frame*>(frame);
    EXPECT_NE(typed, nullptr) << command.ToString().toStdString();
    return typed;
}

// The messages posted on the application bus while it lives.
class TPostedBusMessages {
public:
    TPostedBusMessages()
    {
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_listener,
                         [this](uint message, quintptr, qintptr lParam) { m_posted << std::pair{message, lParam}; });
    }

    // The lParams of the messages of that number posted since the last call.
    QList<qintptr> Take(uint message)
    {
        QCoreApplication::sendPostedEvents();
        QList<qintptr> values;
        for (const auto& [posted, lParam] : m_posted)
            if (posted == message)
                values << lParam;
        m_posted.removeIf([message](const auto& posted) { return posted.first == message; });
        return values;
    }

private:
    QObject m_listener;
    QList<std::pair<uint, qintptr>> m_posted;
};

} // namespace qor::test
