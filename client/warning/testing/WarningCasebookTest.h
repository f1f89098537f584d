#pragma once

#include "CasebookClientTest.h"
#include "TermSchema.h"
#include "WarningServer.h"
#include "Warning_Data.h"

namespace qor::test {

// The warning server itself with Anna at Norrby in the "Primary care" casebook of patient 4711
// on the client side, with the warning module on the casebook party.
class WarningCasebookTest : public TCasebookClientTest<WarningWorld, TZVWarningData> {
protected:
    QList<Migration> Migrations() const override
    {
        return WarningWorld::Migrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    int CasebookPatientID() const override { return kPatient; }
};

} // namespace qor::test
