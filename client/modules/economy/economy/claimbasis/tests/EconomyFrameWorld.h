#pragma once

#include "CutTexts.h"
#include "EconomyModuleHost.h"
#include "EconomySessionTest.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleParamCommand.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

#include <memory>
#include <string>

namespace qor::test {

// The session's frame data, made before the module's host and its frames and gone after them.
struct EconomySessionFrameData {
    TZVFrameData m_sessionData;
};

// Anna logged in with the economy module: frames made by the module for a command, initialized as
// the container does; the commands they run are kept.
class EconomyFrameWorld : public EconomySessionTest, protected EconomySessionFrameData, protected EconomyModuleHost {
protected:
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    QList<Migration> Migrations() const override { return EconomySessionTest::Migrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomySessionTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        m_sessionData.StartSession(kEmbeddedServerName, AnnasLogin());
        m_sessionData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        StartModule(m_frameData);
    }

    void TearDown() override
    {
        StopModule();
        m_sessionData.EndSession();
        EconomySessionTest::TearDown();
    }

    // The text of an economy module command.
    static QString Command(TModuleCommand kind, const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
        command.SetCommand(kind);
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        return command.ToString();
    }

    // The module's frame for the command, initialized; null when the module made none.
    template <typename Frame>
    Frame* Open(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        return OpenFrame<Frame>(command);
    }

    // A command that was run, read back.
    static std::unique_ptr<TZVOpenModuleCommand> Parsed(const QString& commandText)
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(commandText);
        return command;
    }
    static QString ParamOf(const TZVOpenModuleCommand& command, const char* name)
    {
        return command.ParamCommand().ParamList().GetParam(QString::fromLatin1(name));
    }
};

} // namespace qor::test
