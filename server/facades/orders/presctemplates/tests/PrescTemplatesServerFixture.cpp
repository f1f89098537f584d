/*
 * Prepares the server for the template tests: the schema, the facade under test and three users
 * with open sessions.
 */
#include "PrescTemplatesServerFixture.h"

#include "CoreSchema.h"
#include "PrescTemplatesFacadeOperations.h"
#include "PrescTemplatesSchema.h"
#include "ServerTestData.h"

namespace qor::test {

QList<Migration> PrescTemplatesServerTest::Migrations() const
{
    return CoreMigrations() + PrescTemplatesMigrations();
}

void PrescTemplatesServerTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterPrescSVTemplatesFacade(dispatcher);
}

void PrescTemplatesServerTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    // A skip in the base SetUp ends only that function, so it must be checked here before the
    // database is used.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    m_unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
    m_annaId = rows.AddUser({"anna", "pw"});
    m_boId = rows.AddUser({"bo", "pw"});
    m_adminId = rows.AddUser({"admin", "pw"});
    m_anna = OpenSession(m_annaId, m_unitId);
    m_bo = OpenSession(m_boId, m_unitId);
    // Only this session is opened with an administrator level.
    m_admin = OpenSession(m_adminId, m_unitId, kUnitAdminLevel);
}

} // namespace qor::test
