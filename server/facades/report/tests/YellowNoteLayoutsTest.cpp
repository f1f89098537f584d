/*
 * Holds the card and the list of the yellow notes to one common set of fields, through the
 * fixture's check.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutCase;

class YellowNoteLayoutsTest : public test::DemoLayoutTest {};

// The yellow notes' printouts bind only the fields of the notes' print set.
TEST_P(YellowNoteLayoutsTest, YellowNoteLayoutsBindThePrintSet)
{
    // Patient offers only Name here, so a layout that also binds Patient.DisplayCodeNumber, which
    // other journal printouts may do, fails.
    const test::PrintedFields notes{{"Yellow_note", {"Text", "CreatedDate", "CreatedBy", "JournalTypeID"}},
                                    {"Patient", {"Name"}}};
    const DemoLayoutCase cases[] = {
        {"YellowNote_Card1", true, "Yellow_note", notes},
        {"YellowNote_List1", true, "Yellow_note", notes},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

INSTANTIATE_TEST_SUITE_P(Backends, YellowNoteLayoutsTest, ::testing::Values(test::TestBackend::SQLite),
                         test::BackendParamName);

} // namespace
} // namespace qor
