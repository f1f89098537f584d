/*
 * Checks the status-check card, list and grid against two field sets, the larger built from the
 * smaller.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The status-check printouts bind what the module and the status table hand over.
TEST_P(DemoLayoutTest, StatusLayoutsBindTheChecksItemsAndTheTablesCells)
{
    // Shared by all three printouts, so a name added here is accepted for the grid as well.
    const QSet<QString> items{"Date", "Template", "Rowcomment", "ItemName", "ItemValue", "ItemComment", "RemarkItem", "RowID"};
    const test::PrintedFields checks = test::WithCasebookPipes("StatusCheck", test::JournalRowPrintFields() + items +
                                                                                  QSet<QString>{"SortOrder"});
    // "SortOrder" is accepted for the card and list under "StatusCheck", but the grid's "Status"
    // set lacks it.
    const DemoLayoutCase cases[] = {
        {"Status_Card1", true, "StatusCheck", checks},
        {"Status_List1", true, "StatusCheck", checks},
        {"Status_Grid1", true, "Status", test::WithCasebookPipes("Status", items)},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
