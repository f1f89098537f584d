#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The symbol printouts bind the journal-row fields and the symbol's name, comment and image.
TEST_P(DemoLayoutTest, SymbolLayoutsBindTheJournalRowAndTheSymbol)
{
    const test::PrintedFields symbols = test::WithCasebookPipes("Symbols", test::JournalRowPrintFields() +
                                                                               QSet<QString>{"Name", "Comment", "Image"});
    const DemoLayoutCase cases[] = {
        {"Symbol_Card1", true, "Symbols", symbols},
        {"Symbol_List1", true, "Symbols", symbols},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
