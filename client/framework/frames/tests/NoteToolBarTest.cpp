/*
 * Checks the path from a party and a row's state through NoteToolBarInputOf and UpdateNoteToolBar
 * to enabled states by tag, and the step from such states to real buttons. The first two tests
 * stop at the computed states; the last one feeds hand-made states to ApplyToolButtonStates.
 */
#include "NoteToolBar.h"
#include "ZVParty.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr int kJournalType = 3;
constexpr int kCareProvider = 7;

NoteStripInput StripOf(int careProviderId)
{
    return {.latestVersion = true, .rowJournalTypeId = kJournalType, .rowDeleted = false, .careProviderId = careProviderId};
}

TEST(NoteToolBarTest, TheInputCarriesThePartysCareProviderSoAnOwnChangedRowCanBeSigned)
{
    TZVParty party;
    party.SetJournalTypeID(kJournalType);
    party.CareLiable().SetID(kCareProvider);
    struct Case {
        const char* name;
        int rowCareProvider;
        bool signable;
    };
    // The party's provider is 7, so a row of provider 7 can be signed and a row of 8 cannot;
    // saving is allowed for both.
    for (const Case& c : {Case{"own row", kCareProvider, true}, Case{"another's row", kCareProvider + 1, false}}) {
        SCOPED_TRACE(c.name);
        const NoteToolBarState state = UpdateNoteToolBar(
            NoteToolBarInputOf(&party, StripOf(c.rowCareProvider), true, TViewState::vsEdit, TModuleID::miPresc));
        EXPECT_EQ(state.buttons.Enabled(4), c.signable);
        EXPECT_EQ(state.buttons.Enabled(7), true) << "saving the change";
    }
}

TEST(NoteToolBarTest, WithoutAPartyNothingIsAllowed)
{
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(nullptr, StripOf(-1), true, TViewState::vsEdit, TModuleID::miPresc));
    for (const int tag : {1, 2, 7, 8}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(state.buttons.Enabled(tag), false);
    }
}

TEST(NoteToolBarTest, TaggedButtonsFollowTheRuleAndUntouchedTagsKeepTheirState)
{
    ToolButtonStates states;
    states.SetEnabled(4, true);
    states.SetEnabled(7, false);
    // Sign and save start opposite to their expected states, so passing needs a real change; tag 3
    // gets no state, so other stays disabled.
    QToolButton sign, save, other;
    other.setEnabled(false);
    save.setEnabled(true);
    sign.setEnabled(false);
    ApplyToolButtonStates({{&sign, 4}, {&save, 7}, {&other, 3}}, states);
    EXPECT_TRUE(sign.isEnabled());
    EXPECT_FALSE(save.isEnabled());
    EXPECT_FALSE(other.isEnabled());
}

} // namespace
} // namespace qor
