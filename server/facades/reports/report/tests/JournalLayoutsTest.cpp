#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The journal list and the casebook note print only the fields their frames hand to the report:
// the journal-row fields, plus each one's own.
TEST_P(DemoLayoutTest, JournalAndNoteLayoutsBindWhatTheFramesPrint)
{
    const QSet<QString> journalRow{"JournalTypeName", "OwnedByName", "SignedByName", "OwnedByInit", "SignedByInit",
                                   "UnitName",        "DataDate",    "SignedDate",   "OwnedBy",     "SignedBy",
                                   "DataRowId",       "Version",     "Private",      "UseTime",     "DateTimeString"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    const DemoLayoutCase cases[] = {
        {"Journal_List1",
         true,
         "Casebook",
         {{"Casebook", journalRow + QSet<QString>{"UnitId", "Keyword", "SubKeyword", "Journal"}}, {"Patient", patient}}},
        {"BookMemo_Card1",
         true,
         "Casebook",
         {{"Casebook", journalRow + QSet<QString>{"MemoText", "Title"}}, {"Patient", patient}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
