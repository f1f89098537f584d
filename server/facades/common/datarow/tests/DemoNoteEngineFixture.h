#pragma once

#include "DataRowEngine.h"
#include "DemoNoteModule.h"
#include "EmbeddedFacadeFixture.h"

namespace qor::test {

// A server with the data-row engine of the demo note module on a fresh database: the core
// schema, the data-row heads and the module's table, and the module's operations.
class DemoNoteEngineTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;

    DataRowEngine m_engine{DemoNoteModule()};
};

} // namespace qor::test
