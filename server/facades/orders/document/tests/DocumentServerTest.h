#pragma once

#include "EmbeddedFacadeFixture.h"

namespace qor::test {

// The document facade on a fresh database of each backend: the core and term schemas, the data
// row head table with the outbox, the address register and the document area; no rows.
class DocumentServerTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

} // namespace qor::test
