#pragma once

#include "CasebookModuleTest.h"
#include "ChildDevelopServer.h"
#include "ChildDevelop_Data.h"

namespace qor::test {

// The child development module on the child development server's casebook.
class ChildDevelopCasebookTest : public CasebookModuleTest<ChildDevelopWorld, TZVChildDevelopData> {};

} // namespace qor::test
