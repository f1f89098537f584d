#pragma once

#include "CasebookClientTest.h"
#include "DrawServer.h"
#include "Draw_Data.h"

namespace qor::test {

// The drawing server itself with Anna at Norrby in the "Primary care" casebook of patient 4711 on
// the client side, with the drawing module on the casebook party.
class DrawCasebookTest : public TCasebookClientTest<DrawWorld, TZVDrawData> {
protected:
    int CasebookPatientID() const override { return kPatient; }
};

} // namespace qor::test
