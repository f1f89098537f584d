/*
 * Test fixture that opens a casebook with the talon module at a fixed time and offers helpers that
 * put terms, report codes and talons into the test database. SetUp creates the code tables, starts
 * the base fixture, stores the talon info and opens the casebook; TearDown undoes this in reverse.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookClock.h"
#include "FrameSetFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "SqlQuery.h"
#include "TalonCodes.h"
#include "TalonLvServer.h"
#include "Talon_Data.h"

#include <QAction>

namespace qor::test {

// Anna in Märta's "Primary care" casebook at Norrby with the talon module on the party.
class TalonCasebookTest : protected CasebookClock, public TOwnBusModuleCasebookTest<TalonLvWorld, TZVTalonData> {
protected:
    // CasebookClock is the first base class, so the time is fixed before the casebook fixture is
    // constructed and until after it is destroyed.
    TalonCasebookTest() : CasebookClock(QDateTime(QDate(2026, 3, 5), QTime(9, 0))) {}

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TalonLvWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        // The tables come first because the talon controls dereference them while they are built.
        CreateTalonCodeTables();
        TOwnBusModuleCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that method, so it has to be checked here
        // before the world is used.
        if (IsSkipped())
            return;
        SaveMartaInfo(QStringLiteral("0"), QString(), QStringLiteral("12"), QStringLiteral("02, 04, "));
        OpenCasebook(m_marta, m_primary);
    }

    void TearDown() override
    {
        TOwnBusModuleCasebookTest::TearDown();
        ReleaseTalonCodeTables();
    }

    // A code system the console can give units and users codes in.
    int AddTerm(const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .ExecScalar()
            .toInt();
    }
    // The owner's only code of its scope ("unit" or "person"), as the console stores it.
    void SetCode(const char* scope, int owner, int term, const char* code)
    {
        // Removes the owner's codes in this scope first, so exactly one is left. AddCode alone
        // keeps the others, for an owner with several.
        SqlQuery(Db(), QStringLiteral("DELETE FROM report_code_values WHERE scope = :scope AND owner_id = :owner"))
            .Bind(QStringLiteral("scope"), QString::fromLatin1(scope))
            .Bind(QStringLiteral("owner"), owner)
            .Exec();
        AddCode(scope, owner, term, code);
    }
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

    void AddOpenTalons(int count)
    {
        // Adds one talon per day from the first of the month: a count of 3 gives days 1 to 3, and
        // 0 adds none. Above 31 QDate would be invalid.
        for (int day = 1; day <= count; ++day)
            AddMartaTalon(QDate(2026, 3, day));
    }
};

} // namespace qor::test
