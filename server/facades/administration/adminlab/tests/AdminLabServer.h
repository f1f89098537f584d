#pragma once

#include "AdminLabOperations.h"
#include "AdminTermOperations.h"
#include "LabWorld.h"

namespace qor::test {

// The lab facade and the console's AdminLabList on a fresh database with the term usages.
class AdminLabServer : public LabServer {
protected:
    QList<Migration> Migrations() const override { return LabServer::Migrations() + AdminTermMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        LabServer::RegisterFacades(dispatcher);
        RegisterAdminLabFacade(dispatcher);
    }
};

} // namespace qor::test
