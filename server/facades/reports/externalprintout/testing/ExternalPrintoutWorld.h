/*
 * Prepares a database with the core and printout schemas, the registered demo printouts and one
 * signed-in nurse. The base set-up has to run first because the rows and the session need its
 * database.
 */
#pragma once

#include "CoreSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "ExternalPrintoutDemoData.h"
#include "ExternalPrintoutFacadeOperations.h"
#include "ExternalPrintoutSchema.h"
#include "FacadeSession.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor::test {

// The printout server with the demo printout installed, and a nurse of Norrby.
class ExternalPrintoutWorld : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + ExternalPrintoutMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterExternalPrintoutFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base set-up only leaves that function, so it has to be checked again here
        // before the database is used.
        if (IsSkipped())
            return;
        // Fails the set-up when no demo printout was registered or built, since the tests count on
        // them.
        ASSERT_GT(AddExternalPrintoutDemoData(Db()), 0);
        CoreRows rows(Db());
        m_norrby = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        m_nurse = {kEmbeddedServerName, OpenSession(rows.AddUser({"nurse", "pw"}), m_norrby)};
    }

    int m_norrby = 0;
    FacadeSession m_nurse;
};

} // namespace qor::test
