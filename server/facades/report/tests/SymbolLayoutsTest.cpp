#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutCase;

class SymbolLayoutsTest : public test::DemoLayoutTest {};

// The symbol printouts bind the journal-row fields and the symbol's name, comment and image.
TEST_P(SymbolLayoutsTest, SymbolLayoutsBindTheJournalRowAndTheSymbol)
{
    const test::PrintedFields symbols =
        test::WithCasebookPipes("Symbols", test::JournalRowPrintFields() + QSet<QString>{"Name", "Comment", "Image"});
    const DemoLayoutCase cases[] = {
        {"Symbol_Card1", true, "Symbols", symbols},
        {"Symbol_List1", true, "Symbols", symbols},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

INSTANTIATE_TEST_SUITE_P(Backends, SymbolLayoutsTest, ::testing::Values(test::TestBackend::SQLite),
                         test::BackendParamName);

} // namespace
} // namespace qor
