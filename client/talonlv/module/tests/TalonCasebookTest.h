/*
 * Prepares a talon test: the server world, a started casebook session and the talon module
 * attached to its party. Commands the module wants to execute are collected in m_executed instead
 * of being run, so a test can parse and check them. The helpers write terms, codes and talons to
 * the test database, past the module, which has to be told to refresh before it sees new talons.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "FrameSetFacadeOperations.h"
#include "ManualClock.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "TalonCodes.h"
#include "TalonLvServer.h"
#include "Talon_Data.h"
#include "ZVBusDispatcher.h"

#include <QAction>

namespace qor::test {

// Anna in Märta's "Primary care" casebook at Norrby with the talon module on the party.
class TalonCasebookTest : public TalonLvWorld {
protected:
    // The base world's facades are kept; the frame set and admin term facades are added to them.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TalonLvWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        // The code tables are created before the world starts and released after it has ended, so
        // they exist for its whole life.
        CreateTalonCodeTables();
        TalonLvWorld::SetUp();
        // A skip in the base SetUp() only leaves that function, so it has to be tested here before
        // the database is used.
        if (IsSkipped())
            return;
        SaveMartaInfo(QStringLiteral("0"), QString(), QStringLiteral("12"), QStringLiteral("02, 04, "));
        m_casebook.Start(
            {QString::fromLatin1(kEmbeddedServerName), m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_module = std::make_unique<TZVTalonData>(nullptr, m_bus);
        // The module keeps working on the casebook's party, so the casebook must be started before
        // and ended after it.
        m_module->SetParty(&m_casebook.party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    // GoogleTest calls this after a skipped SetUp() too, when m_module is still null; reset()
    // accepts that.
    void TearDown() override
    {
        m_module.reset();
        m_casebook.End();
        TalonLvWorld::TearDown();
        ReleaseTalonCodeTables();
    }

    // A code system the console can give units and users codes in.
    int AddTerm(const char* name)
    {
        // RETURNING hands back the new row's id, so no second query is needed.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .ExecScalar()
            .toInt();
    }
    // The owner's only code of its scope ("unit" or "person"), as the console stores it.
    void SetCode(const char* scope, int owner, int term, const char* code)
    {
        // Deletes the owner's codes of this scope for all terms, not just the given one, before
        // adding the new code.
        SqlQuery(Db(), QStringLiteral("DELETE FROM report_code_values WHERE scope = :scope AND owner_id = :owner"))
            .Bind(QStringLiteral("scope"), QString::fromLatin1(scope))
            .Bind(QStringLiteral("owner"), owner)
            .Exec();
        AddCode(scope, owner, term, code);
    }
    // Adds a code beside those the owner already has; SetCode() replaces them instead.
    void AddCode(const char* scope, int owner, int term, const char* code)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES (:scope, "
                                      ":owner, :term, :code)"))
            .Bind(QStringLiteral("scope"), QString::fromLatin1(scope))
            .Bind(QStringLiteral("owner"), owner)
            .Bind(QStringLiteral("term"), term)
            .Bind(QStringLiteral("code"), QString::fromLatin1(code))
            .Exec();
    }

    // Adds one talon a day from 1 March 2026, so 2 gives the 1st and the 2nd, and 0 adds none.
    // Each call starts at the 1st again and adds to what is there. The count must stay within the
    // 31 days of March.
    void AddOpenTalons(int count)
    {
        for (int day = 1; day <= count; ++day)
            AddMartaTalon(QDate(2026, 3, day));
    }

    // Fixed time for the tests: 5 March 2026, 09:00.
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
    CasebookPartySession m_casebook;
    TZVBusDispatcher m_bus;
    // Declared after the casebook and the bus it was given, so it is destroyed before them.
    std::unique_ptr<TZVTalonData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
