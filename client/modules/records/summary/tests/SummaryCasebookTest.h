#pragma once

#include "CasebookModuleTest.h"
#include "SummaryServer.h"
#include "Summary_Data.h"

namespace qor::test {

// The summary module on the summary server's casebook.
using SummaryCasebookTest = CasebookModuleTest<SummaryWorld, TZVSummaryData>;

} // namespace qor::test
