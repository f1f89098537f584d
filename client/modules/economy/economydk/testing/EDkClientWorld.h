#pragma once

#include "AddressFacadeOperations.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "EDkWorld.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "WarningServer.h"

namespace qor::test {

// The Danish economy with the areas a printout of a patient reads: frameset, patient, report,
// class administration and warnings; the address register that sending reads.
class EDkClientWorld : public test::EDkWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return EDkWorld::Migrations() + FrameSetMigrations() + ReportMigrations() + ClassAdminMigrations() + WarningTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EDkWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
        RegisterWarnings(dispatcher);
        RegisterAddressFacade(dispatcher);
    }
};

} // namespace qor::test
