#pragma once

#include "EmbeddedFacadeFixture.h"

namespace qor::test {

// The casebook note facade alone on a fresh database of each backend: the core and term schemas,
// the data row head table with the outbox, the journal area and the casebook note area; no rows.
class CaseBookMemoServerTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

} // namespace qor::test
