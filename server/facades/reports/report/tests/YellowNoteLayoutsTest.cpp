#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The yellow notes' printouts bind only the fields of the notes' print set.
TEST_P(DemoLayoutTest, YellowNoteLayoutsBindThePrintSet)
{
    const test::PrintedFields notes{{"Yellow_note", {"Text", "CreatedDate", "CreatedBy", "JournalTypeID"}},
                                    {"Patient", {"Name"}}};
    const DemoLayoutCase cases[] = {
        {"YellowNote_Card1", true, "Yellow_note", notes},
        {"YellowNote_List1", true, "Yellow_note", notes},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
