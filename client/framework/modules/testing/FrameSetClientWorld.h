#pragma once

#include "AdminTermFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"

namespace qor::test {

// A module's server world with what the client's session asks at start: the frame set (names of
// users and casebook types) and the term facade; ClientTables are the further tables it reads
// (patients, terms), migrated before the frame set's.
template <typename World>
class TFrameSetClientWorld : public World {
protected:
    using World::World;

    virtual QList<Migration> ClientTables() const { return {}; }

    QList<Migration> Migrations() const override { return World::Migrations() + ClientTables() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        World::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }
};

} // namespace qor::test
