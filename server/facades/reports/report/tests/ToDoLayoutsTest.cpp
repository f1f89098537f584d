#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The to-do printouts bind the print set; only the card carries the owner.
TEST_P(DemoLayoutTest, ToDoLayoutsBindThePrintSetAndOnlyTheCardTheOwner)
{
    const QSet<QString> listed{"Subject",  "Description", "CreatedDate", "StartDate",    "DueDate", "DoneDate",
                               "Priority", "PatientName", "PatientID",   "CategoryName", "DayLeft"};
    const DemoLayoutCase cases[] = {
        {"ToDo_Card1", false, "Todo", {{"Todo", listed + QSet<QString>{"Owner"}}, {"User", {"Name"}}}},
        {"ToDo_List1", false, "Todo", {{"Todo", listed}, {"User", {"Name"}}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
