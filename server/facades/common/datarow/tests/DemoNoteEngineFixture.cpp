/*
 * Lists the core migrations before those of the data-row heads and the module's table, and
 * registers that same engine.
 */
#include "DemoNoteEngineFixture.h"

#include "CoreSchema.h"
#include "DataRowTable.h"

namespace qor::test {

QList<Migration> DemoNoteEngineTest::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + m_engine.TableMigrations();
}

void DemoNoteEngineTest::RegisterFacades(Dispatcher& dispatcher) const
{
    m_engine.Register(dispatcher);
}

} // namespace qor::test
