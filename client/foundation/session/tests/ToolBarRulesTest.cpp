/*
 * Checks the rules that decide which toolbar buttons are enabled. Each update function takes a
 * plain input value and returns button states, so no real toolbar is needed. StatesText turns the
 * states into one character per tag from 1 to 8: "1" enabled, "0" disabled and "." never set. The
 * dots matter, because they show which buttons a function leaves alone.
 */
#include "JournalModule.h"
#include "PartyToolBars.h"
#include "ToolBarStatesText.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

using test::StatesText;

// kJournal is a module bound by the party's rights, kFree one outside the journal range. The same
// flags with either module show where the rights apply.
constexpr TModuleID kJournal = TModuleID::miDiagnose;
constexpr TModuleID kFree = TModuleID::miToDo;

// A tag out of range is ignored, not moved to the nearest valid one, and reads back as nullopt
// like a tag nobody has set.
TEST(ToolButtonStatesTest, TagsOutsideOneToEightStayUntouched)
{
    ToolButtonStates states;
    states.SetEnabled(0, true);
    states.SetEnabled(9, true);
    states.SetEnabled(8, true);
    EXPECT_EQ(states.Enabled(0), std::nullopt);
    EXPECT_EQ(states.Enabled(9), std::nullopt);
    EXPECT_EQ(states.Enabled(8), true);
    EXPECT_EQ(StatesText(states), ".......1");
}

// The module's number alone decides, so the number given to a new module also settles which side
// it falls on.
TEST(IsJournalModuleTest, BelowOneHundredOnly)
{
    EXPECT_TRUE(IsJournalModule(TModuleID::miNone));
    EXPECT_TRUE(IsJournalModule(TModuleID::miOftamology));
    EXPECT_FALSE(IsJournalModule(TModuleID::miAttestation));
    EXPECT_FALSE(IsJournalModule(TModuleID::miAll));
}

struct OverviewCase {
    const char* name;
    // The rows below give, in order, the party's rights (new, edit), whether editing is possible,
    // the row ID, the module and whether rights are denied.
    OverviewToolBarInput input;
    std::string expected; // tags 1..8
};

class OverviewToolBarTest : public ::testing::TestWithParam<OverviewCase> {};

// Tag 1 needs the right to create, and tags 6 and 8 need a row as well. Tags 3 and 4 need just a
// row. Tags 2 and 5 need a row that may be edited. Denied rights switch off 1, 5, 6 and 8 but
// leave 2 on: "011100.0". Tag 7 is never set.
TEST_P(OverviewToolBarTest, EnablesEveryTagByTheFlags)
{
    EXPECT_EQ(StatesText(UpdateOverviewToolBar(GetParam().input)), GetParam().expected);
}

