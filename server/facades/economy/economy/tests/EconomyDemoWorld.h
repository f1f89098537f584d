/*
 * Gives a test a migrated database filled with the core, foundation and economy demo data, plus an
 * open session for one of its users. SetUp writes the data first, then looks up the unit and user
 * ids, and from these opens the session that facade calls take.
 */
#pragma once

#include "CoreSchema.h"
#include "DemoData.h"
#include "EconomyStore.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

// The demo installation, met by anna at Norrby.
class EconomyDemoWorld : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + EconomyMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterEconomyFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the demo
        // data would still be written.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddEconomyDemoData(Db());
        m_norrby =
            SqlQuery(Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'")).ExecScalar().toInt();
        m_anna = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'")).ExecScalar().toInt();
        m_session = {kEmbeddedServerName, OpenSession(m_anna, m_norrby), m_norrby};
    }

    FacadeSession m_session;
    int m_norrby = 0;
    int m_anna = 0;
};

} // namespace qor::test
