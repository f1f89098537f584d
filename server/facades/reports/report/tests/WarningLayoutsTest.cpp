#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The warning printouts bind the journal-row fields and the warning's text, comment and ATC code.
TEST_P(DemoLayoutTest, WarningLayoutsBindTheJournalRowAndTheWarning)
{
    const QSet<QString> warnings = test::JournalRowPrintFields() + QSet<QString>{"Text", "Comment", "ATCCode", "ATCCodeDesc"};
    const DemoLayoutCase cases[] = {
        {"Warning_Card1", true, "Warning", test::WithCasebookPipes("Warning", warnings)},
        {"Warning_List1", false, "Warning", {{"Warning", warnings}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