// Row ID -1 means no row, while 0 is a real one and gives the same result as 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewToolBarTest,
    ::testing::Values(OverviewCase{"AllAllowedWithRow", {{true, true}, true, 5, kJournal, false}, "111111.1"},
                      OverviewCase{"AllAllowedNoRow", {{true, true}, true, -1, kJournal, false}, "100000.0"},
                      OverviewCase{"RowIdZeroIsARow", {{true, true}, true, 0, kJournal, false}, "111111.1"},
                      OverviewCase{"RightsDeniedWithRow", {{true, true}, true, 5, kJournal, true}, "011100.0"},
                      OverviewCase{"RightsDeniedNoRow", {{true, true}, true, -1, kJournal, true}, "000000.0"},
                      OverviewCase{"CannotEdit", {{true, true}, false, 5, kJournal, false}, "101101.1"},
                      OverviewCase{"PartyDeniesEdit", {{true, false}, true, 5, kJournal, false}, "101101.1"},
                      OverviewCase{"PartyDeniesNew", {{false, true}, true, 5, kJournal, false}, "011110.0"},
                      OverviewCase{"PartyDeniesAll", {{false, false}, true, 5, kJournal, false}, "001100.0"},
                      OverviewCase{"FreeModuleIgnoresParty", {{false, false}, true, 5, kFree, false}, "111111.1"},
                      OverviewCase{"FreeModuleStillNeedsCanEdit", {{false, false}, false, 5, kFree, false}, "101101.1"},
                      OverviewCase{"FreeModuleStillObeysRights", {{false, false}, true, 5, kFree, true}, "011100.0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    FrameToolBarInput input;
    std::string expected;
};

class FrameToolBarTest : public ::testing::TestWithParam<FrameCase> {};

// In view state the party's rights are not consulted: tag 2 follows the can-edit flag, and tag 7
// also needs a modification. In edit state a journal module needs the party's edit right too. In
// new state the can-edit flag is ignored, tag 8 needs the right to create and tag 7 a modification
// besides. Another state sets all three to "0" and does not leave them untouched.
TEST_P(FrameToolBarTest, EnablesEditSaveAndNew)
{
    EXPECT_EQ(StatesText(UpdateFrameToolBar(GetParam().input)), GetParam().expected);
}

using enum TViewState;

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameToolBarTest,
    ::testing::Values(FrameCase{"ViewCanEditModified", {{false, false}, true, vsView, kJournal, true}, ".1....10"},
                      FrameCase{"ViewCanEditUnmodified", {{true, true}, false, vsView, kJournal, true}, ".1....00"},
                      FrameCase{"ViewCannotEdit", {{true, true}, true, vsView, kJournal, false}, ".0....00"},
                      FrameCase{"EditAllowedModified", {{false, true}, true, vsEdit, kJournal, true}, ".1....10"},
                      FrameCase{"EditPartyDenies", {{true, false}, true, vsEdit, kJournal, true}, ".0....00"},
                      FrameCase{"EditFreeModule", {{false, false}, true, vsEdit, kFree, true}, ".1....10"},
                      FrameCase{"EditCannotEdit", {{true, true}, true, vsEdit, kFree, false}, ".0....00"},
                      FrameCase{"NewAllowedModified", {{true, false}, true, vsNew, kJournal, false}, ".0....11"},
                      FrameCase{"NewAllowedUnmodified", {{true, false}, false, vsNew, kJournal, true}, ".0....01"},
                      FrameCase{"NewPartyDenies", {{false, true}, true, vsNew, kJournal, true}, ".0....00"},
                      FrameCase{"NewFreeModule", {{false, false}, true, vsNew, kFree, false}, ".0....11"},
                      FrameCase{"OtherViewState", {{true, true}, true, vsCustom1, kFree, true}, ".0....00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two numbers differ so that a mix-up shows; both are plain ints passed side by side by
// position, and the compiler would accept them swapped.
constexpr int kPartyJournalType = 7;
constexpr int kPartyCareLiable = 42;

NoteStripInput Strip(bool latest, int journalType, bool deleted, int careProvider)
{
    return {latest, journalType, deleted, careProvider};
}

// Matches the party in journal type and care provider. The other strips differ from it in one
// value each, which ties a changed result to that value.
const NoteStripInput kOwnLatestRow = Strip(true, kPartyJournalType, false, kPartyCareLiable);

// No strip means there is no existing row, and no stripMode means the update asks for no mode.
struct NoteCase {
    const char* name;
    PartyRights party;
    std::optional<NoteStripInput> strip;
    bool modified;
    TViewState viewState;
    TModuleID moduleId;
    std::string expected;
    std::optional<NoteStripMode> stripMode;
};

class NoteToolBarTest : public ::testing::TestWithParam<NoteCase> {};

// Tags 1 and 8 follow the right to create alone, even for a free module. Tag 2 needs the edit
// right and a strip that is latest, not deleted and of the party's journal type. Tag 4 is signing
// and tag 7 saving. The strip gets a mode only in view or edit state.
TEST_P(NoteToolBarTest, EnablesButtonsAndSetsStripMode)
{
    const NoteCase& c = GetParam();
    const NoteToolBarState state = UpdateNoteToolBar(
        {c.party, kPartyJournalType, kPartyCareLiable, c.strip, c.modified, c.viewState, c.moduleId});
    EXPECT_EQ(StatesText(state.buttons), c.expected);
    EXPECT_EQ(state.stripMode, c.stripMode);
}

constexpr auto kView = NoteStripMode::View;
constexpr auto kEdit = NoteStripMode::Edit;

// In "EditModifiedOtherJournalType" type 8 is not the party's 7, so tags 2 and 7 go off, but
// provider 42 is still the party's and tag 4 stays on: "10.1..01". "NewPartyDeniesNew" does have a
// strip, yet its mode stays unset because a new row is being written.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoteToolBarTest,
    ::testing::Values(
        // An unmodified latest row may be signed; edit needs AllowEdit.
        NoteCase{"ViewLatestOwnRow", {true, true}, kOwnLatestRow, false, vsView, kJournal, "11.1..01", kView},
        NoteCase{"ViewPartyDeniesEdit", {false, false}, kOwnLatestRow, false, vsView, kJournal, "00.1..00", kView},
        NoteCase{"ViewOlderVersion",
                 {true, true},
                 Strip(false, kPartyJournalType, false, kPartyCareLiable),
                 false,
                 vsView,
                 kJournal,
                 "10.0..01",
                 kView},
        NoteCase{"ViewDeletedRow",
                 {true, true},
                 Strip(true, kPartyJournalType, true, kPartyCareLiable),
                 false,
                 vsView,
                 kJournal,
                 "10.1..01",
                 kView},
        NoteCase{"ViewOtherJournalType",
                 {true, true},
                 Strip(true, 8, false, kPartyCareLiable),
                 false,
                 vsView,
                 kJournal,
                 "10.1..01",
                 kView},
        // A modified existing row is signed only by its own care provider and saved in the party's type.
        NoteCase{"EditModifiedOwnRow", {true, true}, kOwnLatestRow, true, vsEdit, kJournal, "11.1..11", kEdit},
        NoteCase{"EditModifiedOtherProvider",
                 {true, true},
                 Strip(true, kPartyJournalType, false, 99),
                 true,
                 vsEdit,
                 kJournal,
                 "11.0..11",
                 kEdit},
        NoteCase{"EditModifiedOtherJournalType",
                 {true, true},
                 Strip(true, 8, false, kPartyCareLiable),
                 true,
                 vsEdit,
                 kJournal,
                 "10.1..01",
                 kEdit},
        NoteCase{"EditModifiedPartyDeniesEdit", {true, false}, kOwnLatestRow, true, vsEdit, kJournal, "10.1..01", kEdit},
        NoteCase{"EditUnmodifiedNoStrip", {true, true}, std::nullopt, false, vsEdit, kJournal, "10.0..01", std::nullopt},
        // A new row is the party's and is signed and saved when modified and permitted.
        NoteCase{"NewModified", {true, false}, std::nullopt, true, vsNew, kJournal, "10.1..11", std::nullopt},
        NoteCase{"NewUnmodified", {true, true}, std::nullopt, false, vsNew, kJournal, "10.0..01", std::nullopt},
        NoteCase{"NewPartyDeniesNew", {false, true}, kOwnLatestRow, true, vsNew, kJournal, "01.0..00", std::nullopt},
        NoteCase{"NewFreeModule", {false, false}, std::nullopt, true, vsNew, kFree, "00.1..10", std::nullopt},
        NoteCase{"OtherViewStateNeverPermits", {true, true}, kOwnLatestRow, true, vsCustom1, kJournal, "11.1..01", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
