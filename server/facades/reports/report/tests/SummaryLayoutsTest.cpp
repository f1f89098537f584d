#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The summary card, asked for under both spellings, and the list bind the journal-row fields and
// the text.
TEST_P(DemoLayoutTest, SummaryLayoutsBindTheJournalRowAndTheText)
{
    const test::PrintedFields summaries = test::WithCasebookPipes("Casebook_Summary",
                                                                  test::JournalRowPrintFields() + QSet<QString>{"Text"});
    const DemoLayoutCase cases[] = {
        {"Summary_Card1", true, "Casebook_Summary", summaries},
        {"Summary_card1", true, "Casebook_Summary", summaries},
        {"Summary_List1", true, "Casebook_Summary", summaries},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
