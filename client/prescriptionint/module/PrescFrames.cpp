/*
 * Gathers party rights, strip state and view state into one input for the shared tool bar rules,
 * then applies the answer to the caller's buttons and the strip.
 */
#include "PrescFrames.h"

#include "PartyToolBars.h"
#include "ZVParty.h"
#include "frmNotatInfo.h"

#include <QAbstractButton>

namespace qor {

void UpdatePrescNoteToolBar(const TZVParty& party, TfrmNotatInfo& strip, bool modified, TViewState viewState,
                            std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons)
{
    NoteToolBarInput input;
    input.party = party.Rights();
    input.partyJournalTypeId = party.JournalTypeID();
    input.strip = strip.ToolBarInput();
    input.modified = modified;
    input.viewState = viewState;
    input.moduleId = TModuleID::miPresc;
    const NoteToolBarState state = UpdateNoteToolBar(input);
    // A tag without an answer keeps the button's present state.
    for (auto [button, tag] : taggedButtons)
        button->setEnabled(state.buttons.Enabled(tag).value_or(button->isEnabled()));
    strip.ApplyMode(state.stripMode);
}

} // namespace qor
