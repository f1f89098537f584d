#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "FrameSetFacadeOperations.h"
#include "ManualClock.h"
#include "ScriptedDialogs.h"
#include "TalonCodes.h"
#include "TalonLvServer.h"
#include "Talon_Data.h"
#include "ZVBusDispatcher.h"

#include <QAction>

namespace qor::test {

// Anna in Märta's "Primary care" casebook at Norrby with the talon module on the party.
class TalonCasebookTest : public TalonLvWorld {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TalonLvWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        CreateTalonCodeTables();
        TalonLvWorld::SetUp();
        if (IsSkipped())
            return;
        SaveMartaInfo(QStringLiteral("0"), QString(), QStringLiteral("12"), QStringLiteral("02, 04, "));
        m_casebook.Start(
            {QString::fromLatin1(kEmbeddedServerName), m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_module = std::make_unique<TZVTalonData>(nullptr, m_bus);
        m_module->SetParty(&m_casebook.party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        m_module.reset();
        m_casebook.End();
        TalonLvWorld::TearDown();
        ReleaseTalonCodeTables();
    }

    void AddOpenTalons(int count)
    {
        for (int day = 1; day <= count; ++day)
            AddMartaTalon(QDate(2026, 3, day));
    }

    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
    CasebookPartySession m_casebook;
    TZVBusDispatcher m_bus;
    std::unique_ptr<TZVTalonData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
