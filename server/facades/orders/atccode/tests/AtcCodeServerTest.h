#pragma once

#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"
#include "CoreSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "ServerTestData.h"

namespace qor::test {

// The ATC code register on a fresh database, with a session of a member of the unit.
class AtcCodeServerTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + AtcCodeMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAtcCodeFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unitId = rows.AddUnit(QStringLiteral("Laegehuset"));
        m_userId = rows.AddUser({"doctor", "pw"});
        m_ticket = OpenSession(m_userId, m_unitId);
    }

    int m_unitId = 0;
    int m_userId = 0;
    QString m_ticket;
};

} // namespace qor::test
