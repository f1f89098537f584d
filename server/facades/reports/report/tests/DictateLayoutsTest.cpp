#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The dictation printouts bind only the "Dictate" fields the module hands over in the container it
// prints from: the worklist's patient columns in My work, the casebook's columns in a casebook, and
// only the common columns on the card, which the view prints in either.
TEST_P(DemoLayoutTest, DictateLayoutsBindWhatTheContainerPrints)
{
    const QSet<QString> common{"Name", "Comment", "Priority", "Duration", "Version", "DataDate", "Status"};
    const QSet<QString> worklist{"PatientName", "CodeNumber", "JournalName"};
    const QSet<QString> casebook{"Instruction", "TemplateID", "UnitID",   "CreatedBy",
                                 "OwnedBy",     "Created",    "SignedBy", "SignedDate"};
    const DemoLayoutCase cases[] = {
        {"Dictate_List_Casebook1", true, "Dictate", {{"Dictate", common + casebook}, {"Patient", {"Name"}}}},
        {"Dictate_List_User1", false, "Dictate", {{"Dictate", common + worklist}}},
        {"Dictate_Card_CaseBook1", true, "Dictate", {{"Dictate", common}, {"Patient", {"Name"}}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
